#pragma once

// The text of a real as the DXF writer gives it: the shortest digits that
// read back to the same double, in fixed or scientific form, whichever is
// shorter (fixed on a tie), byte for byte what std::to_chars(first, last,
// value) gives. Drawings hold mostly numbers of few decimals (1.001,
// 184.164); those are written without the general shortest-digits search.

namespace dxf {

// Room for any double's text.
constexpr int kShortestRealRoom = 32;

// Writes value (finite) at out, which has kShortestRealRoom characters of
// room; returns the end of the text.
char* writeShortestReal(char* out, double value);

} // namespace dxf
