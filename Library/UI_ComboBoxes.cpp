// The combo boxes that fill themselves when they are bound.

#include "UI_Combo.h"

#include "UI_Tables.h"

#include "dbapserv.h"
#include "dbsymtb.h"

int listLayerNames(CStringArray& names)
{
    names.RemoveAll();
    ZcDbLayerTable* table = nullptr;
    ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase();
    if (!db) return Zcad::eNullObjectPointer;
    Zcad::ErrorStatus status = db->getLayerTable(table, ZcDb::kForRead);
    if (status != Zcad::eOk) return status;
    ZcDbLayerTableIterator* iterator = nullptr;
    status = table->newIterator(iterator);
    if (status != Zcad::eOk) {
        table->close();
        return status;
    }
    for (iterator->start(true); !iterator->done(); iterator->step(true, true)) {
        ZcDbLayerTableRecord* record = nullptr;
        // A layer record that cannot be opened is skipped; the loop goes on and the result is
        // still 0.
        if (iterator->getRecord(record, ZcDb::kForRead) != Zcad::eOk) continue;
        const ZTCHAR* name = nullptr;
        // The array keeps its own copy of the text, so the name outlives the record, which is
        // closed next.
        if (record->getName(name) == Zcad::eOk) names.Add(name);
        record->close();
    }
    // newIterator hands the iterator to its caller to delete; it goes while its table is still
    // open.
    delete iterator;
    table->close();
    return 0;
}

void UI_Combo_Layers::PreSubclassWindow()
{
    CStringArray names;
    // The status can be ignored: a failed read leaves names empty, and the box then gets no
    // entries and no selection.
    listLayerNames(names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) AddString(names[i]);
    // The box is sorted: the first layer of the drawing may stand anywhere.
    if (names.GetSize() > 0) SetCurSel(FindStringExact(-1, names[0]));
    UI_Combo::PreSubclassWindow();
}

void UI_Combo_Linetype::PreSubclassWindow()
{
    CStringArray names;
    listLinetypeNames(names);
    for (const char* added : {"HIDDEN", "DOT"}) {
        bool present = false;
        // Case is ignored, so a drawing's "Hidden" counts as "HIDDEN"; a missing name goes after
        // those already listed.
        for (INT_PTR i = 0; i < names.GetSize(); ++i) present = present || names[i].CompareNoCase(added) == 0;
        if (!present) names.Add(added);
    }
    fillItems(names);
    SetCurSel(0);
    UI_Combo::PreSubclassWindow();
}

void UI_Combo_Precision::PreSubclassWindow()
{
    // The order carries the meaning: "0.000" goes in fourth, so its index 3 equals its decimals.
    for (const char* pattern : {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000"}) AddString(pattern);
    SetCurSel(0);
    CComboBox::PreSubclassWindow();
}
