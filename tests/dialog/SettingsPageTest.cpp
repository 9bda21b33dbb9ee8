// The settings page as a drafter works it: a child page under a parent
// window, its tree clicked and typed into, profiles saved and loaded
// through the file dialog's answers, and what the graph gets back.

#include "SettingsPageFixture.h"

namespace {

TEST_F(SettingsPageTest, AFreshGraphShowsTheDefaultLeavesUnderAnExpandedRoot)
{
    HTREEITEM root = page->settingsTree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(page->settingsTree.GetItemText(root), "Settings");
    EXPECT_TRUE(page->settingsTree.GetItemState(root, TVIS_EXPANDED));
    // The order counts too: each base grid stands before its additional grid, although the graph's
    // slots are numbered otherwise (slot 0 is "Additional grid X", slot 8 "Base grid Y").
    EXPECT_EQ(childTexts(root), (std::vector<std::string>{"X Axis", "Y Axis", "Z Axis", "Base grid X", "Additional grid X",
                                                          "Base grid Y", "Additional grid Y", "Base grid Z", "Additional grid Z"}));
    EXPECT_EQ(childTexts(node("X Axis")), (std::vector<std::string>{"Draw:+", "Draw label:+", "Layer:0", "Color:2",
                                                                    "Precision : 0", "Unit:1.0000"}));
    EXPECT_EQ(childTexts(node("Base grid X")),
              (std::vector<std::string>{"Draw grid lines:+", "Draw label:-", "Density of lines:1.0000",
                                        "Linetype:Continuous", "Layer:0", "Color:250"}));
    for (const auto& [id, text] : {std::pair{IDC_TAB_PROPS_COLAPSE_BTN, "Colapse all"}, std::pair{IDC_TAB_PROPS_EXPAND_BTN, "Axpand all"},
                                   std::pair{IDC_TAB_PROPS_SAVEPROFILE_BTN, "Save"}, std::pair{IDC_TAB_PROPS_LOADPROFILE_BTN, "Load"}}) {
        CString shown;
        page->GetDlgItemText(id, shown);
        EXPECT_EQ(shown, text) << id;
    }
}

TEST_F(SettingsPageTest, TheLeavesOfferTheDrawingsLayersAndLinetypes)
{
    addLayer("Graph");
    // SetUp built the tree before the layer existed; showing a graph again builds leaves that know
    // it.
    page->showGraph(defaults());
    const CStringArray& layers = page->settingsTree.recordOf(leaf("Y Axis", "Layer"))->comboItems;
    ASSERT_EQ(layers.GetSize(), 2);
    EXPECT_EQ(layers[1], "Graph");
    const CStringArray& linetypes = page->settingsTree.recordOf(leaf("Base grid Y", "Linetype"))->comboItems;
    // Counted from the end, so the check does not depend on how many linetypes come before these
    // two.
    EXPECT_EQ(linetypes[linetypes.GetSize() - 2], "HIDDEN");
    EXPECT_EQ(linetypes[linetypes.GetSize() - 1], "DOT");
    // One entry for each pattern, from "0" to "0.00000".
    EXPECT_EQ(page->settingsTree.recordOf(leaf("Y Axis", "Precision"))->comboItems.GetSize(), 6);
}

// Every field of the tree, changed from its default, comes back as shown,
// into the primary grids and their twins.
TEST_F(SettingsPageTest, CollectingGivesBackEveryValueShown)
{
    Wykres shown = changedGraph();
    page->showGraph(shown);
    // collected() starts from a default graph, so a field the page failed to read would show up
    // here as a default.
    EXPECT_EQ(settingsText(collected()), settingsText(shown));
    Wykres back = collected();
    EXPECT_EQ(back.getGrid(7)->getLinetype(), back.getGrid(6)->getLinetype()) << "the twin follows its primary";
}

TEST_F(SettingsPageTest, SaveThenLoadRestoresEveryValueAndListsTheName)
{
    page->showGraph(changedGraph());
    // The answer is queued before the click because the file dialog opens and is answered while
    // the click is being handled. The bare name ends up in the profile folder with ".swd" added,
    // as the next check shows.
    answers("@file Thin lines\n");
    click(IDC_TAB_PROPS_SAVEPROFILE_BTN);
    EXPECT_TRUE(std::filesystem::exists(profileFolder() / "Thin lines.swd"));
    ASSERT_EQ(page->profileList.GetItemCount(), 1);
    EXPECT_EQ(page->profileList.GetItemText(0, 0), "Thin lines");

    // Puts the defaults back in the tree, so the changed values can only return through the file.
    page->showGraph(defaults());
    selectProfile(0);
    EXPECT_EQ(page->profileList.selectedProfile(), "Thin lines");
    click(IDC_TAB_PROPS_LOADPROFILE_BTN);
    EXPECT_EQ(settingsText(collected()), settingsText(changedGraph()));
}

TEST_F(SettingsPageTest, ACancelledSaveWritesNothingAndStillRefreshesTheList)
{
    // Written after the page filled its list in SetUp, so the name can appear only if the
    // cancelled save reads the folder again.
    std::ofstream(profileFolder() / "Other.swd") << "dropped in by hand\n";
    answers("@file *cancel*\n");
    click(IDC_TAB_PROPS_SAVEPROFILE_BTN);
    // The empty braces make the end iterator; one entry means that the file dropped in above is
    // still alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(profileFolder()), {}), 1);
    ASSERT_EQ(page->profileList.GetItemCount(), 1);
    EXPECT_EQ(page->profileList.GetItemText(0, 0), "Other");
}

TEST_F(SettingsPageTest, ASaveThatCannotBeWrittenIsShownInAnErrorBox)
{
    // The folder "missing" is never created, so the file cannot be opened for writing. The second
    // answer closes the message box that follows.
    answers("@file " + (profileFolder() / "missing" / "x.swd").string() + "\n@msgbox OK\n");
    click(IDC_TAB_PROPS_SAVEPROFILE_BTN);
    EXPECT_NE(transcript().find("[Message box \"Error\""), std::string::npos) << transcript();
    EXPECT_NE(transcript().find("x.swd"), std::string::npos) << "the box names the file";
}

TEST_F(SettingsPageTest, LoadingWithNothingSelectedShowsTheBuiltInSettings)
{
    // The tree must hold something other than the defaults, or a "Load" that did nothing would
    // pass.
    page->showGraph(changedGraph());
    click(IDC_TAB_PROPS_LOADPROFILE_BTN);
    EXPECT_EQ(settingsText(collected()), settingsText(defaults()));
}

TEST_F(SettingsPageTest, AProfileWithTooFewLinesIsRefusedByNameAndTheTreeStays)
{
    page->showGraph(changedGraph());
    {
        // The inner block closes the stream, so all ten lines are on disk before "Load" reads
        // them. Binary mode keeps the line ends exactly as written.
        std::ofstream short_(profileFolder() / "Short.swd", std::ios::binary);
        for (int i = 0; i < 10; ++i) short_ << "Draw:-\r\n";
    }
    // The file was written without the page knowing; row 0 exists only after the list is read
    // again.
    page->profileList.refreshProfiles();
    selectProfile(0);
    answers("@msgbox OK\n");
    click(IDC_TAB_PROPS_LOADPROFILE_BTN);
    EXPECT_NE(transcript().find("[Message box \"Error\""), std::string::npos) << transcript();
    EXPECT_NE(transcript().find("Short.swd"), std::string::npos) << "the box names the file";
    // The X axis is drawn in the changed graph, so even the first "Draw:-" taken from the short
    // file would show as a difference.
    EXPECT_EQ(settingsText(collected()), settingsText(changedGraph())) << "the tree is as it was";
}

// A precision the six patterns cannot show comes from a profile file.
TEST_F(SettingsPageTest, APrecisionOutsideThePatternsIsShownClamped)
{
    struct Case {
        int precision;
        const char* shown;
    };
    // 7 is held to the last pattern, five decimals, and -3 to the first; 3 lies inside the range
    // and passes unchanged.
    for (const Case c : {Case{7, "Precision : 0.00000"}, Case{-3, "Precision : 0"}, Case{3, "Precision : 0.000"}}) {
        Wykres graph = defaults();
        graph.getAxisZ()->setPrecision(c.precision);
        page->showGraph(graph);
        EXPECT_EQ(text(leaf("Z Axis", "Precision")), c.shown) << c.precision;
        EXPECT_EQ(text(leaf("Base grid X", "Draw grid lines")), "Draw grid lines:+") << "the rest of the tree is built";
    }
}

// What a committed leaf reads back as: the texts a person leaves behind.
TEST_F(SettingsPageTest, LeafTextsReadBackByTheNumericRule)
{
    // The field is read as a double even where the graph holds a whole number, so one table serves
    // precisions, colours and units.
    struct Case {
        const char* node;
        const char* label;
        const char* text;
        std::function<double(const Wykres&)> field;
        double expected;
    };
    const auto yPrecision = [](const Wykres& g) { return double(g.getAxisY()->getPrecision()); };
    const auto xUnit = [](const Wykres& g) { return g.getAxisX()->getUnit(); };
    const auto density = [](const Wykres& g) { return g.getGrid(8)->getUnit(); };
    const auto colour = [](const Wykres& g) { return double(g.getGrid(8)->getColour()); };
    // A precision is the number of zeros after the point in a known pattern: "0.0000" gives 4,
    // while seven zeros or a plain "2" match none and leave the default 0. Units take a comma or a
    // point, and spaces around the value do no harm. A text that does not read leaves the default
    // of the field, such as 1.0 for a unit or 250 for a grid's colour.
    const Case cases[] = {
        {"Y Axis", "Precision", "Precision:0.0000", yPrecision, 4},
        {"Y Axis", "Precision", "Precision:0", yPrecision, 0},
        {"Y Axis", "Precision", "Precision:0.0000000", yPrecision, 0}, // not a pattern: kept
        {"Y Axis", "Precision", "Precision:2", yPrecision, 0},
        {"X Axis", "Unit", "Unit:2,5", xUnit, 2.5},
        {"X Axis", "Unit", "Unit:-0.25", xUnit, -0.25},
        {"X Axis", "Unit", "Unit:abc", xUnit, 1.0}, // does not read: kept
        {"X Axis", "Unit", "Unit", xUnit, 1.0},     // no value (an editor open): kept
        {"Base grid Y", "Density of lines", "Density of lines: 0,5 ", density, 0.5},
        {"Base grid Y", "Density of lines", "Density of lines:five", density, 1.0},
        {"Base grid Y", "Color", "Color:17", colour, 17},
        {"Base grid Y", "Color", "Color:red", colour, 250},
    };
    for (const Case& c : cases) {
        // Rebuilds the tree for each case, so a text left by the case before cannot be collected.
        page->showGraph(defaults());
        // Sets the text directly, without an editor; this tests the reading alone. The two tests
        // after this one go through the editors.
        page->settingsTree.SetItemText(leaf(c.node, c.label), c.text);
        EXPECT_DOUBLE_EQ(c.field(collected()), c.expected) << c.text;
    }
}

TEST_F(SettingsPageTest, PrecisionsTypedIntoTheBoxAreReadBack)
{
    struct Case {
        const char* typed;
        int precision;
    };
    for (const Case c : {Case{"0.0000", 4}, Case{"0.0000000", 0}}) {
        page->showGraph(defaults());
        HTREEITEM precision = leaf("Y Axis", "Precision");
        clickItem(precision);
        ASSERT_NE(page->settingsTree.comboEditor, nullptr);
        CRect box;
        page->settingsTree.comboEditor->GetClientRect(box);
        // The first click opened the editor on the leaf; this one goes into the box itself, so
        // that the keys reach it.
        input().click(screen(*page->settingsTree.comboEditor, box));
        input().key(VK_END);
        // Six are more than the "0" shown needs; Backspace in an empty box does nothing.
        for (int i = 0; i < 6; ++i) input().key(VK_BACK, '\b');
        input().type(c.typed);
        input().key(VK_RETURN, '\r');
        // The leaf keeps whatever was typed, even seven decimals that match no pattern; only
        // collecting decides whether it counts. A committed leaf has no space after the colon,
        // unlike the "Precision : 0" of a freshly built tree.
        EXPECT_EQ(text(precision), std::string("Precision :") + c.typed);
        EXPECT_EQ(collected().getAxisY()->getPrecision(), c.precision) << c.typed;
    }
}

TEST_F(SettingsPageTest, AUnitTypedWithACommaIsReadAsADecimal)
{
    HTREEITEM unit = leaf("X Axis", "Unit");
    clickItem(unit);
    ASSERT_NE(page->settingsTree.editEditor, nullptr);
    input().key(VK_END);
    // Exactly the six characters of "1.0000".
    for (int i = 0; i < 6; ++i) input().key(VK_BACK, '\b');
    input().type("2,5");
    input().key(VK_RETURN, '\r');
    // The comma stays in the leaf's text and becomes a decimal point only when the value is
    // collected.
    EXPECT_EQ(text(unit), "Unit:2,5");
    EXPECT_DOUBLE_EQ(collected().getAxisX()->getUnit(), 2.5);
    EXPECT_NE(page->GetSafeHwnd(), nullptr) << "Enter does not close the page";
}

TEST_F(SettingsPageTest, EscapeInAnEditorPutsTheLeafBackAndKeepsTheValue)
{
    HTREEITEM unit = leaf("X Axis", "Unit");
    clickItem(unit);
    ASSERT_NE(page->settingsTree.editEditor, nullptr);
    // Typed but never committed: Escape has to discard it and put back the text the leaf had
    // before the editor opened.
    input().type("99");
    input().key(VK_ESCAPE, 0x1B);
    EXPECT_EQ(page->settingsTree.editEditor, nullptr);
    EXPECT_EQ(text(unit), "Unit:1.0000");
    EXPECT_DOUBLE_EQ(collected().getAxisX()->getUnit(), 1.0);

    // The same rule for a leaf edited in a combo box, which also takes a layer name that is not in
    // its list.
    HTREEITEM layer = leaf("Base grid Z", "Layer");
    clickItem(layer);
    ASSERT_NE(page->settingsTree.comboEditor, nullptr);
    CRect box;
    page->settingsTree.comboEditor->GetClientRect(box);
    input().click(screen(*page->settingsTree.comboEditor, box));
    input().type("Elsewhere");
    input().key(VK_ESCAPE, 0x1B);
    EXPECT_EQ(text(layer), "Layer:0");
    // Slot 10 is "Base grid Z".
    EXPECT_EQ(collected().getGrid(10)->getLayer(), "0");
}

TEST_F(SettingsPageTest, TheDrawTickBoxIsCollectedAfterAClickOnAnotherLeaf)
{
    HTREEITEM draw = leaf("Z Axis", "Draw");
    clickItem(draw);
    ASSERT_NE(page->settingsTree.checkEditor, nullptr);
    CRect box;
    page->settingsTree.checkEditor->GetClientRect(box);
    input().click(screen(*page->settingsTree.checkEditor, box));
    // The box is already unticked here, yet the graph keeps its default, true, because the leaf's
    // text has not been written.
    EXPECT_TRUE(collected().getAxisZ()->getDraw()) << "while the box is open the leaf has no value yet";
    // Clicking another leaf closes the tick box and commits it to its own leaf.
    clickItem(leaf("Z Axis", "Unit"));
    EXPECT_EQ(text(draw), "Draw:-");
    EXPECT_FALSE(collected().getAxisZ()->getDraw());
}

TEST_F(SettingsPageTest, AColourChosenInTheTreeIsKeptForSaving)
{
    HTREEITEM colour = leaf("Additional grid X", "Color");
    clickItem(colour);
    ASSERT_NE(page->settingsTree.colourEditor, nullptr);
    // Both answers are queued at once and used in order: the colour dialog opened by the button
    // takes the first, the file dialog opened by "Save" the second.
    answers("@color 5\n@file Red grid\n");
    CRect button;
    page->settingsTree.colourEditor->GetClientRect(button);
    input().click(screen(*page->settingsTree.colourEditor, button));
    // A chosen colour reaches the leaf at once; unlike the tick box, it needs no click elsewhere.
    EXPECT_EQ(text(colour), "Color:5");
    click(IDC_TAB_PROPS_SAVEPROFILE_BTN); // straight after choosing, the button still open
    // Read from the file into a new graph, so the 5 must have been saved and not merely shown in
    // the tree.
    Wykres saved = defaults();
    saved.loadSettings((profileFolder() / "Red grid.swd").string().c_str());
    EXPECT_EQ(saved.getGrid(0)->getColour(), 5);
    EXPECT_EQ(saved.getGrid(1)->getColour(), 5) << "and its twin";
}

TEST_F(SettingsPageTest, ColapseAllThenAxpandAllShowsEveryItemAgain)
{
    click(IDC_TAB_PROPS_COLAPSE_BTN);
    HTREEITEM root = page->settingsTree.GetRootItem();
    EXPECT_FALSE(page->settingsTree.GetItemState(root, TVIS_EXPANDED));
    click(IDC_TAB_PROPS_EXPAND_BTN);
    // Expanding has to open each node under the root, not just the root that collapsing closed.
    for (HTREEITEM n = page->settingsTree.GetChildItem(root); n; n = page->settingsTree.GetNextSiblingItem(n))
        EXPECT_TRUE(page->settingsTree.GetItemState(n, TVIS_EXPANDED)) << text(n);
    EXPECT_TRUE(page->settingsTree.GetItemState(root, TVIS_EXPANDED));
}

TEST_F(SettingsPageTest, APageWithoutItsWindowLeavesTheGraphAlone)
{
    // Create() is never called, so there is no tree to fill or read; both calls have to return
    // without touching the graph.
    Tab_Properties unbound;
    Wykres graph = changedGraph();
    unbound.showGraph(graph);
    unbound.collectSettings(graph);
    EXPECT_EQ(settingsText(graph), settingsText(changedGraph()));
}

} // namespace

