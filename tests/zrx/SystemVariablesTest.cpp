/*
 * Reads and sets the host's system variables through zcedGetVar and zcedSetVar and checks the
 * status, type and value that come back. Values travel in a resbuf, whose restype tells which
 * member of resval holds the value. The tests cover the defaults, unknown names, the case of
 * names, wrong types, ranges and null arguments, and one checks what zcutPrintf writes to the
 * transcript. The fixture resets the host before each test, so a value set in one does not reach
 * the next, while calls within a test build on each other.
 */
#include "ZrxFixture.h"

#include "zced.h"

#include <cstring>
#include <limits>
#include <string>

namespace {

class SystemVariablesTest : public ZrxTest {};

} // namespace

// The variables the plug-in reads, with the host's defaults for a metric
// drawing.
TEST_F(SystemVariablesTest, TheHostStartsWithTheDefaultsTheModuleReads)
{
    struct Row {
        const char* name;
        short type;
        // One double serves both numeric types; the small integers used here are exact in it, so
        // comparing it with rint loses nothing.
        double number; // for RTSHORT and RTREAL
        const char* text;
    } rows[] = {
        {"cmdecho", RTSHORT, 1, nullptr},
        {"filedia", RTSHORT, 1, nullptr},
        {"pickstyle", RTSHORT, 1, nullptr},
        {"TextSize", RTREAL, 2.5, nullptr},
        {"TextStyle", RTSTR, 0, "Standard"},
        {"Dimasz", RTREAL, 2.5, nullptr},
        {"DimScale", RTREAL, 1.0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        resbuf value = {};
        ASSERT_EQ(zcedGetVar(row.name, &value), RTNORM);
        // Stops the test on a wrong type, because the branches below choose the member of resval
        // by the expected type and would otherwise read one that was not filled.
        ASSERT_EQ(value.restype, row.type);
        if (row.type == RTSHORT) {
            EXPECT_EQ(value.resval.rint, row.number);
        } else if (row.type == RTREAL) {
            EXPECT_DOUBLE_EQ(value.resval.rreal, row.number);
        } else {
            EXPECT_STREQ(value.resval.rstring, row.text);
            // The text read back belongs to the caller. This resbuf lives on the stack and does
            // not pass through zcutRelRb, so its string is given back by hand.
            delete[] value.resval.rstring;
        }
    }
}

TEST_F(SystemVariablesTest, AnUnknownVariableIsAnErrorAndLeavesTheBuffer)
{
    // Filled with a recognisable type and number first, so that a failed read that wrote into the
    // buffer would show.
    resbuf value = {};
    value.restype = RTSHORT;
    value.resval.rint = 42;
    EXPECT_EQ(zcedGetVar("NoSuchVariable", &value), RTERROR);
    EXPECT_EQ(value.restype, RTSHORT);
    EXPECT_EQ(value.resval.rint, 42);
    // The buffer still holds a well-formed short here, so the refusal comes from the name and not
    // from the value.
    EXPECT_EQ(zcedSetVar("NoSuchVariable", &value), RTERROR);
}

TEST_F(SystemVariablesTest, ASetValueIsReadBackWhateverTheCaseOfTheName)
{
    resbuf off = {};
    off.restype = RTSHORT;
    // The default is 1, so reading 0 back proves that the set took effect.
    off.resval.rint = 0;
    ASSERT_EQ(zcedSetVar("FILEDIA", &off), RTNORM);
    resbuf value = {};
    ASSERT_EQ(zcedGetVar("filedia", &value), RTNORM);
    EXPECT_EQ(value.resval.rint, 0);

    // RTNONE ends the argument list; the result is a single string item.
    resbuf* style = zcutBuildList(RTSTR, "Annotative", RTNONE);
    ASSERT_EQ(zcedSetVar("textstyle", style), RTNORM);
    // Released before the variable is read back, so the variable must keep its own copy of the
    // text.
    zcutRelRb(style);
    resbuf* read = zcutNewRb(RTNONE);
    ASSERT_EQ(zcedGetVar("TEXTSTYLE", read), RTNORM);
    EXPECT_STREQ(read->resval.rstring, "Annotative");
    zcutRelRb(read);
}

TEST_F(SystemVariablesTest, AValueOfAnotherTypeOrOutOfRangeIsRefusedAndChangesNothing)
{
    resbuf real = {};
    real.restype = RTREAL;
    // 0 would lie within cmdecho's range, so the type alone is the reason to refuse it.
    real.resval.rreal = 0.0;
    EXPECT_EQ(zcedSetVar("cmdecho", &real), RTERROR) << "cmdecho is a 16-bit integer";

    resbuf number = {};
    number.restype = RTSHORT;
    number.resval.rint = 3;
    EXPECT_EQ(zcedSetVar("TextSize", &number), RTERROR) << "TextSize is a real";
    EXPECT_EQ(zcedSetVar("TextStyle", &number), RTERROR) << "TextStyle is a string";

    // cmdecho takes 0 and 1; pickstyle 0 to 3.
    number.resval.rint = 2;
    EXPECT_EQ(zcedSetVar("cmdecho", &number), RTERROR);
    // The upper bound itself is accepted and stays set; the refused 4 below must leave this 3 in
    // place.
    number.resval.rint = 3;
    EXPECT_EQ(zcedSetVar("pickstyle", &number), RTNORM);
    number.resval.rint = 4;
    EXPECT_EQ(zcedSetVar("pickstyle", &number), RTERROR);
    number.resval.rint = -1;
    EXPECT_EQ(zcedSetVar("filedia", &number), RTERROR);

    // cmdecho still has its default 1 after a refused real and a refused 2, and pickstyle has the
    // accepted 3, not its default 1.
    resbuf value = {};
    zcedGetVar("cmdecho", &value);
    EXPECT_EQ(value.resval.rint, 1);
    zcedGetVar("pickstyle", &value);
    EXPECT_EQ(value.resval.rint, 3);
}

TEST_F(SystemVariablesTest, NothingIsNotAValue)
{
    resbuf value = {};
    EXPECT_EQ(zcedGetVar(nullptr, &value), RTERROR);
    EXPECT_EQ(zcedGetVar("cmdecho", nullptr), RTERROR);
    EXPECT_EQ(zcedSetVar("cmdecho", nullptr), RTERROR);
    // Zeroed, so rstring is null although the type says string.
    resbuf text = {};
    text.restype = RTSTR;
    EXPECT_EQ(zcedSetVar("TextStyle", &text), RTERROR) << "a string item without its text";
}

TEST_F(SystemVariablesTest, PrintfGoesToTheCommandLine)
{
    // The status is RTNORM, not a character count as with the C printf, and the text arrives with
    // its leading line break and nothing added at the end.
    EXPECT_EQ(zcutPrintf("\n%s %d", "Plotvik", 14), RTNORM);
    EXPECT_EQ(transcript(), "\nPlotvik 14");
}

// A real variable takes only a finite number of its range: a text height
// not-a-number or infinite once made every text the plug-in wrote vanish.
TEST_F(SystemVariablesTest, ARealVariableRefusesWhatIsNotFiniteAndWhatLiesOutsideItsRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        double value;
        int status;
    } rows[] = {
        {"TEXTSIZE", nan, RTERROR},   {"TEXTSIZE", inf, RTERROR},  {"TEXTSIZE", -inf, RTERROR},
        {"TEXTSIZE", 1e308, RTERROR}, {"TEXTSIZE", 1e100, RTNORM}, // the greatest a length may be
        {"TEXTSIZE", 0.0, RTERROR},   {"TEXTSIZE", 1e-300, RTNORM}, // a height is above 0
        {"DIMASZ", 0.0, RTNORM},      {"DIMASZ", -1e-300, RTERROR}, {"DIMASZ", nan, RTERROR},
        {"DIMSCALE", 0.0, RTNORM},    {"DIMSCALE", inf, RTERROR},   {"DIMSCALE", 1.5e100, RTERROR},
    };
    // The rows run in order on one host, so an accepted value is the starting point of the next
    // row for that variable: TEXTSIZE 0 is refused while the variable holds 1e100, and DIMASZ
    // -1e-300 while it holds 0.
    for (const Row& row : rows) {
        // std::to_string prints six decimals, so 1e-300 appears in this label as 0.000000.
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.value));
        resbuf before = {};
        ASSERT_EQ(zcedGetVar(row.name, &before), RTNORM);
        resbuf wanted = {};
        wanted.restype = RTREAL;
        wanted.resval.rreal = row.value;
        EXPECT_EQ(zcedSetVar(row.name, &wanted), row.status);
        resbuf after = {};
        ASSERT_EQ(zcedGetVar(row.name, &after), RTNORM);
        // Compared exactly, so even a tiny accepted value must come back unrounded. A stored
        // not-a-number would fail here too, as it equals nothing.
        EXPECT_EQ(after.resval.rreal, row.status == RTNORM ? row.value : before.resval.rreal) << "a refused value leaves the variable";
    }
}
