#pragma once

#include <string_view>

// The characters a series file's columns are commonly separated by, in the
// order they are tried: a line of a spreadsheet's export may hold a comma
// as the decimal mark and a semicolon, a tab or a blank between columns.
inline constexpr char kSeparatorCandidates[] = {';', '\t', ' ', '|', ',', ':'};
inline constexpr int kSeparatorCandidateCount = static_cast<int>(sizeof kSeparatorCandidates);

// The index in kSeparatorCandidates of the first character that cuts the
// line into two or more fields each wholly a finite number ("1700,41.6" by
// ",", "1,5;2,5" by ";" with decimal commas), or -1 when none does (a
// header line, a line of one number).
int guessedSeparator(std::string_view line);
