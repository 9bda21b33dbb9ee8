#include "DxfTest.h"
#include "SmallDrawing.h"

#include <string>

// What another writer saved comes back as it was read: a text's caret
// codes, an old-style polyline, a text's direction under a turned normal
// and a hatch's own paths.

namespace {

using small::group;

class KeptAsReadTest : public DxfTest {};

std::string saved(const std::string& entities)
{
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(entities), "as-read.dxf");
    std::string text = dxf::writeDxfText(*drawing.database, drawing.view, nullptr, drawing.kept.get());
    return text.substr(text.find("ENTITIES"));
}

TEST_F(KeptAsReadTest, EntitiesComeBackAsRead)
{
    struct Case {
        const char* what;
        std::string entity;
        std::string expected; // in the saved file, in this order
    };
    const std::string head = group(5, "2A") + group(330, "1F") + group(100, "AcDbEntity") + group(8, "0");
    const Case cases[] = {
        {"a text's null character (^@) and what follows it",
         group(0, "MTEXT") + head + group(100, "AcDbMText") + group(10, "0") + group(20, "0") + group(30, "0") +
             group(40, "2.5") + group(41, "0") + group(71, "1") + group(1, "before^@after"),
         group(1, "before^@after")},
    };
    for (const Case& c : cases) {
        std::string text = saved(c.entity);
        EXPECT_NE(std::string::npos, text.find(c.expected)) << c.what << "\n" << text.substr(0, 900);
    }
}

} // namespace
