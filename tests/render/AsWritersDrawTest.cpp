#include "DrawingTest.h"
#include "Picture.h"
#include "SmallDrawing.h"
#include "SquareWindow.h"
#include "TestOutput.h"

#include "dbents.h"
#include "dbmain.h"
#include "dxf/DxfFile.h"
#include "render/PaintView.h"
#include "render/RenderDrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Drawings drawn as the programs that wrote them draw them: dashes at the
// drawing's linetype scale, multi-line text wrapped at its width, the
// tags of attribute definitions outside blocks, %%nnn as characters; and
// text at any scale drawn, or drawn as its box where the font library
// cannot make it, without failing the picture.

namespace {

using small::group;

class AsWritersDrawTest : public DrawingTest {
protected:
    std::string path(const char* name) const { return (testOutput("render") / name).string(); }
    dxf::OpenedDrawing open(const std::string& text, const char* name)
    {
        dxf::OpenedDrawing drawing = dxf::readDxfText(text, name);
        EXPECT_TRUE(drawing.skipped.empty()) << dxf::skippedSummary(drawing);
        return drawing;
    }
};

// The pixels along a horizontal line of the page that are paper, of those
// from x0 to x1 of the drawing.
int gapsAlong(const Picture& picture, const render::PageMapping& map, double x0, double x1, double y)
{
    int gaps = 0;
    const int row = static_cast<int>(std::floor(map.pageY(y)));
    for (int x = static_cast<int>(map.pageX(x0)); x <= static_cast<int>(map.pageX(x1)); ++x)
        gaps += picture.ink(x, row - 1, x, row + 1) == 0 ? 1 : 0;
    return gaps;
}

TEST_F(AsWritersDrawTest, DashesFollowTheDrawingsLinetypeScaleTimesTheEntitysOwn)
{
    // A linetype of a dash of 0.3 and a gap of 0.2: shorter than a few
    // pixels (2.8 at 5.64 a unit), a line looks solid; at LTSCALE 10 its
    // dashes are 3 long and its gaps 2 (11 pixels), and so they are for a
    // line of its own scale 0.1 at LTSCALE 100.
    const std::string linetype = small::table(
        "LTYPE", group(0, "LTYPE") + group(2, "KRESKI") + group(70, "0") + group(3, "") + group(72, "65") + group(73, "2") +
                     group(40, "0.5") + group(49, "0.3") + group(74, "0") + group(49, "-0.2") + group(74, "0"));
    auto line = [](const char* y, const char* ownScale) {
        return group(0, "LINE") + group(8, "0") + group(6, "KRESKI") + group(48, ownScale) + group(10, "0") + group(20, y) +
               group(30, "0") + group(11, "100") + group(21, y) + group(31, "0");
    };
    struct Case {
        const char* ltscale;
        const char* ownScale;
        bool dashed;
    } cases[] = {{"1", "1", false}, {"10", "1", true}, {"100", "0.1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("LTSCALE ") + c.ltscale + ", own scale " + c.ownScale);
        dxf::OpenedDrawing drawing =
            open(small::drawing(line("50", c.ownScale), "", linetype, group(9, "$LTSCALE") + group(40, c.ltscale)), "ltscale.dxf");
        render::PageMapping map = render::renderDrawing(*drawing.database, path("ltscale.png"), squareWindow());
        Picture picture(path("ltscale.png"));
        const int gaps = gapsAlong(picture, map, 5, 95, 50);
        if (c.dashed) EXPECT_GT(gaps, 120) << "two fifths of the line's 500 pixels are gaps";
        else EXPECT_EQ(0, gaps);
        // Saved, the drawing keeps its linetype scale.
        EXPECT_NE(std::string::npos, dxf::writeDxfText(*drawing.database, drawing.view).find("$LTSCALE\n 40\n" + std::string(c.ltscale) + "\n"));
    }
}

TEST_F(AsWritersDrawTest, MultiLineTextWrapsItsWordsAtItsWidth)
{
    // Four words 5 high at (10, 90), attached top left: without a width
    // they make one line about 75 wide; at a width of 40 they wrap into
    // lines that stay within it, below one another.
    for (double width : {0.0, 40.0}) {
        SCOPED_TRACE(width);
        db = zrx::newDrawing();
        auto* text = new ZcDbMText;
        text->setLocation({10, 90, 0});
        text->setTextHeight(5.0);
        text->setWidth(width);
        text->setAttachment(ZcDbMText::kTopLeft);
        text->setContents("Alpha beta gamma delta");
        append(text);
        render::PageMapping map = render::renderDrawing(*db, path("wrapped.png"), squareWindow());
        Picture picture(path("wrapped.png"));
        auto ink = [&](double x0, double y0, double x1, double y1) { return inkIn(picture, map, x0, y0, x1, y1); };
        if (width == 0.0) {
            EXPECT_GT(ink(52, 84, 90, 91), 50) << "one line, past the width";
            EXPECT_EQ(0, ink(10, 60, 90, 82)) << "nothing below the first line";
        } else {
            EXPECT_EQ(0, ink(51, 50, 99, 91)) << "nothing beyond the width";
            EXPECT_GT(ink(10, 60, 50, 82), 50) << "the words that did not fit, on the lines below";
        }
    }
}

TEST_F(AsWritersDrawTest, MultiLineTextInColumnsFlowsDownEachAndOnIntoTheNext)
{
    // Words 3 high at (5, 95), attached top left, 90 wide: in two static
    // columns 40 wide, 10 apart and 20 high (as releases 2007 to 2013 note
    // them in ACAD's extended data) they fill the first column, leave the
    // gutter from 45 to 55 empty, go on in the second and stay within the
    // columns' height; without the columns they run across the gutter.
    // Release 2018 notes the same columns in an object embedded in the
    // text, which the drawing files keep.
    std::string words;
    for (int i = 0; i < 12; ++i) words += "word dots ";
    const std::string mtext = group(0, "MTEXT") + group(8, "0") + group(100, "AcDbMText") + group(10, "5") +
                              group(20, "95") + group(30, "0") + group(40, "3") + group(41, "90") + group(71, "1") +
                              group(1, words);
    const std::string columns = small::textColumns("1", "2", "40", "10", "20");
    const std::string embedded = group(101, "Embedded Object") + group(70, "1") + group(10, "1") + group(20, "0") +
                                 group(30, "0") + group(11, "5") + group(21, "95") + group(31, "0") + group(40, "90") +
                                 group(41, "20") + group(42, "90") + group(43, "20") + group(71, "1") + group(72, "2") +
                                 group(44, "40") + group(45, "10") + group(73, "0") + group(74, "0");
    for (const std::string& notes : {std::string(), columns, embedded}) {
        const bool inColumns = !notes.empty();
        SCOPED_TRACE(notes.empty() ? "one column" : notes.substr(0, 40));
        dxf::OpenedDrawing drawing = open(small::drawing(mtext + notes), "columns.dxf");
        render::RenderOptions options = squareWindow();
        options.kept = drawing.kept.get();
        render::PageMapping map = render::renderDrawing(*drawing.database, path("columns.png"), options);
        Picture picture(path("columns.png"));
        auto ink = [&](double x0, double y0, double x1, double y1) { return inkIn(picture, map, x0, y0, x1, y1); };
        if (inColumns) {
            EXPECT_EQ(0, ink(46, 60, 54, 96)) << "the gutter";
            EXPECT_GT(ink(56, 76, 95, 96), 50) << "the second column";
            EXPECT_EQ(0, ink(0, 0, 100, 73)) << "below the columns' height";
        } else {
            EXPECT_GT(ink(46, 60, 54, 96), 20) << "across the gutter";
        }
    }
}

TEST_F(AsWritersDrawTest, AColumnBreakStartsTheNextColumnAndLinkedColumnsKeepTheTextInTheFirst)
{
    // Two static columns 40 wide, 10 apart and 20 high at (5, 95). "\N"
    // sends what follows to the second column; a text whose further
    // columns are texts of their own (ACAD_MTEXT_COLUMNS names them) is
    // its first column alone, its words wrapped there and running below.
    auto info = [](const std::string& linked) { return small::textColumns("1", "2", "40", "10", "20", linked); };
    const std::string linked = group(1000, "ACAD_MTEXT_COLUMNS_BEGIN") + group(1070, "47") + group(1070, "2") +
                               group(1005, "0") + group(1000, "ACAD_MTEXT_COLUMNS_END");
    std::string many;
    for (int i = 0; i < 12; ++i) many += "word dots ";
    struct Case {
        const char* what;
        std::string text, notes;
        bool secondColumn; // ink there
        bool belowColumns; // ink below the columns' height
    } cases[] = {{"a column break", "first\\Nsecond", info(""), true, false},
                 {"columns of texts of their own", many, info(linked), false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string mtext = group(0, "MTEXT") + group(8, "0") + group(100, "AcDbMText") + group(10, "5") +
                                  group(20, "95") + group(30, "0") + group(40, "3") + group(41, "90") +
                                  group(71, "1") + group(1, c.text) + c.notes;
        dxf::OpenedDrawing drawing = open(small::drawing(mtext), "column-break.dxf");
        render::PageMapping map = render::renderDrawing(*drawing.database, path("column-break.png"), squareWindow());
        Picture picture(path("column-break.png"));
        EXPECT_EQ(c.secondColumn, inkIn(picture, map, 56, 76, 95, 96) > 20);
        EXPECT_EQ(c.belowColumns, inkIn(picture, map, 0, 0, 100, 73) > 20);
        EXPECT_EQ(0, inkIn(picture, map, 46, 0, 54, 96)) << "the gutter";
    }
}

TEST_F(AsWritersDrawTest, AnAttributeDefinitionInModelSpaceShowsItsTag)
{
    // Outside a block an attribute definition is drawn as its tag, as its
    // writers draw it; inside a block it stays the template it is (the
    // block's references' own test shows that).
    std::string definition = group(0, "ATTDEF") + group(8, "0") + group(100, "AcDbText") + group(10, "20") + group(20, "50") +
                             group(30, "0") + group(40, "5") + group(1, "") + group(100, "AcDbAttributeDefinition") +
                             group(3, "Number?") + group(2, "NUMBER") + group(70, "0");
    dxf::OpenedDrawing drawing = open(small::drawing(definition), "attdef.dxf");
    render::PageMapping map = render::renderDrawing(*drawing.database, path("attdef.png"), squareWindow());
    Picture picture(path("attdef.png"));
    EXPECT_GT(inkIn(picture, map, 20, 49, 60, 56), 50) << "the tag NUMBER";
}

TEST_F(AsWritersDrawTest, NumberedCharactersAreDrawnAndNoneIsAMissingGlyph)
{
    // %%127, %%128 and %%129 are the degree sign, plus-minus and the
    // diameter sign of CAD fonts; any other number the character of the
    // drawing's code page ($DWGCODEPAGE): %%176 the degree sign of code
    // page 1252, %%200 a Cyrillic capital I in 1251 (it was the 1252 E
    // with a grave accent), %%193 a Greek capital alpha in 1253; %%001 a
    // control character that draws nothing. The picture of each text is
    // the picture of the characters written out (as the file's escapes of
    // Unicode).
    struct Case {
        const char* coded;
        const char* plain;
        const char* codePage;
    } cases[] = {{"%%127", "\\U+00B0", ""},         {"%%128", "\\U+00B1", ""},          {"%%129", "\\U+2300", ""},
                 {"%%176", "\\U+00B0", ""},         {"A%%001B", "AB", ""},               {"%%141", "", ""},
                 {"%%200", "\\U+00C8", "ANSI_1252"}, {"%%200", "\\U+0418", "ANSI_1251"}, {"%%193", "\\U+0391", "ANSI_1253"}};
    auto pictureOf = [&](const char* text, const char* codePage, const char* name) {
        std::string entity = group(0, "TEXT") + group(8, "0") + group(10, "20") + group(20, "50") + group(30, "0") +
                             group(40, "10") + group(1, text);
        std::string header = group(9, "$DWGCODEPAGE") + group(3, codePage);
        dxf::OpenedDrawing drawing = open(small::drawing(entity, "", "", header), "numbered.dxf");
        EXPECT_EQ(codePage, drawing.codePage);
        render::RenderOptions options = squareWindow();
        options.codePage = drawing.codePage;
        render::renderDrawing(*drawing.database, path(name), options);
        Picture picture(path(name));
        std::string inked;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) inked += picture.inked(x, y) ? '#' : '.';
        return inked;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.coded) + " in " + c.codePage);
        EXPECT_TRUE(pictureOf(c.coded, c.codePage, "coded.png") == pictureOf(c.plain, c.codePage, "plain.png"));
    }
}

