#include "Painter.h"

#include "dbhatch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace render {

namespace {

constexpr double kMostPatternLines = 20000;

// The part of a closed polygon inside a rectangle (Sutherland and
// Hodgman): cairo holds page coordinates of about eight million units, so
// a boundary far beyond the page is cut to a little more than the page
// first. The even-odd rule fills the cut loops as it filled the whole ones.
std::vector<ZcGePoint3d> clipToWindow(const std::vector<ZcGePoint3d>& polygon, const Window& w)
{
    std::vector<ZcGePoint3d> current = polygon, next;
    for (int side = 0; side < 4; ++side) {
        auto inside = [&](const ZcGePoint3d& p) {
            switch (side) {
            case 0: return p.x >= w.minX;
            case 1: return p.x <= w.maxX;
            case 2: return p.y >= w.minY;
            default: return p.y <= w.maxY;
            }
        };
        auto crossing = [&](const ZcGePoint3d& a, const ZcGePoint3d& b) {
            double edge = side == 0 ? w.minX : side == 1 ? w.maxX : side == 2 ? w.minY : w.maxY;
            double t = side < 2 ? (edge - a.x) / (b.x - a.x) : (edge - a.y) / (b.y - a.y);
            return ZcGePoint3d(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0.0);
        };
        next.clear();
        for (std::size_t i = 0; i < current.size(); ++i) {
            const ZcGePoint3d& a = current[i];
            const ZcGePoint3d& b = current[(i + 1) % current.size()];
            if (inside(a)) {
                next.push_back(a);
                if (!inside(b)) next.push_back(crossing(a, b));
            } else if (inside(b)) {
                next.push_back(crossing(a, b));
            }
        }
        current.swap(next);
        if (current.empty()) break;
    }
    return current;
}

} // namespace

void Painter::hatch(const ZcDbHatch& h, const Rgb& color)
{
    // The boundary: every loop as one closed path; the even-odd rule makes
    // inner loops holes.
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = -minX, maxY = -minX;
    cairo_new_path(cr_);
    for (int i = 0; i < h.numLoops(); ++i) {
        int type = 0;
        ZcGePoint2dArray vertices;
        ZcGeDoubleArray bulges;
        if (h.getLoopAt(i, type, vertices, bulges) != Zcad::eOk || vertices.length() < 2) continue;
        std::vector<ZcGePoint3d> points{ZcGePoint3d(vertices[0].x, vertices[0].y, 0.0)};
        for (int k = 0; k < vertices.length(); ++k) {
            double bulge = k < bulges.length() ? bulges[k] : 0.0;
            bulgePoints(vertices[k], vertices[(k + 1) % vertices.length()], bulge, 0.0, points);
        }
        const Window& view = map_.window;
        double marginX = view.maxX - view.minX, marginY = view.maxY - view.minY;
        points = clipToWindow(points, {view.minX - marginX, view.minY - marginY, view.maxX + marginX, view.maxY + marginY});
        if (points.size() < 3) continue;
        cairo_move_to(cr_, map_.pageX(points[0].x), map_.pageY(points[0].y));
        for (const ZcGePoint3d& p : points) {
            cairo_line_to(cr_, map_.pageX(p.x), map_.pageY(p.y));
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        cairo_close_path(cr_);
    }
    if (minX > maxX) return;
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source_rgb(cr_, color.r, color.g, color.b);
    if (h.isSolidFill()) {
        cairo_fill(cr_);
        return;
    }

    // Pattern lines are needed only where the hatch meets the page: the
    // loops were cut to the view (with a margin) above, so a pattern far
    // larger than the view, or a view zoomed deep into one, asks for no
    // more lines than the page shows.
    cairo_save(cr_);
    cairo_clip(cr_);
    const double corners[4][2] = {{minX, minY}, {maxX, minY}, {minX, maxY}, {maxX, maxY}};
    for (int i = 0; i < h.numPatternDefinitions(); ++i) {
        double angle = 0.0, baseX = 0.0, baseY = 0.0, offsetX = 0.0, offsetY = 0.0;
        ZcGeDoubleArray dashes;
        h.getPatternDefinitionAt(i, angle, baseX, baseY, offsetX, offsetY, dashes);
        double ux = std::cos(angle), uy = std::sin(angle); // along the lines
        double nx = -uy, ny = ux;                          // across them
        double spacing = offsetX * nx + offsetY * ny;
        if (std::fabs(spacing) * map_.scale < 1.5) {
            // Lines closer than the device can show read as a fill.
            cairo_paint_with_alpha(cr_, 0.5);
            continue;
        }
        double lo = std::numeric_limits<double>::max(), hi = -lo;
        for (auto& c : corners) {
            double across = (c[0] - baseX) * nx + (c[1] - baseY) * ny;
            lo = std::min(lo, across);
            hi = std::max(hi, across);
        }
        double lowest = std::floor(std::min(lo / spacing, hi / spacing));
        double highest = std::ceil(std::max(lo / spacing, hi / spacing));
        // More lines than this across the page read as a fill too; the
        // check comes before the numbers become whole numbers.
        if (!std::isfinite(lowest) || !std::isfinite(highest) || highest - lowest > kMostPatternLines) {
            cairo_paint_with_alpha(cr_, 0.5);
            continue;
        }
        if (std::fabs(lowest) > 1e15 || std::fabs(highest) > 1e15) continue; // beyond what a double places exactly
        auto first = static_cast<long>(lowest);
        auto last = static_cast<long>(highest);
        std::vector<double> pattern(dashes.asArrayPtr(), dashes.asArrayPtr() + dashes.length());
        double patternLength = 0.0;
        for (double d : pattern) patternLength += std::fabs(d);
        for (long k = first; k <= last; ++k) {
            // Line k passes through base + k * offset.
            double ox = baseX + k * offsetX, oy = baseY + k * offsetY;
            double tMin = std::numeric_limits<double>::max(), tMax = -tMin;
            for (auto& c : corners) {
                double t = (c[0] - ox) * ux + (c[1] - oy) * uy;
                tMin = std::min(tMin, t);
                tMax = std::max(tMax, t);
            }
            Stroke s;
            s.color = color;
            if (!pattern.empty() && patternLength > 0.0) {
                this->dashes(pattern, 1.0, s);
                // The pattern starts at the line's origin; the stroke
                // starts tMin from it.
                double phase = std::fmod(tMin, patternLength);
                if (phase < 0) phase += patternLength;
                s.dashOffset = phase * map_.scale;
            }
            cairo_move_to(cr_, map_.pageX(ox + tMin * ux), map_.pageY(oy + tMin * uy));
            cairo_line_to(cr_, map_.pageX(ox + tMax * ux), map_.pageY(oy + tMax * uy));
            stroke(s);
        }
    }
    cairo_restore(cr_);
    cairo_new_path(cr_);
}

} // namespace render
