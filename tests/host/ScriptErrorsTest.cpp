#include "CadHostTest.h"

namespace {

class ScriptErrorsTest : public CadHostTest {
protected:
    // The host with the test application instead of the plug-in.
    Run runTestApp(const std::string& script) { return runScript(script, {"--plugin", binary("TestApp.zrx")}); }
};

} // namespace

TEST_F(ScriptErrorsTest, AnUnknownCommandNamesItsLineAndTheHostGoesOnWithTheNextCommand)
{
    Run run = runTestApp("Hello\n"
                         "NoSuchCommand\n"
                         "10,20\n"
                         "\n"
                         "Hello\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("Unknown command \"NoSuchCommand\" (test.scr:2)."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("2 line(s) skipped up to the next command."), std::string::npos) << run.output;
    EXPECT_EQ(count(run.output, "Hello from TestApp."), 2u) << run.output;
}

TEST_F(ScriptErrorsTest, AnAnswerWhereACommandIsExpectedIsAScriptError)
{
    Run run = runTestApp("@msgbox Yes\nHello\n");
    EXPECT_NE(run.output.find("Script error: test.scr:1: expected a command name, got \"@msgbox Yes\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Hello from TestApp."), std::string::npos) << run.output;
}

// Whatever escapes a command is caught at the command boundary, reported
// with the command's line, and the host runs the next command.
TEST_F(ScriptErrorsTest, WhatEscapesACommandIsReportedWithItsLine)
{
    struct Row {
        const char* command;
        const char* report;
    } rows[] = {
        {"ThrowCException", "Command ThrowCException (test.scr:1) failed: "},
        {"ThrowStd", "Command ThrowStd (test.scr:1) failed: the test command gave up"},
        {"ThrowInt", "Command ThrowInt (test.scr:1) failed: an unknown exception"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        Run run = runTestApp(std::string(row.command) + "\nleft over\nHello\n");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(run.output.find(row.report), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("1 line(s) skipped"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("Hello from TestApp."), std::string::npos) << run.output;
    }
}

TEST_F(ScriptErrorsTest, AnAnswerThatDoesNotFitTheQuestionNamesItsLine)
{
    Run run = runTestApp("# a message box answered with a button it does not have\n"
                         "AskYesNo\n"
                         "@msgbox Maybe\n"
                         "Hello\n");
    EXPECT_NE(run.output.find("Script error in AskYesNo: test.scr:3: expected one of the buttons"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Hello from TestApp."), std::string::npos) << run.output;
}

TEST_F(ScriptErrorsTest, CommandsLeftBehindByAnUnloadedApplicationAreRemoved)
{
    Run run = runTestApp("ZRXUNLOAD\nTestApp\nHello\n");
    EXPECT_NE(run.output.find("TestApp.zrx left its command Hello (group TestApp) registered; the host removes it."),
              std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Unknown command \"Hello\" (test.scr:3)"), std::string::npos) << run.output;
}

TEST_F(ScriptErrorsTest, EscapeAtAPromptCancelsTheCommand)
{
    Run run = runTestApp("ZRXLOAD\n*cancel*\nHello\n");
    EXPECT_NE(run.output.find("*Cancel*"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Hello from TestApp."), std::string::npos) << run.output;
}

TEST_F(ScriptErrorsTest, AScriptThatCannotBeReadStopsTheHostNamingIt)
{
    Run run = cadhost({"--script", (folder_ / "missing.scr").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("missing.scr"), std::string::npos) << run.output;
}

TEST_F(ScriptErrorsTest, AnUnknownOptionIsRefusedWithTheUsage)
{
    Run run = cadhost({"--frobnicate"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("unknown option \"--frobnicate\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Usage: cadhost"), std::string::npos) << run.output;
}
