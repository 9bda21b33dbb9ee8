#include "Tab_Properties.h"

#include <gtest/gtest.h>

// Until the settings tree is built, the page leaves a graph's settings as
// they are: what is collected is what was shown.
TEST(SettingsPage, CollectingKeepsTheSettingsShown)
{
    Wykres graph;
    graph.init();
    CStringArray before, after;
    graph.writeSettings(before);
    Tab_Properties page;
    page.showGraph(graph);
    page.collectSettings(graph);
    graph.writeSettings(after);
    ASSERT_EQ(before.GetSize(), after.GetSize());
    for (INT_PTR i = 0; i < before.GetSize(); ++i) EXPECT_EQ(before[i], after[i]) << "line " << i + 1;
}
