#include "UI_XData.h"

#include "dbobject.h"
#include "zcdbads.h"

#include <cstring>

namespace {

char* copyText(LPCTSTR text)
{
    std::size_t size = std::strlen(text) + 1;
    char* copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}

} // namespace

UI_XData::UI_XData(LPCTSTR appName)
{
    if (appName == nullptr) appName = "";
    // An application that is registered already is fine: the list is the
    // same either way.
    zcdbRegApp(appName);
    headItem = zcutNewRb(XDATA_APPNAME);
    headItem->resval.rstring = copyText(appName);
    cursor = headItem;
}

UI_XData::~UI_XData() { free(); }

int UI_XData::appendReal(double x)
{
    if (headItem == nullptr || cursor == nullptr) return Zcad::eInvalidResBuf;
    // The cursor is the last item while building, but a read may have moved
    // it; the new item always goes to the end of the list.
    while (cursor->rbnext != nullptr) cursor = cursor->rbnext;
    resbuf* item = zcutNewRb(XDATA_REAL);
    item->resval.rreal = x;
    cursor->rbnext = item;
    cursor = item;
    return Zcad::eOk;
}

resbuf* UI_XData::head()
{
    cursor = headItem;
    return headItem;
}

int UI_XData::readFrom(const ZcDbObject* object, LPCTSTR appName)
{
    free();
    if (object == nullptr || appName == nullptr) return Zcad::eInvalidResBuf;
    headItem = object->xData(appName);
    cursor = headItem;
    return headItem != nullptr ? Zcad::eOk : Zcad::eInvalidResBuf;
}

double UI_XData::realAt(int n) const
{
    const resbuf* item = headItem;
    if (item == nullptr) return 0.0;
    for (int i = 0; i < n && item->rbnext != nullptr; ++i) item = item->rbnext;
    bool holdsReal = item->restype == RTREAL || item->restype == RTANG ||
                     (item->restype >= 1040 && item->restype <= 1042);
    return holdsReal ? item->resval.rreal : 0.0;
}

void UI_XData::free()
{
    if (headItem != nullptr) zcutRelRb(headItem);
    headItem = nullptr;
    cursor = nullptr;
}
