/*
 * Runs a command-line program through the shell, in a temporary folder made for each test, and
 * gathers its exit code, output and error lines into a Run. The script helpers save the script in
 * that folder, put its path before the caller's arguments and share one private function that
 * leads to cadhost(). Fields such as input_ and runIn_ are read at each call, so a test sets them
 * first.
 */
#include "CadHostTest.h"

#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        // Closes the quotes, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

} // namespace

void CadHostTest::SetUp()
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes running at once out of each other's folders.
    folder_ = fs::temp_directory_path() / ("cadhost_" + std::to_string(::getpid()) + "_" + test->name());
    fs::create_directories(folder_);
}

void CadHostTest::TearDown() { fs::remove_all(folder_); }

std::string CadHostTest::write(const std::string& name, const std::string& text)
{
    fs::path file = folder_ / name;
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

CadHostTest::Run CadHostTest::cadhost(const std::vector<std::string>& arguments)
{
    const fs::path errors = folder_ / ".cadhost-stderr";
    // prefix_ stays unquoted so that the shell still acts on its words and semicolons.
    std::string command = prefix_ + " " + quoted(program_.empty() ? binary("cadhost") : program_);
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    const std::string& input = input_;
    command += " <" + (input.empty() ? std::string("/dev/null") : quoted(input)) + " 2>" + quoted(errors.string());
    // The shell opens the redirected files after the cd, so a relative input_ is looked up in
    // runIn_.
    if (!runIn_.empty()) command = "cd " + quoted(runIn_.string()) + " && " + command;
    Run run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    int status = ::pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors, std::ios::binary);
    for (std::string line; std::getline(in, line);) run.errors.push_back(line);
    in.close();
    std::error_code ignored;
    fs::remove(errors, ignored);
    return run;
}

CadHostTest::Run CadHostTest::runScriptAs(const std::string& script, std::vector<std::string> arguments, bool strict)
{
    arguments.insert(arguments.begin(), {"--script", write("test.scr", script)});
    if (strict) arguments.insert(arguments.begin(), "--strict");
    return cadhost(arguments);
}

CadHostTest::Run CadHostTest::runScript(const std::string& script, std::vector<std::string> arguments)
{
    Run run = runScriptAs(script, std::move(arguments), true);
    EXPECT_THAT(run, IsClean()) << "the script:\n" << script;
    return run;
}

CadHostTest::Run CadHostTest::runLenientScript(const std::string& script, std::vector<std::string> arguments)
{
    Run run = runScriptAs(script, std::move(arguments), false);
    EXPECT_THAT(run, IsClean()) << "the script:\n" << script;
    return run;
}

CadHostTest::Run CadHostTest::runScriptWithErrors(const std::string& script, std::vector<std::string> arguments)
{
    return runScriptAs(script, std::move(arguments), true);
}

std::size_t CadHostTest::count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    // Matches don't overlap: "aa" is counted twice in "aaaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}
