#pragma once

// What an old-style 2D POLYLINE's vertex records leave to be noted, so
// that the polyline, read as a lightweight one, goes back as the records
// it came as (OldPolyline.cpp writes them).

#include "../EntityExtras.h"
#include "../Record.h"
#include "../RecordSpan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ZcDbPolyline;

namespace dxf {

// Notes the VERTEX record (its handle in the file `handle`, 0 for none)
// among the polyline's `notes`: whether it is a frame point of a
// spline-fit polyline, whether it gave widths of its own, and the groups
// the model does not hold (all but the common ones of a frame point),
// shared with the vertex before when they are the same. Texts are
// decoded by `decode`.
void noteOldVertex(const Record& vertex, std::uint64_t handle, const std::function<std::string(std::string_view)>& decode,
                   EntityExtras& notes);

// A flat polyline's vertices as the model holds them (point, bulge and
// widths), gathered as its VERTEX records come.
class OldVertices {
public:
    // `polyline`: the POLYLINE record's own groups, whose widths (40, 41) a
    // vertex without widths of its own takes, whose elevation (30) and
    // closed flag (70) the polyline takes.
    explicit OldVertices(const reading::Span& polyline);
    void add(const reading::Span& vertex);
    // The lightweight polyline of them, its points mirrored in X for a
    // polyline seen from below (`sign` -1).
    ZcDbPolyline* polyline(int sign) const;

private:
    struct Vertex {
        double x, y, bulge, start, end;
    };
    std::vector<Vertex> vertices_;
    double start_, end_, elevation_;
    bool closed_;
};

} // namespace dxf
