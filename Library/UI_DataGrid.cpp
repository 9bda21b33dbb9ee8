#include "UI_DataGrid.h"

#include "UI_CheckBox.h"
#include "UI_Combo.h"
#include "UI_DG_B_InsertRow.h"
#include "UI_DG_E_Numeric.h"
#include "UI_Messages.h"
#include "UI_Text.h"

#include <cstdarg>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr UINT kEditorId = 99;

// A row's cell records are made when something first asks for them
// (cellOf): a list of a million points would otherwise hold a million
// arrays of records that nobody reads. Until then the row's item data
// describes them, with bit 0 set (no record array has an odd address):
// the number of records (4 bits), how each of the first eight was made
// (2 bits each: 0 untouched, 1 text cell, 2 numeric cell) and the row that
// makeTextCell gave them (32 bits).
constexpr DWORD_PTR kUnmade = 1;
constexpr int kUnmadeMostColumns = 8;
constexpr int kCountShift = 1;
constexpr int kKindsShift = 5;
constexpr int kRowShift = 21;

DWORD_PTR unmadeRecords(int columns)
{
    return kUnmade | (static_cast<DWORD_PTR>(columns) << kCountShift) | (DWORD_PTR{0xFFFFFFFF} << kRowShift);
}

int unmadeCount(DWORD_PTR data) { return static_cast<int>((data >> kCountShift) & 0xF); }
int unmadeKind(DWORD_PTR data, int column) { return static_cast<int>((data >> (kKindsShift + 2 * column)) & 3); }
// The row given to makeTextCell, or -1 before the first.
int unmadeRow(DWORD_PTR data)
{
    const auto row = static_cast<std::uint32_t>(data >> kRowShift);
    return row == 0xFFFFFFFF ? -1 : static_cast<int>(row);
}

UI_DG_Row* makeRecords(DWORD_PTR data)
{
    auto* cells = new UI_DG_Row(static_cast<std::size_t>(unmadeCount(data)));
    for (int column = 0; column < unmadeCount(data); ++column) {
        const int kind = unmadeKind(data, column);
        if (kind == 0) continue;
        UI_DG_Cell& cell = (*cells)[static_cast<std::size_t>(column)];
        cell.isEdit = 1;
        cell.isNumeric = kind == 2 ? 1 : 0;
        cell.row = unmadeRow(data);
        cell.column = column;
    }
    return cells;
}

} // namespace

BEGIN_MESSAGE_MAP(UI_DataGrid, CListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY_REFLECT(LVN_DELETEITEM, OnDeleteItem)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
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

void UI_DataGrid::storeNotedRow()
{
    if (!noted.owed || storingNoted) return;
    noted.owed = false;
    storingNoted = true;
    SetItemData(noted.row, noted.data);
    storingNoted = false;
}

LRESULT UI_DataGrid::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Whoever looks at the list next finds the noted item data stored.
    storeNotedRow();
    switch (message) {
    case LVM_INSERTITEM:
    case LVM_DELETEITEM:
    case LVM_DELETEALLITEMS: noted.row = -1; break;
    case LVM_INSERTCOLUMN: knownColumns = -1; break;
    case LVM_SETITEM:
        if (!storingNoted) noted.row = -1;
        break;
    case WM_SETREDRAW: {
        // While redraw is held off the insert button stays where it is and
        // moves once, when redraw comes back.
        const LRESULT result = CListCtrl::WindowProc(message, wParam, lParam);
        redrawHeld = wParam == FALSE;
        if (!redrawHeld && insertButtonMoveDue) moveInsertButton();
        return result;
    }
    default: break;
    }
    return CListCtrl::WindowProc(message, wParam, lParam);
}

void UI_DataGrid::PreSubclassWindow()
{
    virtualList = (GetStyle() & LVS_OWNERDATA) != 0;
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
    const auto data = static_cast<DWORD_PTR>(reinterpret_cast<NMLISTVIEW*>(header)->lParam);
    if (!(data & kUnmade)) delete reinterpret_cast<UI_DG_Row*>(data);
    *result = 0;
}

int UI_DataGrid::columnCount()
{
    // While redraw is held off (a bulk fill) the count is kept: every
    // message passes the grid then, and a column inserted forgets it.
    if (redrawHeld && knownColumns >= 0) return knownColumns;
    knownColumns = GetHeaderCtrl()->GetItemCount();
    return knownColumns;
}

int UI_DataGrid::insertRow(int row, LPCTSTR text)
{
    return insertRowOf(row, text, columnCount());
}

int UI_DataGrid::insertRowOf(int row, LPCTSTR text, int columns)
{
    // A virtual list has no rows to insert: its owner's data makes them.
    if (row < 0 || virtualList) return -1;
    columns = std::max(columns, 0);
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    item.pszText = const_cast<LPTSTR>(text);
    if (columns <= kUnmadeMostColumns) item.lParam = static_cast<LPARAM>(unmadeRecords(columns));
    const int at = InsertItem(&item);
    if (at < 0) return -1;
    if (columns > kUnmadeMostColumns) SetItemData(at, reinterpret_cast<DWORD_PTR>(new UI_DG_Row(static_cast<std::size_t>(columns))));
    else noted = {at, static_cast<DWORD_PTR>(item.lParam), false};
    moveInsertButton();
    return at;
}

