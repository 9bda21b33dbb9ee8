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

// What a shell command writes, its error output with it; "cannot run" and
// the command when it cannot be started.
std::string commandOutput(const std::string& command);

// What the independent reader finds in a drawing (dxf_contents.py): a line
// per entity with its container, type and handle, then, asked for "more",
// the tables, dictionary, header and classes, or, asked for "extents", the
// header's extents.
std::string dxfContents(const std::string& file, const std::string& more = "");
