#include "ListRows.h"

#include <algorithm>
#include <cstring>

namespace win {

namespace {

// The cell texts of a row, one after the other, each with its zero byte.
// The texts are short, so a plain walk beats a search call per cell.
std::string_view cellAt(std::string_view cells, std::size_t column)
{
    // For the cells "ab", "" and "c", column 2 skips past two zero bytes and returns "c". A column
    // past the end leaves p at end and gives an empty text.
    const char* p = cells.data();
    const char* end = p + cells.size();
    for (std::size_t c = 0; c < column && p < end; ++c)
        while (p < end && *p++ != '\0') {
        }
    const char* start = p;
    while (p < end && *p != '\0') ++p;
    return std::string_view(start, static_cast<std::size_t>(p - start));
}

// Texts end at their first zero byte, as the system's texts do.
std::string_view untilZero(std::string_view text)
{
    // When no zero byte is found, find returns npos, and min then keeps the whole text.
    return text.substr(0, std::min(text.size(), text.find('\0')));
}

} // namespace

void ListRows::place(Row& row, std::string_view cells)
{
    row.offset = texts_.size();
    row.length = static_cast<std::uint32_t>(cells.size());
    texts_.append(cells);
}

void ListRows::release(const Row& row)
{
    // Must run before place, which overwrites the length counted here.
    unused_ += row.length;
}

void ListRows::insert(std::size_t at, std::string_view text, LPARAM data)
{
    Row row;
    row.data = data;
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(std::min(at, rows_.size())), row);
    // The row was added with no cells, so setText writes its first text. The index is clamped
    // again because an at beyond the end became the last row.
    setText(std::min(at, rows_.size() - 1), 0, text);
}

void ListRows::erase(std::size_t at)
{
    // Texts that end the buffer go with their row, so deleting rows from
    // the last (as a list being destroyed does) leaves nothing to reclaim.
    const Row& row = rows_[at];
    // Bytes cut off here never enter unused_, which counts only holes still inside the buffer.
    if (row.offset + row.length == texts_.size()) texts_.resize(row.offset);
    else release(row);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(at));
    compactIfWasteful();
}

void ListRows::clear()
{
    rows_.clear();
    rows_.shrink_to_fit();
    texts_.clear();
    texts_.shrink_to_fit();
    unused_ = 0;
}

std::string_view ListRows::text(std::size_t row, std::size_t column) const
{
    const Row& r = rows_[row];
    if (column >= r.cells) return {};
    return cellAt(std::string_view(texts_).substr(r.offset, r.length), column);
}

void ListRows::setText(std::size_t row, std::size_t column, std::string_view text)
{
    text = untilZero(text);
    Row& r = rows_[row];
    const std::string_view old = std::string_view(texts_).substr(r.offset, r.length);
    const bool last = r.offset + r.length == texts_.size();
    if (last && column + 1 >= r.cells) {
        // The row's cells end the buffer and the cell is their last or
        // lies past them: cut the buffer back to the cell and write on.
        std::size_t keep = r.length;
        if (column + 1 == r.cells) keep = r.length - (cellAt(old, column).size() + 1);
        texts_.resize(r.offset + keep);
        // Cells skipped over become empty: a row with 2 cells given a text in column 4 gets two
        // zero bytes first and then holds 5 cells.
        texts_.append(column >= r.cells ? column - r.cells : 0, '\0');
        texts_.append(text);
        texts_.push_back('\0');
        r.length = static_cast<std::uint32_t>(texts_.size() - r.offset);
        r.cells = static_cast<std::uint16_t>(std::max<std::size_t>(r.cells, column + 1));
        return;
    }
    // Built apart from the buffer, since old is a view into it and place may move it.
    std::string cells;
    cells.reserve(old.size() + text.size() + column + 1);
    const std::size_t count = std::max<std::size_t>(r.cells, column + 1);
    for (std::size_t c = 0; c < count; ++c) {
        cells.append(c == column ? text : (c < r.cells ? cellAt(old, c) : std::string_view()));
        cells.push_back('\0');
    }
    release(r);
    place(r, cells);
    r.cells = static_cast<std::uint16_t>(count);
    compactIfWasteful();
}

void ListRows::insertColumn(std::size_t at)
{
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        Row& r = rows_[row];
        // Rows that end before the new column need no change, as cells they don't hold already
        // read as empty.
        if (r.cells <= at) continue;
        const std::string_view old = std::string_view(texts_).substr(r.offset, r.length);
        std::string cells;
        for (std::size_t c = 0; c < r.cells; ++c) {
            if (c == at) cells.push_back('\0');
            cells.append(cellAt(old, c));
            cells.push_back('\0');
        }
        release(r);
        place(r, cells);
        ++r.cells;
    }
    compactIfWasteful();
}

void ListRows::compactIfWasteful()
{
    // Waits for at least 1 MiB unused and half the buffer: 1.5 MiB unused of 3 MiB compacts, 1.4
    // MiB of 3 MiB doesn't.
    if (unused_ < (1u << 20) || unused_ < texts_.size() / 2) return;
    std::string kept;
    kept.reserve(texts_.size() - unused_);
    for (Row& r : rows_) {
        const std::uint64_t offset = kept.size();
        kept.append(texts_, r.offset, r.length);
        r.offset = offset;
    }
    texts_.swap(kept);
    unused_ = 0;
}

} // namespace win
