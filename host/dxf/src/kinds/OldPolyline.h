#pragma once

// What an old-style 2D POLYLINE's vertex records leave to be noted, so
// that the polyline, read as a lightweight one, goes back as the records
// it came as (OldPolyline.cpp writes them).

#include "../EntityExtras.h"
#include "../Record.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dxf {

// Notes the VERTEX record (its handle in the file `handle`, 0 for none)
// among the polyline's `notes`: whether it is a frame point of a
// spline-fit polyline, whether it gave widths of its own, and the groups
// the model does not hold (all but the common ones of a frame point),
// shared with the vertex before when they are the same. Texts are
// decoded by `decode`.
void noteOldVertex(const Record& vertex, std::uint64_t handle, const std::function<std::string(std::string_view)>& decode,
                   EntityExtras& notes);

} // namespace dxf
