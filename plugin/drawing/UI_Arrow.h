#pragma once

#include "UI_Point.h"

#include "dbid.h"

class ZcDbLeader;

// The arrow line of an axis: a leader whose arrowhead the host draws. The
// arrow's size starts as the drawing's "Dimasz" and is scaled by its
// "DimScale".
class UI_Arrow {
public:
    UI_Arrow();
    UI_Arrow(const UI_Arrow&) = delete;
    UI_Arrow& operator=(const UI_Arrow&) = delete;

    void setArrowSize(double size) { arrowSize = size; }
    // A leader from a to b, appended to model space and closed: the
    // arrowhead is at b when a and b lie near the plane z = 0 (|a.z · b.z|
    // below 0.1); otherwise the leader is built flat and turned upright
    // about the Y axis, which leaves the arrowhead at a. 2 when the points
    // are closer than 0.00001 (nothing drawn); 26 when the arrow has its
    // leader already (an arrow draws one leader); 0, or 137 for a failed
    // append.
    int draw(const UI_Point& a, const UI_Point& b);

    ZcDbObjectId objectId() const;
    int close();

    ZcDbLeader* leader = nullptr;
    double arrowSize = 0.0;
    double dimScale = 1.0;
};
