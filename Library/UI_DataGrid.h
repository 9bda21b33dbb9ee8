#pragma once

#include "UI_DG_Cell.h"
#include "UI_InPlaceEditors.h"

#include <string>
#include <string_view>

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
    // The texts of a row as insertRowFormatted writes them (every column,
    // those the format leaves out empty), appended to texts end to end,
    // each ended by a zero byte. The columns written.
    int appendRowTexts(std::string& texts, LPCTSTR format, ...);
    // count rows at once from index row on, with the texts appendRowTexts
    // gave and the cells of every row made as kinds says, one character a
    // column: 'N' makeNumericCell, 'T' makeTextCell, any other nothing. The
    // first new row's index, or a negative number.
    int insertRows(int row, int count, std::string_view texts, LPCTSTR kinds);

    BOOL deleteRow(int row);
    void makeTextCell(int row, int column);
    void makeNumericCell(int row, int column);
    UI_DG_Cell* cellOf(int row, int column);
    int columnCount();
    // The rectangle of a cell for an editor, scrolling it into view when
    // allowed.
    CRect cellRect(int row, int column, BOOL mayScroll);
    BOOL openCellEditor(int row, int column);
    // Counts every change of the rows or their texts, by whatever sends it,
    // so that a reader can tell that what it read is still what the grid
    // shows.
    unsigned long changeCount() const { return changes; }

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
    DECLARE_MESSAGE_MAP()

private:
    unsigned long changes = 0;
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
