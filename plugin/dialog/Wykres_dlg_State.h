#pragma once

#include "Wykres.h"

// What the graph dialog remembers between openings while the host runs: the
// three series check boxes, the graph with its settings and series, and the
// logarithmic-scale flag. Nothing of it is written to disk.
class Wykres_dlg_State {
public:
    // A graph with the built-in settings, then those of the profile file
    // (a missing or unreadable file leaves the built-in ones); no series.
    explicit Wykres_dlg_State(LPCTSTR defaultProfilePath);

    // The record of the loaded module, created at the first call from the
    // profile file given then; later calls ignore the path.
    static Wykres_dlg_State& getInstance(LPCTSTR defaultProfilePath);
    // The module's unload lets the record go; the next opening after the
    // module is loaded again reads the default profile again.
    static void releaseInstance();

    int drawSeries1 = 1;
    int drawSeries2 = 1;
    int drawSeries3 = 1;
    Wykres graph;
    int logScale = 0;
};
