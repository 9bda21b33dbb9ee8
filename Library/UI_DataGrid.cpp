#include "UI_DataGrid.h"

#include "UI_CheckBox.h"
#include "UI_Combo.h"
#include "UI_DG_B_InsertRow.h"
#include "UI_DG_E_Numeric.h"
#include "UI_Messages.h"
#include "UI_Text.h"

#include <cstdarg>
#include <string>

namespace {

constexpr UINT kEditorId = 99;

} // namespace

BEGIN_MESSAGE_MAP(UI_DataGrid, CListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY_REFLECT(LVN_DELETEITEM, OnDeleteItem)
    ON_WM_DESTROY()
    ON_UI_IN_PLACE_EDITORS()
END_MESSAGE_MAP()

UI_DataGrid::~UI_DataGrid()
{
    // The rows' cell records go with the rows: the window reports the
    // deletion of each (LVN_DELETEITEM) as it is destroyed, here or with
    // its dialog.
    if (m_hWnd) DestroyWindow();
    dropAll();
}

void UI_DataGrid::PreSubclassWindow()
{
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_GRIDLINES);
    CListCtrl::PreSubclassWindow();
}

void UI_DataGrid::dropAll()
{
    dropEditors();
    destroyEditor(insertButton);
}

void UI_DataGrid::OnDestroy()
{
    dropAll();
    CListCtrl::OnDestroy();
}

void UI_DataGrid::OnDeleteItem(NMHDR* header, LRESULT* result)
{
    delete reinterpret_cast<UI_DG_Row*>(reinterpret_cast<NMLISTVIEW*>(header)->lParam);
    *result = 0;
}

int UI_DataGrid::columnCount()
{
    return GetHeaderCtrl()->GetItemCount();
}

int UI_DataGrid::insertRow(int row, LPCTSTR text)
{
    if (row < 0) return -1;
    const int at = InsertItem(row, text);
    if (at < 0) return -1;
    auto* cells = new UI_DG_Row(static_cast<std::size_t>(std::max(columnCount(), 0)));
    SetItemData(at, reinterpret_cast<DWORD_PTR>(cells));
    moveInsertButton();
    return at;
}

int UI_DataGrid::insertRowFormatted(int row, LPCTSTR format, ...)
{
    const int at = insertRow(row, "");
    if (at < 0) return at;
    va_list values;
    va_start(values, format);
    const int columns = columnCount();
    CString previous;
    for (int column = 0; format && format[column] && column < columns; ++column) {
        CString text;
        switch (format[column]) {
        case 'D':
        case 'd': {
            std::string number;
            appendFixed(number, va_arg(values, double), 4);
            text = number.c_str();
            break;
        }
        case 'I':
        case 'i': text.Format("%i", va_arg(values, int)); break;
        case 'S':
        case 's': text = va_arg(values, LPCTSTR); break;
        default: text = previous; break;
        }
        SetItemText(at, column, text);
        previous = text;
    }
    va_end(values);
    return at;
}

BOOL UI_DataGrid::deleteRow(int row)
{
    BOOL deleted = DeleteItem(row);
    moveInsertButton();
    return deleted;
}

UI_DG_Cell* UI_DataGrid::cellOf(int row, int column)
{
    if (row < 0 || row >= GetItemCount() || column < 0) return nullptr;
    auto* cells = reinterpret_cast<UI_DG_Row*>(GetItemData(row));
    if (!cells || column >= static_cast<int>(cells->size())) return nullptr;
    return &(*cells)[static_cast<std::size_t>(column)];
}

void UI_DataGrid::makeTextCell(int row, int column)
{
    UI_DG_Cell* cell = cellOf(row, column);
    if (!cell) return;
    cell->isEdit = 1;
    cell->isCombo = cell->isCheck = 0;
    cell->row = row;
    cell->column = column;
}

void UI_DataGrid::makeNumericCell(int row, int column)
{
    makeTextCell(row, column);
    if (UI_DG_Cell* cell = cellOf(row, column)) cell->isNumeric = 1;
}

