#include "PlotvikResources.h"
#include "mfc/Resources.h"
#include "resource.h"

#include <gtest/gtest.h>

namespace {

// The module's string table as bound into it: it reads, and the texts
// that the dialogs, prompts and messages show are there word for word,
// misspellings included.
TEST(PlotvikStringTable, BoundScriptReadsAndHoldsTheShownTexts)
{
    mfc::ResourceModule plotvik("Plotvik.zrx", plotvikResourceScript(), plotvikResourceHeader());
    ASSERT_TRUE(plotvik.ok());
    const std::pair<UINT, const char*> cases[] = {
        {IDS_DATA, "Data"},
        {IDS_CLOSE, "Close"},
        {IDS_EXPAND_ALL, "Axpand all"},
        {IDS_COLAPSE_ALL, "Colapse all"},
        {IDS_ERR_BEGIN_NOT_BELOW_END, "Error: Begin of range must me smaller than end"},
        {IDS_ERR_ANGLE_ACCURACY_NOT_POSITIVE, "Error: Accuracy of angle calculation bust be positive number"},
        {IDS_ERROR, "Error"},
        {IDS_PICK_POINT, "\nPick point:"},
        {IDS_SELECT_GRAPH_LINE, "\nSelect graph line:"},
        {IDS_KEYWORD_POINT, "Point"},
        {IDS_KEYWORD_ACTIVE, "Active"},
        {IDS_PART_AREA, "Part area"},
    };
    for (const auto& [id, expected] : cases) {
        CString text;
        EXPECT_TRUE(text.LoadString(id)) << id;
        EXPECT_EQ(text, expected) << id;
    }
    // Every string lies in the module's range.
    const mfc::rc::ResourceScript* script = mfc::moduleResources(plotvik.handle());
    ASSERT_NE(script, nullptr);
    for (const auto& [id, text] : script->strings) {
        EXPECT_GE(id, 45004u);
        EXPECT_LE(id, 45092u);
    }
}

} // namespace
