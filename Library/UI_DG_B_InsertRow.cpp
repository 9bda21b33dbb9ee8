#include "UI_DG_B_InsertRow.h"

#include "UI_DataGrid.h"

BEGIN_MESSAGE_MAP(UI_DG_B_InsertRow, UI_Button)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

void UI_DG_B_InsertRow::OnClicked()
{
    // Two characters that are no letters leave the first two columns empty.
    if (grid) grid->insertRowFormatted(grid->GetItemCount() - 1, "--");
}
