#pragma once

#include "Punkty.h"
#include "UI_DataGrid.h"

// The point list of a series page: columns " ", "X", "Y", "Z" and the
// label; the last row is always the insertion row with the "*" button and
// is never read as a point.
class Punkty_grid : public UI_DataGrid {
public:
    // A row at that index with x, y and z written "%.4f" as numeric cells and
    // the label as a text cell. The new row's index, or a negative number.
    int insertPoint(int row, const Punkt& point);
    // The points as rows from index row on, in their order, with redraw
    // held off (the insert button moves once, after the last).
    void insertPoints(int row, const Punkty& points);
    // FALSE for a row beyond the list; otherwise the row's coordinates by the
    // numeric reading rule (a text not accepted leaves 0) and its label.
    BOOL readPoint(int row, Punkt& point);
    // Appends the points of every row but the insertion row.
    void readPoints(Punkty& points);
    // Removes every row and puts a new empty insertion row in place.
    void clearPoints();

protected:
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* message) override;
    LRESULT OnCellCommitted(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The coordinates and label of a row that exists.
    void readRow(int row, Punkt& point) const;
    void addInsertionRow();
    // The cell a navigation key leads to from the current cell, or false.
    bool targetOf(UINT key, int& row, int& column) const;
    void goToCell(int row, int column);
};
