// The selection preview of the window takes exactly what the selection
// prompt's "W" and "C" take, on the known drawing and in either corner
// order.

#include "KnownDrawing.h"

#include "zcdbads.h"
#include "zcedss.h"

#include <cstdio>

namespace {

class SelectionPreviewTest : public KnownDrawingTest {
protected:
    // What the selection prompt takes for "W a b" or "C a b" (nothing when
    // it takes nothing).
    std::vector<ZcDbObjectId> prompted(bool crossing, const ZcGePoint3d& a, const ZcGePoint3d& b)
    {
        char line[160];
        std::snprintf(line, sizeof line, "%s %.17g,%.17g %.17g,%.17g\n\n", crossing ? "C" : "W", a.x, a.y, b.x, b.y);
        answers(line);
        zds_name ss = {};
        std::vector<ZcDbObjectId> ids;
        if (zcedSSGet(nullptr, nullptr, nullptr, nullptr, ss) != RTNORM) return ids;
        std::int32_t length = 0;
        zcedSSLength(ss, &length);
        for (std::int32_t i = 0; i < length; ++i) {
            zds_name name;
            zcedSSName(ss, i, name);
            ZcDbObjectId id;
            zcdbGetObjectId(id, name);
            ids.push_back(id);
        }
        zcedSSFree(ss);
        return ids;
    }
};

TEST_F(SelectionPreviewTest, WindowsAndCrossingsTakeWhatTheSelectionPromptTakes)
{
    struct Window {
        const char* what;
        ZcGePoint3d a, b;
        std::size_t inside; // how many entities the window holds wholly
    } windows[] = {
        {"the line alone", {-1, -1, 0}, {11, 1, 0}, 1},
        {"part of the line and the arc", {5, -1, 0}, {22, 5, 0}, 0},
        {"the arc and the circle", {15, -4, 0}, {44, 5, 0}, 2},
        {"the spline's middle only", {60.5, 40.5, 0}, {61.5, 42, 0}, 0},
        {"the texts and the block", {29, 35, 0}, {58, 45, 0}, 3},
        {"the crossings", {99, -11, 0}, {175, 11, 0}, 8},
        {"everything", {-100, -100, 0}, {300, 300, 0}, ids.size()},
        {"nothing", {80, 80, 0}, {90, 90, 0}, 0},
    };
    for (const Window& w : windows) {
        for (bool crossing : {false, true}) {
            std::vector<ZcDbObjectId> preview = snap::inWindow(*db, w.a, w.b, crossing);
            EXPECT_EQ(preview, prompted(crossing, w.a, w.b)) << w.what << (crossing ? ", crossing" : ", window");
            EXPECT_EQ(snap::inWindow(*db, w.b, w.a, crossing), preview) << w.what << ": corners in the other order";
            if (!crossing) {
                EXPECT_EQ(preview.size(), w.inside) << w.what;
            }
        }
    }
    takeErrors();
}

} // namespace
