// The dialog templates of the module's resource script against the layout
// tables the dialogs are built from: every control with its id, kind,
// position and size in dialog units, and the dialogs' sizes.

#include "PlotvikResources.h"
#include "mfc/Resources.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>
#include <map>
#include <vector>

namespace {

// The kinds of control the layout tables distinguish. Several share one window class, so hasKind
// tells them apart by style bits as well.
enum Kind { Push, DefPush, Check, Group, Label, Edit, DropList, Tab, Report, Tree };

// One expected control. The dialog and the control id form the key together, because ids repeat
// between dialogs: 25051 is an edit field in 25002 and a label in 25005.
struct Row {
    UINT dialog;
    UINT id;
    Kind kind;
    int x, y, cx, cy;
};

// Returns the first control with this id, or null if there is none. The pointer refers into the
// template's own list, so it is valid only as long as the template is.
const mfc::rc::DialogControl* controlOf(const mfc::rc::DialogTemplate& d, UINT id)
{
    for (const mfc::rc::DialogControl& c : d.controls)
        if (c.id == id) return &c;
    return nullptr;
}

// Decides by window class first and then by the style bits that separate kinds of the same class.
// A new Kind needs its own case here, or its rows fail.
bool hasKind(const mfc::rc::DialogControl& c, Kind kind)
{
    // For buttons the low four bits hold one type value, not separate flags, so they are compared
    // as a whole. A check box with style 0x23 gives 0x3 and still counts as Check, whatever its
    // higher bits say.
    const DWORD type = c.style & 0xF;
    switch (kind) {
    case Push: return c.className == "Button" && type == 0x0;
    case DefPush: return c.className == "Button" && type == 0x1;
    case Check: return c.className == "Button" && type == 0x3;
    case Group: return c.className == "Button" && type == 0x7;
    case Label: return c.className == "Static";
    case Edit: return c.className == "Edit";
    // Both low bits must be set, and the list must have its vertical scroll bar as well.
    case DropList: return c.className == "ComboBox" && (c.style & 0x3) == 0x3 && (c.style & 0x00200000u);
    case Tab: return c.className == "SysTabControl32";
    case Report: return c.className == "SysListView32" && (c.style & 0x3) == 0x1 && (c.style & 0x00800000u);
    case Tree: return c.className == "SysTreeView32" && (c.style & 0x7) == 0x7 && (c.style & 0x00800000u);
    }
    // Each enumerator returns above, so only a value outside the enum gets here.
    return false;
}

TEST(PlotvikDialogTemplates, EveryControlStandsWhereTheLayoutTablesPutIt)
{
    // Must stay in scope to the end of the test, since the script and its templates are looked up
    // through this module's handle.
    mfc::ResourceModule plotvik("Plotvik.zrx", plotvikResourceScript(), plotvikResourceHeader());
    ASSERT_TRUE(plotvik.ok());
    const mfc::rc::ResourceScript* script = mfc::moduleResources(plotvik.handle());

    // Dialog id with its width and height. Each dialog named in the rows below must be listed here
    // too, because this loop is what checks that it exists.
    const std::vector<std::pair<UINT, std::pair<int, int>>> sizes{
        {25000, {370, 333}}, {25001, {359, 283}}, {25002, {316, 239}},
        {25003, {454, 276}}, {25005, {357, 234}}, {25007, {161, 108}}};
    for (const auto& [id, size] : sizes) {
        const mfc::rc::DialogTemplate* d = script->findDialog(id);
        // Stops the test on a missing dialog; the later lookups dereference findDialog without
        // checking again.
        ASSERT_NE(d, nullptr) << id;
        EXPECT_EQ(d->cx, size.first) << id;
        EXPECT_EQ(d->cy, size.second) << id;
        EXPECT_EQ(d->fontFace, "MS Shell Dlg") << id;
    }

    // Each row is dialog, control, kind, x, y, width and height. The order of rows does not
    // matter, but a control may have only one row, or the count at the end would be too high.
    const Row rows[] = {
        {25000, 25000, Tab, 2, 2, 365, 306}, {25000, IDCANCEL, Push, 317, 312, 50, 14},
        {25001, 25008, Tab, 2, 2, 356, 245}, {25001, 25065, Check, 10, 249, 49, 10},
        {25001, 25066, Check, 70, 249, 49, 10}, {25001, 25067, Check, 122, 249, 49, 10},
        {25001, 25001, Push, 2, 266, 70, 14}, {25001, 25022, Push, 83, 266, 89, 14},
        {25001, 25023, Check, 186, 270, 102, 10},
        {25002, 25004, DropList, 2, 2, 85, 65}, {25002, 25038, Push, 129, 2, 50, 14},
        {25002, 25007, DropList, 209, 2, 69, 66}, {25002, 25029, Label, 5, 25, 147, 24},
        {25002, 25052, Label, 5, 54, 51, 8}, {25002, 25051, Edit, 77, 51, 71, 14},
        {25002, 25032, Group, 2, 65, 150, 27}, {25002, 25057, Label, 5, 77, 15, 8},
        {25002, 25031, Edit, 21, 74, 50, 14}, {25002, 25058, Label, 77, 77, 15, 8},
        {25002, 25033, Edit, 98, 74, 50, 14}, {25002, 25034, Group, 2, 96, 150, 27},
        {25002, 25055, Label, 5, 107, 8, 8}, {25002, 25035, Edit, 21, 105, 50, 14},
        {25002, 25056, Label, 77, 107, 8, 8}, {25002, 25036, Edit, 98, 104, 50, 14},
        {25002, 25045, Label, 163, 29, 54, 8}, {25002, 25046, Label, 163, 45, 54, 8},
        {25002, 25047, Label, 163, 61, 54, 8}, {25002, 25048, Label, 163, 77, 54, 8},
        {25002, 25049, Label, 163, 92, 54, 8}, {25002, 25050, Label, 163, 107, 54, 8},
        {25002, 25039, Edit, 227, 26, 82, 14}, {25002, 25040, Edit, 227, 42, 82, 14},
        {25002, 25041, Edit, 227, 58, 82, 14}, {25002, 25042, Edit, 227, 74, 82, 14},
        {25002, 25043, Edit, 227, 89, 82, 14}, {25002, 25044, Edit, 227, 104, 82, 14},
        {25003, 25025, Push, 7, 7, 52, 14}, {25003, 25026, Push, 61, 7, 59, 14},
        {25003, 25002, Tree, 7, 22, 149, 247}, {25003, 25003, Report, 162, 7, 137, 192},
        {25003, 25027, Push, 175, 204, 50, 14}, {25003, 25028, Push, 249, 204, 50, 14},
        {25005, 25009, Report, 7, 7, 241, 219}, {25005, 25021, Group, 251, 7, 97, 43},
        {25005, 25012, Push, 311, 17, 31, 14}, {25005, 25013, DropList, 257, 33, 85, 64},
        {25005, 25014, Group, 251, 63, 97, 164}, {25005, 25015, Push, 257, 73, 85, 14},
        {25005, 25016, Push, 257, 90, 85, 14}, {25005, 25019, Push, 257, 110, 85, 14},
        {25005, 25020, Push, 257, 128, 85, 14}, {25005, 25017, Push, 257, 153, 85, 14},
        {25005, 25018, Push, 257, 170, 85, 14}, {25005, 25053, Group, 257, 187, 85, 35},
        {25005, 25051, Label, 261, 196, 55, 8}, {25005, 25054, Edit, 326, 194, 14, 13},
        {25005, 25052, Label, 261, 210, 57, 8}, {25005, 25055, Edit, 326, 208, 14, 13},
        {25007, IDOK, DefPush, 8, 92, 50, 14}, {25007, IDCANCEL, Push, 92, 92, 62, 14},
        {25007, 25056, Label, 8, 11, 78, 8}, {25007, 25058, Edit, 92, 8, 62, 14},
        {25007, 25057, Label, 8, 26, 78, 8}, {25007, 25059, Edit, 92, 23, 62, 14},
        {25007, 25060, Check, 8, 41, 146, 10}, {25007, 25061, Label, 8, 56, 78, 8},
        {25007, 25062, Edit, 92, 53, 62, 14}, {25007, 25063, Label, 8, 73, 78, 8},
        {25007, 25064, DropList, 92, 71, 62, 63},
    };
    // Rows per dialog. Each row proves that its control exists, so an equal number of controls in
    // the template means there are no extra ones; dialog 25000 has two rows and must hold exactly
    // two controls.
    std::map<UINT, std::size_t> counted;
    for (const Row& r : rows) {
        const mfc::rc::DialogControl* c = controlOf(*script->findDialog(r.dialog), r.id);
        ASSERT_NE(c, nullptr) << "dialog " << r.dialog << " control " << r.id;
        EXPECT_TRUE(hasKind(*c, r.kind)) << "dialog " << r.dialog << " control " << r.id << " is a " << c->className;
        // Comparing the four numbers as one vector makes a failure print the whole rectangle, not
        // just one coordinate.
        EXPECT_EQ((std::vector<int>{c->x, c->y, c->cx, c->cy}), (std::vector<int>{r.x, r.y, r.cx, r.cy}))
            << "dialog " << r.dialog << " control " << r.id;
        ++counted[r.dialog];
    }
    // No control beyond the tables.
    for (const auto& [id, count] : counted) EXPECT_EQ(script->findDialog(id)->controls.size(), count) << id;

    // The details the tables name besides kind and place.
    const mfc::rc::DialogTemplate& marking = *script->findDialog(25007);
    // These lookups use the result of controlOf directly, relying on the rows above, where a
    // missing control has already ended the test.
    EXPECT_TRUE(controlOf(marking, 25060)->style & 0x20u) << "the text stands left of the box";
    EXPECT_TRUE(controlOf(marking, 25064)->style & 0x100u) << "the precision list is sorted";
    EXPECT_FALSE(controlOf(*script->findDialog(25002), 25004)->style & 0x100u) << "the function list is not sorted";
    EXPECT_TRUE(controlOf(*script->findDialog(25002), 25007)->style & 0x100u) << "the series list is sorted";
    // The label type is a value in the low four bits, so it is compared with 0xC as a whole;
    // testing single bits would also accept other types.
    EXPECT_EQ(controlOf(*script->findDialog(25002), 25029)->style & 0xFu, 0xCu) << "the formula does not wrap";
    EXPECT_TRUE(script->findDialog(25000)->style & 0x00C00000u) << "the graph dialog has a caption";
    // The mask covers two bits, and the check passes only if both are clear.
    EXPECT_FALSE(script->findDialog(25001)->style & 0x00C00000u) << "a page has none";
}

} // namespace
