/*
 * Converts extended data between the caller's resbuf chains and a list of items per application.
 * parse() checks a whole chain and builds a separate list, replace() merges such a list into the
 * object, and toList() builds a new chain from what is stored. Since parsing and merging are
 * separate steps, a caller can drop a faulty chain before any stored data changes.
 */
#include "ZcDbXData.h"
#include "ui/CaselessText.h"

#include "ZcDbInternals.h"
#include "dbregapptable.h"
#include "zcutmem.h"

#include <algorithm>

namespace {

// The kind decides which Item field is in use: Text fills text, Point all three values, Real
// values[0], and Short and Long share integer.
enum class Kind { Text, Point, Real, Short, Long, Invalid };

// Group codes of extended data and the value each carries. Binary chunks
// (1004) are not kept by the stand-in and count as invalid.
Kind kindOf(short code)
{
    switch (code) {
    case 1000: case 1002: case 1003: case 1005: return Kind::Text;
    case 1010: case 1011: case 1012: case 1013: return Kind::Point;
    case 1040: case 1041: case 1042: return Kind::Real;
    case 1070: return Kind::Short;
    case 1071: return Kind::Long;
    default: return Kind::Invalid;
    }
}


} // namespace

Zcad::ErrorStatus ZcDbXData::parse(const resbuf* list, ZcDbDatabase* db, std::vector<App>& apps)
{
    apps.clear();
    // The chain must open with an application name; without one, apps.back() below would be called
    // on an empty vector.
    if (list == nullptr || list->restype != XDATA_APPNAME) return Zcad::eInvalidResBuf;
    // Without a database there is no table, and the first application name then ends in
    // eRegappIdNotFound.
    ZcDbRegAppTable* table = db != nullptr ? ZcDbInternals::objectOf<ZcDbRegAppTable>(db->regAppTableId()) : nullptr;
    for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
        if (rb->restype == XDATA_APPNAME) {
            // An error from here on can leave apps partly filled, so its content counts only after
            // eOk.
            if (rb->resval.rstring == nullptr || *rb->resval.rstring == '\0') return Zcad::eInvalidResBuf;
            if (table == nullptr || !table->has(rb->resval.rstring)) return Zcad::eRegappIdNotFound;
            apps.push_back(App{rb->resval.rstring, {}});
            continue;
        }
        Item item;
        item.code = rb->restype;
        switch (kindOf(rb->restype)) {
        case Kind::Text:
            if (rb->resval.rstring == nullptr) return Zcad::eInvalidResBuf;
            item.text = rb->resval.rstring;
            break;
        case Kind::Point:
            std::copy(rb->resval.rpoint, rb->resval.rpoint + 3, item.values);
            break;
        case Kind::Real: item.values[0] = rb->resval.rreal; break;
        case Kind::Short: item.integer = rb->resval.rint; break;
        case Kind::Long: item.integer = rb->resval.rlong; break;
        case Kind::Invalid: return Zcad::eInvalidResBuf;
        }
        apps.back().items.push_back(item);
    }
    return Zcad::eOk;
}

void ZcDbXData::replace(const std::vector<App>& apps)
{
    for (const App& app : apps) {
        // Names match without regard to case, and a match keeps its place and its stored spelling.
        // If apps holds the same name twice, the later entry decides.
        auto found = std::find_if(apps_.begin(), apps_.end(), [&](const App& a) { return ui::sameNoCase(a.name, app.name); });
        if (app.items.empty()) {
            if (found != apps_.end()) apps_.erase(found);
        } else if (found != apps_.end()) {
            found->items = app.items;
        } else {
            apps_.push_back(app);
        }
    }
}

resbuf* ZcDbXData::toList(const char* appName) const
{
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    auto push = [&](resbuf* rb) {
        if (tail != nullptr) tail->rbnext = rb; else head = rb;
        tail = rb;
    };
    for (const App& app : apps_) {
        // A null appName selects every application.
        if (appName != nullptr && !ui::sameNoCase(app.name, appName)) continue;
        // Nodes and strings are newly allocated, so the caller owns the chain and can change it
        // without touching the stored data.
        resbuf* name = zcutNewRb(XDATA_APPNAME);
        name->resval.rstring = zcutNewString(app.name.c_str());
        push(name);
        for (const Item& item : app.items) {
            resbuf* rb = zcutNewRb(item.code);
            switch (kindOf(item.code)) {
            case Kind::Text: rb->resval.rstring = zcutNewString(item.text.c_str()); break;
            case Kind::Point: std::copy(item.values, item.values + 3, rb->resval.rpoint); break;
            case Kind::Real: rb->resval.rreal = item.values[0]; break;
            case Kind::Short: rb->resval.rint = static_cast<short>(item.integer); break;
            case Kind::Long: rb->resval.rlong = item.integer; break;
            // parse() lets no such code through, so its items do not end here.
            case Kind::Invalid: break;
            }
            push(rb);
        }
    }
    return head;
}