namespace {

// The text of each column as insertRowFormatted writes it: "D" a double
// ("%.4f"), "I" an int, "S" a string, anything else the previous column's.
std::vector<std::string> formatRow(int columns, LPCTSTR format, va_list values)
{
    std::vector<std::string> texts;
    for (int column = 0; format && format[column] && column < columns; ++column) {
        std::string text;
        switch (format[column]) {
        case 'D':
        case 'd': appendFixed(text, va_arg(values, double), 4); break;
        case 'I':
        case 'i': text = std::to_string(va_arg(values, int)); break;
        case 'S':
        case 's':
            if (LPCTSTR given = va_arg(values, LPCTSTR)) text = given;
            break;
        default:
            if (column > 0) text = texts.back();
            break;
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

} // namespace

int UI_DataGrid::insertRowFormatted(int row, LPCTSTR format, ...)
{
    // A virtual list's owner makes the row and says what it shows.
    if (virtualList) return insertRow(row, _T(""));
    const int columns = columnCount();
    const int at = insertRowOf(row, "", columns);
    if (at < 0) return at;
    va_list values;
    va_start(values, format);
    const std::vector<std::string> texts = formatRow(columns, format, values);
    va_end(values);
    for (std::size_t column = 0; column < texts.size(); ++column)
        if (!texts[column].empty()) SetItemText(at, static_cast<int>(column), texts[column].c_str());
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
    if (virtualList) {
        if (column >= static_cast<int>(columnCells.size()) || !rowHasCells(row)) return nullptr;
        UI_DG_Cell& cell = columnCells[static_cast<std::size_t>(column)];
        cell.row = row;
        return &cell;
    }
    const DWORD_PTR data = GetItemData(row);
    UI_DG_Row* cells = nullptr;
    if (data & kUnmade) {
        cells = makeRecords(data);
        SetItemData(row, reinterpret_cast<DWORD_PTR>(cells));
    } else {
        cells = reinterpret_cast<UI_DG_Row*>(data);
    }
    if (!cells || column >= static_cast<int>(cells->size())) return nullptr;
    return &(*cells)[static_cast<std::size_t>(column)];
}

bool UI_DataGrid::markUnmadeCell(int row, int column, int kind)
{
    // A row that does not exist has no item data, so no unmade records.
    if (row < 0 || column < 0) return false;
    // The row inserted last is noted here: its cells are made one after the
    // other right after its insertion.
    const bool isNoted = row == noted.row;
    DWORD_PTR data = isNoted ? noted.data : GetItemData(row);
    if (!(data & kUnmade)) return false;
    // Records that would differ in their row numbers are made for real.
    if (unmadeRow(data) >= 0 && unmadeRow(data) != row) return false;
    if (column < unmadeCount(data)) {
        const int shift = kKindsShift + 2 * column;
        // A text cell made again keeps its numeric flag, as the records do.
        kind = std::max(kind, unmadeKind(data, column));
        data = (data & ~(DWORD_PTR{3} << shift)) | (static_cast<DWORD_PTR>(kind) << shift);
        data = (data & ((DWORD_PTR{1} << kRowShift) - 1)) | (static_cast<DWORD_PTR>(static_cast<std::uint32_t>(row)) << kRowShift);
        if (isNoted) noted = {row, data, true};
        else SetItemData(row, data);
    }
    return true;
}

void UI_DataGrid::makeTextCell(int row, int column)
{
    if (virtualList) {
        if (column < 0 || column >= columnCount()) return;
        // The records are made once, for the columns the list has then.
        if (columnCells.empty()) columnCells = UI_DG_Row(static_cast<std::size_t>(columnCount()));
        if (column >= static_cast<int>(columnCells.size())) return;
        UI_DG_Cell& cell = columnCells[static_cast<std::size_t>(column)];
        cell.isEdit = 1;
        cell.isCombo = cell.isCheck = 0;
        cell.row = row;
        cell.column = column;
        return;
    }
    if (markUnmadeCell(row, column, 1)) return;
    UI_DG_Cell* cell = cellOf(row, column);
    if (!cell) return;
    cell->isEdit = 1;
    cell->isCombo = cell->isCheck = 0;
    cell->row = row;
    cell->column = column;
}

void UI_DataGrid::makeNumericCell(int row, int column)
{
    if (virtualList) {
        makeTextCell(row, column);
        if (column >= 0 && column < static_cast<int>(columnCells.size())) columnCells[static_cast<std::size_t>(column)].isNumeric = 1;
        return;
    }
    if (markUnmadeCell(row, column, 2)) return;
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
    insertButtonMoveDue = redrawHeld;
    if (redrawHeld) return;
    const int last = GetItemCount() - 1;
    if (last < 0) return;
    CRect rect = cellRect(last, 0, FALSE);
    insertButton->moveTo(rect.left, rect.top, rect.right, rect.bottom);
    insertButton->row = last;
    insertButton->column = 0;
}

void UI_DataGrid::setCurrentText(LPCTSTR text)
{
    writeCell(currentRow, currentColumn, text);
}

CString UI_DataGrid::cellText(int, int) { return CString(); }

void UI_DataGrid::writeCell(int row, int column, LPCTSTR text)
{
    SetItemText(row, column, text);
}

bool UI_DataGrid::rowHasCells(int) { return true; }

void UI_DataGrid::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
    if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        const CString text = cellText(item.iItem, item.iSubItem);
        const int length = std::min(text.GetLength(), item.cchTextMax - 1);
        std::copy_n(static_cast<LPCTSTR>(text), length, item.pszText);
        item.pszText[length] = '\0';
    }
    *result = 0;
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
