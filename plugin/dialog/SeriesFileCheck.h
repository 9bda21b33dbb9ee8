#pragma once

#include <afx.h>

// What a series file held that does not read as a number. Loading reads
// such a coordinate as 0 and goes on; the user is told once afterwards, so
// that a header line or a wrong column separator does not go unnoticed.
struct SeriesFileCheck {
    int badLines = 0;     // lines with a coordinate that is not a number
    int firstBadLine = 0; // its number, from 1; 0 when there is none
    CString firstBadText;

    // Reads the file's lines as the series file reader splits them: a line
    // is bad when one of its first three fields is not a number, or when it
    // is not empty but holds fewer than two fields (its coordinates then all
    // read as 0). A file that cannot be read throws the framework's file
    // exception.
    void check(LPCTSTR path, LPCTSTR separator);
    // The command-line text naming the file, the count and the first line;
    // empty when every line was numeric.
    CString report(LPCTSTR path) const;
};
