// Pictures of the plug-in's pages with the library's controls bound to
// them, filled as the pages fill them: a series page with points in the
// grid, an open numeric editor and the colour button, and the settings page
// with the tree and an open editor. They are written to
// build/test-output/snapshots/ to be looked at; the test checks the pixels
// that must show.

#include "ControlsHost.h"
#include "LibraryFixture.h"
#include "PlotvikResources.h"
#include "TestOutput.h"
#include "UI_Combo.h"
#include "UI_DataGrid.h"
#include "UI_Tree.h"
#include "Zc_ColSel_btn.h"
#include "win/Painting.h"
#include "resource.h"
#include "win/Session.h"

#include <cairo.h>

#include <filesystem>

namespace {

// Each test creates a real page from the plug-in's template, attaches the library's controls to
// it, opens an editor with simulated input and writes the window to a PNG while that editor is
// still open.
class PageSnapshotTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        // Succeeds also when the folder already exists, so repeated runs write into the same
        // place.
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        win::resetSession();
        LibraryTest::TearDown();
    }
    // The colour of a pixel of a written PNG.
    static COLORREF pixel(const std::string& path, int x, int y)
    {
        cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
        const unsigned char* data = cairo_image_surface_get_data(png);
        const int stride = cairo_image_surface_get_stride(png);
        // The stride is in bytes, so the row offset is added before the cast and x after it, in
        // whole pixels. With a stride of 400, pixel (3, 2) starts at byte 800 + 12.
        const auto* p = reinterpret_cast<const std::uint32_t*>(data + y * stride) + x;
        // Cairo keeps red in the higher byte and blue in the lowest, the reverse of a COLORREF, so
        // the channels are taken apart and rebuilt: 0xFF00FF00 becomes RGB(0, 255, 0).
        COLORREF c = RGB((*p >> 16) & 0xFF, (*p >> 8) & 0xFF, *p & 0xFF);
        cairo_surface_destroy(png);
        return c;
    }

    std::string folder = testOutput("snapshots").string();
    mfc::ResourceModule plotvik{"Plotvik.zrx", plotvikResourceScript(), plotvikResourceHeader()};
};

TEST_F(PageSnapshotTest, ASeriesPageWithPointsAnEditorAndItsColourButton)
{
    addLayer("Graph");
    CDialog page(IDD_TAB_SERIA);
    ASSERT_TRUE(page.Create(IDD_TAB_SERIA, nullptr));
    page.ShowWindow(SW_SHOW);
    UI_DataGrid grid;
    Zc_ColSel_btn colour;
    UI_Combo_Layers layers;
    grid.SubclassDlgItem(IDC_PUNKTY_GRID, &page);
    colour.SubclassDlgItem(IDC_COLSEL_BTN, &page);
    layers.SubclassDlgItem(IDC_LAYER_COMBO, &page);
    CRect client;
    grid.GetClientRect(client);
    const char* headings[] = {" ", "X", "Y", "Z", ""};
    // The first four columns take 20 + 3 * 70 = 230 pixels. Subtracting 260 leaves 30 pixels free
    // beside the last column.
    const int widths[] = {20, 70, 70, 70, client.Width() - 260};
    for (int c = 0; c < 5; ++c) grid.InsertColumn(c, headings[c], LVCFMT_LEFT, widths[c]);
    grid.createInsertButton();
    for (int i = 0; i < 4; ++i) {
        // The blank in the format takes no argument, each D takes a number and S a text. Row 2
        // gets 3.0, 1.0, 0.0 and "peak".
        grid.insertRowFormatted(i, " DDDS", i * 1.5, i * i * 0.25, 0.0, i == 2 ? "peak" : "");
        for (int c = 1; c <= 3; ++c) grid.makeNumericCell(i, c);
    }
    grid.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    colour.setColour(3);
    CRect cell;
    grid.GetSubItemRect(2, 2, LVIR_BOUNDS, cell);
    mfc::Input(page.m_hWnd).click(ControlsHost::screen(grid, cell));
    // The editor opens with all its text selected. End drops the selection, so the 5 is appended
    // instead of replacing the value.
    mfc::Input(page.m_hWnd).key(VK_END);
    mfc::Input(page.m_hWnd).type("5");

    const std::string path = folder + "/series-page.png";
    // The result is an error text, empty on success, so a failure prints its reason.
    ASSERT_EQ(win::writeSnapshot(page.m_hWnd, path), "");
    CRect button;
    colour.GetWindowRect(button);
    // The button's screen position is used unconverted as a position in the picture, so the check
    // relies on both having the same origin.
    EXPECT_EQ(pixel(path, button.CenterPoint().x, button.CenterPoint().y), RGB(0, 255, 0)) << "colour 3 is green";
    // Closes the window while the control objects still exist: they were declared after the page
    // and would otherwise be destroyed before it.
    page.DestroyWindow();
}

TEST_F(PageSnapshotTest, TheSettingsPageWithItsTreeAndAnOpenEditor)
{
    CDialog page(IDD_TAB_PROPERTIES);
    ASSERT_TRUE(page.Create(IDD_TAB_PROPERTIES, nullptr));
    page.ShowWindow(SW_SHOW);
    UI_Tree tree;
    UI_DataGrid profiles;
    tree.SubclassDlgItem(IDC_W_PROPS_TREE, &page);
    profiles.SubclassDlgItem(IDC_W_PROPS_PROFILES_LST, &page);
    CRect client;
    profiles.GetClientRect(client);
    profiles.InsertColumn(0, "Profil", LVCFMT_LEFT, client.Width() - 5);
    for (const char* name : {"Default", "Thin lines"}) profiles.insertRow(profiles.GetItemCount(), name);

    HTREEITEM root = tree.insertItem("Settings");
    for (const char* axisName : {"X Axis", "Y Axis"}) {
        HTREEITEM axis = tree.insertItem(axisName, root);
        tree.makeCheckItem(tree.insertItem("Draw:", axis), 1);
        tree.makeCheckItem(tree.insertItem("Draw label:", axis), 0);
        tree.makeComboItem(tree.insertItem("Layer:0", axis));
        tree.makeColourItem(tree.insertItem("Color:1", axis));
        tree.makeEditItem(tree.insertItem("Unit:1.0000", axis));
    }
    tree.expandAll(TVE_EXPAND);
    // Starts at the first leaf of "X Axis". The walk stays among its siblings, so the equal text
    // under "Y Axis" is never reached.
    HTREEITEM unit = tree.GetChildItem(tree.GetChildItem(root));
    while (unit && tree.GetItemText(unit) != "Unit:1.0000") unit = tree.GetNextSiblingItem(unit);
    ASSERT_NE(unit, nullptr);
    CRect text;
    // Works only because the tree was expanded above: an item under a collapsed parent has no
    // rectangle.
    tree.GetItemRect(unit, text, TRUE);
    mfc::Input(page.m_hWnd).click(ControlsHost::screen(tree, text));

    const std::string path = folder + "/settings-page.png";
    ASSERT_EQ(win::writeSnapshot(page.m_hWnd, path), "");
    // Checked after the picture is written, so the editor was open when it was taken.
    ASSERT_NE(tree.editEditor, nullptr);
    page.DestroyWindow();
}

} // namespace
