/*
 * Drives the prompt functions with prepared answers and checks the return code, the value handed
 * back and the transcript. Each line given to answers() serves one prompt, in order, and a call to
 * zcedInitGet sets the restrictions or keywords for the prompt that follows it. A refused answer
 * throws ui::ScriptError when it comes from a script, but is asked for again at the terminal.
 * Several tests depend on which lines are still waiting after a prompt.
 */
#include "EditorFixture.h"

#include <sstream>

namespace {

using PromptsTest = EditorTest;

// Blanks around the numbers and exponents are accepted. A relative point without z keeps the z of
// the base, 3 here, while "@1,2,-3" adds to it and gives 0.
TEST_F(PromptsTest, PointAnswersAreAbsoluteRelativeOrPolar)
{
    struct Case {
        const char* answer;
        ZcGePoint3d expected;
    } cases[] = {
        {"10,20", {10, 20, 0}},
        {"10,20,5", {10, 20, 5}},
        {" -1.5 , 2e1 ", {-1.5, 20, 0}},
        {"@1,2", {11, 22, 3}},        // from the base point (10, 20, 3)
        {"@1,2,-3", {11, 22, 0}},
        {"@5<90", {10, 25, 3}},       // 5 units straight up from the base
        {"2<180", {-2, 0, 0}},        // polar from the origin
    };
    zds_point base = {10, 20, 3};
    for (const Case& c : cases) {
        answers(c.answer);
        zds_point result = {};
        ASSERT_EQ(zcedGetPoint(base, "\nPoint: ", result), RTNORM) << c.answer;
        // isEqualTo compares within a tolerance, which the polar cases need because their sines
        // and cosines are not exact.
        EXPECT_TRUE(ZcGePoint3d(result[0], result[1], result[2]).isEqualTo(c.expected))
            << c.answer << " gave " << result[0] << "," << result[1] << "," << result[2];
    }
}

// Each point taken becomes the last point, so "@1,1" after 5,5 gives 6,6 although neither call
// passes a base.
TEST_F(PromptsTest, RelativePointWithoutBaseStartsFromTheLastPoint)
{
    answers("5,5\n@1,1");
    zds_point first, second;
    ASSERT_EQ(zcedGetPoint(nullptr, "First: ", first), RTNORM);
    ASSERT_EQ(zcedGetPoint(nullptr, "Second: ", second), RTNORM);
    EXPECT_DOUBLE_EQ(second[0], 6);
    EXPECT_DOUBLE_EQ(second[1], 6);
}

TEST_F(PromptsTest, EnterEscapeAndTheEndOfInputGiveTheirCodes)
{
    // The sevens show whether a prompt wrote to the result. The first line of the answers is empty
    // and stands for Enter.
    zds_point result = {7, 7, 7};
    answers("\n*cancel*");
    EXPECT_EQ(zcedGetPoint(nullptr, "P: ", result), RTNONE);
    EXPECT_EQ(zcedGetPoint(nullptr, "P: ", result), RTCAN);
    EXPECT_EQ(zcedGetPoint(nullptr, "P: ", result), RTCAN); // no input left
    EXPECT_EQ(result[0], 7) << "a prompt without a point leaves the result as it was";

    int number = 0;
    answers("\n");
    zcedInitGet(RSG_NONULL, nullptr);
    EXPECT_THROW(zcedGetInt("N: ", &number), ui::ScriptError) << "Enter is refused with RSG_NONULL";
}

TEST_F(PromptsTest, ThePromptIsShownAsGivenAndTheAnswerAfterIt)
{
    answers("1,2");
    zds_point result;
    zcedGetPoint(nullptr, "\nPick insertion point: ", result);
    // Nothing is put between the prompt and the answer, and a line break ends the answer.
    EXPECT_EQ(transcript(), "\nPick insertion point: 1,2\n");
}

TEST_F(PromptsTest, ABadAnswerInAScriptIsAScriptErrorNamingTheLine)
{
    answers("# a comment\n1,2\nten,20");
    zds_point result;
    ASSERT_EQ(zcedGetPoint(nullptr, "P: ", result), RTNORM);
    try {
        zcedGetPoint(nullptr, "P: ", result);
        FAIL() << "a text that is no point was taken";
    } catch (const ui::ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("test:3"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("a point"), std::string::npos) << e.what();
    }
}

TEST_F(PromptsTest, ABadAnswerAtTheTerminalIsAskedForAgain)
{
    // The first three are refused in turn: no number, beyond sixteen bits, and negative. The
    // restriction set by zcedInitGet holds through all the repeats of the one prompt.
    std::istringstream typed("abc\n40000\n-3\n12\n");
    ui::UserActions::instance().useTerminal(typed);
    int number = 0;
    zcedInitGet(RSG_NONEG, nullptr);
    ASSERT_EQ(zcedGetInt("Number: ", &number), RTNORM);
    EXPECT_EQ(number, 12);
    EXPECT_NE(transcript().find("expected an integer from -32768 to 32767"), std::string::npos) << transcript();
    EXPECT_NE(transcript().find("expected an integer that is not negative"), std::string::npos) << transcript();
}

// Zero counts as not negative, so refusing it takes RSG_NOZERO, and the two bits combine. 1e400 is
// beyond the range of a double, and a comma is not taken as a decimal point.
TEST_F(PromptsTest, InitGetRestrictionsOnNumbers)
{
    struct Case {
        int bits;
        const char* answer;
        bool accepted;
    } cases[] = {
        {0, "0", true},
        {RSG_NOZERO, "0", false},
        {RSG_NOZERO, "0.001", true},
        {RSG_NONEG, "-0.001", false},
        {RSG_NONEG, "0", true},
        {RSG_NONEG | RSG_NOZERO, "0", false},
        {0, "1e400", false}, // not a finite number
        {0, "3,5", false},
    };
    for (const Case& c : cases) {
        answers(c.answer);
        zds_real value = 0;
        // Set again for each case, because the restrictions last for one prompt only.
        zcedInitGet(c.bits, nullptr);
        if (c.accepted) {
            EXPECT_EQ(zcedGetReal("R: ", &value), RTNORM) << c.answer;
        } else {
            EXPECT_THROW(zcedGetReal("R: ", &value), ui::ScriptError) << c.answer << " with bits " << c.bits;
        }
    }
}

// The value goes into an int, yet only the range of a short is accepted: both limits pass and the
// next number beyond each is refused.
TEST_F(PromptsTest, IntegersAreSixteenBit)
{
    struct Case {
        const char* answer;
        bool accepted;
    } cases[] = {{"32767", true}, {"32768", false}, {"-32768", true}, {"-32769", false}, {"2.5", false}};
    for (const Case& c : cases) {
        answers(c.answer);
        int value = 0;
        if (c.accepted) {
            EXPECT_EQ(zcedGetInt("I: ", &value), RTNORM) << c.answer;
            EXPECT_EQ(value, std::stoi(c.answer));
        } else {
            EXPECT_THROW(zcedGetInt("I: ", &value), ui::ScriptError) << c.answer;
        }
    }
}

// Case is ignored in what is typed. An answer matches as the capitals alone, or as a beginning of
// the keyword that reaches at least to the end of its capitals: for eXit, "x" and "ex" pass but
// "e" stops too early. Names before a lone "_" pair by position with the global names after it,
// and the caller always gets the global one.
TEST_F(PromptsTest, KeywordsMatchByTheirCapitals)
{
    struct Case {
        const char* list;
        const char* typed;
        const char* keyword; // nullptr: not a keyword of the list
    } cases[] = {
        {"Close Undo", "c", "Close"},
        {"Close Undo", "CLOSE", "Close"},
        {"Close Undo", "Clo", "Close"},
        {"Close Undo", "Cx", nullptr},
        {"eXit Undo", "x", "eXit"},
        {"eXit Undo", "ex", "eXit"},
        {"eXit Undo", "e", nullptr},       // shorter than the capital
        {"LType Lweight", "LT", "LType"},
        {"LType LWeight", "LW", "LWeight"},
        {"Make OFF", "O", nullptr},        // capitals only: typed whole
        {"Make OFF", "off", "OFF"},
        {"Punkt Aktywny _ Point Active", "p", "Point"},  // local name gives the global one
        {"Punkt Aktywny _ Point Active", "_A", "Active"}, // "_" asks for the global name
    };
    for (const Case& c : cases) {
        answers(c.typed);
        ASSERT_EQ(zcedInitGet(0, c.list), RTNORM) << c.list;
        char keyword[64] = "";
        if (c.keyword != nullptr) {
            ASSERT_EQ(zcedGetKword("K: ", keyword, sizeof keyword), RTNORM) << c.typed;
            EXPECT_STREQ(keyword, c.keyword) << c.typed;
        } else {
            EXPECT_THROW(zcedGetKword("K: ", keyword, sizeof keyword), ui::ScriptError) << c.typed << " in " << c.list;
        }
    }
}

TEST_F(PromptsTest, AKeywordAtAPointPromptGivesRtKwordAndGetInputReadsIt)
{
    answers("a\n3,4");
    zcedInitGet(0, "Active Point");
    zds_point result;
    ASSERT_EQ(zcedGetPoint(nullptr, "P: ", result), RTKWORD);
    char keyword[16];
    ASSERT_EQ(zcedGetInput(keyword, sizeof keyword), RTNORM);
    EXPECT_STREQ(keyword, "Active");
    // The keyword stays readable after the first call, so this fails for the room alone: "Active"
    // needs seven characters with its end mark.
    EXPECT_EQ(zcedGetInput(keyword, 3), RTERROR) << "a buffer too small for the keyword";
    // The keywords were for one prompt only.
    ASSERT_EQ(zcedGetPoint(nullptr, "P: ", result), RTNORM);
}

TEST_F(PromptsTest, KeywordListsThatDoNotPairAreRefused)
{
    // Two local names stand against one global name here, and the next list has more than one
    // separator.
    EXPECT_EQ(zcedInitGet(0, "A B _ A"), RTERROR);
    EXPECT_EQ(zcedInitGet(0, "A _ B _ C"), RTERROR);
}

// A typed point is measured from the base: 3 across and 4 up give 5. The call without a base uses
// up two answers, 0,0 and 3,4.
TEST_F(PromptsTest, DistancesAreNumbersOrPoints)
{
    zds_point base = {1, 1, 0};
    zds_real distance = 0;
    answers("2.5\n4,5\n0,0\n3,4");
    ASSERT_EQ(zcedGetDist(base, "D: ", &distance), RTNORM);
    EXPECT_DOUBLE_EQ(distance, 2.5);
    ASSERT_EQ(zcedGetDist(base, "D: ", &distance), RTNORM);
    EXPECT_DOUBLE_EQ(distance, 5.0); // from (1,1) to (4,5)
    // Without a base point the point is the first end; the second is asked for.
    ASSERT_EQ(zcedGetDist(nullptr, "D: ", &distance), RTNORM);
    EXPECT_DOUBLE_EQ(distance, 5.0);
    EXPECT_NE(transcript().find("Specify second point: 3,4"), std::string::npos) << transcript();
}

TEST_F(PromptsTest, StringsTakeTheLineAndRefuseBlanksUnlessCrOnly)
{
    char text[12];
    answers("Plotvik\n\nwith blank\nwith blank\ntext too long");
    ASSERT_EQ(zcedGetString(0, "S: ", text, sizeof text), RTNORM);
    EXPECT_STREQ(text, "Plotvik");
    ASSERT_EQ(zcedGetString(0, "S: ", text, sizeof text), RTNORM);
    // Unlike the point prompt, which gives RTNONE for Enter, this one returns RTNORM.
    EXPECT_STREQ(text, "") << "Enter is an empty text";
    // The refused line is used up, which is why the script holds "with blank" twice: the next
    // call, which allows blanks, takes the second.
    EXPECT_THROW(zcedGetString(0, "S: ", text, sizeof text), ui::ScriptError);
    EXPECT_EQ(zcedGetString(1, "S: ", text, sizeof text), RTNORM);
    EXPECT_THROW(zcedGetString(1, "S: ", text, sizeof text), ui::ScriptError) << "13 characters in a buffer of 12";
}

TEST_F(PromptsTest, MissingArgumentsGiveRtErrorWithoutAsking)
{
    answers("1,1");
    EXPECT_EQ(zcedGetPoint(nullptr, "P: ", nullptr), RTERROR);
    zds_point result;
    // A corner needs a base point to start from, so a null base fails even with room for the
    // result.
    EXPECT_EQ(zcedGetCorner(nullptr, "C: ", result), RTERROR);
    EXPECT_EQ(zcedGetInt("I: ", nullptr), RTERROR);
    EXPECT_EQ(zcedGetString(0, "S: ", nullptr), RTERROR);
    EXPECT_NE(ui::UserActions::instance().peek(), nullptr) << "no answer was taken";
    ui::UserActions::instance().clear(); // the answer nobody asked for
}

// The colours 0 and 256 are accepted only when allowMeta is true; otherwise the numbers must lie
// between them, and a colour name is refused.
TEST_F(PromptsTest, ColourDialogAnswers)
{
    struct Case {
        const char* answer;
        bool allowMeta;
        bool chosen;
        int color;
    } cases[] = {
        {"@color 5", false, true, 5},
        {"@color *cancel*", false, false, 3},
        {"@color ByLayer", true, true, 256},
        {"@color 0", true, true, 0},
    };
    for (const Case& c : cases) {
        answers(c.answer);
        // Starts at a colour that no accepted answer gives, so that Cancel can be seen to leave it
        // unchanged.
        int color = 3;
        EXPECT_EQ(zcedSetColorDialog(color, c.allowMeta, 7), c.chosen) << c.answer;
        EXPECT_EQ(color, c.color) << c.answer;
    }
    int color = 3;
    for (const char* bad : {"@color 0", "@color 256", "@color red"}) {
        answers(bad);
        EXPECT_THROW(zcedSetColorDialog(color, false, 7), ui::ScriptError) << bad;
    }
    // A line that does not answer the dialog, and the end of the input,
    // leave it with Cancel, its default, in lenient mode; in strict mode
    // both are errors. The line stays for what comes next.
    for (const char* unanswered : {"5", ""}) {
        answers(unanswered);
        // Empties the queue, so that this round meets the end of the input and not a waiting line.
        if (!*unanswered) ui::UserActions::instance().clear();
        ui::UserActions::instance().setStrict(false);
        EXPECT_FALSE(zcedSetColorDialog(color, false, 7)) << unanswered;
        EXPECT_EQ(color, 3);
        ui::UserActions::instance().setStrict(true);
        // The lenient call did not take the line, so the same one meets the dialog again here.
        EXPECT_THROW(zcedSetColorDialog(color, false, 7), ui::ScriptError) << unanswered;
        // Drops the line that neither call took, before the next round.
        ui::UserActions::instance().clear();
    }
}

} // namespace
