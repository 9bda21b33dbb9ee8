// The library's dialog controls as a person works them: the colour button
// and its dialog, combo lists, the tree's in-place editors and the pages
// of a tab control.

#include "ControlsHost.h"
#include "LibraryFixture.h"
#include "UI_CheckBox.h"
#include "UI_Colors.h"
#include "UI_Combo.h"
#include "UI_Edit.h"
#include "UI_Messages.h"
#include "UI_Tabs.h"
#include "UI_Tree.h"
#include "Zc_ColSel_btn.h"
#include "win/Painting.h"
#include "win/Session.h"

namespace {

// A window that counts the colour buttons' notifications.
class Listener : public CWnd {
public:
    // A running total that is not reset between clicks, so a second use of the dialog must bring
    // it to 2.
    int chosen = 0;

protected:
    LRESULT OnChosen(WPARAM, LPARAM)
    {
        ++chosen;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// The message number comes from registration at run time, so it needs the registered form of the
// map entry, which reads a variable. ON_MESSAGE is meant for constants.
BEGIN_MESSAGE_MAP(Listener, CWnd)
    ON_REGISTERED_MESSAGE(WM_UI_ColSel_SelChanged, OnChosen)
END_MESSAGE_MAP()

class DialogControlsTest : public LibraryTest {
protected:
    // Runs after the test body's local controls are gone but while the host member still exists,
    // and resets the session before the base fixture finishes its own teardown.
    void TearDown() override
    {
        win::resetSession();
        LibraryTest::TearDown();
    }
    ControlsHost host;
};

TEST_F(DialogControlsTest, AColourButtonIsPaintedWithItsColourAndReportsEveryUseOfTheDialog)
{
    // Declared before the button, which is given its address, so the listener is destroyed after
    // the button.
    Listener listener;
    listener.SubclassDlgItem(IDC_HOST_COMBO, &host.dialog); // any window will do as the owner
    UI_ColSel_btn button(&listener);
    host.bind(button, IDC_HOST_BUTTON);
    // Handing the button its own colour back changes no value, so the next check still shows the
    // starting colour, 1.
    button.setColour(button.colour);
    EXPECT_EQ(button.colour, 1);
    CRect r;
    button.GetClientRect(r);
    EXPECT_EQ(win::colourAt(button.m_hWnd, r.CenterPoint()), RGB(255, 0, 0)) << "colour 1 is red";

    // One answer line per opening of the dialog, queued before the clicks: the first click takes
    // 3, the second is cancelled.
    answers("@color 3\n@color *cancel*\n");
    host.click(button, r);
    EXPECT_EQ(button.colour, 3);
    EXPECT_EQ(win::colourAt(button.m_hWnd, r.CenterPoint()), RGB(0, 255, 0)) << "colour 3 is green";
    EXPECT_EQ(listener.chosen, 1);
    host.click(button, r);
    EXPECT_EQ(button.colour, 3) << "cancelled: the colour stays";
    EXPECT_EQ(listener.chosen, 2) << "the owner hears of every use, whatever was chosen";
}

TEST_F(DialogControlsTest, AComboListIsAtMostTenItemsHigh)
{
    struct Case {
        int strings;
        int rows;
    };
    for (const Case c : {Case{25, 10}, Case{3, 3}}) {
        UI_Combo combo(nullptr, "");
        // Created with no height, so room for ten rows cannot come from this rectangle.
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 0, 80, 0), &host.dialog, 77));
        CStringArray items;
        for (int i = 0; i < c.strings; ++i) items.Add(std::to_string(i).c_str());
        combo.fillItems(items);
        CRect field, open;
        combo.GetWindowRect(field);
        combo.GetDroppedControlRect(open);
        // The dropped rectangle includes the closed field, so the field's height is taken off
        // before dividing by the item height. Integer division drops any border remainder smaller
        // than one item: 25 strings must give 10 rows, 3 strings give 3.
        EXPECT_EQ((open.Height() - field.Height()) / combo.GetItemHeight(0), c.rows) << c.strings;
        EXPECT_EQ(combo.GetCount(), c.strings);
        // Control id 77 is used again on the same dialog in the next round, so this window goes
        // first.
        combo.DestroyWindow();
    }
}

TEST_F(DialogControlsTest, ThePrecisionBoxFillsItselfWhenBound)
{
    UI_Combo_Precision precision;
    host.bind(precision, IDC_HOST_COMBO);
    EXPECT_EQ(precision.GetCount(), 6);
    CString last;
    precision.GetLBText(5, last);
    EXPECT_EQ(last, "0.00000");
    EXPECT_EQ(precision.GetCurSel(), 0);
}

