// The kinds registered, the look-ups by class and by record type, and what
// every kind does unless it says otherwise.
#include "Kinds.h"
#include "KindIo.h"

#include "../EntityWriter.h"
#include "../KeptParts.h"
#include "dbcurve.h"
#include "dbextents.h"
#include "ge/ArbitraryAxis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

namespace dxf {

namespace {

// Collects the kinds in one list while static objects are constructed, then answers look-ups from
// two maps, by class and by record name. Each map is built from the list on the first call of its
// look-up and not refreshed, so a kind registered later would not be found there. The EntityKind
// methods are the defaults that kinds override or call, the KindWriting ones mostly pass on to the
// writer, and the Sketch ones turn arcs and bulged segments into points.
std::vector<const EntityKind*>& registered()
{
    static std::vector<const EntityKind*> kinds;
    return kinds;
}

} // namespace

// Runs during static initialisation, whose order across source files is not fixed; the list is a
// local static of registered() so that it exists by the first push. Only the address is stored, so
// the kind must outlive every look-up.
KindRegistration::KindRegistration(const EntityKind& kind) { registered().push_back(&kind); }

const std::vector<const EntityKind*>& allKinds() { return registered(); }

const EntityKind* kindOf(const ZcDbEntity& entity)
{
    static const std::map<const ZcRxClass*, const EntityKind*> byClass = [] {
        std::map<const ZcRxClass*, const EntityKind*> map;
        // emplace keeps the first entry, so of two kinds for one class the one registered first
        // wins.
        for (const EntityKind* kind : allKinds())
            if (kind->entityClass() != nullptr) map.emplace(kind->entityClass(), kind);
        return map;
    }();
    // Goes from the entity's own class up through its parents, so the nearest kind wins and a
    // derived class without a kind of its own gets its ancestor's. Null when no ancestor has one.
    for (const ZcRxClass* c = entity.isA(); c != nullptr; c = c->myParent()) {
        auto found = byClass.find(c);
        if (found != byClass.end()) return found->second;
    }
    return nullptr;
}

const EntityKind* kindReading(const std::string& dxfName)
{
    static const std::map<std::string, const EntityKind*, std::less<>> byName = [] {
        std::map<std::string, const EntityKind*, std::less<>> map;
        for (const EntityKind* kind : allKinds())
            if (*kind->dxfName() != '\0') map.emplace(kind->dxfName(), kind);
        return map;
    }();
    auto found = byName.find(dxfName);
    return found != byName.end() ? found->second : nullptr;
}

std::string entityTypeName(const ZcDbEntity& entity, const KeptParts* kept)
{
    // The record type noted in the extras comes before the kind's name; the class's own names are
    // the last resort, for entities without a kind.
    if (const EntityExtras* extras = kept != nullptr ? kept->entityExtras.find(entity.objectId()) : nullptr;
        extras != nullptr && !extras->recordType.empty())
        return extras->recordType;
    if (const EntityKind* kind = kindOf(entity)) return kind->typeName(entity);
    return *entity.isA()->dxfName() != '\0' ? entity.isA()->dxfName() : entity.isA()->name();
}

std::string EntityKind::typeName(const ZcDbEntity&) const { return dxfName(); }

// An empty string means there is no objection to writing the entity.
std::string EntityKind::whyNot(const ZcDbEntity&) const { return ""; }

const std::set<int>* EntityKind::heldGroups(const Record&, std::size_t) const { return nullptr; }

const char* EntityKind::followedBy() const { return nullptr; }

int EntityKind::keptPointsAfter() const { return 0; }

// A kind whose groups already include the extended data must override this, or the data would be
// written twice.
void EntityKind::writeTail(const ZcDbEntity& entity, KindWriting& w) const { w.xdata(entity, false); }

void EntityKind::list(const ZcDbEntity& entity, Listing& out) const
{
    ZcDbExtents box;
    if (extents(entity, box)) {
        out.point("lower corner:", box.minPoint());
        out.point("upper corner:", box.maxPoint());
    }
}

bool EntityKind::extents(const ZcDbEntity& entity, ZcDbExtents& box) const
{
    // A box can come back empty despite eOk, and its corners would then mean nothing.
    return entity.getGeomExtents(box) == Zcad::eOk && !box.isEmpty();
}

void listCurveLength(const ZcDbEntity& entity, Listing& out)
{
    auto* curve = ZcDbCurve::cast(&entity);
    double end = 0.0, length = 0.0;
    // The order matters: getEndParam() fills the parameter at which getDistAtParam() measures.
    // Entities that are no curve list nothing.
    if (curve != nullptr && curve->getEndParam(end) == Zcad::eOk && curve->getDistAtParam(end, length) == Zcad::eOk)
        out.number("Length:", length);
}

double KindWriting::keptNumber(int code, double fallback) const
{
    const std::string* text = extras != nullptr ? extras->text(code) : nullptr;
    double value = 0.0;
    return text != nullptr && KeptEntity::number(*text, value) ? value : fallback;
}

// These forwarders are defined here because KindIo.h only declares EntityWriter, without its
// members.
void KindWriting::xdata(const ZcDbEntity& entity, bool skipAcad) { writer.xdata(entity, skipAcad); }

std::uint64_t KindWriting::nextSeqendHandle(std::uint64_t file) { return writer.nextSeqendHandle(file); }

std::uint64_t KindWriting::seqendOf() const { return writer.seqendOf(handle); }

void Sketch::arcPoints(const ZcGePoint3d& c, const ZcGeVector3d& normal, double r, double start, double sweep,
                       std::vector<ZcGePoint3d>& out) const
{
    ZcGeVector3d x, y;
    ge::planeAxes(normal, x, y);
    // About two device units per segment keeps curves smooth at any zoom.
    int segments = std::clamp(static_cast<int>(deviceLength(std::fabs(sweep) * r) / 2.0), 8, 4000);
    // Both ends are included, giving segments + 1 points: an arc 300 device units long gets 150
    // segments and 151 points. A negative sweep runs the other way round.
    for (int i = 0; i <= segments; ++i) {
        double a = start + sweep * i / segments;
        out.push_back(c + x * (r * std::cos(a)) + y * (r * std::sin(a)));
    }
}

// Appends the points after `a` up to `b`; `a` itself is left out, so consecutive segments don't
// repeat their shared vertex.
void Sketch::bulgePoints(const ZcGePoint3d& a, const ZcGePoint3d& b, double bulge, std::vector<ZcGePoint3d>& out) const
{
    double chord = std::hypot(b.x - a.x, b.y - a.y);
    // A straight segment has no centre: a zero bulge or chord would be divided by below.
    if (std::fabs(bulge) < 1e-12 || chord == 0.0) {
        out.push_back(b);
        return;
    }
    // The bulge is the tangent of a quarter of the sweep, so 1 is a half circle, and a negative
    // bulge turns clockwise.
    double sweep = 4.0 * std::atan(bulge);
    double radius = chord / (2.0 * std::sin(std::fabs(sweep) / 2.0));
    // The centre lies on the chord's perpendicular, at a signed distance
    // from its middle that is positive to the left of the chord.
    double dx = (b.x - a.x) / chord, dy = (b.y - a.y) / chord;
    // From (0,0) to (2,0) with bulge 0.5 the offset is 2 * 0.75 / 2 = 0.75, so the centre is (1,
    // 0.75) and the radius 1.25.
    double offset = chord * (1.0 - bulge * bulge) / (4.0 * bulge);
    double cx = (a.x + b.x) / 2.0 - dy * offset, cy = (a.y + b.y) / 2.0 + dx * offset;
    double start = std::atan2(a.y - cy, a.x - cx);
    std::vector<ZcGePoint3d> arc;
    arcPoints({cx, cy, a.z}, ZcGeVector3d::kZAxis, radius, start, sweep, arc);
    // Skips the arc's first point, which is `a`; arcPoints() gives at least nine, so begin() + 1
    // is valid.
    out.insert(out.end(), arc.begin() + 1, arc.end());
}

} // namespace dxf
