/*
 * Runs the cadhost program on short scripts that go wrong, or with options it cannot use, and
 * checks how it reports that and whether it carries on. A run is judged by its exit code, its
 * error lines in run.errors and its transcript in run.output. The expected codes are 0 for a
 * session without errors, 1 for an unknown option, 2 for a script that cannot be read and 3 for a
 * session that had errors. Several scripts put Hello after the fault, so that the greeting of
 * TestApp proves the host reached the next command.
 */
#include "CadHostTest.h"

#include <cstdio>
#include <sys/wait.h>

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class ScriptErrorsTest : public CadHostTest {
protected:
    // The host with the test application instead of the plug-in, on a script
    // with errors.
    Run runTestApp(const std::string& script) { return runScriptWithErrors(script, {"--plugin", binary("TestApp.zrx")}); }
};

} // namespace

TEST_F(ScriptErrorsTest, AnUnknownCommandNamesItsLineAndTheHostGoesOnWithTheNextCommand)
{
    // The lines after the unknown command, "10,20" and the empty one, would have been its answers.
    // They are dropped without being run or counted as errors: 2 lines skipped, 1 error, and both
    // Hello lines greet.
    Run run = runTestApp("Hello\n"
                         "NoSuchCommand\n"
                         "10,20\n"
                         "\n"
                         "Hello\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.errors, ElementsAre("Unknown command \"NoSuchCommand\" (test.scr:2). Type HELP for the list of commands.",
                                        "The session had 1 error."))
        << run.output;
    EXPECT_NE(run.output.find("2 line(s) skipped up to the next command."), std::string::npos) << run.output;
    EXPECT_EQ(count(run.output, "Hello from TestApp."), 2u) << run.output;
}

TEST_F(ScriptErrorsTest, AnAnswerWhereACommandIsExpectedIsAScriptError)
{
    // No window is open when the answer comes, so it is reported as misplaced and not as an
    // unknown command.
    Run run = runTestApp("@msgbox Yes\nHello\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.errors, ElementsAre("Script error: test.scr:1: expected a command name, got \"@msgbox Yes\"",
                                        "The session had 1 error."))
        << run.output;
    EXPECT_NE(run.output.find("Hello from TestApp."), std::string::npos) << run.output;
}

// Whatever escapes a command is caught at the command boundary, reported
// with the command's line, and the host runs the next command.
TEST_F(ScriptErrorsTest, WhatEscapesACommandIsReportedWithItsLine)
{
    // The reports are matched as prefixes. The first row stops after "failed: ", which leaves the
    // description of that exception open.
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
        // "left over" stands for an answer the failed command never took. It has to be skipped, or
        // it would be run as a command and add a second error.
        Run run = runTestApp(std::string(row.command) + "\nleft over\nHello\n");
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_THAT(run.errors, ElementsAre(StartsWith(row.report), "The session had 1 error.")) << run.output;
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
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.errors, ElementsAre(StartsWith("Script error in AskYesNo: test.scr:3: expected one of the buttons"),
                                        "The session had 1 error."))
        << run.output;
    EXPECT_NE(run.output.find("Hello from TestApp."), std::string::npos) << run.output;
}

TEST_F(ScriptErrorsTest, CommandsLeftBehindByAnUnloadedApplicationAreRemoved)
{
    Run run = runTestApp("ZRXUNLOAD\nTestApp\nHello\n");
    EXPECT_NE(run.output.find("TestApp.zrx left its command Hello (group TestApp) registered; the host removes it."),
              std::string::npos) << run.output;
    EXPECT_THAT(run.errors, ElementsAre(StartsWith("Unknown command \"Hello\" (test.scr:3)"), "The session had 1 error."))
        << run.output;
}