namespace {

// Escape and Enter reach the page from the tree and from its buttons;
// neither closes the dialog the page stands in nor presses a button.
TEST_F(SettingsPageTest, EscapeAndEnterNeitherCloseTheDialogNorPressAButton)
{
    clickItem(node("Y Axis"));
    for (const auto& [key, character] : {std::pair{VK_ESCAPE, '\x1B'}, std::pair{VK_RETURN, '\r'}}) {
        input().key(key, character);
        EXPECT_FALSE(parent.hasEnded()) << key;
    }
    page->GetDlgItem(IDC_TAB_PROPS_LOADPROFILE_BTN)->SetFocus();
    // No profile is selected, so a pressed "Load" would replace these values with the built-in
    // settings. Showing a changed graph is what makes an unwanted press visible below.
    page->showGraph(changedGraph());
    for (const auto& [key, character] : {std::pair{VK_ESCAPE, '\x1B'}, std::pair{VK_RETURN, '\r'}}) {
        input().key(key, character);
        EXPECT_FALSE(parent.hasEnded()) << key;
    }
    EXPECT_EQ(settingsText(collected()), settingsText(changedGraph())) << "Enter on \"Load\" does not press it";
}

// "Load" rebuilds the tree; an editor still open on an old leaf goes first.
TEST_F(SettingsPageTest, LoadingWhileAnEditorIsOpenClosesIt)
{
    clickItem(leaf("Base grid Z", "Color"));
    ASSERT_NE(page->settingsTree.colourEditor, nullptr);
    // With no profile selected this loads the built-in settings, which is enough to rebuild the
    // tree under the open editor.
    click(IDC_TAB_PROPS_LOADPROFILE_BTN);
    EXPECT_EQ(page->settingsTree.colourEditor, nullptr);
    // The old leaf is gone after the rebuild; a handle kept to it would point at a deleted item.
    EXPECT_EQ(page->settingsTree.currentItem, nullptr);
    EXPECT_EQ(text(leaf("Base grid Z", "Color")), "Color:250");
    // Opening an editor on a rebuilt leaf shows that closing the old one left the tree ready for
    // use.
    clickItem(leaf("Base grid Z", "Layer"));
    EXPECT_NE(page->settingsTree.comboEditor, nullptr) << "the new leaves edit as before";
}

} // namespace

