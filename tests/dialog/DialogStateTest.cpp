#include "Wykres_dlg_State.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string settingsOf(const Wykres& graph)
{
    CStringArray lines;
    graph.writeSettings(lines);
    std::string text;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) text += std::string(lines[i]) + "\n";
    return text;
}

std::string builtIn()
{
    Wykres graph;
    graph.init();
    return settingsOf(graph);
}

} // namespace

// The remembered state starts with three ticked series, a linear scale, no
// series, and the settings of the default profile; a profile that is
// missing or cut short leaves the built-in settings whole.
TEST(DialogState, StartsFromTheDefaultProfileOrTheBuiltInSettings)
{
    const std::string profile = PLOTVIK_SOURCE_DIR "/tests/drawing/data/Logarytm.swd";
    Wykres expected;
    expected.init();
    expected.loadSettings(profile.c_str());
    ASSERT_NE(settingsOf(expected), builtIn()) << "the profile differs from the built-in settings";

    Wykres_dlg_State state(profile.c_str());
    EXPECT_EQ(settingsOf(state.graph), settingsOf(expected));
    EXPECT_EQ(state.graph.getSeries().count(), 0);
    EXPECT_EQ(state.drawSeries1 + state.drawSeries2 + state.drawSeries3, 3);
    EXPECT_EQ(state.logScale, 0);

    const std::string shortProfile = ::testing::TempDir() + "Short.swd";
    {
        std::ifstream in(profile);
        std::ofstream out(shortProfile);
        std::string line;
        for (int i = 0; i < 10 && std::getline(in, line); ++i) out << line << "\n";
    }
    for (const std::string& path : {shortProfile, ::testing::TempDir() + "Missing.swd"}) {
        Wykres_dlg_State fallback(path.c_str());
        EXPECT_EQ(settingsOf(fallback.graph), builtIn()) << path;
    }
}
