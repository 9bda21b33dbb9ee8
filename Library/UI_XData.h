#pragma once

#include <afx.h>

#include "zadsdef.h"

class ZcDbObject;

// An extended-data list of one application, built item by item or read
// from an object. The list is owned: free() releases it, and so does the
// destructor for a list that is still held.
class UI_XData {
public:
    UI_XData() = default;
    // Registers appName in the working drawing and starts the list with its
    // name (group 1001).
    explicit UI_XData(LPCTSTR appName);
    ~UI_XData();
    UI_XData(const UI_XData&) = delete;
    UI_XData& operator=(const UI_XData&) = delete;

    // Appends a real (group 1040); 0, or 51 when there is no list.
    int appendReal(double x);
    // The list from its first item, ready for ZcDbObject::setXData.
    resbuf* head();
    // Takes the object's data of appName; 0, or 51 when it has none.
    int readFrom(const ZcDbObject* object, LPCTSTR appName);
    // The real n items on from the first, stopping at the last item; 0 for
    // an item that holds no real.
    double realAt(int n) const;
    void free();

    resbuf* headItem = nullptr;
    resbuf* cursor = nullptr;
};