CRect UI_DataGrid::cellRect(int row, int column, BOOL mayScroll)
{
    CRect rect;
    GetItemRect(row, rect, LVIR_BOUNDS);
    int offset = 0;
    for (int c = 0; c < column; ++c) offset += GetColumnWidth(c);
    CRect client;
    GetClientRect(client);
    if (mayScroll && (offset + rect.left < 0 || offset + rect.left > client.Width())) {
        Scroll(CSize(offset + rect.left, 0));
        // Read again: the list scrolls no further than it can.
        GetItemRect(row, rect, LVIR_BOUNDS);
    }
    rect.bottom += 1;
    rect.left += offset + 2;
    rect.right = rect.left + GetColumnWidth(column) - 4;
    return rect;
}

void UI_DataGrid::createInsertButton()
{
    if (GetItemCount() == 0) insertRow(0, "");
    auto* button = new UI_DG_B_InsertRow(this);
    if (!button->Create("*", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_FLAT, cellRect(0, 0, TRUE), this, kEditorId)) {
        delete button;
        return;
    }
    destroyEditor(insertButton);
    insertButton = button;
    moveInsertButton();
}

void UI_DataGrid::moveInsertButton()
{
    if (!insertButton || !insertButton->m_hWnd) return;
    const int last = GetItemCount() - 1;
    if (last < 0) return;
    CRect rect = cellRect(last, 0, FALSE);
    insertButton->moveTo(rect.left, rect.top, rect.right, rect.bottom);
    insertButton->row = last;
    insertButton->column = 0;
}

void UI_DataGrid::setCurrentText(LPCTSTR text)
{
    SetItemText(currentRow, currentColumn, text);
}

bool UI_DataGrid::prepareEditor(int row, int column)
{
    commitEditors();
    savedText = GetItemText(row, column);
    currentRow = row;
    currentColumn = column;
    return true;
}

BOOL UI_DataGrid::openCellEditor(int row, int column)
{
    if (row < 0) {
        commitEditors();
        return FALSE;
    }
    UI_DG_Cell* cell = cellOf(row, column);
    if (!cell) return FALSE;
    if (cell->isEdit) {
        prepareEditor(row, column);
        UI_Edit* editor = cell->isNumeric ? new UI_DG_E_Numeric(this, savedText) : new UI_Edit(this, savedText);
        if (!editor->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, cellRect(row, column, TRUE), this, kEditorId)) {
            delete editor;
            return FALSE;
        }
        editEditor = editor;
        editor->SetFocus();
        return TRUE;
    }
    if (cell->isCombo) {
        prepareEditor(row, column);
        auto* combo = new UI_Combo(this, savedText);
        const DWORD kind = cell->comboEditable == 1 ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
        if (!combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | kind, cellRect(row, column, TRUE), this, kEditorId)) {
            delete combo;
            return FALSE;
        }
        comboEditor = combo;
        combo->fillItems(cell->comboItems);
        const int found = combo->FindStringExact(-1, savedText);
        if (found >= 0) combo->SetCurSel(found);
        return TRUE;
    }
    if (cell->isCheck) {
        prepareEditor(row, column);
        auto* check = new UI_CheckBox(this);
        if (!check->Create("", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, cellRect(row, column, TRUE), this, kEditorId)) {
            delete check;
            return FALSE;
        }
        checkEditor = check;
        check->setFromText(savedText);
        check->SetFocus();
        return TRUE;
    }
    commitEditors();
    return FALSE;
}

void UI_DataGrid::OnLButtonDown(UINT flags, CPoint point)
{
    LVHITTESTINFO hit{point, 0, -1, -1};
    SubItemHitTest(&hit);
    SetSelectionMark(hit.iItem);
    const BOOL opened = openCellEditor(hit.iItem, hit.iSubItem);
    if (hit.iItem == -1 || hit.iSubItem == -1 || opened) return;
    CListCtrl::OnLButtonDown(flags, point);
}

BOOL UI_DataGrid::PreTranslateMessage(MSG* message)
{
    const bool key = message->message == WM_KEYDOWN || message->message == WM_KEYUP || message->message == WM_CHAR;
    if (key && message->wParam == VK_TAB) return TRUE;
    return CListCtrl::PreTranslateMessage(message);
}

void UI_DataGrid::writeCommitted(EditorKind, const CString* text)
{
    if (text) setCurrentText(*text);
}

void UI_DataGrid::writeSaved()
{
    setCurrentText(savedText);
}
