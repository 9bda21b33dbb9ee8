// The settings text of a profile file, read into a graph and written back
// (a profile file is split into lines whole before it is read).
#include "../FuzzTarget.h"

#include "UI_Text.h"
#include "Wykres.h"

#include <string_view>

PLOTVIK_FUZZ_TARGET(SettingsText)
{
    CStringArray lines;
    splitLines(std::string_view(reinterpret_cast<const char*>(data), size), lines);
    Wykres graph;
    graph.init();
    try {
        graph.readSettings(lines);
    } catch (CException* e) {
        e->Delete();
    }
    lines.RemoveAll();
    graph.writeSettings(lines);
}
