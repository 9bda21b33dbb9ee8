#include "LibraryFixture.h"

#include "UI_Colors.h"
#include "dbcolor.h"
#include "UI_DoubleArray.h"
#include "UI_ModelSpace.h"
#include "UI_Tables.h"
#include "UI_XData.h"

#include <set>

namespace {

TEST(IndexColorToRgbTest, PaletteEntries)
{
    // Values of the host's standard index palette; red is the low byte.
    struct Case {
        int index;
        int red, green, blue;
    } cases[] = {
        {0, 1, 1, 1}, // not black
        {1, 255, 0, 0},     {2, 255, 255, 0},   {3, 0, 255, 0},     {4, 0, 255, 255},
        {5, 0, 0, 255},     {6, 255, 0, 255},   {7, 255, 255, 255}, {8, 128, 128, 128},
        {9, 192, 192, 192}, {10, 255, 0, 0},    {11, 255, 127, 127}, {12, 204, 0, 0},
        {19, 76, 38, 38},   {30, 255, 127, 0},  {41, 255, 223, 127}, {50, 255, 255, 0},
        {94, 0, 153, 0},    {140, 0, 191, 255}, {150, 0, 127, 255}, {171, 127, 127, 255},
        {200, 191, 0, 255}, {249, 76, 38, 47},  {250, 51, 51, 51},  {255, 255, 255, 255},
    };
    for (const Case& c : cases) {
        COLORREF rgb = indexColorToRgb(c.index);
        EXPECT_EQ(GetRValue(rgb), c.red) << c.index;
        EXPECT_EQ(GetGValue(rgb), c.green) << c.index;
        EXPECT_EQ(GetBValue(rgb), c.blue) << c.index;
    }
    EXPECT_EQ(indexColorToRgb(1), 0x0000FFu);
    EXPECT_EQ(indexColorToRgb(5), 0xFF0000u);
}

TEST(IndexColorToRgbTest, HueRowsAreDistinctAndOutOfRangeIsHarmless)
{
    std::set<COLORREF> fullColours;
    for (int hue = 0; hue < 24; ++hue) fullColours.insert(indexColorToRgb(10 + hue * 10));
    EXPECT_EQ(fullColours.size(), 24u);
    EXPECT_EQ(indexColorToRgb(-1), RGB(0, 0, 0));
    EXPECT_EQ(indexColorToRgb(256), RGB(0, 0, 0));
}

// The library's palette is a table of its own (the colour buttons paint
// from it); the host computes its palette. Both must give every index the
// same colour, or a button would show another colour than the drawing.
// Index 0 (by block) has no colour in the host; the library paints it
// almost black, checked above.
TEST(IndexColorToRgbTest, TheLibrarysTableIsTheHostsPalette)
{
    for (int index = 1; index < 256; ++index) {
        std::uint8_t red = 0, green = 0, blue = 0;
        ZcCmEntityColor::lookUpRGB(static_cast<std::uint16_t>(index), red, green, blue);
        EXPECT_EQ(indexColorToRgb(index), RGB(red, green, blue)) << "index " << index;
    }
}

TEST(UI_DoubleArrayTest, MinimumTruncatedKeepsTheSignOfTheSmallestMagnitude)
{
    struct Case {
        std::vector<double> values;
        double expected;
    } cases[] = {
        {{3.7, 2.2, 9.9}, 2.0},
        {{-5.5, 3.2}, 3.0},
        {{-2.5, 2.5}, -2.0}, // a tie: the first wins
        {{-7.9}, -7.0},
    };
    for (const Case& c : cases) {
        UI_DoubleArray array;
        for (double v : c.values) array.Add(v);
        EXPECT_EQ(array.minimumTruncated(), c.expected);
    }
    UI_DoubleArray array;
    array.Add(3.5);
    array.Add(-1.25);
    EXPECT_EQ(array.minimum(), -1.25);
}

class UtilitiesTest : public LibraryTest {};

TEST_F(UtilitiesTest, XDataListBuiltAndReadBack)
{
    UI_XData data("Plotvik");
    EXPECT_EQ(data.appendReal(1.5), 0);
    EXPECT_EQ(data.appendReal(2.5), 0);
    EXPECT_EQ(data.appendReal(3.5), 0);
    // [1001 app][1040 a][1040 b][1040 c]: the walk stops at the last item.
    EXPECT_EQ(data.realAt(2), 2.5);
    EXPECT_EQ(data.realAt(10), 3.5);
    EXPECT_EQ(data.realAt(0), 0.0); // the application name holds no real

    ZcDbObjectId id = line(0, 0, 1, 1);
    ZcDbObject* object = nullptr;
    ASSERT_EQ(zcdbOpenObject(object, id, ZcDb::kForWrite), Zcad::eOk);
    EXPECT_EQ(object->setXData(data.head()), Zcad::eOk);
    data.free();
    EXPECT_EQ(data.appendReal(1.0), 51);

    UI_XData read;
    EXPECT_EQ(read.readFrom(object, "Plotvik"), 0);
    EXPECT_EQ(read.realAt(1), 1.5);
    EXPECT_EQ(read.readFrom(object, "Other"), 51);
    object->close();
}

TEST_F(UtilitiesTest, ModelSpaceAppendAndAddLine)
{
    ZcDbBlockTableRecord* space = openModelSpace(ZcDb::kForRead);
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->objectId(), db->modelSpaceId());
    // A record open for read cannot take the entity while its reader holds it.
    auto* refused = new ZcDbPoint();
    EXPECT_FALSE(appendToSpace(refused, space));
    space->close();
    // A closed record is opened again for write.
    auto* taken = new ZcDbPoint();
    EXPECT_TRUE(appendToSpace(taken, space));
    taken->close();
    delete refused;

