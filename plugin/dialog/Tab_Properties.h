#pragma once

#include "Wykres.h"

#include <afxdialogex.h>

// The settings page of the graph dialog (dialog 25003): the settings tree of
// the axes and grids and the profiles. The graph dialog shows a graph's
// settings on it and collects them back before drawing.
class Tab_Properties : public CDialogEx {
public:
    enum { IDD = 25003 };

    Tab_Properties() = default;

    // Builds the settings tree from the graph's axes and grids.
    void showGraph(const Wykres& graph);
    // Writes the settings tree into the graph's axes and grids.
    void collectSettings(Wykres& graph);
};
