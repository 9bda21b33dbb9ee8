/*
 * Sets the view's centre and scale, and turns them into the painter's page mapping.
 */
#include "ViewTransform.h"

#include <algorithm>
#include <cmath>

namespace gui {

void ViewTransform::fit(double minX, double minY, double maxX, double maxY)
{
    // The floor keeps a single point or a straight line from dividing by zero below.
    const double w = std::max(maxX - minX, 1e-9), h = std::max(maxY - minY, 1e-9);
    centerX = (minX + maxX) / 2.0;
    centerY = (minY + maxY) / 2.0;
    scale = std::min(width / w, height / h);
}

void ViewTransform::zoomAt(double sx, double sy, double factor)
{
    const double wx = worldX(sx), wy = worldY(sy);
    scale *= factor;
    // Solves worldX(sx) == wx for the centre at the new scale: with width 800, sx 600, centre 0
    // and scale going from 1 to 2, it is 200 - 100 = 100.
    centerX = wx - (sx - width / 2.0) / scale;
    centerY = wy - (height / 2.0 - sy) / scale;
}

render::PageMapping ViewTransform::mapping() const
{
    render::PageMapping map;
    map.window = {worldX(0), worldY(height), worldX(width), worldY(0)};
    map.scale = scale;
    map.left = 0.0;
    map.bottom = height;
    return map;
}

bool ViewTransform::sameAs(const ViewTransform& other) const
{
    return centerX == other.centerX && centerY == other.centerY && scale == other.scale && width == other.width &&
           height == other.height;
}

} // namespace gui