TEST_F(DialogControlsTest, TheLayerBoxListsTheDrawingsLayersAndSelectsTheFirst)
{
    addLayer("Zeta");
    addLayer("Alpha");
    CStringArray names;
    EXPECT_EQ(listLayerNames(names), 0);
    // Two layers were added but three are listed, because a new drawing already has layer "0". The
    // 0 returned above is therefore not a count.
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[0], "0");
    UI_Combo_Layers layers;
    // Nothing fills the box explicitly: binding does it, so the layers must be in the drawing
    // before this call.
    host.bind(layers, IDC_HOST_COMBO);
    EXPECT_EQ(layers.windowText(), "0");
    CString first;
    layers.GetLBText(0, first);
    EXPECT_EQ(first, "0");
}

// A tree of the settings page's shape: X Axis > Draw:+, Layer:0, Unit:1.0000, Color:1.
class TreeTest : public DialogControlsTest {
protected:
    // Builds one leaf for each kind of editor. An item's text is its label, a colon and its value,
    // and the make calls decide which editor a click opens. The tree is bound first because items
    // can only be inserted into an existing window.
    void SetUp() override
    {
        DialogControlsTest::SetUp();
        host.bind(tree, IDC_HOST_TREE);
        axis = tree.insertItem("X Axis");
        draw = tree.insertItem("Draw:", axis);
        tree.makeCheckItem(draw, 1);
        layer = tree.insertItem("Layer:0", axis);
        tree.makeComboItem(layer);
        CStringArray layers;
        layers.Add("0");
        layers.Add("Graph");
        tree.setComboItems(layer, layers);
        unit = tree.insertItem("Unit:1.0000", axis);
        tree.makeEditItem(unit);
        colour = tree.insertItem("Color:1", axis);
        tree.makeColourItem(colour);
        // A child of a collapsed item has no rectangle, so without this click() could not find the
        // leaves.
        tree.expandAll(TVE_EXPAND);
    }
    // TRUE asks for the rectangle of the text alone, so the click falls on the label and not on
    // the indent or the expand button beside it.
    void click(HTREEITEM item)
    {
        CRect text;
        tree.GetItemRect(item, text, TRUE);
        host.click(tree, text);
    }

    UI_Tree tree;
    HTREEITEM axis = nullptr, draw = nullptr, layer = nullptr, unit = nullptr, colour = nullptr;
};

TEST_F(TreeTest, EnterInTheUnitEditorWritesTheTypedTextAfterTheLabel)
{
    click(unit);
    ASSERT_NE(tree.editEditor, nullptr);
    EXPECT_EQ(tree.GetItemText(unit), "Unit") << "while editing the item shows only its label";
    EXPECT_EQ(tree.editEditor->windowText(), "1.0000");
    // The editor opens with its text selected, so one Delete empties it and nothing of "1.0000" is
    // left before "2,5".
    host.key(VK_DELETE);
    host.type("2,5");
    host.key(VK_RETURN, '\r');
    EXPECT_EQ(tree.editEditor, nullptr);
    EXPECT_EQ(tree.GetItemText(unit), "Unit:2,5");
}

TEST_F(TreeTest, EscapeInTheLayerBoxPutsThePreviousTextBack)
{
    click(layer);
    ASSERT_NE(tree.comboEditor, nullptr);
    EXPECT_EQ(tree.comboEditor->GetCurSel(), 0) << "the item equal to the value is selected";
    // The box opens without the focus: the person clicks into it first.
    CRect box;
    tree.comboEditor->GetClientRect(box);
    host.click(*tree.comboEditor, box);
    host.type("X");
    host.key(VK_ESCAPE, 0x1B);
    EXPECT_EQ(tree.comboEditor, nullptr);
    EXPECT_EQ(tree.GetItemText(layer), "Layer:0");
}

TEST_F(TreeTest, TheDrawTickBoxShowsTogglesAndIsWrittenBackByAClickOnAnotherLeaf)
{
    click(draw);
    ASSERT_NE(tree.checkEditor, nullptr);
    EXPECT_EQ(tree.checkEditor->getText(), "+");
    CRect box;
    tree.checkEditor->GetClientRect(box);
    // The click turns "+" into "-" in the editor only. The editor stays open, and the item's text
    // and record are checked after the click on another leaf below.
    host.click(*tree.checkEditor, box);
    ASSERT_NE(tree.checkEditor, nullptr);
    EXPECT_EQ(tree.checkEditor->getText(), "-");
    click(unit);
    EXPECT_EQ(tree.GetItemText(draw), "Draw:-");
    EXPECT_EQ(tree.recordOf(draw)->checkValue, 0);
    EXPECT_NE(tree.editEditor, nullptr) << "the click opened the other leaf's editor";
}

