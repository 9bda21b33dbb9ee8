#pragma once

// What an old-style POLYLINE record becomes in the drawing, by its flags
// (70) and normal (210): the POLYLINE kind decides it, the reader reads
// the vertex records after it accordingly.

#include "../RecordSpan.h"

namespace dxf {

enum class PolylineForm {
    Flat,       // a lightweight polyline, going back as the records it came as
    ThreeD,     // a 3D polyline whose vertices keep their handles
    Mesh,       // a polygon or polyface mesh, kept as it came with its vertices
    OutOfPlane, // a 2D polyline whose plane is not the XY plane's, kept so too
};

// `polyline`: the record's own groups.
PolylineForm polylineForm(const reading::Span& polyline);

} // namespace dxf