TEST_F(AsWritersDrawTest, TheWindowsPaintingReadsNumberedCharactersByTheDrawingsCodePage)
{
    // The window paints through paintDrawing, not through a picture file:
    // %%200 of a Cyrillic drawing is its capital I there too, not the 1252
    // E with a grave accent.
    auto paintingOf = [&](const char* text, const std::string& codePage, const char* name) {
        std::string entity = group(0, "TEXT") + group(8, "0") + group(10, "20") + group(20, "50") + group(30, "0") +
                             group(40, "10") + group(1, text);
        std::string header = group(9, "$DWGCODEPAGE") + group(3, "ANSI_1251");
        dxf::OpenedDrawing drawing = open(small::drawing(entity, "", "", header), name);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 400);
        cairo_t* cr = cairo_create(surface);
        render::PageMapping map = render::fitWindow(render::Window{0, 0, 100, 100}, 400, 400);
        render::paintDrawing(cr, *drawing.database, map, codePage);
        cairo_destroy(cr);
        EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_write_to_png(surface, path(name).c_str()));
        cairo_surface_destroy(surface);
        Picture picture(path(name));
        std::string inked;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) inked += picture.inked(x, y) ? '#' : '.';
        return inked;
    };
    const std::string cyrillic = paintingOf("\\U+0418", "ANSI_1251", "window-plain.png");
    EXPECT_TRUE(paintingOf("%%200", "ANSI_1251", "window-coded.png") == cyrillic);
    EXPECT_FALSE(paintingOf("%%200", "", "window-1252.png") == cyrillic) << "the code page is what tells them apart";
}

