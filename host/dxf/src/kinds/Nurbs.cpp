/*
 * Turns a spline's control points, knots and weights into points along the curve. nurbsSamples
 * checks the input once, then walks the knot spans and has pointAt work out the point at each
 * parameter. pointAt does no checks of its own: its indexes hold only because the sizes were
 * tested and the span lies from degree to n - 1.
 */
#include "Nurbs.h"

#include <algorithm>
#include <cstddef>

namespace dxf {

namespace {

ZcGePoint3d pointAt(const std::vector<ZcGePoint3d>& control, const std::vector<double>& knots,
                    const std::vector<double>& weights, int degree, int span, double t)
{
    struct H {
        double x, y, z, w;
    };
    // Only degree + 1 control points bear on a span: for degree 3 and span 5, those from 2 to 5.
    std::vector<H> d(static_cast<std::size_t>(degree) + 1);
    for (int j = 0; j <= degree; ++j) {
        auto i = static_cast<std::size_t>(span - degree + j);
        double w = weights[i];
        d[static_cast<std::size_t>(j)] = {control[i].x * w, control[i].y * w, control[i].z * w, w};
    }
    // j runs down so that d[j - 1] still holds the previous round's value when d[j] is blended
    // with it.
    for (int r = 1; r <= degree; ++r)
        for (int j = degree; j >= r; --j) {
            auto i = static_cast<std::size_t>(span - degree + j);
            double lo = knots[i], hi = knots[i + static_cast<std::size_t>(degree - r) + 1];
            double alpha = hi > lo ? (t - lo) / (hi - lo) : 0.0;
            H& cur = d[static_cast<std::size_t>(j)];
            const H& prev = d[static_cast<std::size_t>(j) - 1];
            cur = {(1 - alpha) * prev.x + alpha * cur.x, (1 - alpha) * prev.y + alpha * cur.y,
                   (1 - alpha) * prev.z + alpha * cur.z, (1 - alpha) * prev.w + alpha * cur.w};
        }
    const H& p = d[static_cast<std::size_t>(degree)];
    double w = p.w != 0.0 ? p.w : 1.0;
    return {p.x / w, p.y / w, p.z / w};
}

} // namespace

std::vector<ZcGePoint3d> nurbsSamples(const std::vector<ZcGePoint3d>& control, const std::vector<double>& knots,
                                      std::vector<double> weights, int degree, int perSpan)
{
    int n = static_cast<int>(control.size());
    if (degree < 1 || n <= degree || static_cast<int>(knots.size()) != n + degree + 1 ||
        !std::is_sorted(knots.begin(), knots.end()) || perSpan < 1)
        return {};
    if (static_cast<int>(weights.size()) != n) weights.assign(static_cast<std::size_t>(n), 1.0);
    std::vector<ZcGePoint3d> out;
    int lastSpan = degree;
    for (int span = degree; span < n; ++span) {
        double a = knots[static_cast<std::size_t>(span)], b = knots[static_cast<std::size_t>(span) + 1];
        if (!(b > a)) continue;
        lastSpan = span;
        // b is left to the next span, which starts there: from 0 to 1 with perSpan 4 the
        // parameters are 0, 0.25, 0.5 and 0.75.
        for (int k = 0; k < perSpan; ++k) out.push_back(pointAt(control, knots, weights, degree, span, a + (b - a) * k / perSpan));
    }
    // Spans after lastSpan have no length, so knots[n] is also where lastSpan ends.
    out.push_back(pointAt(control, knots, weights, degree, lastSpan, knots[static_cast<std::size_t>(n)]));
    return out;
}

} // namespace dxf
