/*
 * Turns the settings of a graph's axes and grids into tree leaves of the form "label:value" and
 * parses those texts back. Both directions walk the same field tables through inLeafOrder and the
 * same node order, three axes and then six grids, so a leaf is matched to its field by position
 * alone. A change to the order or number of nodes or leaves on one side must therefore be made on
 * the other too. Each field's accessors get and set the value, and its kind selects the text
 * format and the editor.
 */
#include "W_Props_Tree.h"

#include "UI_Combo.h"
#include "UI_Tables.h"
#include "UI_Text.h"
#include "resource.h"

#include <algorithm>
#include <vector>

namespace {

// The grid slots under the grid nodes, in the order of the nodes.
struct GridNode {
    UINT label;
    int slot;
};
// showGraph and collectSettings both index this table by node number, so a row decides where a
// node is read from and written to: the first grid node, base X, uses slot 6 both ways. Reordering
// rows moves the nodes but keeps label and slot together.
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

// The fields that the tree shows, in the order of their leaves.
template <class Record>
std::vector<const Wykres_SettingsField<Record>*> inLeafOrder(std::span<const Wykres_SettingsField<Record>> fields)
{
    // Fields with a negative leaf number are left out. The result points into the span's own
    // storage, so the field table must outlive it.
    std::vector<const Wykres_SettingsField<Record>*> shown;
    for (const auto& field : fields)
        if (field.leaf >= 0) shown.push_back(&field);
    std::sort(shown.begin(), shown.end(), [](const auto* a, const auto* b) { return a->leaf < b->leaf; });
    return shown;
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
    // The position in this list is the stored precision, so the patterns must stay in order of
    // decimals: "0.00" at index 2 means two decimals.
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

template <class Record>
void W_Props_Tree::addLeaves(HTREEITEM node, const Record& record, const CStringArray& layers,
                             const CStringArray& linetypes)
{
    for (const Wykres_SettingsField<Record>* field : inLeafOrder(Record::settingsFields())) {
        const CString label = loadText(field->label);
        const auto& access = field->access;
        using Field = Wykres_SettingsField<Record>;
        switch (field->kind) {
        case Wykres_FieldKind::Flag: {
            const auto& flag = std::get<typename Field::Flag>(access);
            addCheck(node, field->label, (record.*flag.get)());
            break;
        }
        case Wykres_FieldKind::Colour: {
            const auto& colour = std::get<typename Field::Int>(access);
            makeColourItem(insertItem(label + formatted(":%d", (record.*colour.get)()), node));
            break;
        }
        case Wykres_FieldKind::Precision: {
            // A precision the patterns cannot show (from a profile file) is
            // shown as the nearest one.
            const auto& precision = std::get<typename Field::Int>(access);
            // With six patterns the range is 0 to 5: a stored 9 is shown as "0.00000" and a stored
            // -2 as "0". Collecting the tree later writes back the shown value, 5 or 0, and not
            // the original number.
            const int shown =
                std::clamp((record.*precision.get)(), 0, static_cast<int>(precisionPatterns.GetSize()) - 1);
            addCombo(node, label + " : " + precisionPatterns[shown], precisionPatterns);
            break;
        }
        case Wykres_FieldKind::Unit: {
            const auto& unit = std::get<typename Field::Double>(access);
            // Four decimals are all the tree holds, so 1.23456 becomes "1.2346" and is collected
            // as 1.2346.
            addText(node, label + formatted(":%.4f", (record.*unit.get)()));
            break;
        }
        case Wykres_FieldKind::Layer:
        case Wykres_FieldKind::Linetype: {
            const auto& name = std::get<typename Field::Text>(access);
            const bool layer = field->kind == Wykres_FieldKind::Layer;
            addCombo(node, label + ":" + (record.*name.get)(), layer ? layers : linetypes);
            break;
        }
        }
    }
}

void W_Props_Tree::showGraph(const Wykres& graph)
{
    // Open editors are finished while their items still exist, before the items are deleted.
    commitEditors();
    DeleteAllItems();
    CStringArray layers, linetypes;
    listLayerNames(layers);
    listLinetypeNames(linetypes);
    // The two names are offered even if the listed linetypes lack them. The comparison respects
    // case, so a listed "dot" does not count as "DOT".
    for (LPCTSTR extra : {"HIDDEN", "DOT"})
        if (!contains(linetypes, extra)) linetypes.Add(extra);

    HTREEITEM root = insertItem(loadText(IDS_SETTINGS));
    HTREEITEM axisNodes[3], gridNodes[6];
    // Axis nodes go in before grid nodes; collectSettings finds them again by this sibling order,
    // not by their labels.
    for (int i = 0; i < 3; ++i) axisNodes[i] = insertItem(loadText(kAxisNodes[i]), root);
    for (int i = 0; i < 6; ++i) gridNodes[i] = insertItem(loadText(kGridNodes[i].label), root);
    if (graph.getAxisX()) {
        const Wykres_Os* axes[] = {graph.getAxisX(), graph.getAxisY(), graph.getAxisZ()};
        for (int i = 0; i < 3; ++i) addLeaves(axisNodes[i], *axes[i], layers, linetypes);
        for (int i = 0; i < 6; ++i)
            addLeaves(gridNodes[i], *graph.getGrid(kGridNodes[i].slot), layers, linetypes);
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
    // A label alone gives one part and so no value. That is the case for an empty layer name,
    // "Layer:", where the graph keeps the name it has.
    if (kept.GetSize() < 2) return FALSE;
    value = kept[1];
    return TRUE;
}

template <class Record> void W_Props_Tree::readLeaves(HTREEITEM node, Record& record) const
{
    using Field = Wykres_SettingsField<Record>;
    CString value;
    HTREEITEM leaf = GetChildItem(node);
    for (const Field* field : inLeafOrder(Record::settingsFields())) {
        // When the leaves run out, as under a node built from a graph without axes, the remaining
        // fields keep their values.
        if (!leaf) return;
        const bool valued = valueOf(leaf, value) != FALSE;
        // The step to the next leaf comes before the test for a value. If it came after, a leaf
        // without one would be read again for the next field, and all later values would land one
        // field off.
        leaf = GetNextSiblingItem(leaf);
        if (!valued) continue;
        const auto& access = field->access;
        switch (field->kind) {
        // Only "+" switches the flag on; any other value text switches it off.
        case Wykres_FieldKind::Flag: {
            const auto& flag = std::get<typename Field::Flag>(access);
            (record.*flag.set)(value == "+");
            break;
        }
        case Wykres_FieldKind::Colour: {
            const auto& colour = std::get<typename Field::Int>(access);
            int read = (record.*colour.get)();
            // The setter runs only for text that reads as a number, so a mistyped colour leaves
            // the record alone.
            if (readInt(value, read)) (record.*colour.set)(read);
            break;
        }
        case Wykres_FieldKind::Precision: {
            const auto& precision = std::get<typename Field::Int>(access);
            // The text must equal a pattern exactly: "0.000" sets 3, while "0.0000000" matches
            // nothing and changes nothing.
            for (int i = 0; i < precisionPatterns.GetSize(); ++i)
                if (precisionPatterns[i] == value) (record.*precision.set)(i);
            break;
        }
        case Wykres_FieldKind::Unit: {
            const auto& unit = std::get<typename Field::Double>(access);
            double read = (record.*unit.get)();
            // A unit typed as "-inf" (or too large to be a number) does not read.
            if (readCoordinate(value, read)) (record.*unit.set)(read);
            break;
        }
        case Wykres_FieldKind::Layer:
        case Wykres_FieldKind::Linetype: {
            const auto& name = std::get<typename Field::Text>(access);
            (record.*name.set)(value);
            break;
        }
        }
    }
}

void W_Props_Tree::collectSettings(Wykres& graph) const
{
    // Without axes there is nothing to write into, and without a window there are no items to
    // read.
    if (!graph.getAxisX() || !m_hWnd) return;
    HTREEITEM root = GetRootItem();
    HTREEITEM node = root ? GetChildItem(root) : nullptr;
    Wykres_Os* axes[] = {graph.getAxisX(), graph.getAxisY(), graph.getAxisZ()};
    // The node variable carries on from this loop into the next, so the grids start at the fourth
    // child of the root.
    for (int i = 0; node && i < 3; ++i, node = GetNextSiblingItem(node)) readLeaves(node, *axes[i]);
    for (int i = 0; node && i < 6; ++i, node = GetNextSiblingItem(node)) readLeaves(node, *graph.getGrid(kGridNodes[i].slot));
    // The loops wrote only the primary axes and grids, so the twins are brought up to date last.
    graph.copySettingsToTwins();
}
