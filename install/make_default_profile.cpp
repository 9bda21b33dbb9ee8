// Writes the default profile of the install folder: the settings text of a
// new graph. Usage: make_default_profile <file>
//
// The profile that the graph dialog reads at its first opening is thus made
// by the same code that reads it, and cannot drift from the built-in
// defaults.

#include "model/Wykres.h"

#include "ui/Transcript.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: %s <profile file to write>\n", argc > 0 ? argv[0] : "make_default_profile");
        return 2;
    }
    // A failure is shown as the plug-in shows it, in a message box, which
    // here lands on standard output through the transcript.
    ui::Transcript::instance().setEcho(true);
    Wykres graph;
    graph.init();
    return graph.saveSettings(argv[1]) ? 0 : 1;
}