TEST_F(TreeTest, AChosenColourGoesIntoTheItemAtOnceAndTheButtonStays)
{
    click(colour);
    ASSERT_NE(tree.colourEditor, nullptr);
    EXPECT_EQ(tree.colourEditor->colour, 1);
    answers("@color 5\n");
    CRect r;
    tree.colourEditor->GetClientRect(r);
    host.click(*tree.colourEditor, r);
    EXPECT_EQ(tree.GetItemText(colour), "Color:5");
    ASSERT_NE(tree.colourEditor, nullptr) << "the button stays open";
    // Opening the unit editor closes the colour button. The text checked next was already written
    // when the colour was chosen, so closing must leave it as it is.
    click(unit);
    EXPECT_EQ(tree.colourEditor, nullptr);
    EXPECT_EQ(tree.GetItemText(colour), "Color:5");
}

TEST_F(TreeTest, ItemsWithoutAnEditorOpenNothingAndExpandAllReachesEveryItem)
{
    click(axis);
    EXPECT_EQ(tree.editEditor, nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), axis) << "the standard handling selects it";
    tree.expandAll(TVE_COLLAPSE);
    // The state is read after a collapse and again after an expand, so the second check cannot
    // pass merely because SetUp had expanded the tree.
    EXPECT_FALSE(tree.GetItemState(axis, TVIS_EXPANDED));
    tree.expandAll(TVE_EXPAND);
    EXPECT_TRUE(tree.GetItemState(axis, TVIS_EXPANDED));
}

TEST_F(TreeTest, AnEditorOfATreeThatScrollsEndsWhereTheScrollBarBegins)
{
    CRect client;
    tree.GetClientRect(client);
    CRect row;
    tree.GetItemRect(unit, row, FALSE);
    EXPECT_EQ(row.right, client.right) << "without a scroll bar a row is as wide as the tree";

    // Enough items that the rows no longer fit, so the tree shows its bar.
    for (int i = 0; i < 60; ++i) tree.insertItem("Draw label:+", axis);
    tree.expandAll(TVE_EXPAND);
    // Measured again because the row's right edge moves once the bar appears. FALSE asks for the
    // whole row, not just its text.
    tree.GetItemRect(unit, row, FALSE);
    ASSERT_LT(row.right, client.right) << "a row ends at the scroll bar";
    click(unit);
    ASSERT_NE(tree.editEditor, nullptr);
    CRect editor;
    tree.editEditor->GetWindowRect(editor);
    // GetWindowRect answers in screen coordinates while the row is in the tree's own, so the two
    // can be compared only after this conversion.
    tree.ScreenToClient(editor);
    EXPECT_EQ(editor.right, row.right) << "the editor does not cover the scroll bar";
}

class Page : public CWnd {};

TEST_F(DialogControlsTest, APageIsPlacedBelowTheFirstTabAndHiddenUntilItsTabIsSelected)
{
    UI_Tabs tabs;
    host.bind(tabs, IDC_HOST_TABS);
    auto* first = new CDialog(IDD_HOST);
    auto* second = new CDialog(IDD_HOST);
    // Pages of any template do; these are children of the tab control.
    static const WNDCLASS plain{"PvLibraryPage", &::DefWindowProc};
    ::RegisterClass(&plain);
    // The windows come from CreateEx with a plain class, not from the dialog template, and are
    // created visible, so it is addPage that must hide them.
    for (CWnd* page : {static_cast<CWnd*>(first), static_cast<CWnd*>(second)})
        page->CreateEx(0, "PvLibraryPage", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &tabs, 0);
    EXPECT_TRUE(tabs.addPage(first, 0, "Data"));
    EXPECT_TRUE(tabs.addPage(second, 1, "Settings"));
    // Valid positions are 0 to 2, so 3 is the first one refused.
    EXPECT_FALSE(tabs.addPage(first, 3, "Fourth")) << "three slots only";

    CRect tab, client, page;
    tabs.GetItemRect(0, tab);
    tabs.GetClientRect(client);
    first->GetWindowRect(page);
    tabs.ScreenToClient(page);
    // With a tab whose left is 2 and bottom 20, in a client area 200 by 100, the page must be (3,
    // 21, 198, 97).
    EXPECT_EQ(page, CRect(tab.left + 1, tab.bottom + 1, client.right - 2, client.bottom - 3));
    EXPECT_FALSE(first->IsWindowVisible());

    // Shown by hand because addPage left it hidden. Otherwise the later check that it is hidden
    // would pass even if the tab change did nothing.
    first->ShowWindow(SW_SHOW);
    CRect second_tab;
    tabs.GetItemRect(1, second_tab);
    host.click(tabs, second_tab);
    EXPECT_EQ(tabs.currentPage, 1);
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_TRUE(second->IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), second);
}

} // namespace
