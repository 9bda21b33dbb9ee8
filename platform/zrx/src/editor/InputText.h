#pragma once

// Reading the texts typed at the editor's prompts: numbers, points and
// handles.

#include "gept3d.h"

#include <optional>
#include <string_view>

namespace zrx::editor {

// A whole text read as a number ("12", "-0.5", "1e3"; blanks around it
// allowed). "," is not a decimal separator here: it separates coordinates.
std::optional<double> readNumber(std::string_view text);

// A point in user coordinates: "x,y" (z 0), "x,y,z",
// "@dx,dy[,dz]" from the base point, "@d<angle" (degrees, in the XY plane)
// from the base point, "d<angle" from the origin. Nothing when the text is
// not a point.
std::optional<ZcGePoint3d> readPoint(std::string_view text, const ZcGePoint3d& base);

// "handle 1F" names the object of handle 1F ("#" would begin a comment
// line of a script); nothing when the text is not of that form (the handle
// itself may still name no object).
std::optional<unsigned long long> readHandle(std::string_view text);

std::string_view trim(std::string_view text);

} // namespace zrx::editor
