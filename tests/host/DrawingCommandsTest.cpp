#include "CadHostTest.h"

#include "dbents.h"
#include "dbmain.h"
#include "dxf/DxfFile.h"
#include "zcutmem.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

class DrawingCommandsTest : public CadHostTest {
protected:
    // The entities of the saved drawing's model space, open for read; the
    // drawing and its entities live as long as the test.
    std::vector<ZcDbEntity*> savedEntities(const std::string& path)
    {
        saved_ = dxf::openDxf(path);
        ZcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(zcdbOpenObject(space, saved_.database->modelSpaceId(), ZcDb::kForRead), Zcad::eOk);
        std::vector<ZcDbEntity*> entities;
        for (ZcDbObjectId id : space->entityIds()) {
            ZcDbEntity* entity = nullptr;
            if (zcdbOpenObject(entity, id, ZcDb::kForRead) == Zcad::eOk) entities.push_back(entity);
        }
        space->close();
        opened_ = entities;
        return entities;
    }
    void TearDown() override
    {
        for (ZcDbEntity* entity : opened_) entity->close();
        CadHostTest::TearDown();
    }

    static std::string layerOf(const ZcDbEntity* entity)
    {
        ZTCHAR* name = entity->layer();
        std::string text = name != nullptr ? name : "";
        zcutDelString(name);
        return text;
    }

private:
    dxf::OpenedDrawing saved_;
    std::vector<ZcDbEntity*> opened_;
};

} // namespace

// A drafter's session: lines, a polyline with an arc segment, a circle on a
// new layer, then a window selection, an erase and a UCS move; the saved
// drawing holds what was drawn, in world coordinates.
TEST_F(DrawingCommandsTest, DrawsSelectsAndErasesThroughTheScript)
{
    std::string saved = (folder_ / "session.dxf").string();
    Run run = runScript("LINE\n0,0\n10,0\n@0,10\n\n"
                        "PLINE\n0,20\n10,20\nA\n20,30\nL\n30,30\n\n"
                        "LAYER\nM\nGraphs\nC\n3\nGraphs\n\n"
                        "UCS\nO\n50,50\n"
                        "CIRCLE\n0,0\n5\n"
                        "LIST\nW -51,-51 -39,-39\n\n"
                        "ERASE\nhandle 20\n\n",
                        {"--no-plugin", "--save", saved});
    ASSERT_THAT(run, IsClean()) << "strict: no command left an object open";
    // The window, typed in the moved UCS, holds the two lines only.
    EXPECT_NE(run.output.find("2 found"), std::string::npos) << run.output;

    std::vector<ZcDbEntity*> entities = savedEntities(saved);
    ASSERT_EQ(entities.size(), 3u) << "the first line was erased";

    // "@0,10" was relative to the line's last point, 10,0.
    auto* line = ZcDbLine::cast(entities[0]);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->startPoint(), ZcGePoint3d(10, 0, 0));
    EXPECT_EQ(line->endPoint(), ZcGePoint3d(10, 10, 0));

    // The arc leaves (10,20) heading along +x and turns a quarter circle to
    // (20,30): bulge tan(90 degrees / 4).
    auto* pline = ZcDbPolyline::cast(entities[1]);
    ASSERT_NE(pline, nullptr);
    ASSERT_EQ(pline->numVerts(), 4u);
    const double bulges[] = {0.0, std::tan(std::numbers::pi / 8), 0.0, 0.0};
    const ZcGePoint3d corners[] = {{0, 20, 0}, {10, 20, 0}, {20, 30, 0}, {30, 30, 0}};
    for (unsigned int i = 0; i < 4; ++i) {
        double bulge = -1;
        ZcGePoint3d at;
        pline->getBulgeAt(i, bulge);
        pline->getPointAt(i, at);
        EXPECT_NEAR(bulge, bulges[i], 1e-12) << "vertex " << i;
        EXPECT_TRUE(at.isEqualTo(corners[i])) << "vertex " << i;
    }

    // The circle was typed at the UCS origin, which lies at (50,50).
    auto* circle = ZcDbCircle::cast(entities[2]);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->center(), ZcGePoint3d(50, 50, 0));
    EXPECT_EQ(circle->radius(), 5.0);
    EXPECT_EQ(layerOf(circle), "Graphs");
}

TEST_F(DrawingCommandsTest, ABadAnswerIsAScriptErrorAndTheNextCommandRuns)
{
    std::string saved = (folder_ / "bad.dxf").string();
    Run run = runScriptWithErrors("CIRCLE\n0,0\nbig\nPOINT\n1,1\n", {"--no-plugin", "--save", saved});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.errors,
                ::testing::ElementsAre(::testing::HasSubstr("test.scr:3: expected a distance (a number or a point), got \"big\""),
                                       "The session had 1 error."))
        << run.output;
    std::vector<ZcDbEntity*> entities = savedEntities(saved);
    ASSERT_EQ(entities.size(), 1u) << "the circle was not drawn";
    EXPECT_NE(ZcDbPoint::cast(entities[0]), nullptr);
}
