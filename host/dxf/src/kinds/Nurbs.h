#pragma once

// Points along a NURBS curve (de Boor's algorithm on weighted points), for
// the kinds whose curves are splines: SPLINE and the spline edges of
// hatch boundaries.

#include "gept3d.h"

#include <vector>

namespace dxf {

// `perSpan` points for each knot span of nonzero length, and the curve's
// end; empty when the knots do not fit the points and degree (n + degree +
// 1 of them, in order). Weights of another count than the points are
// taken as 1.
std::vector<ZcGePoint3d> nurbsSamples(const std::vector<ZcGePoint3d>& control, const std::vector<double>& knots,
                                      std::vector<double> weights, int degree, int perSpan);

} // namespace dxf
