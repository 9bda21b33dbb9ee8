/*
 * Checks the wrapper classes over entities, texts, layers, linetypes and polylines against the
 * drawing database that the fixture holds in db. A typical test makes an entity with a helper such
 * as line or append, drives a wrapper by object id, then opens the entity itself to compare what
 * was stored. The opens are balanced by closes, since an entity left open blocks a later open for
 * write. Statuses share one int: 0 is success, small numbers such as 20 or 24 are refusals, and a
 * host status such as Zcad::eWasErased can come back the same way.
 */
#include "LibraryFixture.h"

#include "UIS_MText.h"
#include "UI_Entity.h"
#include "UI_Layer.h"
#include "UI_Linetype.h"
#include "UI_Poly.h"
#include "UI_Poly3d.h"
#include "UI_SysVar.h"
#include "UI_Tables.h"

#include "Punkty.h"

#include "zced.h"

namespace {

class EntityWrappersTest : public LibraryTest {
protected:
    // Tests keep the id returned here and not the pointer, so that each later access has to open
    // the line again.
    ZcDbObjectId colouredLine(const ZcCmColor& color)
    {
        auto* entity = new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 0, 0));
        entity->setColor(color);
        return append(entity);
    }
    ZcCmColor colorOf(ZcDbObjectId id)
    {
        ZcDbEntity* entity = nullptr;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one. The null checks below therefore have to cover a failed open.
        EXPECT_EQ(zcdbOpenObject(entity, id, ZcDb::kForRead), Zcad::eOk);
        ZcCmColor color = entity ? entity->color() : ZcCmColor();
        if (entity) entity->close();
        return color;
    }
    // Components are meant to be 0 to 255; the casts would wrap anything larger, so 256 would
    // become 0.
    static ZcCmColor rgb(int r, int g, int b)
    {
        ZcCmColor color;
        color.setRGB(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
        return color;
    }
};

// The grey is the mean of the three components: (255 + 0 + 0) / 3 = 85 and (30 + 60 + 90) / 3 =
// 60. The result is stored as a true colour with three equal components, even where the entity had
// a palette index before.
TEST_F(EntityWrappersTest, MakeGreyKeepsTheBrightness)
{
    ZcCmColor red;
    red.setColorIndex(1);
    struct Case {
        ZcCmColor color;
        int grey;
    } cases[] = {
        {rgb(255, 255, 255), 255},
        {rgb(255, 0, 0), 85},
        {rgb(30, 60, 90), 60},
        {red, 85}, // an index colour counts with its palette components
    };
    for (const Case& c : cases) {
        ZcDbObjectId id = colouredLine(c.color);
        UI_Entity entity(id);
        EXPECT_EQ(entity.makeGrey(), 0);
        // Opening for read inside colorOf would fail if makeGrey had left the line open for write,
        // so this checks the closing as well as the colour.
        EXPECT_EQ(colorOf(id), rgb(c.grey, c.grey, c.grey)) << c.grey;
    }
    // A wrapper with no entity behind it answers 20, as setFont and setWidthsAt do further down.
    EXPECT_EQ(UI_Entity().makeGrey(), 20);
}

TEST_F(EntityWrappersTest, MakeGreyOfAByLayerEntityUsesTheLayersColour)
{
    // A default colour means by layer, so the components have to be looked up in the layer.
    // Afterwards the line has its own explicit colour.
    ZcDbObjectId id = colouredLine(ZcCmColor()); // by layer, layer "0" is white
    UI_Entity entity(id);
    EXPECT_EQ(entity.makeGrey(), 0);
    EXPECT_EQ(colorOf(id), rgb(255, 255, 255));
}

