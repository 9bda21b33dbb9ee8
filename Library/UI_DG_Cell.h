#pragma once

#include <afxcoll.h>

#include <vector>

// What one cell of a data grid is edited with. A cell whose flags are all 0
// has no editor.
struct UI_DG_Cell {
    int comboEditable = 1; // 1: the combo box takes typed text, 0: pick only
    int row = -1;
    int column = -1;
    int isEdit = 0;
    int isNumeric = 0;
    int isCombo = 0;
    CStringArray comboItems;
    HWND button = nullptr; // a button shown in the cell
    int isCheck = 0;
};

// The item data of a grid row: one cell record per column, owned by the row.
using UI_DG_Row = std::vector<UI_DG_Cell>;
