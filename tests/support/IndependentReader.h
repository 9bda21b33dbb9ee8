#pragma once

// Debian's ezdxf, an independent reader, run on saved drawings: it must
// open them and its audit must find no error and make no fix.

#include <string>
#include <vector>

struct IndependentReaderRun {
    int status = -1; // 0 when every file opened cleanly
    std::string output;
};

IndependentReaderRun checkWithIndependentReader(const std::vector<std::string>& files);
