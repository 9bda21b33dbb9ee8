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

// The same on a drawing with graphs, then the graph tag check
// (graph_tag_check.py): every tagged entity carries the same origin, printed
// as "origin x,y,z". The status is the first that is not 0.
IndependentReaderRun checkGraphDrawing(const std::string& file);
