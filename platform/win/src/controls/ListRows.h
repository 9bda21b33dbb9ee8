#pragma once

// The rows of a report list view, held compactly: a list of a million rows
// of five short texts is a few tens of megabytes, not hundreds. Each row is
// a small record (item data, selected state, where its texts are); the
// texts of all rows lie end to end in one buffer, the cells of a row side
// by side, each ended by a zero byte. Setting a text rewrites the row's
// texts at the end of the buffer, in place when they are already last (as
// when a row is filled right after its insertion); what a rewrite leaves
// behind is reclaimed once it outweighs what is in use.

#include "windef.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win {

class ListRows {
public:
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    // A row at index at (0..size) with text in its first cell.
    void insert(std::size_t at, std::string_view text, LPARAM data);
    void erase(std::size_t at);
    void clear();

    // The text of a cell; empty for a cell never set.
    std::string_view text(std::size_t row, std::size_t column) const;
    void setText(std::size_t row, std::size_t column, std::string_view text);
    // The texts of the row's cells held, each ended by a zero byte.
    std::string_view texts(std::size_t row) const
    {
        const Row& r = rows_[row];
        return std::string_view(texts_).substr(r.offset, r.length);
    }
    // An empty cell before column at in every row that has cells past it.
    void insertColumn(std::size_t at);

    // The cells the row holds; those after them are empty.
    std::size_t cells(std::size_t row) const { return rows_[row].cells; }
    LPARAM data(std::size_t row) const { return rows_[row].data; }
    void setData(std::size_t row, LPARAM data) { rows_[row].data = data; }
    bool selected(std::size_t row) const { return rows_[row].selected; }
    void setSelected(std::size_t row, bool on) { rows_[row].selected = on; }

private:
    struct Row {
        LPARAM data = 0;
        std::uint64_t offset = 0; // of the first cell's text in texts_
        std::uint32_t length = 0; // bytes of all cells, zero bytes included
        std::uint16_t cells = 0;  // cells held; those after them are empty
        bool selected = false;
    };

    // Puts the cells of a row (bytes, each text ended by a zero byte) at
    // the end of the buffer.
    void place(Row& row, std::string_view cells);
    void release(const Row& row);
    void compactIfWasteful();

    std::vector<Row> rows_;
    std::string texts_;
    std::size_t unused_ = 0; // bytes of texts_ that no row refers to
};

} // namespace win
