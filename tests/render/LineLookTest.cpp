#include "DrawingTest.h"
#include "TestOutput.h"
#include "Picture.h"
#include "SquareWindow.h"

#include "dbblkref.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "render/RenderDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// How a line looks where it is drawn: its line weight as a width (a
// hundredth of a millimetre at 96 pixels to the inch), and inside a block
// reference by block and on layer 0 as the reference shows.

namespace {

class LineLookTest : public DrawingTest {
protected:
    std::string path(const char* name) const { return (testOutput("render") / name).string(); }

    // The rows inked across a horizontal line at x.
    static int thickness(const Picture& picture, int x, int y) { return picture.ink(x, y - 20, x, y + 20); }
};

TEST_F(LineLookTest, LineWeightsAreDrawnAsWidths)
{
    struct Case {
        ZcDb::LineWeight weight;
        int least, most; // rows inked: the width in pixels, give or take the smoothing
    };
    // The layer is 0.70 mm wide; by layer the line is too. The drawing's
    // default is 0.25 mm, less than a pixel, so one.
    const Case cases[] = {
        {ZcDb::kLnWt013, 1, 2}, {ZcDb::kLnWtByLwDefault, 1, 2}, {ZcDb::kLnWt050, 2, 3},
        {ZcDb::kLnWtByLayer, 2, 4}, {ZcDb::kLnWt100, 3, 5},     {ZcDb::kLnWt211, 7, 9},
    };
    ZcDbObjectId wide = addLayer("Szeroka");
    ZcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(layer, wide, ZcDb::kForWrite));
    ASSERT_EQ(Zcad::eOk, layer->setLineWeight(ZcDb::kLnWt070));
    layer->close();
    int row = 0;
    for (const Case& c : cases) {
        auto* line = new ZcDbLine({10, 90.0 - row * 15, 0}, {90, 90.0 - row * 15, 0});
        line->setLayer(wide);
        ASSERT_EQ(Zcad::eOk, line->setLineWeight(c.weight));
        append(line);
        ++row;
    }
    render::PageMapping map = render::renderDrawing(*db, path("line-weights.png"), squareWindow());
    Picture picture(path("line-weights.png"));
    row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("line weight " + std::to_string(c.weight));
        int rows = thickness(picture, static_cast<int>(map.pageX(50)), static_cast<int>(map.pageY(90.0 - row * 15)));
        EXPECT_GE(rows, c.least);
        EXPECT_LE(rows, c.most);
        ++row;
    }
}

TEST_F(LineLookTest, InsideAReferenceLayerZeroAndByBlockShowAsTheReference)
{
    // The block's lines: on layer 0 by layer, by block in colour, by block
    // in line weight, by block in linetype. Layer 0 is off, which hides
    // none of them: inside the reference they are on its layer "Czerwona"
    // (red). The reference is green, 1 mm wide and dashed.
    ZcDbObjectId red = addLayer("Czerwona", {.color = 1});
    ZcDbObjectId dashed = loadLinetype("DASHED");
    ZcDbLayerTable* layers = nullptr;
    ASSERT_EQ(Zcad::eOk, db->getLayerTable(layers, ZcDb::kForRead));
    ZcDbObjectId zero;
    layers->getAt("0", zero);
    layers->close();
    ZcDbLayerTableRecord* zeroLayer = nullptr;
    ASSERT_EQ(Zcad::eOk, zcdbOpenObject(zeroLayer, zero, ZcDb::kForWrite));
    zeroLayer->setIsOff(true);
    zeroLayer->close();

    ZcDbObjectId blockId;
    ZcDbBlockTableRecord* block = newBlock("Znak", blockId);
    ASSERT_NE(nullptr, block);
    for (int i = 0; i < 4; ++i) {
        auto* line = new ZcDbLine({0, -i * 20.0, 0}, {80, -i * 20.0, 0});
        line->setLayer(zero);
        line->setColorIndex(i == 1 ? 0 : 256);
        if (i == 2) line->setLineWeight(ZcDb::kLnWtByBlock);
        if (i == 3) line->setLinetype(db->byBlockLinetype());
        block->appendZcDbEntity(line);
        line->close();
    }
    block->close();
    auto* reference = new ZcDbBlockReference({10, 80, 0}, blockId);
    reference->setLayer(red);
    reference->setColorIndex(3);
    reference->setLineWeight(ZcDb::kLnWt100);
    reference->setLinetype(dashed);
    reference->setLinetypeScale(0.5);
    append(reference);

    render::PageMapping map = render::renderDrawing(*db, path("block-look.png"), squareWindow());
    Picture picture(path("block-look.png"));
    int x = static_cast<int>(map.pageX(50));
    auto colourAt = [&](double y) {
        int r = 255, g = 255, b = 255; // paper until a pixel of the line is met
        int top = static_cast<int>(map.pageY(y)) - 3;
        for (int k = 0; k <= 6 && r + g + b >= 3 * 200; ++k) picture.rgb(x, top + k, r, g, b);
        return std::to_string(r > 200 ? 1 : 0) + std::to_string(g > 150 ? 1 : 0) + std::to_string(b > 150 ? 1 : 0);
    };
    EXPECT_EQ("100", colourAt(80)) << "layer 0 by layer takes the reference's layer: red";
    EXPECT_EQ("010", colourAt(60)) << "by block takes the reference's colour: green";
    int y2 = static_cast<int>(map.pageY(40)), y0 = static_cast<int>(map.pageY(80));
    EXPECT_GE(thickness(picture, x, y2), 3) << "by block takes the reference's width";
    EXPECT_LE(thickness(picture, x, y0), 2) << "by layer takes the layer's default width";
    int y3 = static_cast<int>(std::floor(map.pageY(20))), gaps = 0;
    for (int px = static_cast<int>(map.pageX(12)); px < static_cast<int>(map.pageX(88)); ++px)
        gaps += !picture.inked(px, y3) && picture.inked(px - 1, y3) ? 1 : 0;
    EXPECT_GE(gaps, 5) << "by block takes the reference's dashes";
}

} // namespace
