#pragma once

// What a drawing file keeps of the editor beside the database: the current
// user coordinate system and the current view. The editor hands these over
// when a drawing is saved and takes them back when one is opened.

#include "gept2d.h"
#include "gept3d.h"
#include "gevec3d.h"

namespace dxf {

struct DrawingView {
    // The user coordinate system in world coordinates.
    ZcGePoint3d ucsOrigin = ZcGePoint3d::kOrigin;
    ZcGeVector3d ucsXAxis = ZcGeVector3d::kXAxis;
    ZcGeVector3d ucsYAxis = ZcGeVector3d::kYAxis;
    // The view window on the world XY plane: its centre, height and width.
    // A height of 0 means no view was set (the drawing's extents are shown).
    ZcGePoint2d viewCenter = ZcGePoint2d::kOrigin;
    double viewHeight = 0.0;
    double viewWidth = 0.0;

    bool hasView() const { return viewHeight > 0.0 && viewWidth > 0.0; }
};

} // namespace dxf
