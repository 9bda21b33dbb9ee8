#pragma once

#include "dbobject.h"

class UI_Kolekcja;

// Opens the objects of a collection one after the other. The walk is
//     while (!it->isDone()) { ZcDbObject* object = it->next(); ... }
// next() closes the object it handed out before and opens the next one
// (nothing when that open fails; the loop goes on); the isDone() call that
// ends the loop closes the last one. The iterator must not outlive its
// collection, and the collection must not change during the walk.
class UI_Kolekcja_Iterator {
public:
    // mode 0 read, 1 write.
    UI_Kolekcja_Iterator(UI_Kolekcja* collection, int mode);
    // Closes the current object, so that a walk left early leaves nothing
    // open.
    virtual ~UI_Kolekcja_Iterator();
    UI_Kolekcja_Iterator(const UI_Kolekcja_Iterator&) = delete;
    UI_Kolekcja_Iterator& operator=(const UI_Kolekcja_Iterator&) = delete;

    virtual ZcDbObject* next();
    bool isDone();

    UI_Kolekcja* collection;
    int status = Zcad::eNotInitializedYet;
    int openMode;
    ZcDbObject* current = nullptr;
    int index = 0;
    bool done = false;

private:
    void closeCurrent();
};