TEST_F(AsWritersDrawTest, CharactersDejaVuSansLacksAreDrawnInAFontThatHasThem)
{
    // DejaVu Sans has no Japanese: drawn from it alone, every Japanese
    // character is the same empty box. In a text and in a multi-line text,
    // each beside Latin letters, two characters must look different.
    auto pictureOf = [&](const std::string& type, const std::string& character) {
        std::string text = "Ab" + character;
        std::string entity = type == "TEXT" ? group(0, "TEXT") + group(8, "0") + group(10, "20") + group(20, "50") +
                                                  group(30, "0") + group(40, "10") + group(1, text)
                                            : group(0, "MTEXT") + group(8, "0") + group(10, "20") + group(20, "50") +
                                                  group(30, "0") + group(40, "10") + group(71, "7") + group(1, text);
        dxf::OpenedDrawing drawing = open(small::drawing(entity), "japanese.dxf");
        render::renderDrawing(*drawing.database, path("japanese.png"), squareWindow());
        Picture picture(path("japanese.png"));
        std::string inked;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) inked += picture.inked(x, y) ? '#' : '.';
        return inked;
    };
    for (const std::string type : {"TEXT", "MTEXT"}) {
        SCOPED_TRACE(type);
        const std::string sun = pictureOf(type, "\\U+65E5"), book = pictureOf(type, "\\U+672C");
        EXPECT_FALSE(sun == book) << "\u65E5 and \u672C drawn alike (as boxes)";
        EXPECT_FALSE(sun == pictureOf(type, "")) << "\u65E5 drawn as nothing";
    }
}

