#pragma once

// The lines of a series text file read from memory and written to memory:
// the whole file is one block of bytes, so a million points take no text
// object per line and no locale-bound formatted input or output.

#include "Punkty.h"
#include "SeparatorGuess.h"

#include <array>
#include <string>
#include <string_view>

// What the lines held that does not read as a number. Such a coordinate
// reads as 0 and the reading goes on; the user is told once afterwards, so
// that a header line or a wrong column separator does not go unnoticed.
struct SeriesTextCheck {
    int badLines = 0;     // lines with a coordinate that is not a number
    int firstBadLine = 0; // its number, from 1; 0 when there is none
    CString firstBadText;
    // The characters of the "Column" box the lines were split at.
    CString columnBox;
    // Of the lines that held a single field, how many another character
    // would have cut into numbers, by kSeparatorCandidates (the first 100
    // such lines are looked at).
    std::array<int, kSeparatorCandidateCount> separatorVotes{};
    int linesLookedAt = 0;

    // The command-line text naming the file, the count and the first line,
    // and, when the lines seem to be separated by a character the Column
    // box does not hold, that character and the box's; empty when every
    // line was numeric.
    CString report(LPCTSTR path) const;
};

// Appends a point for every line of text: a line ends at "\r\n", "\n" or
// "\r" (forEachLine), a last line without a break is still a line, and a
// line ends at a "\0" as a C string would. Fields x, y, z and label are
// split at any character of separator. A line is counted in check when one
// of its first three fields is not a coordinate (readCoordinateField: not a
// number, not finite, or hexadecimal; it then reads as 0), or when it has
// fewer than two fields, an empty line included (its coordinates then all
// read as 0).
void readSeriesText(std::string_view text, LPCTSTR separator, Punkty& points, SeriesTextCheck* check = nullptr);

// Appends the line of every point followed by "\r\n": its text form, each
// coordinate whose four decimals do not read back as its value written
// with the shortest text that does (Punkt::appendText with keepDigits).
void writeSeriesText(const Punkty& points, LPCTSTR separator, LPCTSTR decimalMark, std::string& out);
