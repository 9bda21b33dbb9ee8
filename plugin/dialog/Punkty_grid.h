#pragma once

#include "Punkty.h"
#include "UI_DataGrid.h"

#include <map>
#include <utility>
#include <vector>

// The point list of a series page: columns " ", "X", "Y", "Z" and the
// label; the last row is always the insertion row with the "*" button and
// is never read as a point.
//
// The list is virtual (LVS_OWNERDATA): it shows the points of its page's
// Punkty and holds none of them. Row i is point i; the row after the last
// point is the insertion row. A coordinate shows "%.4f" of its value, which
// keeps all its digits, until the user edits its cell: the cell then shows
// what was typed and the point takes the typed value.
class Punkty_grid : public UI_DataGrid {
public:
    // The points the list shows, held by its page; given before the list
    // is bound.
    void showPoints(Punkty& points);

    // A point at that index, x, y and z numeric cells and the label a text
    // cell. The new row's index, or a negative number.
    int insertPoint(int row, const Punkt& point);
    // The points as rows from index row on, in their order; they are moved
    // into the page's points.
    void insertPoints(int row, Punkty&& points);
    // FALSE for a row beyond the list; otherwise the row's point (the
    // insertion row reads as (0, 0, 0) with an empty label).
    BOOL readPoint(int row, Punkt& point);
    // Removes every row and puts a new empty insertion row in place.
    void clearPoints();

    // The "*" button's blank row: a point (0, 0, 0) whose cells show nothing
    // and have no editors.
    int insertRow(int row, LPCTSTR text) override;
    BOOL deleteRow(int row) override;

protected:
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* message) override;
    LRESULT OnCellCommitted(WPARAM wParam, LPARAM lParam);
    CString cellText(int row, int column) override;
    void writeCell(int row, int column, LPCTSTR text) override;
    bool rowHasCells(int row) override;

    DECLARE_MESSAGE_MAP()

private:
    INT_PTR pointCount() const { return points ? points->GetSize() : 0; }
    // The list's rows: the points and the insertion row.
    void showCount();
    // The rows at or after "at" move by "by" (count rows inserted there, or
    // one row deleted): the blank rows and the typed texts follow them.
    void shiftRows(INT_PTR at, INT_PTR by);
    void addInsertionRow();
    // The cell a navigation key leads to from the current cell, or false.
    bool targetOf(UINT key, int& row, int& column) const;
    void goToCell(int row, int column);

    Punkty* points = nullptr;
    // Rows made by the "*" button, ascending.
    std::vector<INT_PTR> blankRows;
    // The texts typed into coordinate cells, by row and column.
    std::map<std::pair<INT_PTR, int>, CString> typedTexts;
};
