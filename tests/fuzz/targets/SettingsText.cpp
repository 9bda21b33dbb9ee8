// The settings text of a profile file, read into a graph and written back
// (a profile file is split into lines whole before it is read).
#include "../FuzzTarget.h"

#include "UI_Text.h"
#include "Wykres.h"

#include <cmath>
#include <cstdlib>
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
    // Whatever the text holds, every unit read is a finite number.
    for (const Wykres_Os* axis : {graph.getAxisX(), graph.getAxisY(), graph.getAxisZ()})
        if (!std::isfinite(axis->getUnit())) std::abort();
    for (int slot = 0; slot < Wykres::gridCount; ++slot)
        if (!std::isfinite(graph.getGrid(slot)->getUnit())) std::abort();
    lines.RemoveAll();
    graph.writeSettings(lines);
}
