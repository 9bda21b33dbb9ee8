#include "DxfTest.h"
#include "SmallDrawing.h"

#include "dbextents.h"

#include <cmath>
#include <string>
#include <vector>

// Drawings written by other programs, in the shapes they write them: each
// reads as the program that wrote it shows it.

namespace {

using small::group;

constexpr double kTurn = 2.0 * 3.14159265358979323846;

class ForeignDrawingTest : public DxfTest {
protected:
    // The model-space entities of a drawing, in file order.
    static std::vector<ZcDbObjectId> modelSpace(const dxf::OpenedDrawing& drawing)
    {
        ZcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(Zcad::eOk, zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead));
        std::vector<ZcDbObjectId> ids = space->entityIds();
        space->close();
        return ids;
    }

    template <class T>
    static T* open(ZcDbObjectId id)
    {
        T* object = nullptr;
        EXPECT_EQ(Zcad::eOk, zcdbOpenObject(object, id, ZcDb::kForRead));
        return object;
    }

    // The value of a header variable's first group in a written file.
    static std::string headerValue(const std::string& file, const std::string& variable, int code)
    {
        std::size_t at = file.find("\n" + variable + "\n");
        if (at == std::string::npos) return "";
        std::string wanted = group(code, "");
        at = file.find(wanted.substr(0, wanted.size() - 1), at);
        std::size_t start = file.find('\n', at) + 1;
        return file.substr(start, file.find('\n', start) - start);
    }
};

TEST_F(ForeignDrawingTest, AnEllipseEndingATurnAndARoundingErrorAfterItsStartIsWhole)
{
    // Writers compute the end parameter as start + 2 pi and write it with
    // its last digit off; the ellipse is whole, not a sliver.
    struct Case {
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {"0.0", "6.283185307179588"},            // 2 pi and two units in the last place
        {"0.0", "6.28318530718"},                // 2 pi rounded to eleven decimals, above it
        {"1.5", "7.783185307179589"},            // 1.5 + 2 pi, one unit above
        {"-3.141592653589793", "3.141592653589797"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " .. " + c.end);
        std::string ellipse = group(0, "ELLIPSE") + group(8, "0") + group(100, "AcDbEllipse") + group(10, "0") +
                              group(20, "0") + group(30, "0") + group(11, "10") + group(21, "0") + group(31, "0") +
                              group(40, "0.5") + group(41, c.start) + group(42, c.end);
        dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(ellipse), "ellipse.dxf");
        std::vector<ZcDbObjectId> ids = modelSpace(drawing);
        ASSERT_EQ(1u, ids.size());
        auto* e = open<ZcDbEllipse>(ids[0]);
        ASSERT_NE(nullptr, e);
        double start = 0.0, end = 0.0;
        e->getStartParam(start);
        e->getEndParam(end);
        EXPECT_NEAR(kTurn, end - start, 1e-9);
        EXPECT_TRUE(e->isClosed());
        ZcDbExtents box;
        EXPECT_EQ(Zcad::eOk, e->getGeomExtents(box));
        EXPECT_NEAR(-10.0, box.minPoint().x, 1e-9);
        EXPECT_NEAR(10.0, box.maxPoint().x, 1e-9);
        EXPECT_NEAR(5.0, box.maxPoint().y, 1e-9);
        e->close();
    }
}

TEST_F(ForeignDrawingTest, AnMTextWithAnEmbeddedObjectKeepsItsOwnDirection)
{
    // Release 2018 writes the text's columns as an embedded object after
    // group 101; its points (here a direction of 30 degrees) are the
    // object's, not the text's, which is turned by 0 degrees.
    std::string mtext = group(0, "MTEXT") + group(8, "0") + group(100, "AcDbMText") + group(10, "5") + group(20, "6") +
                        group(30, "0") + group(40, "2.5") + group(41, "40") + group(71, "1") + group(1, "Tekst") +
                        group(50, "0") + group(101, "Embedded Object") + group(70, "1") + group(10, "0.866025403784") +
                        group(20, "0.5") + group(30, "0") + group(11, "5") + group(21, "6") + group(31, "0") +
                        group(40, "40") + group(41, "0") + group(46, "0");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(mtext), "mtext.dxf");
    std::vector<ZcDbObjectId> ids = modelSpace(drawing);
    ASSERT_EQ(1u, ids.size());
    auto* m = open<ZcDbMText>(ids[0]);
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(ZcGePoint3d(5, 6, 0), m->location());
    EXPECT_NEAR(0.0, m->rotation(), 1e-12);
    EXPECT_EQ(2.5, m->textHeight());
    m->close();
}

