#pragma once

#include "UI_Tree.h"
#include "Wykres.h"

// The settings tree of the settings page: under the root "Settings" one
// node per axis (X, Y, Z) and per kind of grid (base and additional X, Y,
// Z), each with six leaves "label:value" edited in place. The tree holds
// the settings only as item texts; showGraph builds it from a graph and
// collectSettings reads it back.
class W_Props_Tree : public UI_Tree {
public:
    W_Props_Tree();

    // Rebuilds the tree from the graph's axes and primary grids. A graph
    // without axes (before init) gives the root and its nine nodes only.
    void showGraph(const Wykres& graph);
    // Writes the leaves' values into the graph's axes and primary grids,
    // then gives the twins their primaries' settings. A leaf without a
    // value (an editor open on it), a number that does not read or a
    // precision that is not one of the patterns keeps the graph's value.
    void collectSettings(Wykres& graph) const;

    // "0", "0.0", ... "0.00000": the index is the number of decimals.
    CStringArray precisionPatterns;

private:
    // The leaves of an axis or a grid, from its settings fields in their
    // tree order, and their values read back into it.
    template <class Record>
    void addLeaves(HTREEITEM node, const Record& record, const CStringArray& layers, const CStringArray& linetypes);
    template <class Record> void readLeaves(HTREEITEM node, Record& record) const;
    HTREEITEM addCheck(HTREEITEM node, UINT label, bool state);
    HTREEITEM addText(HTREEITEM node, const CString& text);
    HTREEITEM addCombo(HTREEITEM node, const CString& text, const CStringArray& items);
    // The value of a leaf: the second ":"-part, trimmed; FALSE when there
    // is none.
    BOOL valueOf(HTREEITEM leaf, CString& value) const;
};
