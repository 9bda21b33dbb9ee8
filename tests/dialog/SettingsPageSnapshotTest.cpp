// A picture of the settings page as the drafter sees it: the tree fully
// expanded over a drawing with its own layer, two profiles with one
// selected, the Unit leaf being edited, and a Unit too long for the tree
// (cut at its right edge, as the items below its bottom edge are). Written
// to build/test-output/snapshots/ to be looked at.

#include "SettingsPageFixture.h"
#include "TestOutput.h"

#include "win/Painting.h"


namespace {

TEST_F(SettingsPageTest, APictureOfThePageWithItsTreeExpanded)
{
    addLayer("Graph");
    for (const char* name : {"Default", "Thin lines"}) std::ofstream(profileFolder() / (std::string(name) + ".swd")) << "\n";
    page->profileList.refreshProfiles();
    Wykres graph = defaults();
    graph.getAxisX()->setLayer("Graph");
    graph.getAxisX()->setPrecision(2);
    graph.getAxisY()->setUnit(123456789012345.0);
    page->showGraph(graph);
    click(IDC_TAB_PROPS_EXPAND_BTN);
    selectProfile(1);
    clickItem(leaf("X Axis", "Unit"));
    ASSERT_NE(page->settingsTree.editEditor, nullptr);

    const std::filesystem::path folder = testOutput("snapshots");
    const std::string path = (folder / "settings-page-tree.png").string();
    ASSERT_EQ(win::writeSnapshot(page->m_hWnd, path), "");
    EXPECT_TRUE(std::filesystem::file_size(path) > 0);
}

} // namespace
