/*
 * Runs Python checkers and other shell commands through a pipe and gathers what they print. The
 * two check functions return the status as well, while commandOutput and dxfContents pass on only
 * the text.
 */
#include "IndependentReader.h"

#include <cstdio>

namespace {

// Runs a command with its error output; its status is -1 when it cannot
// be started.
IndependentReaderRun runCommand(const std::string& command)
{
    IndependentReaderRun run;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    // This is the wait status, not the plain exit code: on Linux an exit with 1 arrives as 256, so
    // callers should only compare it with 0. A program the shell cannot find gives a non-zero
    // status too, not -1.
    run.status = pclose(pipe);
    return run;
}

std::string script(const char* name) { return "/usr/bin/python3 " + std::string(PLOTVIK_SOURCE_DIR) + "/tests/support/" + name; }

// Runs a checker of tests/support on the files, with its output.
IndependentReaderRun runChecker(const char* name, const std::vector<std::string>& files)
{
    std::string command = script(name);
    for (const std::string& file : files) command += " '" + file + "'";
    return runCommand(command);
}

} // namespace

IndependentReaderRun checkWithIndependentReader(const std::vector<std::string>& files)
{
    return runChecker("ezdxf_check.py", files);
}

IndependentReaderRun checkGraphDrawing(const std::string& file)
{
    IndependentReaderRun reader = runChecker("ezdxf_check.py", {file});
    IndependentReaderRun tags = runChecker("graph_tag_check.py", {file});
    // Both checkers run even when the first fails, so the output holds the findings of both.
    return {reader.status != 0 ? reader.status : tags.status, reader.output + tags.output};
}

std::string commandOutput(const std::string& command)
{
    IndependentReaderRun run = runCommand(command);
    return run.status == -1 ? "cannot run " + command : run.output;
}

std::string dxfContents(const std::string& file, const std::string& more)
{
    return commandOutput(script("dxf_contents.py") + " " + file + (more.empty() ? "" : " " + more));
}
