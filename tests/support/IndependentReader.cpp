#include "IndependentReader.h"

#include <cstdio>

namespace {

// Runs a checker of tests/support on the files, with its output.
IndependentReaderRun runChecker(const char* script, const std::vector<std::string>& files)
{
    std::string command = "/usr/bin/python3 " + std::string(PLOTVIK_SOURCE_DIR) + "/tests/support/" + script;
    for (const std::string& file : files) command += " '" + file + "'";
    IndependentReaderRun run;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    run.status = pclose(pipe);
    return run;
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
    return {reader.status != 0 ? reader.status : tags.status, reader.output + tags.output};
}