TEST_F(ForeignDrawingTest, LayerColourAndLinetypeWrittenAfterTheKindsSubclassMarkerAreRead)
{
    // Some writers put the common groups after the kind's own subclass
    // marker, or after a marker of their own.
    const char* const layouts[] = {"entity marker first", "kind marker first", "no entity marker"};
    for (const char* layout : layouts) {
        SCOPED_TRACE(layout);
        std::string common = group(8, "Sciany") + group(6, "DASHED") + group(62, "3");
        std::string head = group(0, "LINE") + group(5, "2A");
        std::string line;
        if (std::string(layout) == "entity marker first")
            line = head + group(100, "AcDbEntity") + group(100, "AcDbLine") + common;
        else if (std::string(layout) == "kind marker first")
            line = head + group(100, "AcDbLine") + group(100, "AcDbEntity") + common;
        else
            line = head + group(100, "AcDbLine") + common;
        line += group(10, "0") + group(20, "0") + group(30, "0") + group(11, "4") + group(21, "3") + group(31, "0");
        std::string linetype = group(0, "LTYPE") + group(2, "DASHED") + group(70, "0") + group(3, "__ __") +
                               group(72, "65") + group(73, "2") + group(40, "0.75") + group(49, "0.5") + group(49, "-0.25");
        dxf::OpenedDrawing drawing =
            dxf::readDxfText(small::drawing(line, "", small::table("LTYPE", linetype)), "line.dxf");
        std::vector<ZcDbObjectId> ids = modelSpace(drawing);
        ASSERT_EQ(1u, ids.size());
        auto* l = open<ZcDbLine>(ids[0]);
        ASSERT_NE(nullptr, l);
        ZTCHAR* layerName = l->layer();
        ZTCHAR* linetypeName = l->linetype();
        EXPECT_STREQ("Sciany", layerName);
        EXPECT_STREQ("DASHED", linetypeName);
        zcutDelString(layerName);
        zcutDelString(linetypeName);
        EXPECT_EQ(3, l->colorIndex());
        EXPECT_EQ(ZcGePoint3d(4, 3, 0), l->endPoint());
        l->close();
    }
}

TEST_F(ForeignDrawingTest, AReferenceOfAnEmptyBlockHasNoExtents)
{
    // A reference of a block that holds nothing draws nothing: neither the
    // saved $EXTMAX nor the picture's extents reach its insertion point.
    std::string entities = group(0, "LINE") + group(8, "0") + group(10, "0") + group(20, "0") + group(30, "0") +
                           group(11, "4") + group(21, "3") + group(31, "0") + group(0, "INSERT") + group(8, "0") +
                           group(2, "Pusty") + group(10, "1000") + group(20, "2000") + group(30, "0");
    dxf::OpenedDrawing drawing =
        dxf::readDxfText(small::drawing(entities, small::block("Pusty", "")), "empty-block.dxf");
    std::vector<ZcDbObjectId> ids = modelSpace(drawing);
    ASSERT_EQ(2u, ids.size());
    auto* reference = open<ZcDbBlockReference>(ids[1]);
    ASSERT_NE(nullptr, reference);
    ZcDbExtents box;
    if (reference->getGeomExtents(box) == Zcad::eOk) {
        EXPECT_TRUE(box.isEmpty());
    }
    reference->close();
    std::string saved = dxf::writeDxfText(*drawing.database, drawing.view);
    EXPECT_EQ("4", headerValue(saved, "$EXTMAX", 10));
    EXPECT_EQ("3", headerValue(saved, "$EXTMAX", 20));
}

} // namespace

