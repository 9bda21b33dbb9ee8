#include "IndependentReader.h"

#include <cstdio>

IndependentReaderRun checkWithIndependentReader(const std::vector<std::string>& files)
{
    std::string command = "/usr/bin/python3 " + std::string(PLOTVIK_SOURCE_DIR) + "/tests/support/ezdxf_check.py";
    for (const std::string& file : files) command += " '" + file + "'";
    IndependentReaderRun run;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    run.status = pclose(pipe);
    return run;
}
