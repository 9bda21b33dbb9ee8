#pragma once

#include "UI_Button.h"

class UI_DataGrid;

// The "*" button of a grid's insertion row: a click inserts an empty row
// just above the insertion row.
class UI_DG_B_InsertRow : public UI_Button {
public:
    explicit UI_DG_B_InsertRow(UI_DataGrid* grid) : grid(grid) {}

    UI_DataGrid* grid;
    int row = -1;
    int column = -1;

protected:
    void OnClicked();
    DECLARE_MESSAGE_MAP()
};
