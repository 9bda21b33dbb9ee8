#pragma once

#include "CleanSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Runs build/bin/cadhost as a user would, on scripts and registry files
// written to a folder of the test's own, and keeps its transcript. Scripts
// run strict (--strict) and must end clean unless the test says otherwise by
// the name of what it calls.
class CadHostTest : public ::testing::Test {
protected:
    // Exit code, standard output (the transcript, error lines included) and
    // the lines of standard error (the error lines and the count of them).
    using Run = SessionOutcome;

    void SetUp() override;
    void TearDown() override;

    // Writes a file into the test's folder and returns its path.
    std::string write(const std::string& name, const std::string& text);
    // cadhost on these arguments, nothing checked.
    Run cadhost(const std::vector<std::string>& arguments);
    // cadhost --strict with the build's plug-in and registry on a script of
    // the given text; the session must be clean.
    Run runScript(const std::string& script, std::vector<std::string> arguments = {});
    // The same without --strict: windows the script does not answer take
    // their defaults. The session must be clean.
    Run runLenientScript(const std::string& script, std::vector<std::string> arguments = {});
    // cadhost --strict on a script that has errors on purpose; the test
    // checks them.
    Run runScriptWithErrors(const std::string& script, std::vector<std::string> arguments = {});

    static std::string binary(const std::string& name) { return std::string(PLOTVIK_BINARY_DIR) + "/bin/" + name; }
    static std::size_t count(const std::string& text, const std::string& part);

    std::filesystem::path folder_;
    // The folder cadhost runs in; the build folder when empty.
    std::filesystem::path runIn_;
    // A file cadhost reads as its standard input; /dev/null when empty.
    std::string input_;
    // Shell words put before cadhost: a limit ("ulimit -f 8;") or another
    // user ("setpriv --reuid=65534 ...").
    std::string prefix_;
    // The cadhost to run; the build's when empty.
    std::string program_;

private:
    Run runScriptAs(const std::string& script, std::vector<std::string> arguments, bool strict);
};