namespace {

// Only files with the profile extension count, named without it, and the
// list is filled when the page opens.
TEST_F(SettingsPageTest, TheProfileListShowsTheProfileFilesWhenThePageOpens)
{
    for (const char* file : {"Default.swd", "notes.txt", "Wide.swd"}) std::ofstream(profileFolder() / file) << "\n";
    // A folder whose name ends in the profile extension: the name alone must not get it into the
    // list.
    std::filesystem::create_directories(profileFolder() / "Old.swd");
    // A second page is needed because the fixture's own page opened while the folder was still
    // empty.
    Tab_Properties opened;
    ASSERT_TRUE(opened.Create(Tab_Properties::IDD, &parent));
    std::vector<std::string> names;
    for (int row = 0; row < opened.profileList.GetItemCount(); ++row) names.emplace_back(opened.profileList.GetItemText(row, 0));
    // Sorted because the test does not rely on the order in which the folder's files are listed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Default", "Wide"}));
    EXPECT_EQ(opened.profileList.GetHeaderCtrl()->GetItemCount(), 1) << "one column";
    CRect client;
    opened.profileList.GetClientRect(client);
    // The single column follows the width of the list: a client area 200 wide gives a column of
    // 195.
    EXPECT_EQ(opened.profileList.GetColumnWidth(0), client.Width() - 5);
    EXPECT_EQ(opened.profileList.selectedProfile(), "") << "nothing selected";
    // The page is a local object and a child of the fixture's parent, so its window is destroyed
    // here, before the object goes and before TearDown destroys the parent.
    opened.DestroyWindow();
}

} // namespace
