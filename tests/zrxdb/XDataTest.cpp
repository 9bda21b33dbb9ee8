/*
 * Exercises extended data on a line entity in a drawing: replacing it per application, rejecting
 * bad lists and carrying it into clones. The fixture registers two application names, appends a
 * line and holds it open for write through each test body. Tests build a resbuf chain, pass it to
 * a helper that stores and releases it, then read the data back and compare the reals.
 */
#include "DrawingTest.h"
#include "zcdbads.h"

namespace {

// Takes ownership of the chain: the reals are copied out before it is released, so callers must
// not use the list again. Other group types are skipped, and a null list gives an empty vector.
std::vector<double> realsOf(resbuf* list)
{
    std::vector<double> values;
    for (resbuf* rb = list; rb != nullptr; rb = rb->rbnext)
        if (rb->restype == XDATA_REAL) values.push_back(rb->resval.rreal);
    zcutRelRb(list);
    return values;
}

} // namespace

// Writing data for an application replaces its earlier data and leaves the
// other applications' data alone; invalid lists change nothing.
class XDataTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        zcdbRegApp("Plotvik");
        zcdbRegApp("Other");
        id = append(new ZcDbLine({0, 0, 0}, {1, 0, 0}));
        zcdbOpenObject(line, id, ZcDb::kForWrite);
    }
    void TearDown() override
    {
        line->close();
        DrawingTest::TearDown();
    }
    // Releases the list whether or not setXData accepts it, so callers can pass a freshly built
    // chain inline.
    Zcad::ErrorStatus set(resbuf* list)
    {
        Zcad::ErrorStatus es = line->setXData(list);
        zcutRelRb(list);
        return es;
    }

    ZcDbObjectId id;
    ZcDbLine* line = nullptr;
};

TEST_F(XDataTest, ReplacesPerApplication)
{
    ASSERT_EQ(set(zcutBuildList(XDATA_APPNAME, "Plotvik", XDATA_REAL, 1.0, XDATA_REAL, 2.0, XDATA_REAL, 3.0, 0)), Zcad::eOk);
    ASSERT_EQ(set(zcutBuildList(XDATA_APPNAME, "Other", XDATA_STRING, "kept", 0)), Zcad::eOk);
    // The lower-case name must match the group stored as "Plotvik": 1, 2, 3 give way to 7 alone.
    ASSERT_EQ(set(zcutBuildList(XDATA_APPNAME, "plotvik", XDATA_REAL, 7.0, 0)), Zcad::eOk);

    EXPECT_EQ(realsOf(line->xData("Plotvik")), std::vector<double>{7.0});
    resbuf* other = line->xData("Other");
    ASSERT_NE(other, nullptr);
    EXPECT_STREQ(other->resval.rstring, "Other");
    EXPECT_STREQ(other->rbnext->resval.rstring, "kept");
    zcutRelRb(other);

    // An application name alone removes that application's data.
    ASSERT_EQ(set(zcutBuildList(XDATA_APPNAME, "Other", 0)), Zcad::eOk);
    EXPECT_EQ(line->xData("Other"), nullptr);
    EXPECT_EQ(realsOf(line->xData()), std::vector<double>{7.0});
}

TEST_F(XDataTest, InvalidListsLeaveTheEntityAsItWas)
{
    ASSERT_EQ(set(zcutBuildList(XDATA_APPNAME, "Plotvik", XDATA_REAL, 1.0, 0)), Zcad::eOk);
    struct Case {
        const char* why;
        resbuf* list;
        Zcad::ErrorStatus expected;
    } cases[] = {
        {"no application name first", zcutBuildList(XDATA_REAL, 5.0, 0), Zcad::eInvalidResBuf},
        {"an unregistered application", zcutBuildList(XDATA_APPNAME, "Stranger", XDATA_REAL, 5.0, 0),
         Zcad::eRegappIdNotFound},
        {"a group that is not extended data", zcutBuildList(XDATA_APPNAME, "Plotvik", RTSHORT, 5, 0),
         Zcad::eInvalidResBuf},
        {"a bad group after good ones", zcutBuildList(XDATA_APPNAME, "Plotvik", XDATA_REAL, 5.0, 40, 1.0, 0),
         Zcad::eInvalidResBuf},
        {"an empty list", nullptr, Zcad::eInvalidResBuf},
    };
    // EXPECT rather than ASSERT keeps the loop going after a mismatch, so each prebuilt list still
    // reaches set() and is released.
    for (Case& c : cases) {
        EXPECT_EQ(set(c.list), c.expected) << c.why;
        // In the "bad group after good ones" case, reading 1.0 rather than 5.0 shows that the
        // valid leading part was not applied.
        EXPECT_EQ(realsOf(line->xData("Plotvik")), std::vector<double>{1.0}) << c.why;
    }
}

TEST_F(XDataTest, NeedsWriteAccessAndTravelsWithClones)
{
    ASSERT_EQ(set(zcutBuildList(XDATA_APPNAME, "Plotvik", XDATA_REAL, 4.0, XDATA_INTEGER32, 9, 0)), Zcad::eOk);
    line->close();
    EXPECT_EQ(set(zcutBuildList(XDATA_APPNAME, "Plotvik", XDATA_REAL, 5.0, 0)), Zcad::eNotOpenForWrite);
    ZcDbObject* copy = line->clone();
    EXPECT_EQ(realsOf(copy->xData("Plotvik")), std::vector<double>{4.0});
    // The clone was never appended to a database, so the test owns it.
    delete copy;
    // TearDown closes the line, so it has to be open again by then.
    zcdbOpenObject(line, id, ZcDb::kForWrite);
}
