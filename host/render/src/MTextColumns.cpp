/*
 * Reads the column settings of a multi-line text out of its extended data. One walk along the
 * chain of items keeps a flag for each of the two marked sections, takes pairs of setting and
 * value inside them, and gathers the listed heights as they come. At the end a bad width, gutter,
 * height, count or type discards everything, and the text counts as having no columns.
 */
#include "MTextColumns.h"

#include "dbmtext.h"
#include "zcdbads.h"
#include "zcutmem.h"

#include <cmath>
#include <cstring>

namespace render {

MTextColumns columnsOf(const ZcDbMText& text)
{
    MTextColumns columns;
    resbuf* data = text.xData("ACAD");
    // Each setting is a 1070 naming it (by a group code of its own) and its
    // value; the heights of dynamic columns follow their count (50).
    bool inInfo = false, inHeight = false;
    int heightsLeft = 0;
    for (const resbuf* rb = data; rb != nullptr; rb = rb->rbnext) {
        if (rb->restype == 1000 && rb->resval.rstring != nullptr) {
            const char* mark = rb->resval.rstring;
            inInfo = std::strcmp(mark, "ACAD_MTEXT_COLUMN_INFO_BEGIN") == 0 ||
                     (inInfo && std::strcmp(mark, "ACAD_MTEXT_COLUMN_INFO_END") != 0);
            inHeight = std::strcmp(mark, "ACAD_MTEXT_DEFINED_HEIGHT_BEGIN") == 0 ||
                       (inHeight && std::strcmp(mark, "ACAD_MTEXT_DEFINED_HEIGHT_END") != 0);
            continue;
        }
        // This comes before the test for pairs, which would pass over a lone 1040: after setting
        // 50 with the value 2, the next two 1040 items are taken here.
        if (heightsLeft > 0 && rb->restype == 1040) {
            columns.heights.push_back(rb->resval.rreal);
            --heightsLeft;
            continue;
        }
        if ((!inInfo && !inHeight) || rb->restype != 1070 || rb->rbnext == nullptr) continue;
        const int setting = rb->resval.rint;
        const resbuf* value = rb->rbnext;
        const bool real = value->restype == 1040;
        const double number = real ? value->resval.rreal : value->restype == 1070 ? value->resval.rint : 0.0;
        switch (setting) {
        case 75: columns.type = static_cast<int>(number); break;
        case 76: columns.count = static_cast<int>(number); break;
        case 48: columns.width = number; break;
        case 49: columns.gutter = number; break;
        case 46: columns.height = number; break;
        case 50: heightsLeft = static_cast<int>(number); break;
        default: break;
        }
        // Steps over the value as well; otherwise a 1070 value of 75 would be read as the next
        // setting.
        rb = value;
    }
    zcutRelRb(data);
    const bool sound = std::isfinite(columns.width) && std::isfinite(columns.gutter) && std::isfinite(columns.height) &&
                       columns.width >= 0.0 && columns.gutter >= 0.0 && columns.height >= 0.0 && columns.count >= 0;
    if (!sound || columns.type < 0 || columns.type > 2) return {};
    return columns;
}

} // namespace render