TEST_F(AsWritersDrawTest, TextOfAnyScaleIsDrawnOrDrawnAsItsBoxAndThePictureGoesOn)
{
    // A drawing 1e155 across (a graph of y = 1e155) puts 1e-152 pixels in
    // a unit, one of 1e300 1e-297: their texts are drawn all the same. A text a million pixels
    // high is larger than fonts are made at: its box is drawn instead.
    struct Case {
        double size;  // of the drawing's window
        double height; // of its texts, a tenth of the window
    } cases[] = {{1e155, 1e154}, {1e300, 1e299}, {100, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        db = zrx::newDrawing();
        auto* mtext = new ZcDbMText;
        mtext->setLocation({c.size * 0.1, c.size * 0.9, 0});
        mtext->setTextHeight(c.height);
        mtext->setContents("Wykres");
        append(mtext);
        append(new ZcDbLine({0, c.size * 0.2, 0}, {c.size, c.size * 0.2, 0}));
        render::RenderOptions options = squareWindow();
        options.view = render::Window{0, 0, c.size, c.size};
        render::PageMapping map = render::renderDrawing(*db, path("any-scale.png"), options);
        Picture picture(path("any-scale.png"));
        auto ink = [&](double x0, double y0, double x1, double y1) { return inkIn(picture, map, x0, y0, x1, y1); };
        EXPECT_GT(ink(c.size * 0.1, c.size * 0.75, c.size * 0.9, c.size * 0.9), 100) << "the text";
        EXPECT_GT(ink(0, c.size * 0.19, c.size, c.size * 0.21), 400) << "the line after it";
        EXPECT_EQ(0, map.textsAsBoxes + map.textsLeftOut);
    }
    // Too large for fonts: texts a million times the window in it.
    std::string texts = group(0, "MTEXT") + group(8, "0") + group(10, "50") + group(20, "50") + group(30, "0") +
                        group(40, "1e6") + group(1, "X") + group(0, "TEXT") + group(8, "0") + group(10, "50") +
                        group(20, "50") + group(30, "0") + group(40, "1e7") + group(1, "Y");
    dxf::OpenedDrawing large = open(small::drawing(texts), "too-large.dxf");
    render::PageMapping map = render::renderDrawing(*large.database, path("too-large.png"), squareWindow());
    EXPECT_EQ(2, map.textsAsBoxes);
    Picture boxes(path("too-large.png"));
    EXPECT_GT(inkIn(boxes, map, 49, 0, 51, 100), 0) << "the left edges of the boxes, through the window";
    // Too small to see: left out, and said.
    db = zrx::newDrawing();
    auto* tiny = new ZcDbMText;
    tiny->setLocation({50, 50, 0});
    tiny->setTextHeight(1e-9);
    tiny->setContents("x");
    append(tiny);
    map = render::renderDrawing(*db, path("too-small.png"), squareWindow());
    EXPECT_EQ(1, map.textsLeftOut);
}

} // namespace
