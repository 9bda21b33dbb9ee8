#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Runs build/bin/cadhost as a user would, on scripts and registry files
// written to a folder of the test's own, and keeps its transcript.
class CadHostTest : public ::testing::Test {
protected:
    struct Run {
        int exitCode = -1;
        std::string output; // standard output and standard error, in order
    };

    void SetUp() override;
    void TearDown() override;

    // Writes a file into the test's folder and returns its path.
    std::string write(const std::string& name, const std::string& text);
    Run cadhost(const std::vector<std::string>& arguments);
    // cadhost with the build's plug-in and registry on a script of the given text.
    Run runScript(const std::string& script, std::vector<std::string> arguments = {});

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
};