    ZcDbLine* lineEntity = nullptr;
    EXPECT_TRUE(addLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(3, 4, 0), lineEntity));
    ASSERT_NE(lineEntity, nullptr);
    ZcDbLine* check = nullptr;
    ASSERT_EQ(zcdbOpenObject(check, lineEntity->objectId(), ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(check->endPoint(), ZcGePoint3d(3, 4, 0));
    check->close();
}

TEST_F(UtilitiesTest, LinetypeNamesSkipErasedRecords)
{
    ASSERT_EQ(db->loadLineTypeFile("HIDDEN", "zwcad.lin"), Zcad::eOk);
    ASSERT_EQ(db->loadLineTypeFile("CENTER", "zwcad.lin"), Zcad::eOk);
    ZcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(db->getLinetypeTable(table, ZcDb::kForRead), Zcad::eOk);
    ZcDbLinetypeTableRecord* center = nullptr;
    ASSERT_EQ(table->getAt("CENTER", center, ZcDb::kForWrite), Zcad::eOk);
    table->close();
    center->erase();
    center->close();

    CStringArray names;
    EXPECT_TRUE(listLinetypeNames(names));
    std::vector<std::string> got;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) got.emplace_back(names[i]);
    EXPECT_EQ(got, (std::vector<std::string>{"ByBlock", "ByLayer", "Continuous", "HIDDEN"}));
}

TEST_F(UtilitiesTest, OpenTextStyle)
{
    ZcDbTextStyleTableRecord* style = openTextStyle("standard", ZcDb::kForWrite);
    ASSERT_NE(style, nullptr);
    EXPECT_TRUE(style->isWriteEnabled());
    style->close();
    EXPECT_EQ(openTextStyle("Missing", ZcDb::kForRead), nullptr);
}

TEST_F(UtilitiesTest, ColorDialogHidesTheMetaColours)
{
    answers("@color 5");
    int color = 1;
    EXPECT_TRUE(colorDialog(3, color));
    EXPECT_EQ(color, 5);
    answers("@color *cancel*");
    EXPECT_FALSE(colorDialog(0, color));
    EXPECT_EQ(color, 5);
}

} // namespace