TEST_F(EntityWrappersTest, EraseLeavesAnEntityOpenForWriteAsFound)
{
    ZcDbObjectId id = line(0, 0, 1, 1);
    ZcDbEntity* open = nullptr;
    ASSERT_EQ(zcdbOpenObject(open, id, ZcDb::kForWrite), Zcad::eOk);
    // Built from a pointer that is already open, the wrapper must work through that open and not
    // end it: the code that opened the entity still uses it and closes it itself.
    UI_Entity entity(open);
    EXPECT_EQ(entity.erase(), 0);
    EXPECT_TRUE(open->isErased());
    EXPECT_TRUE(open->isWriteEnabled());
    open->close();

    // A closed entity is opened, erased and closed again.
    ZcDbObjectId other = line(0, 0, 2, 2);
    UI_Entity closed(other);
    EXPECT_EQ(closed.erase(), 0);
    EXPECT_TRUE(other.isErased());
    // An entity open for read elsewhere cannot be opened for write: the
    // host's status comes back and nothing changes.
    ZcDbObjectId third = line(0, 0, 3, 3);
    ZcDbEntity* reader = nullptr;
    ASSERT_EQ(zcdbOpenObject(reader, third, ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(UI_Entity(third).erase(), Zcad::eWasOpenForRead);
    EXPECT_FALSE(third.isErased());
    reader->close();
}

TEST_F(EntityWrappersTest, TransformCopyPropertiesAndOwner)
{
    addLayer("Axes");
    auto* source = new ZcDbLine(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 0, 0));
    // The values set here differ from those a new line has, so a property that copyPropertiesFrom
    // missed would show in the checks. The layer is added first because setLayer refers to it by
    // name.
    source->setColorIndex(3);
    source->setLayer("Axes");
    source->setLinetypeScale(2.5);
    source->setVisibility(ZcDb::kInvisible);
    ZcDbObjectId sourceId = append(source);

    ZcDbObjectId id = line(0, 0, 1, 0);
    UI_Entity entity(id);
    EXPECT_EQ(entity.copyPropertiesFrom(sourceId), 0);
    // Source and target both start at the origin, so a start point of (5, 0, 0) can come only from
    // this translation.
    EXPECT_EQ(entity.transformBy(ZcGeMatrix3d::translation(ZcGeVector3d(5, 0, 0))), 0);
    ZcDbLine* check = nullptr;
    ASSERT_EQ(zcdbOpenObject(check, id, ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(check->colorIndex(), 3);
    // layer() returns a newly allocated string that the caller owns, hence the zcutDelString after
    // the comparison.
    char* layer = check->layer();
    EXPECT_STREQ(layer, "Axes");
    zcutDelString(layer);
    EXPECT_EQ(check->linetypeScale(), 2.5);
    EXPECT_EQ(check->visibility(), ZcDb::kInvisible);
    EXPECT_EQ(check->startPoint(), ZcGePoint3d(5, 0, 0));
    check->close();

    ZcDbObjectId owner;
    EXPECT_TRUE(entity.findOwnerBlock(owner));
    EXPECT_EQ(owner, db->modelSpaceId());
    ZcDbBlockTableRecord* block = nullptr;
    // The record comes back as a pointer that is already closed: it can be asked for its objectId,
    // but must be opened again before its contents are read or changed.
    entity.ownerBlock(block);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->objectId(), db->modelSpaceId());
    EXPECT_FALSE(block->isReadEnabled()); // handed back closed
}

// The height is chosen in a fixed order: a value given to setHeight wins, then the size of the
// text style, and TEXTSIZE serves only while the style sets none. The three blocks below take
// these cases one at a time.
TEST_F(EntityWrappersTest, MTextHeightFromSetHeightTheStyleOrTextSize)
{
    {
        UIS_MText text;
        text.setHeight(2.5);
        ASSERT_EQ(text.create("A", ZcGePoint3d(1, 2, 0), nullptr, -1.0), 0);
        EXPECT_EQ(text.textHeight, 2.5);
    }
    resbuf size {};
    // The type tag has to match the member that is filled: RTREAL goes with rreal.
    size.restype = RTREAL;
    size.resval.rreal = 4.0;
    ASSERT_EQ(zcedSetVar("TextSize", &size), RTNORM);
    {
        UIS_MText text;
        ASSERT_EQ(text.create("B", ZcGePoint3d(0, 0, 0)), 0);
        EXPECT_EQ(text.textHeight, 4.0);
    }
    ZcDbTextStyleTableRecord* style = openTextStyle("Standard", ZcDb::kForWrite);
    ASSERT_NE(style, nullptr);
    // TEXTSIZE is still 4.0 from the step above, so a height of 7.0 shows that the style comes
    // before it.
    style->setTextSize(7.0);
    style->close();
    {
        UIS_MText text;
        ASSERT_EQ(text.create("C", ZcGePoint3d(0, 0, 0)), 0);
        ZcDbMText* check = nullptr;
        ASSERT_EQ(zcdbOpenObject(check, text.objectId(), ZcDb::kForRead), Zcad::eOk);
        EXPECT_EQ(check->textHeight(), 7.0);
        EXPECT_STREQ(check->contentsText().c_str(), "C");
        check->close();
    }
}

TEST_F(EntityWrappersTest, MTextAttachmentRotationAndFont)
{
    // Without a text the setters refuse with different numbers: 16 from attachment and rotation,
    // 20 from the font.
    UIS_MText none;
    EXPECT_EQ(none.setAttachment(2), 16);
    EXPECT_EQ(none.setRotation(1.0), 16);
    EXPECT_EQ(none.setFont("Arial"), 20);

    UIS_MText text;
    ASSERT_EQ(text.create("12", ZcGePoint3d(0, 0, 0)), 0);
    // Attachment points count row by row from the top left, three to a row, so 8 is the middle of
    // the bottom row.
    EXPECT_EQ(text.setAttachment(8), 0);
    EXPECT_EQ(text.setRotation(0.5), 0);
    ASSERT_TRUE(text._pMTextEnt->isWriteEnabled()); // left open for the caller
    // setFont has to work on a text that is still open for write. It wraps the contents in braces
    // with a font code, so "12" becomes {\fArial;12} and the font ends at the closing brace. The
    // close that follows is needed before the text can be opened for read.
    EXPECT_EQ(text.setFont("Arial"), 0);
    EXPECT_EQ(text.close(), 0);
    ZcDbMText* check = nullptr;
    ASSERT_EQ(zcdbOpenObject(check, text.objectId(), ZcDb::kForRead), Zcad::eOk);
    EXPECT_EQ(check->attachment(), ZcDbMText::kBottomCenter);
    EXPECT_NEAR(check->rotation(), 0.5, 1e-12);
    EXPECT_EQ(check->contentsText(), "{\\fArial;12}");
    check->close();
}

// A layer can exist and still be unusable. The lookup ignores case, so "grid" finds "Grid", while
// name keeps the spelling that was asked for, even for a missing layer.
TEST_F(EntityWrappersTest, LayersThatAreFrozenOrOffAreNotUsable)
{
    addLayer("Frozen", {.frozen = true});
    addLayer("Off", {.off = true});
    addLayer("Grid");
    struct Case {
        const char* name;
        bool exists, usable;
    } cases[] = {
        {"Frozen", true, false}, {"Off", true, false}, {"grid", true, true}, {"Missing", false, false},
    };
    for (const Case& c : cases) {
        UI_Layer layer(c.name);
        EXPECT_EQ(layer.exists(), c.exists) << c.name;
        EXPECT_EQ(layer.isUsable(), c.usable) << c.name;
        EXPECT_EQ(layer.name, CString(c.name));
    }
}

TEST_F(EntityWrappersTest, LinetypeLoadedFromTheFileWhenMissing)
{
    UI_Linetype hidden;
    hidden.load("HIDDEN", "zwcad.lin");
    ASSERT_TRUE(hidden.isAvailable());
    EXPECT_STREQ(hidden.record->name(), "HIDDEN");
    // record is left closed after load; name() can still be asked of it, as the line above does.
    EXPECT_FALSE(hidden.record->isReadEnabled());
    // A second load finds the record already there.
    UI_Linetype again;
    again.load("HIDDEN", "zwcad.lin");
    EXPECT_EQ(again.record, hidden.record);

    UI_Linetype unknown;
    unknown.load("NoSuchLinetype", "zwcad.lin");
    EXPECT_FALSE(unknown.isAvailable());
    UI_Linetype noFile;
    // DASHED was not loaded earlier in this test, so it has to come from the file, and a missing
    // file leaves the wrapper unavailable.
    noFile.load("DASHED", "missing.lin");
    EXPECT_FALSE(noFile.isAvailable());
}

TEST_F(EntityWrappersTest, PolyWidthsAndVertices)
{
    UI_Poly none;
    EXPECT_EQ(none.setWidthsAt(0, 1, 1), 20);

    UI_Poly poly;
    ASSERT_EQ(poly.createRectangle(4, 2), 0);
    // The rectangle has four vertices, so indices 0 to 3 are valid and 4 is the first one past the
    // end. Status 24 marks a bad index and 3 a negative width, at either end. The last case is the
    // one that stores something, and it is read back further down.
    struct Case {
        int index;
        double start, end;
        int status;
    } cases[] = {
        {-1, 0, 0, 24}, {4, 0, 0, 24}, {0, -0.5, 0, 3}, {0, 0, -0.5, 3}, {3, 0.5, 1.0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(poly.setWidthsAt(c.index, c.start, c.end), c.status) << c.index;

    // A polyline that can no longer be opened: bad arguments are still told
    // as such, good ones get the host's refusal to open it.
    UI_Poly gone;
    ASSERT_EQ(gone.createRectangle(1, 1), 0);
    ASSERT_EQ(gone.erase(), 0);
    const Case erasedCases[] = {
        {-1, 0, 0, 24}, {0, -0.5, 0, 3}, {0, 0.5, 0.5, Zcad::eWasErased},
    };
    for (const Case& c : erasedCases) EXPECT_EQ(gone.setWidthsAt(c.index, c.start, c.end), c.status) << c.index;

    // Inserting at 1 pushes the old vertices 1 to 3 up to 2 to 4. The corner (4, 0) is therefore
    // found at index 2, and the start width 0.5 set on vertex 3 is read back from vertex 4.
    poly.insertVertex(ZcGePoint2d(2, -1), 1);
    ZcGeDoubleArray bulges;
    bulges.append(0.0);
    bulges.append(0.5);
    // Bulges are matched to vertices from index 0, and the list may be shorter than the polyline:
    // two values for five vertices here, with 0.5 landing on vertex 1.
    poly.setBulges(bulges);
    ZcGePoint3dArray vertices;
    poly.vertices(vertices);
    ASSERT_EQ(vertices.length(), 5);
    EXPECT_EQ(vertices[1], ZcGePoint3d(2, -1, 0));
    EXPECT_EQ(vertices[2], ZcGePoint3d(4, 0, 0));

    ZcDbPolyline* check = nullptr;
    ASSERT_EQ(zcdbOpenObject(check, poly.objectId(), ZcDb::kForRead), Zcad::eOk);
    // The rectangle is closed by a flag and not by repeating its first corner, which is why five
    // vertices were counted above and not six.
    EXPECT_TRUE(check->isClosed());
    double bulge = 0, start = 0, end = 0;
    check->getBulgeAt(1, bulge);
    EXPECT_EQ(bulge, 0.5);
    check->getWidthsAt(4, start, end);
    EXPECT_EQ(start, 0.5);
    // This must come before poly.erase(), which cannot open for write an entity that is still open
    // for read.
    check->close();

    ZcDbObjectId copy = poly.copyToModelSpace();
    EXPECT_FALSE(copy.isNull());
    EXPECT_NE(copy, poly.objectId());
    EXPECT_EQ(poly.erase(), 0);
    EXPECT_TRUE(poly.objectId().isErased());
}

// The first insertVertex on an empty wrapper creates the polyline and the next one extends it;
// without an index the vertex goes to the end. The 2D points come back with z = 0.
TEST_F(EntityWrappersTest, PolyMadeByInsertingIntoNothing)
{
    UI_Poly poly;
    poly.insertVertex(ZcGePoint2d(1, 1));
    poly.insertVertex(ZcGePoint2d(2, 2));
    ZcGePoint3dArray vertices;
    poly.vertices(vertices);
    ASSERT_EQ(vertices.length(), 2);
    EXPECT_EQ(vertices[0], ZcGePoint3d(1, 1, 0));

    UI_Poly attached;
    attached.attach(poly.objectId());
    EXPECT_EQ(attached.objectId(), poly.objectId());
    UI_Poly notAPolyline;
    notAPolyline.attach(line(0, 0, 1, 1));
    // Attaching the id of another kind of entity leaves the pointer null, so a line is never
    // handled as a polyline.
    EXPECT_EQ(notAPolyline.entity, nullptr);
}

// Each point of the series gives one vertex with its x, y and z, in series order, and the polyline
// stays open. A wrapper that has created nothing has a null id.
TEST_F(EntityWrappersTest, Poly3dFromASeriesIgnoresLabels)
{
    Punkty punkty;
    punkty.Add(Punkt(0, 0, 0, "a"));
    punkty.Add(Punkt(1, 2, 3, "b"));
    UI_Poly3d poly;
    ASSERT_EQ(poly.createFrom(punkty), 0);
    ZcDb3dPolyline* check = nullptr;
    ASSERT_EQ(zcdbOpenObject(check, poly.objectId(), ZcDb::kForRead), Zcad::eOk);
    ZcArray<ZcGePoint3d> positions = check->vertexPositions();
    ASSERT_EQ(positions.length(), 2);
    EXPECT_EQ(positions[1], ZcGePoint3d(1, 2, 3));
    EXPECT_FALSE(check->isClosed());
    check->close();
    EXPECT_TRUE(UI_Poly3d().objectId().isNull());
}

} // namespace
