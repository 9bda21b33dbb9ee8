// The columns of an MTEXT, as its file noted them: ACAD's extended data
// or the object release 2018 embeds in the record.
#include "dxf/TextColumns.h"

#include "../KeptParts.h"

#include "dbmtext.h"
#include "zcdbads.h"
#include "zcutmem.h"

#include <cmath>
#include <charconv>
#include <cstring>
#include <string>

namespace dxf {

namespace {

bool sound(const TextColumns& c)
{
    return std::isfinite(c.width) && std::isfinite(c.gutter) && std::isfinite(c.height) && c.width >= 0.0 && c.gutter >= 0.0 &&
           c.height >= 0.0 && c.count >= 0 && c.type >= 0 && c.type <= 2;
}

TextColumns fromExtendedData(const ZcDbMText& text)
{
    TextColumns columns;
    resbuf* data = text.xData("ACAD");
    // Each setting is a 1070 naming it (by a group code of its own) and its
    // value; the heights of dynamic columns follow their count (50).
    bool inInfo = false, inHeight = false;
    int heightsLeft = 0;
    for (const resbuf* rb = data; rb != nullptr; rb = rb->rbnext) {
        if (rb->restype == 1000 && rb->resval.rstring != nullptr) {
            const char* mark = rb->resval.rstring;
            // The columns after the first are texts of their own, linked
            // to this one (ACAD_MTEXT_COLUMNS lists them): this text's
            // words stay in the first column.
            if (std::strcmp(mark, "ACAD_MTEXT_COLUMNS_BEGIN") == 0) columns.linked = true;
            inInfo = std::strcmp(mark, "ACAD_MTEXT_COLUMN_INFO_BEGIN") == 0 ||
                     (inInfo && std::strcmp(mark, "ACAD_MTEXT_COLUMN_INFO_END") != 0);
            inHeight = std::strcmp(mark, "ACAD_MTEXT_DEFINED_HEIGHT_BEGIN") == 0 ||
                       (inHeight && std::strcmp(mark, "ACAD_MTEXT_DEFINED_HEIGHT_END") != 0);
            continue;
        }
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
        rb = value;
    }
    zcutRelRb(data);
    if (columns.linked) {
        columns.type = 1;
        columns.count = 1;
    }
    return columns;
}

// Release 2018's embedded object: after its 101, the height of every
// column (41), the column type (71), the count (72), the width (44), the
// gutter (45) and the heights of dynamic columns (46, one a column).
TextColumns fromEmbeddedObject(const std::vector<KeptGroup>& groups)
{
    TextColumns columns;
    auto number = [](const std::string& text) {
        std::size_t from = text.find_first_not_of(' ');
        double value = 0.0;
        if (from != std::string::npos) std::from_chars(text.data() + from, text.data() + text.size(), value);
        return value;
    };
    for (const KeptGroup& g : groups) {
        switch (g.code) {
        case 41: columns.height = number(g.value); break;
        case 71: columns.type = static_cast<int>(number(g.value)); break;
        case 72: columns.count = static_cast<int>(number(g.value)); break;
        case 44: columns.width = number(g.value); break;
        case 45: columns.gutter = number(g.value); break;
        case 46: columns.heights.push_back(number(g.value)); break;
        default: break;
        }
    }
    return columns;
}

} // namespace

TextColumns textColumns(const ZcDbMText& text, const KeptParts* kept)
{
    TextColumns columns = fromExtendedData(text);
    if (!columns.any() && kept != nullptr)
        if (const EntityExtras* extras = kept->entityExtras.find(text.objectId()); extras != nullptr && !extras->embedded.empty())
            columns = fromEmbeddedObject(extras->embedded);
    return sound(columns) ? columns : TextColumns();
}

} // namespace dxf
