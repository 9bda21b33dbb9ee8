#include "Punkty_grid.h"

#include "UI_DG_B_InsertRow.h"
#include "UI_Messages.h"
#include "UI_Text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const int kLastColumn = 4;

} // namespace

BEGIN_MESSAGE_MAP(Punkty_grid, UI_DataGrid)
    ON_REGISTERED_MESSAGE(WM_UI_EDIT_KILL_FOCUS, OnCellCommitted)
END_MESSAGE_MAP()

LRESULT Punkty_grid::OnCellCommitted(WPARAM wParam, LPARAM lParam)
{
    UI_DataGrid::OnEditCommit(wParam, lParam);
    // Enter commits in the editor, which then goes away with the focus;
    // the list takes the focus back so that the keys of the list (Delete,
    // the arrows) work on. Focus that went elsewhere is left there.
    if (::GetFocus() == nullptr && m_hWnd) SetFocus();
    return 0;
}

void Punkty_grid::showPoints(Punkty& shown)
{
    points = &shown;
}

void Punkty_grid::PreSubclassWindow()
{
    UI_DataGrid::PreSubclassWindow();
    CRect client;
    GetClientRect(client);
    const LPCTSTR headings[] = {_T(" "), _T("X"), _T("Y"), _T("Z"), _T("")};
    const int widths[] = {20, 70, 70, 70, client.Width() - 260};
    for (int column = 0; column <= kLastColumn; ++column)
        InsertColumn(column, headings[column], LVCFMT_LEFT, widths[column]);
    // Every point row has the same cells: x, y and z numeric, the label text.
    for (int column = 1; column <= 3; ++column) makeNumericCell(0, column);
    makeTextCell(0, kLastColumn);
    addInsertionRow();
}

void Punkty_grid::showCount()
{
    SetItemCountEx(static_cast<int>(pointCount() + 1), LVSICF_NOSCROLL);
    moveInsertButton();
}

void Punkty_grid::addInsertionRow()
{
    showCount();
    createInsertButton();
}

void Punkty_grid::clearPoints()
{
    commitEditors();
    DeleteAllItems();
    if (points) points->RemoveAll();
    blankRows.clear();
    typedTexts.clear();
    addInsertionRow();
}

void Punkty_grid::shiftRows(INT_PTR at, INT_PTR by)
{
    std::vector<INT_PTR> blanks;
    for (INT_PTR row : blankRows) {
        if (row < at) blanks.push_back(row);
        else if (by > 0 || row != at) blanks.push_back(row + (by > 0 ? by : -1));
    }
    blankRows = std::move(blanks);
    std::map<std::pair<INT_PTR, int>, CString> texts;
    for (auto& [cell, text] : typedTexts) {
        if (cell.first < at) texts.emplace(cell, std::move(text));
        else if (by > 0 || cell.first != at) texts.emplace(std::make_pair(cell.first + (by > 0 ? by : -1), cell.second), std::move(text));
    }
    typedTexts = std::move(texts);
}

int Punkty_grid::insertPoint(int row, const Punkt& point)
{
    if (!points || row < 0) return -1;
    const INT_PTR at = std::min<INT_PTR>(row, pointCount());
    points->InsertAt(at, point);
    shiftRows(at, 1);
    showCount();
    return static_cast<int>(at);
}

void Punkty_grid::insertPoints(int row, Punkty&& added)
{
    if (!points || row < 0 || added.GetSize() == 0) return;
    const INT_PTR at = std::min<INT_PTR>(row, pointCount());
    shiftRows(at, added.GetSize());
    if (pointCount() == 0) *points = std::move(added);
    else points->InsertAt(at, &added);
    showCount();
}

int Punkty_grid::insertRow(int row, LPCTSTR)
{
    const int at = insertPoint(row, Punkt(0, 0, 0, _T("")));
    if (at >= 0) blankRows.insert(std::lower_bound(blankRows.begin(), blankRows.end(), at), at);
    return at;
}

