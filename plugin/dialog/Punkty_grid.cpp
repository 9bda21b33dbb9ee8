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
// A point row's texts (" " empty, x, y and z "%.4f", the label) and its
// cells: x, y and z numeric, the label text.
const LPCTSTR kPointFormat = _T(" DDDS");
const LPCTSTR kPointCells = _T(" NNNT");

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

void Punkty_grid::PreSubclassWindow()
{
    UI_DataGrid::PreSubclassWindow();
    CRect client;
    GetClientRect(client);
    const LPCTSTR headings[] = {_T(" "), _T("X"), _T("Y"), _T("Z"), _T("")};
    const int widths[] = {20, 70, 70, 70, client.Width() - 260};
    for (int column = 0; column <= kLastColumn; ++column)
        InsertColumn(column, headings[column], LVCFMT_LEFT, widths[column]);
    addInsertionRow();
}

void Punkty_grid::addInsertionRow()
{
    insertRow(0, _T(""));
    createInsertButton();
}

void Punkty_grid::clearPoints()
{
    commitEditors();
    DeleteAllItems();
    addInsertionRow();
}

int Punkty_grid::insertPoint(int row, const Punkt& point)
{
    const int at = insertRowFormatted(row, kPointFormat, point.x, point.y, point.z, static_cast<LPCTSTR>(point.label));
    if (at < 0) return at;
    for (int column = 1; column <= 3; ++column) makeNumericCell(at, column);
    makeTextCell(at, kLastColumn);
    return at;
}

void Punkty_grid::insertPoints(int row, const Punkty& points)
{
    SetRedraw(FALSE);
    // The rows go in batches: their texts formatted as insertPoint writes
    // them, a batch's texts held at once.
    const INT_PTR batch = 4096;
    std::string texts;
    for (INT_PTR first = 0; first < points.GetSize(); first += batch) {
        const INT_PTR last = std::min(points.GetSize(), first + batch);
        texts.clear();
        for (INT_PTR i = first; i < last; ++i) {
            const Punkt& point = points[i];
            appendRowTexts(texts, kPointFormat, point.x, point.y, point.z, static_cast<LPCTSTR>(point.label));
        }
        if (insertRows(row + static_cast<int>(first), static_cast<int>(last - first), texts, kPointCells) < 0) break;
    }
    SetRedraw(TRUE);
}

BOOL Punkty_grid::readPoint(int row, Punkt& point)
{
    if (row < 0 || row >= GetItemCount()) return FALSE;
    readRow(row, point);
    return TRUE;
}

namespace {

// A point from the texts of a row's cells, one after the other, each ended
// by a zero byte (those after the last held are empty): x, y and z by the
// numeric reading rule (a text not accepted leaves 0) and the label. The
// texts are taken from cells up to the label's end.
void readCells(std::string_view& cells, Punkt& point)
{
    auto next = [&cells]() {
        const std::size_t end = std::min(cells.find('\0'), cells.size());
        const std::string_view text = cells.substr(0, end);
        cells.remove_prefix(std::min(end + 1, cells.size()));
        return text;
    };
    next();
    double* coordinates[] = {&point.x, &point.y, &point.z};
    for (double* coordinate : coordinates) readCoordinateField(next(), *coordinate);
    point.label = CString(std::string(next()));
}

} // namespace

void Punkty_grid::readRow(int row, Punkt& point) const
{
    // All texts of the row in one reading, into a buffer on the stack or,
    // for a row too long for it, one of the row's size.
    char stackBuffer[256];
    std::string longRow;
    char* buffer = stackBuffer;
    int length = GetRowTexts(row, stackBuffer, sizeof stackBuffer);
    if (length > static_cast<int>(sizeof stackBuffer)) {
        longRow.resize(static_cast<std::size_t>(length));
        buffer = longRow.data();
        length = GetRowTexts(row, buffer, length);
    }
    std::string_view cells(buffer, static_cast<std::size_t>(std::max(length, 0)));
    readCells(cells, point);
}

void Punkty_grid::readPoints(Punkty& points)
{
    const int pointRows = GetItemCount() - 1;
    if (pointRows <= 0) return;
    points.Reserve(points.GetSize() + pointRows);
    // The rows' texts in batches of what fits the buffer; a row too long
    // for it is read alone.
    std::vector<char> buffer(64 * 1024);
    for (int row = 0; row < pointRows;) {
        std::size_t bytes = buffer.size();
        const int copied = GetRowsTexts(row, pointRows - row, kLastColumn + 1, buffer.data(), bytes);
        if (copied <= 0) {
            Punkt point;
            readRow(row++, point);
            points.Add(std::move(point));
            continue;
        }
        std::string_view cells(buffer.data(), bytes);
        for (int i = 0; i < copied; ++i) {
            Punkt point;
            readCells(cells, point);
            points.Add(std::move(point));
        }
        row += copied;
    }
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