namespace {

TEST_F(ForeignDrawingTest, ALayerNameNoLayerMayHoldKeepsItsEntitiesTogetherOnItsLayer)
{
    // Writers put "?" for letters their code page lacks; no layer may be
    // named so. The layer is read with "_" for each such character, keeps
    // its colour and entities, and the reading warns; an entity on such a
    // layer the table does not list makes it so too, with a warning too.
    std::string layers = group(0, "LAYER") + group(2, "Warstwa ?ciany") + group(70, "0") + group(62, "3") +
                         group(6, "Continuous");
    std::string line = group(100, "AcDbLine") + group(10, "0") + group(20, "0") + group(30, "0") + group(11, "1") +
                       group(21, "1") + group(31, "0");
    std::string entities = group(0, "LINE") + group(8, "Warstwa ?ciany") + line + group(0, "LINE") +
                           group(8, "Inna<1>") + line;
    dxf::OpenedDrawing drawing =
        dxf::readDxfText(small::drawing(entities, "", small::table("LAYER", layers)), "layer-names.dxf");
    ASSERT_EQ(2u, drawing.warnings.size()) << "one for each layer";
    EXPECT_NE(std::string::npos, drawing.warnings[0].find("\"Warstwa ?ciany\" holds characters drawings cannot hold"))
        << drawing.warnings[0];
    std::vector<ZcDbObjectId> ids = modelSpace(drawing);
    ASSERT_EQ(2u, ids.size());
    const char* expected[] = {"Warstwa _ciany", "Inna_1_"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto* l = open<ZcDbLine>(ids[i]);
        ASSERT_NE(nullptr, l);
        ZTCHAR* name = l->layer();
        EXPECT_STREQ(expected[i], name);
        zcutDelString(name);
        ZcDbLayerTableRecord* layer = nullptr;
        ASSERT_EQ(Zcad::eOk, zcdbOpenObject(layer, l->layerId(), ZcDb::kForRead));
        if (i == 0) {
            EXPECT_EQ(3, layer->color().colorIndex()) << "the layer keeps its colour";
        }
        layer->close();
        l->close();
    }
}

} // namespace

namespace {

TEST_F(ForeignDrawingTest, AHatchPatternKeepsTheCaseOfItsName)
{
    // Some writers name patterns in lower case; the pattern is found all
    // the same, and the name goes back as it came.
    std::string hatch = group(0, "HATCH") + group(8, "0") + group(100, "AcDbHatch") + group(10, "0") + group(20, "0") +
                        group(30, "0") + group(210, "0") + group(220, "0") + group(230, "1") + group(2, "ansi31") +
                        group(70, "0") + group(71, "0") + group(91, "1") + group(92, "3") + group(72, "0") +
                        group(73, "1") + group(93, "3") + group(10, "0") + group(20, "0") + group(10, "10") +
                        group(20, "0") + group(10, "10") + group(20, "10") + group(97, "0") + group(75, "0") +
                        group(76, "1") + group(52, "0") + group(41, "1") + group(77, "0") + group(78, "1") +
                        group(53, "45") + group(43, "0") + group(44, "0") + group(45, "-2.245") + group(46, "2.245") +
                        group(79, "0") + group(98, "0");
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(hatch), "pattern.dxf");
    std::vector<ZcDbObjectId> ids = modelSpace(drawing);
    ASSERT_EQ(1u, ids.size());
    auto* h = open<ZcDbHatch>(ids[0]);
    ASSERT_NE(nullptr, h);
    EXPECT_STREQ("ansi31", h->patternName());
    EXPECT_FALSE(h->isSolidFill());
    EXPECT_EQ(1, h->numPatternDefinitions());
    h->close();
    EXPECT_NE(std::string::npos, dxf::writeDxfText(*drawing.database, drawing.view).find(group(2, "ansi31")));
}

} // namespace

namespace {

TEST_F(ForeignDrawingTest, AHatchBoundedByOneWholeCircleEdgeIsTheWholeDisc)
{
    // A boundary of one arc edge from 0 to 360 degrees: a disc of radius
    // 2, whose area is 4 pi (one bulge cannot hold a whole turn).
    std::string hatch = small::solidHatch(group(92, "1") + group(93, "1") + group(72, "2") + group(10, "5") +
                                          group(20, "5") + group(40, "2") + group(50, "0") + group(51, "360") +
                                          group(73, "1") + group(97, "0"));
    dxf::OpenedDrawing drawing = dxf::readDxfText(small::drawing(hatch), "disc.dxf");
    std::vector<ZcDbObjectId> ids = modelSpace(drawing);
    ASSERT_EQ(1u, ids.size());
    auto* h = open<ZcDbHatch>(ids[0]);
    ASSERT_NE(nullptr, h);
    double area = 0.0;
    EXPECT_EQ(Zcad::eOk, h->getArea(area));
    EXPECT_NEAR(4.0 * 3.14159265358979323846, area, 1e-9);
    ZcDbExtents box;
    EXPECT_EQ(Zcad::eOk, h->getGeomExtents(box));
    EXPECT_NEAR(3.0, box.minPoint().x, 1e-9);
    EXPECT_NEAR(7.0, box.maxPoint().y, 1e-9);
    h->close();
}

} // namespace
