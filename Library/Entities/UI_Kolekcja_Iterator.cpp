#include "UI_Kolekcja_Iterator.h"

#include "UI_Kolekcja.h"

UI_Kolekcja_Iterator::UI_Kolekcja_Iterator(UI_Kolekcja* walked, int mode) : collection(walked), openMode(mode)
{
    done = collection == nullptr || collection->count() == 0;
}

UI_Kolekcja_Iterator::~UI_Kolekcja_Iterator() { closeCurrent(); }

void UI_Kolekcja_Iterator::closeCurrent()
{
    if (current == nullptr) return;
    status = current->close();
    current = nullptr;
}

ZcDbObject* UI_Kolekcja_Iterator::next()
{
    closeCurrent();
    // Past the end there is nothing to open; a caller that ignores isDone()
    // gets nothing rather than an id from outside the list.
    if (collection == nullptr || index >= collection->count()) {
        done = true;
        return nullptr;
    }
    ZcDbObject* opened = nullptr;
    status = zcdbOpenObject(opened, collection->idAt(index), openMode == 1 ? ZcDb::kForWrite : ZcDb::kForRead);
    ++index;
    if (index >= collection->count()) done = true;
    current = status == Zcad::eOk ? opened : nullptr;
    return current;
}

bool UI_Kolekcja_Iterator::isDone()
{
    if (!done) return false;
    closeCurrent();
    return true;
}
