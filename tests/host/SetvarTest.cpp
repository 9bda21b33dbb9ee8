// SETVAR and a system variable's name at the command prompt: the value is
// shown, set, or kept on Enter; what a variable cannot take is refused by
// name. Checked through what the commands then draw.

#include "CadHostTest.h"

#include "dbmain.h"
#include "dbmtext.h"
#include "dxf/DxfFile.h"

#include <set>

namespace {

class SetvarTest : public CadHostTest {
protected:
    // The heights of the multi-line texts of the saved drawing.
    std::set<double> textHeights(const std::string& file)
    {
        dxf::OpenedDrawing drawing = dxf::openDxf(file);
        ZcDbBlockTableRecord* space = nullptr;
        std::set<double> heights;
        if (zcdbOpenObject(space, drawing.database->modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) return heights;
        for (ZcDbObjectId id : space->entityIds()) {
            ZcDbEntity* entity = nullptr;
            if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
            if (auto* text = ZcDbMText::cast(entity)) heights.insert(text->textHeight());
            entity->close();
        }
        space->close();
        return heights;
    }
};

// The text height the analysis commands use is TEXTSIZE (the Standard style
// has no fixed height): set by SETVAR or by the name alone, kept on Enter.
TEST_F(SetvarTest, TheTextSizeASessionSetsIsTheHeightOfTheAnalysisTexts)
{
    const std::string points = "POINT\n0,0\nPOINT\n10,5\nPOINT\n20,9\n";
    struct Case {
        const char* setting;
        double height;
        int exitCode;
    } cases[] = {
        {"", 2.5, 0},                                  // the host's default
        {"SETVAR\nTEXTSIZE\n5\n", 5.0, 0},
        {"textsize\n0.75\n", 0.75, 0},                 // the name alone, without case
        {"SETVAR\nTEXTSIZE\n5\nTEXTSIZE\n\n", 5.0, 0}, // Enter keeps the value
        {"SETVAR\nTEXTSIZE\nfive\n", 2.5, 3},          // refused, the value stays: a failed command
    };
    for (const Case& c : cases) {
        const std::string saved = (folder_ / "texts.dxf").string();
        Run run = runScriptWithErrors(points + c.setting + "Aproksymacja\nALL\n\n", {"--save", saved});
        ASSERT_EQ(run.exitCode, c.exitCode) << run.output;
        if (c.exitCode == 3) {
            EXPECT_THAT(run.errors, ::testing::ElementsAre("Command SETVAR (test.scr:7) failed.", "The session had 1 error."));
        }
        EXPECT_EQ(textHeights(saved), std::set<double>{c.height}) << c.setting << "\n" << run.output;
    }
}

TEST_F(SetvarTest, ShowsTheListAndRefusesWhatAVariableCannotTake)
{
    Run run = runScriptWithErrors("SETVAR\nFILEDIA\n7\nSETVAR\nNOSUCH\nCMDECHO\n0\nSETVAR\n?\n", {"--no-plugin"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.errors, ::testing::ElementsAre("Command SETVAR (test.scr:1) failed.", "Command SETVAR (test.scr:4) failed.",
                                                   "The session had 2 errors."))
        << run.output;
    EXPECT_NE(run.output.find("Enter new value for FILEDIA <1>: 7\nFILEDIA takes a whole number from 0 to 1, not \"7\"."),
              std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Unknown variable name \"NOSUCH\". Type SETVAR, then ? for the list."), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("CMDECHO = 0\nDIMASZ = 2.5000\nDIMSCALE = 1.0000\nFILEDIA = 1\nOSMODE = 4133\nPICKSTYLE = 1\n"
                              "TEXTSIZE = 2.5000\nTEXTSTYLE = \"Standard\""),
              std::string::npos) << run.output;
}

// Not-a-number, an infinity and a number beyond the range of a length
// were once taken, and the plug-in then wrote its texts at no height.
TEST_F(SetvarTest, ARealVariableRefusesWhatIsNotFiniteOrOutsideItsRangeAndKeepsItsValue)
{
    for (const char* typed : {"nan", "inf", "-inf", "1e308", "1e309", "0", "-2"}) {
        SCOPED_TRACE(typed);
        Run run = runScriptWithErrors(std::string("SETVAR\nTEXTSIZE\n") + typed + "\nSETVAR\n?\n", {"--no-plugin"});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_NE(run.output.find("TEXTSIZE takes a number greater than 0 and at most 1e+100, not \"" + std::string(typed) +
                                  "\"."),
                  std::string::npos) << run.output;
        EXPECT_NE(run.output.find("TEXTSIZE = 2.5000"), std::string::npos) << run.output;
    }
}

// OSMODE holds the running object snaps as the host's bits, 0 to 16383;
// the first value beyond either end is refused and the value stays.
TEST_F(SetvarTest, ObjectSnapModesTakeTheirBitsAndNothingBeyond)
{
    Run run = runScriptWithErrors("SETVAR\nOSMODE\n16383\nSETVAR\nOSMODE\n16384\nSETVAR\nOSMODE\n-1\nSETVAR\n?\n"
                                  "osmode\n0\nSETVAR\n?\n",
                                  {"--no-plugin"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.errors, ::testing::ElementsAre("Command SETVAR (test.scr:4) failed.", "Command SETVAR (test.scr:7) failed.",
                                                   "The session had 2 errors."))
        << run.output;
    EXPECT_NE(run.output.find("Enter new value for OSMODE <4133>: 16383"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("OSMODE takes a whole number from 0 to 16383, not \"16384\"."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("OSMODE takes a whole number from 0 to 16383, not \"-1\"."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("FILEDIA = 1\nOSMODE = 16383\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("FILEDIA = 1\nOSMODE = 0\n"), std::string::npos) << run.output;
}

} // namespace
