// HATCH's record: its boundary loops (as polylines of bulged vertices, or
// as edges: lines, arcs, elliptic arcs and splines, the last two as points
// along them), the handles of each loop's boundary entities, the pattern
// and the style.
#include "Kinds.h"
#include "KindIo.h"

#include "Nurbs.h"
#include "dbhatch.h"

#include <cmath>

namespace dxf {

using namespace reading;

namespace {

double bulgeOfArc(double sweep) { return std::tan(sweep / 4.0); }

// The sweep of an arc or elliptic edge from its start to its end angle in
// its direction, within one turn (fmod: angles of any size take the same
// few steps); not finite for angles out of range. A clockwise edge keeps
// its angles mirrored: `start` and `finish` are turned for it.
double edgeSweep(double& start, double& finish, bool ccw)
{
    if (!ccw) {
        start = -start;
        finish = -finish;
    }
    double sweep = std::fmod(finish - start, 2.0 * kPi);
    if (!std::isfinite(sweep)) return sweep;
    if (ccw && sweep <= 0.0) sweep += 2.0 * kPi;
    if (!ccw && sweep >= 0.0) sweep -= 2.0 * kPi;
    return sweep;
}

} // namespace

ZcDbEntity* readHatchRecord(KindReading& reading, bool& curved)
{
    const Record& r = reading.record;
    std::size_t body = reading.body;
    std::vector<EntityReader::HatchLoop>& loops = reading.loops;
    std::string& why = reading.why;
    std::size_t end = r.groups.size();
    for (std::size_t i = body; i < end; ++i)
        if (r.groups[i].code == 1001) end = i;
    Span s{r, body, end};
    if (planeSign(s.vector(210, ZcGeVector3d::kZAxis)) != 1) {
        why = "HATCH outside the XY plane";
        return nullptr;
    }
    std::size_t i = body;
    // The value of the next group of this code (i moves past it), or the
    // fallback when none follows.
    auto realAt = [&r, &i, end](int code, double fallback) { return seek(r, i, end, code) ? r.groups[i - 1].real : fallback; };
    auto integerAt = [&r, &i, end](int code, long long fallback) {
        return seek(r, i, end, code) ? r.groups[i - 1].integer : fallback;
    };
    const Group* count = seek(r, i, end, 91);
    long long loopCount = count != nullptr ? count->integer : 0;
    for (long long n = 0; n < loopCount; ++n) {
        const Group* flags = seek(r, i, end, 92);
        if (flags == nullptr) break;
        EntityReader::HatchLoop loop;
        loop.type = static_cast<int>(flags->integer);
        if ((loop.type & 2) != 0) {
            const Group* bulged = seek(r, i, end, 72);
            const Group* vertices = seek(r, i, end, 93);
            long long total = vertices != nullptr ? vertices->integer : 0;
            for (long long k = 0; k < total && i < end; ++k) {
                const Group* x = seek(r, i, end, 10);
                if (x == nullptr) break;
                double y = i < end && r.groups[i].code == 20 ? r.groups[i++].real : 0.0;
                double bulge = 0.0;
                if (bulged != nullptr && bulged->integer != 0 && i < end && r.groups[i].code == 42) bulge = r.groups[i++].real;
                loop.vertices.emplace_back(x->real, y);
                loop.bulges.push_back(bulge);
            }
        } else {
            const Group* edges = seek(r, i, end, 93);
            long long total = edges != nullptr ? edges->integer : 0;
            // Lines and arcs only: a loop of other edges is kept as it came.
            bool straightOrRound = true;
            for (long long k = 0; k < total; ++k) {
                const Group* kind = seek(r, i, end, 72);
                if (kind == nullptr) break;
                if (kind->integer == 1) {
                    double x = realAt(10, 0.0);
                    double y = realAt(20, 0.0);
                    loop.vertices.emplace_back(x, y);
                    loop.bulges.push_back(0.0);
                    ZcDbHatch::Edge edge;
                    edge.start.set(x, y);
                    edge.end = edge.start;
                    if (i < end && r.groups[i].code == 11) edge.end.x = r.groups[i++].real;
                    if (i < end && r.groups[i].code == 21) edge.end.y = r.groups[i++].real;
                    loop.edges.push_back(edge);
                } else if (kind->integer == 2) {
                    double cx = realAt(10, 0.0);
                    double cy = realAt(20, 0.0);
                    double radius = realAt(40, 0.0);
                    double start = realAt(50, 0.0) * kRadians;
                    double finish = realAt(51, 0.0) * kRadians;
                    bool ccw = integerAt(73, 1) != 0;
                    ZcDbHatch::Edge edge;
                    edge.kind = ZcDbHatch::Edge::kCirArc;
                    edge.center.set(cx, cy);
                    edge.radius = radius;
                    edge.startAngle = start;
                    edge.endAngle = finish;
                    edge.ccw = ccw;
                    loop.edges.push_back(edge);
                    double sweep = edgeSweep(start, finish, ccw);
                    if (!std::isfinite(sweep)) {
                        why = "HATCH with an arc edge whose angles are out of range";
                        return nullptr;
                    }
                    // More than half a turn (a whole circle as one edge) is
                    // two segments: one bulge cannot hold a whole turn.
                    int halves = std::fabs(sweep) > kPi ? 2 : 1;
                    for (int half = 0; half < halves; ++half) {
                        double from = start + sweep * half / halves;
                        loop.vertices.emplace_back(cx + radius * std::cos(from), cy + radius * std::sin(from));
                        loop.bulges.push_back(bulgeOfArc(sweep / halves));
                    }
                } else if (kind->integer == 3) {
                    // An elliptic edge: centre, the end of its major axis
                    // from the centre, the minor axis's share, and its
                    // angles, drawn as points along it.
                    double cx = realAt(10, 0.0);
                    double cy = realAt(20, 0.0);
                    double mx = realAt(11, 0.0);
                    double my = realAt(21, 0.0);
                    double ratio = realAt(40, 1.0);
                    double start = realAt(50, 0.0) * kRadians;
                    double finish = realAt(51, 0.0) * kRadians;
                    bool ccw = integerAt(73, 1) != 0;
                    double sweep = edgeSweep(start, finish, ccw);
                    if (!std::isfinite(sweep) || !std::isfinite(ratio)) {
                        why = "HATCH with an elliptic edge whose angles are out of range";
                        return nullptr;
                    }
                    constexpr int kSteps = 48;
                    for (int step = 0; step < kSteps; ++step) {
                        double t = start + sweep * step / kSteps;
                        loop.vertices.emplace_back(cx + mx * std::cos(t) - my * ratio * std::sin(t),
                                                   cy + my * std::cos(t) + mx * ratio * std::sin(t));
                        loop.bulges.push_back(0.0);
                    }
                    curved = true;
                    straightOrRound = false;
                } else if (kind->integer == 4) {
                    // A spline edge: degree, knots, control points (with
                    // weights when rational), then its fit data.
                    // Degrees beyond any writer's would cost the square of
                    // the degree for each point.
                    long long degree = integerAt(94, 3);
                    bool rational = integerAt(73, 0) != 0;
                    long long knotCount = integerAt(95, 0);
                    long long controlCount = integerAt(96, 0);
                    std::vector<double> knots, weights;
                    std::vector<ZcGePoint3d> control;
                    for (long long k = 0; k < knotCount && i < end && r.groups[i].code == 40; ++k) knots.push_back(r.groups[i++].real);
                    for (long long k = 0; k < controlCount && i < end && r.groups[i].code == 10; ++k) {
                        double x = r.groups[i++].real;
                        double y = i < end && r.groups[i].code == 20 ? r.groups[i++].real : 0.0;
                        control.emplace_back(x, y, 0.0);
                        if (rational && i < end && r.groups[i].code == 42) weights.push_back(r.groups[i++].real);
                    }
                    std::vector<ZcGePoint2d> fit;
                    if (i < end && r.groups[i].code == 97) {
                        long long fitCount = r.groups[i++].integer;
                        for (long long k = 0; k < fitCount && i < end && r.groups[i].code == 11; ++k) {
                            double x = r.groups[i++].real;
                            double y = i < end && r.groups[i].code == 21 ? r.groups[i++].real : 0.0;
                            fit.emplace_back(x, y);
                        }
                        // The tangents at its ends, when given.
                        while (i < end && (r.groups[i].code == 12 || r.groups[i].code == 22 || r.groups[i].code == 13 ||
                                           r.groups[i].code == 23))
                            ++i;
                    }
                    std::vector<ZcGePoint3d> curve;
                    if (degree >= 1 && degree <= 25) curve = nurbsSamples(control, knots, weights, static_cast<int>(degree), 8);
                    if (curve.size() < 2) {
                        curve.clear();
                        for (const ZcGePoint2d& p : fit) curve.emplace_back(p.x, p.y, 0.0);
                    }
                    if (curve.size() < 2) {
                        why = "HATCH with a spline edge whose knots do not fit its points";
                        return nullptr;
                    }
                    for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
                        loop.vertices.emplace_back(curve[k].x, curve[k].y);
                        loop.bulges.push_back(0.0);
                    }
                    curved = true;
                    straightOrRound = false;
                } else {
                    why = "HATCH with an edge of kind " + std::to_string(kind->integer);
                    return nullptr;
                }
            }
            if (!straightOrRound) loop.edges.clear();
        }
        const Group* sources = seek(r, i, end, 97);
        long long sourceCount = sources != nullptr ? sources->integer : 0;
        for (long long k = 0; k < sourceCount; ++k) {
            const Group* h = seek(r, i, end, 330);
            if (h == nullptr) break;
            bool ok = false;
            std::uint64_t handle = parseHandle(h->value, ok);
            if (ok) loop.sources.push_back(handle);
        }
        loops.push_back(std::move(loop));
    }
    Span rest{r, i, end};
    std::string name = reading.text(s.find(2) != nullptr ? s.find(2)->value : "SOLID");
    auto* h = new ZcDbHatch;
    auto patternType = static_cast<int>(rest.integer(76, 1));
    if (h->setPattern(static_cast<ZcDbHatch::HatchPatternType>(patternType >= 0 && patternType <= 2 ? patternType : 1),
                      name.c_str()) != Zcad::eOk) {
        delete h;
        why = "HATCH of pattern " + name;
        return nullptr;
    }
    if (!h->isSolidFill()) {
        if (rest.real(41, 1.0) > 0.0) h->setPatternScale(rest.real(41, 1.0));
        h->setPatternAngle(rest.real(52) * kRadians);
    }
    auto style = static_cast<int>(rest.integer(75));
    h->setHatchStyle(static_cast<ZcDbHatch::HatchStyle>(style >= 0 && style <= 2 ? style : 0));
    h->setElevation(s.real(30));
    h->setAssociative(s.integer(71) != 0);
    return h;
}

} // namespace dxf
