#include "W_Props_Tree.h"

#include "UI_Combo.h"
#include "UI_Tables.h"
#include "UI_Text.h"
#include "resource.h"

#include <algorithm>

namespace {

// The grid slots under the grid nodes, in the order of the nodes.
struct GridNode {
    UINT label;
    int slot;
};
constexpr GridNode kGridNodes[] = {
    {IDS_BASE_GRID_X, 6},       {IDS_ADDITIONAL_GRID_X, 0}, {IDS_BASE_GRID_Y, 8},
    {IDS_ADDITIONAL_GRID_Y, 2}, {IDS_BASE_GRID_Z, 10},      {IDS_ADDITIONAL_GRID_Z, 4},
};
constexpr UINT kAxisNodes[] = {IDS_X_AXIS, IDS_Y_AXIS, IDS_Z_AXIS};

CString formatted(LPCTSTR format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

CString formatted(LPCTSTR format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

bool contains(const CStringArray& list, LPCTSTR name)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == name) return true;
    return false;
}

} // namespace

W_Props_Tree::W_Props_Tree()
{
    for (LPCTSTR pattern : {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000"}) precisionPatterns.Add(pattern);
}

HTREEITEM W_Props_Tree::addText(HTREEITEM node, const CString& text)
{
    HTREEITEM leaf = insertItem(text, node);
    makeEditItem(leaf);
    return leaf;
}

HTREEITEM W_Props_Tree::addCheck(HTREEITEM node, UINT label, bool state)
{
    HTREEITEM leaf = insertItem(loadText(label) + ":", node);
    makeCheckItem(leaf, state ? 1 : 0);
    return leaf;
}

HTREEITEM W_Props_Tree::addCombo(HTREEITEM node, const CString& text, const CStringArray& items)
{
    HTREEITEM leaf = insertItem(text, node);
    makeComboItem(leaf);
    setComboItems(leaf, items);
    return leaf;
}

void W_Props_Tree::addAxis(HTREEITEM node, const Wykres_Os& axis, const CStringArray& layers)
{
    addCheck(node, IDS_DRAW, axis.getDraw());
    addCheck(node, IDS_DRAW_LABEL, axis.getDrawLabel());
    addCombo(node, loadText(IDS_LAYER) + ":" + axis.getLayer(), layers);
    makeColourItem(insertItem(loadText(IDS_COLOR) + formatted(":%d", axis.getColour()), node));
    // A precision the patterns cannot show (from a profile file) is shown
    // as the nearest one.
    const int precision = std::clamp(axis.getPrecision(), 0, static_cast<int>(precisionPatterns.GetSize()) - 1);
    addCombo(node, loadText(IDS_PRECISION) + " : " + precisionPatterns[precision], precisionPatterns);
    addText(node, loadText(IDS_UNIT) + formatted(":%.4f", axis.getUnit()));
}

void W_Props_Tree::addGrid(HTREEITEM node, const Wykres_Grid& grid, const CStringArray& layers,
                           const CStringArray& linetypes)
{
    addCheck(node, IDS_DRAW_GRID_LINES, grid.getDraw());
    addCheck(node, IDS_DRAW_LABEL, grid.getDrawLabel());
    addText(node, loadText(IDS_DENSITY_OF_LINES) + formatted(":%.4f", grid.getUnit()));
    addCombo(node, loadText(IDS_LINETYPE) + ":" + grid.getLinetype(), linetypes);
    addCombo(node, loadText(IDS_LAYER) + ":" + grid.getLayer(), layers);
    makeColourItem(insertItem(loadText(IDS_COLOR) + formatted(":%d", grid.getColour()), node));
}

void W_Props_Tree::showGraph(const Wykres& graph)
{
    commitEditors();
    DeleteAllItems();
    CStringArray layers, linetypes;
    listLayerNames(layers);
    listLinetypeNames(linetypes);
    for (LPCTSTR extra : {"HIDDEN", "DOT"})
        if (!contains(linetypes, extra)) linetypes.Add(extra);

    HTREEITEM root = insertItem(loadText(IDS_SETTINGS));
    HTREEITEM axisNodes[3], gridNodes[6];
    for (int i = 0; i < 3; ++i) axisNodes[i] = insertItem(loadText(kAxisNodes[i]), root);
    for (int i = 0; i < 6; ++i) gridNodes[i] = insertItem(loadText(kGridNodes[i].label), root);
    if (graph.getAxisX()) {
        const Wykres_Os* axes[] = {graph.getAxisX(), graph.getAxisY(), graph.getAxisZ()};
        for (int i = 0; i < 3; ++i) addAxis(axisNodes[i], *axes[i], layers);
        for (int i = 0; i < 6; ++i) addGrid(gridNodes[i], *graph.getGrid(kGridNodes[i].slot), layers, linetypes);
    }
    Expand(root, TVE_EXPAND);
}

BOOL W_Props_Tree::valueOf(HTREEITEM leaf, CString& value) const
{
    CStringArray parts;
    split(GetItemText(leaf), ":", parts, TRUE);
    // Trimming may leave a part empty (" : " of the precision leaf).
    CStringArray kept;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
        if (!parts[i].IsEmpty()) kept.Add(parts[i]);
    if (kept.GetSize() < 2) return FALSE;
    value = kept[1];
    return TRUE;
}

void W_Props_Tree::readAxis(HTREEITEM node, Wykres_Os& axis) const
{
    CString value;
    HTREEITEM leaf = GetChildItem(node);
    for (int field = 0; leaf && field < 6; ++field, leaf = GetNextSiblingItem(leaf)) {
        if (!valueOf(leaf, value)) continue;
        switch (field) {
        case 0: axis.setDraw(value == "+"); break;
        case 1: axis.setDrawLabel(value == "+"); break;
        case 2: axis.setLayer(value); break;
        case 3: {
            int colour = axis.getColour();
            if (readInt(value, colour)) axis.setColour(colour);
            break;
        }
        case 4:
            for (int i = 0; i < precisionPatterns.GetSize(); ++i)
                if (precisionPatterns[i] == value) axis.setPrecision(i);
            break;
        default: {
            double unit = axis.getUnit();
            if (readDouble(value, unit)) axis.setUnit(unit);
        }
        }
    }
}

void W_Props_Tree::readGrid(HTREEITEM node, Wykres_Grid& grid) const
{
    CString value;
    HTREEITEM leaf = GetChildItem(node);
    for (int field = 0; leaf && field < 6; ++field, leaf = GetNextSiblingItem(leaf)) {
        if (!valueOf(leaf, value)) continue;
        switch (field) {
        case 0: grid.setDraw(value == "+"); break;
        case 1: grid.setDrawLabel(value == "+"); break;
        case 2: {
            double unit = grid.getUnit();
            if (readDouble(value, unit)) grid.setUnit(unit);
            break;
        }
        case 3: grid.setLinetype(value); break;
        case 4: grid.setLayer(value); break;
        default: {
            int colour = grid.getColour();
            if (readInt(value, colour)) grid.setColour(colour);
        }
        }
    }
}

void W_Props_Tree::collectSettings(Wykres& graph) const
{
    if (!graph.getAxisX() || !m_hWnd) return;
    HTREEITEM root = GetRootItem();
    HTREEITEM node = root ? GetChildItem(root) : nullptr;
    Wykres_Os* axes[] = {graph.getAxisX(), graph.getAxisY(), graph.getAxisZ()};
    for (int i = 0; node && i < 3; ++i, node = GetNextSiblingItem(node)) readAxis(node, *axes[i]);
    for (int i = 0; node && i < 6; ++i, node = GetNextSiblingItem(node)) readGrid(node, *graph.getGrid(kGridNodes[i].slot));
    graph.copySettingsToTwins();
}