BOOL Punkty_grid::deleteRow(int row)
{
    if (row < 0 || row > pointCount()) return FALSE;
    if (row == pointCount()) {
        // The insertion row itself: the last point row becomes the
        // insertion row and is no longer read as a point.
        if (row == 0) return UI_DataGrid::deleteRow(row);
        SetItemState(row, 0, LVIS_SELECTED);
        --row;
    }
    if (points) points->RemoveAt(row);
    shiftRows(row, -1);
    return UI_DataGrid::deleteRow(row);
}

BOOL Punkty_grid::readPoint(int row, Punkt& point)
{
    if (row < 0 || row >= GetItemCount()) return FALSE;
    point = row < pointCount() ? (*points)[row] : Punkt();
    return TRUE;
}

bool Punkty_grid::rowHasCells(int row)
{
    return row < pointCount() && !std::binary_search(blankRows.begin(), blankRows.end(), static_cast<INT_PTR>(row));
}

CString Punkty_grid::cellText(int row, int column)
{
    if (column < 1 || column > kLastColumn || !rowHasCells(row)) return CString();
    const Punkt& point = (*points)[row];
    if (column == kLastColumn) return point.label();
    const auto typed = typedTexts.find({row, column});
    if (typed != typedTexts.end()) return typed->second;
    std::string text;
    appendFixed(text, column == 1 ? point.x : column == 2 ? point.y : point.z, 4);
    return CString(text.c_str());
}

void Punkty_grid::writeCell(int row, int column, LPCTSTR text)
{
    if (column < 1 || column > kLastColumn || !rowHasCells(row)) return;
    Punkt& point = (*points)[row];
    if (column == kLastColumn) {
        point.setLabel(text);
        return;
    }
    // The point takes the typed value by the numeric reading rule (a text
    // not accepted gives 0), the cell shows the text as typed.
    double value = 0;
    if (!readCoordinateField(text ? text : "", value)) value = 0;
    (column == 1 ? point.x : column == 2 ? point.y : point.z) = value;
    typedTexts[{row, column}] = text;
}

bool Punkty_grid::targetOf(UINT key, int& row, int& column) const
{
    row = currentRow;
    column = currentColumn;
    switch (key) {
    case VK_TAB:
    case VK_RIGHT:
        if (column < kLastColumn) ++column;
        else {
            column = 1;
            ++row;
        }
        return true;
    case VK_RETURN:
    case VK_DOWN: ++row; return true;
    case VK_UP: --row; return true;
    case VK_LEFT:
        if (column > 0) {
            --column;
            return true;
        }
        if (row > 0) {
            --row;
            column = kLastColumn;
            return true;
        }
        return false;
    default: return false;
    }
}

void Punkty_grid::goToCell(int row, int column)
{
    // After a Delete there is no current cell, and no key leads anywhere.
    if (row < 0 || column < 0) return;
    // A step below the last point row first makes a new point row above the
    // insertion row, so the list grows as the user walks down it.
    if (row > GetItemCount() - 2) {
        row = insertPoint(GetItemCount() - 1, Punkt(0, 0, 0, _T("")));
        if (row < 0) return;
    }
    EnsureVisible(row, FALSE);
    CRect cell = cellRect(row, column, TRUE);
    const CPoint centre = cell.CenterPoint();
    SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
}

BOOL Punkty_grid::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN) {
        const UINT key = static_cast<UINT>(message->wParam);
        int row = -1, column = -1;
        if (key == VK_DELETE) {
            // The insertion row stays: without it the list could take no
            // more points.
            if (currentRow >= 0 && currentRow < GetItemCount() - 1) deleteRow(currentRow);
            currentRow = currentColumn = -1;
        } else if (key == VK_LCONTROL) {
            message->wParam = 0;
        } else if (targetOf(key, row, column)) {
            goToCell(row, column);
        }
    }
    return UI_DataGrid::PreTranslateMessage(message);
}
