#pragma once

// The columns of a multi-line text as releases 2007 to 2013 note them in
// ACAD's extended data (ACAD_MTEXT_COLUMN_INFO, ACAD_MTEXT_DEFINED_HEIGHT):
// the text flows down a column as wide as the column width, and on into
// the next one beside it, a gutter further, once the column's height is
// full.

#include <vector>

class ZcDbMText;

namespace render {

struct MTextColumns {
    int type = 0; // 0 none, 1 static (as many as the count), 2 dynamic (as many as it takes)
    int count = 0;
    double width = 0.0;
    double gutter = 0.0;
    double height = 0.0;          // of every column (the defined height)
    std::vector<double> heights;  // of each, for dynamic columns of their own heights

    bool any() const { return type != 0 && width > 0.0; }
    // The height of column `index` (from 0); 0 for no limit.
    double heightOf(std::size_t index) const
    {
        if (index < heights.size() && heights[index] > 0.0) return heights[index];
        return height;
    }
};

// None (type 0) when the text notes no columns or notes them unreadably.
MTextColumns columnsOf(const ZcDbMText& text);

} // namespace render
