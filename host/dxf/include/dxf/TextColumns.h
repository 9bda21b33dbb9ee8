#pragma once

// The columns of a multi-line text: the text flows down a column as wide
// as the column width, and on into the next one beside it, a gutter
// further, once the column's height is full. Releases 2007 to 2013 note
// them in ACAD's extended data (ACAD_MTEXT_COLUMN_INFO,
// ACAD_MTEXT_DEFINED_HEIGHT), release 2018 in an object embedded in the
// text's record, which the drawing does not model and the drawing files
// keep (KeptParts).

#include <cstddef>
#include <vector>

class ZcDbDatabase;
class ZcDbMText;

namespace dxf {

struct KeptParts;

struct TextColumns {
    int type = 0; // 0 none, 1 static (as many as the count), 2 dynamic (as many as it takes)
    int count = 0;
    double width = 0.0;
    double gutter = 0.0;
    double height = 0.0;         // of every column (the defined height)
    std::vector<double> heights; // of each, for dynamic columns of their own heights
    // The columns after the first are texts of their own (releases 2007 to
    // 2013): the text is its first column alone, and notes it as static
    // columns of one.
    bool linked = false;

    bool any() const { return type != 0 && width > 0.0; }
    // The height of column `index` (from 0); 0 for no limit.
    double heightOf(std::size_t index) const
    {
        if (index < heights.size() && heights[index] > 0.0) return heights[index];
        return height;
    }
};

// The text's columns from its extended data, else from the object its
// file embedded in it (`kept`: what that file held); none (type 0) when
// neither notes columns or they are unreadable.
TextColumns textColumns(const ZcDbMText& text, const KeptParts* kept);

// Every multi-line text of the drawing (in any block) takes the columns
// its notes give it as its own record of them, which its extents cover.
void noteTextColumns(ZcDbDatabase& db, const KeptParts* kept);

} // namespace dxf
