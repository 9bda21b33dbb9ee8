#pragma once

#include "UI_DG_Cell.h"
#include "UI_InPlaceEditors.h"


class UI_DG_B_InsertRow;

// The library's editable table: a report list whose cells are edited in
// place. A click on a cell opens its editor over it; the editor reports a
// commit or a cancel through the registered messages and the grid writes
// the text back into the cell or restores it. The last row is the
// insertion row with the "*" button in its first cell.
class UI_DataGrid : public UI_InPlaceEditors<CListCtrl> {
public:
    UI_DataGrid() = default;
    ~UI_DataGrid() override;

    virtual void createInsertButton();
    // Inserts a row and writes into its columns, one format character each:
    // "D" a double ("%.4f"), "I" an int ("%i"), "S" a string; any other
    // character copies the previous column's text (empty for the first).
    // The new row's index, or a negative number.
    virtual int insertRowFormatted(int row, LPCTSTR format, ...);
    virtual int insertRow(int row, LPCTSTR text);

    virtual BOOL deleteRow(int row);
    // On a virtual list (LVS_OWNERDATA) a cell's kind is that of its column
    // in every row that has cells (rowHasCells); the row is not looked at.
    void makeTextCell(int row, int column);
    void makeNumericCell(int row, int column);
    UI_DG_Cell* cellOf(int row, int column);
    int columnCount();
    // The rectangle of a cell for an editor, scrolling it into view when
    // allowed.
    CRect cellRect(int row, int column, BOOL mayScroll);
    BOOL openCellEditor(int row, int column);
    // A list of the style LVS_OWNERDATA: it shows its owner's data and holds
    // neither texts nor item data.
    bool isVirtual() const { return virtualList; }

    UI_DG_B_InsertRow* insertButton = nullptr;
    int currentRow = 0;
    int currentColumn = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnLButtonDown(UINT flags, CPoint point);
    void OnDeleteItem(NMHDR* header, LRESULT* result);
    void OnDestroy();
    // A committed text goes into the current cell; a cancel puts the
    // saved text back there.
    void writeCommitted(EditorKind kind, const CString* text) override;
    void writeSaved() override;
    void moveInsertButton();
    void setCurrentText(LPCTSTR text);
    // A virtual list's side: the text shown in a cell, what a committed
    // editor writes into it, and whether a row has cell records at all.
    virtual CString cellText(int row, int column);
    virtual void writeCell(int row, int column, LPCTSTR text);
    virtual bool rowHasCells(int row);
    void OnGetDispInfo(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    bool virtualList = false;
    // The cell records of a virtual list, one per column.
    UI_DG_Row columnCells;
    int knownColumns = -1; // the header's item count as last asked, -1 when forgotten
    bool redrawHeld = false;
    bool insertButtonMoveDue = false;
    // makeTextCell and makeNumericCell on a row whose records are not made
    // yet: the kind noted in its item data (true), or nothing done (false).
    bool markUnmadeCell(int row, int column, int kind);
    // insertRow for a grid of that many columns.
    int insertRowOf(int row, LPCTSTR text, int columns);
    void dropAll();

    // The item data of the row inserted last, while no other row was
    // inserted or deleted and nobody else set item data; owed when the
    // cells made since are not stored in the list yet. Every message to the
    // list stores it first (storeNotedRow), so nobody sees the list without
    // it.
    struct NotedRow {
        int row = -1;
        DWORD_PTR data = 0;
        bool owed = false;
    };
    NotedRow noted;
    bool storingNoted = false;
    void storeNotedRow();
    bool prepareEditor(int row, int column);
};
