// Entities of kinds the drawing does not model: kept as their groups and
// written back as they came; LIST names them by their type and the
// corners of their points.
#include "KeptDrawn.h"
#include "Release12Markers.h"
#include "KeptEntity.h"
#include "Kinds.h"
#include "KindIo.h"

#include "dbextents.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dxf {

// Reads numbers, points and a normal out of a record's raw groups, measures the entity from them
// and writes the groups out again. Values stay text until asked for, and the numeric look-ups go
// through number(), so they agree on what counts as a number. writeKeptGroups() serves both the
// kind defined at the end and KeptDrawnKind, and puts the follower records after the entity's own
// groups.
ZCRX_DEFINE_MEMBERS(KeptEntity, ZcDbEntity, "")

bool KeptEntity::number(const std::string& text, double& value)
{
    std::size_t from = text.find_first_not_of(" \t"), to = text.find_last_not_of(" \t");
    if (from == std::string::npos) return false;
    // The whole trimmed text must be consumed: " 7.5 " gives 7.5, while "12abc" stops early and
    // fails. from_chars takes no leading plus sign, but does accept "nan" and "inf", hence the
    // isfinite test.
    auto [end, ec] = std::from_chars(text.data() + from, text.data() + to + 1, value);
    return ec == std::errc() && end == text.data() + to + 1 && std::isfinite(value);
}

double KeptEntity::real(int code, double fallback) const
{
    for (const Group& g : groups_) {
        double v = 0.0;
        // The first group of the code decides: if its value is no number the fallback is returned,
        // without trying later groups of that code.
        if (g.code == code) return number(g.value, v) ? v : fallback;
    }
    return fallback;
}

int KeptEntity::integer(int code, int fallback, int low, int high) const
{
    double v = real(code, fallback);
    // Clamping before the cast keeps the value within int; the cast then drops the fraction, so
    // 2.9 becomes 2. The fallback is clamped too, and low must not exceed high.
    return static_cast<int>(std::clamp(v, static_cast<double>(low), static_cast<double>(high)));
}

std::vector<double> KeptEntity::reals(int code) const
{
    std::vector<double> out;
    for (const Group& g : groups_) {
        double v = 0.0;
        // Unreadable values are skipped, so an index here need not be the group's occurrence in
        // the record.
        if (g.code == code && number(g.value, v)) out.push_back(v);
    }
    return out;
}

std::vector<ZcGePoint3d> KeptEntity::points(int code) const
{
    std::vector<ZcGePoint3d> out;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        double x = 0.0, y = 0.0, z = 0.0;
        if (groups_[i].code != code || !number(groups_[i].value, x)) continue;
        // Y and Z count only in the places right after X: 11, 21, 31 for code 11. A point without
        // a Z group stays at z = 0.
        if (i + 1 < groups_.size() && groups_[i + 1].code == code + 10) number(groups_[i + 1].value, y);
        if (i + 2 < groups_.size() && groups_[i + 2].code == code + 20) number(groups_[i + 2].value, z);
        out.emplace_back(x, y, z);
    }
    return out;
}

ZcGeVector3d KeptEntity::normal() const
{
    ZcGeVector3d n(real(210), real(220), real(230, 1.0));
    // A zero vector has no direction to normalise, so it too becomes the Z axis.
    return n.isZeroLength() ? ZcGeVector3d::kZAxis : n.normal();
}

// The pointer leads into the entity's own groups and is valid only as long as they are; null when
// the code is absent.
const std::string* KeptEntity::text(int code) const
{
    for (const Group& g : groups_)
        if (g.code == code) return &g.value;
    return nullptr;
}

Zcad::ErrorStatus KeptEntity::getGeomExtents(ZcDbExtents& extents) const
{
    extents = ZcDbExtents();
    // A pass of its own, since the normal may come after the points: a tilted entity is refused
    // before any point is added, leaving the box empty.
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const Group& g = groups_[i];
        double v = 0.0;
        if (g.code == 210 && number(g.value, v) && std::fabs(v) > 1e-12) return Zcad::eNotApplicable;
        if (g.code == 220 && number(g.value, v) && std::fabs(v) > 1e-12) return Zcad::eNotApplicable;
    }
    bool any = false;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const Group& g = groups_[i];
        double x = 0.0, y = 0.0, z = 0.0;
        if (g.code < 10 || g.code > 18 || !number(g.value, x)) continue;
        // Unlike points(), a group without its Y is passed over here rather than taken with y = 0.
        if (i + 1 >= groups_.size() || groups_[i + 1].code != g.code + 10 || !number(groups_[i + 1].value, y)) continue;
        if (i + 2 < groups_.size() && groups_[i + 2].code == g.code + 20) number(groups_[i + 2].value, z);
        extents.addPoint(ZcGePoint3d(x, y, z));
        any = true;
    }
    return any ? Zcad::eOk : Zcad::eNotApplicable;
}

void writeKeptGroups(const KeptEntity& kept, KindWriting& w)
{
    auto write = [&](const KeptEntity::Group& g) {
        w.out.text(g.code, groupType(g.code) == GroupType::Text ? encodeText(g.value) : g.value);
    };
    // A record of release 12 gets the subclass markers of the release
    // written.
    std::vector<std::vector<const char*>> markers = release12Markers(kept.type(), kept.groups());
    // markers[i] holds the subclass markers that go before group i; the list may be shorter than
    // the groups.
    for (std::size_t i = 0; i < kept.groups().size(); ++i) {
        if (i < markers.size())
            for (const char* marker : markers[i]) w.out.text(100, marker);
        write(kept.groups()[i]);
    }
    for (const KeptEntity::Follower& f : kept.followers()) {
        w.out.text(0, f.type);
        // Followers are stored without handle and owner, so both are written here, the owner (330)
        // being this entity's handle.
        w.out.handle(5, w.nextSeqendHandle(f.handle));
        w.out.handle(330, w.handle);
        for (const KeptEntity::Group& g : f.groups) write(g);
    }
}

namespace {

class KeptKind : public KindOf<KeptEntity> {
public:
    // The empty name keeps this kind out of kindReading()'s map, so typeName() has to take the
    // name from the entity.
    const char* dxfName() const override { return ""; }
    std::string typeName(const ZcDbEntity& entity) const override { return KeptEntity::cast(&entity)->type(); }
    // Kept entities are made by the reader itself (EntityReader::keep).
    ZcDbEntity* read(KindReading&) const override { return nullptr; }

protected:
    void writeAs(const KeptEntity& kept, KindWriting& w) const override { writeKeptGroups(kept, w); }
    // The extended data is among its groups.
    void writeTail(const ZcDbEntity&, KindWriting&) const override {}
    void drawAs(const KeptEntity&, Sketch&) const override {}
};

const KeptKind keptKind;
const KindRegistration keptKindRegistered(keptKind);

} // namespace

} // namespace dxf