TEST_F(ScriptErrorsTest, EscapeAtAPromptCancelsTheCommand)
{
    // The greeting shows that the line after *cancel* is read as a command again and not as the
    // answer ZRXLOAD was waiting for.
    Run run = runScript("ZRXLOAD\n*cancel*\nHello\n", {"--plugin", binary("TestApp.zrx")});
    EXPECT_NE(run.output.find("*Cancel*"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Hello from TestApp."), std::string::npos) << run.output;
}

TEST_F(ScriptErrorsTest, AScriptThatCannotBeReadStopsTheHostNamingIt)
{
    // Nothing writes missing.scr into the folder, so no session starts, and the code is 2 instead
    // of the 3 of a session with errors.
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

// A session's errors decide its exit code in every mode: 3 when there was
// one, with the count on the transcript's last line and each error line
// also on standard error (nothing else goes there). Strict mode adds what
// only it counts: the window the script did not answer, the object a command
// left open.
TEST_F(ScriptErrorsTest, ASessionWithErrorsEndsWithExitCodeThreeAndCountsThem)
{
    const std::string script = "NoSuchCommand\n"
                               "ThrowStd\n"
                               "AskYesNo\n"
                               "LeaveOpen\n"
                               "Hello\n";
    struct Row {
        const char* mode;
        bool strict;
        // The last entry is the count line itself, so a row holds one entry more than the errors
        // it counts: 3 entries for 2 errors, 5 for 4.
        std::vector<std::string> errors;
    } rows[] = {
        {"lenient", false,
         {"Unknown command \"NoSuchCommand\" (test.scr:1). Type HELP for the list of commands.",
          "Command ThrowStd (test.scr:2) failed: the test command gave up", "The session had 2 errors."}},
        {"strict", true,
         {"Unknown command \"NoSuchCommand\" (test.scr:1). Type HELP for the list of commands.",
          "Command ThrowStd (test.scr:2) failed: the test command gave up",
          "Script error in AskYesNo: test.scr:4: message box \"TestApp\" opened, but the script does not answer it "
          "(expected \"@msgbox ...\", got \"LeaveOpen\")",
          "LeaveOpen left ZcDbBlockTable 1 open for read; it was closed.", "The session had 4 errors."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        std::vector<std::string> arguments = {"--plugin", binary("TestApp.zrx"), "--script", write("test.scr", script)};
        if (row.strict) arguments.push_back("--strict");
        Run run = cadhost(arguments);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.errors, row.errors) << run.output;
        // The leading newline makes the count a whole line of its own, with nothing after it in
        // the transcript.
        EXPECT_TRUE(run.output.ends_with("\n" + row.errors.back() + "\n")) << run.output;
        EXPECT_NE(run.output.find("Hello from TestApp."), std::string::npos) << run.output;
    }
}

// A host command that fails counts as an error, once, with the command's
// own reason where it gives one as an error line.
TEST_F(ScriptErrorsTest, AHostCommandThatFailsIsAnErrorOfTheSession)
{
    Run run = runScriptWithErrors("OPEN\n" + (folder_ / "missing.dxf").string() + "\n"
                                  "ARC\n0,0\n1,1\n2,2\n"
                                  "POINT\n1,1\n",
                                  {"--no-plugin"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.errors, ElementsAre(StartsWith("Cannot open the drawing: "), "Command ARC (test.scr:3) failed.",
                                        "The session had 2 errors."))
        << run.output;
}

TEST_F(ScriptErrorsTest, ACleanSessionEndsWithExitCodeZeroAndNothingOnStandardError)
{
    // The message box gets its answer here, so strict mode has no unanswered window to count.
    Run run = cadhost({"--strict", "--plugin", binary("TestApp.zrx"), "--script", write("test.scr", "Hello\nAskYesNo\n@msgbox Yes\n")});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.errors, ::testing::IsEmpty());
    EXPECT_EQ(run.output.find("The session had"), std::string::npos) << run.output;
}

// Where standard error is standard output (a terminal, "2>&1") an error
// line is shown once, not once for each.
TEST_F(ScriptErrorsTest, AnErrorLineIsShownOnceWhereStandardErrorIsStandardOutput)
{
    // The shell joins both streams into the one pipe, so a line written to each of them would be
    // counted twice below. Standard input is empty, which keeps the host from waiting for keys.
    std::string command = "'" + binary("cadhost") + "' --no-plugin --script '" + write("test.scr", "NoSuchCommand\n") +
                          "' </dev/null 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    // Reads up to the end of the output before the pipe is closed; closing earlier could cut off
    // the host while it still writes.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    // pclose gives a wait status, from which the exit code has to be extracted. The shell passes
    // on the code of cadhost, its last command.
    EXPECT_EQ(WEXITSTATUS(::pclose(pipe)), 3);
    EXPECT_EQ(count(output, "Unknown command \"NoSuchCommand\""), 1u) << output;
    EXPECT_EQ(count(output, "The session had 1 error."), 1u) << output;
}
