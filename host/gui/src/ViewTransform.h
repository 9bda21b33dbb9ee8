#pragma once

// Where the world XY plane lies in the view: the world point at the view's
// centre and the pixels per drawing unit. Pixels count from the view's
// upper left corner, y downwards.

#include "render/RenderDrawing.h"

namespace gui {

struct ViewTransform {
    double centerX = 210.0, centerY = 148.5;
    double scale = 1.0; // pixels per drawing unit
    int width = 1, height = 1;

    double screenX(double x) const { return (x - centerX) * scale + width / 2.0; }
    double screenY(double y) const { return height / 2.0 - (y - centerY) * scale; }
    double worldX(double sx) const { return (sx - width / 2.0) / scale + centerX; }
    double worldY(double sy) const { return (height / 2.0 - sy) / scale + centerY; }

    // Shows the world window whole, centred.
    void fit(double minX, double minY, double maxX, double maxY);
    // Zooms by `factor` keeping the world point under the pixel in place.
    void zoomAt(double sx, double sy, double factor);
    // The page mapping of the painter for this view.
    render::PageMapping mapping() const;
    bool sameAs(const ViewTransform& other) const;
};

} // namespace gui
