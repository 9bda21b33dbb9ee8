// A lightweight polyline read from an old-style 2D POLYLINE record goes
// back as one: the record, its VERTEX records and its SEQEND, with the
// handles of the file and the groups the model does not hold (the
// polyline's other flags, default widths, thickness and normal; each
// vertex's flags, tangent and elevation; the frame points of a spline-fit
// polyline whole). What the model holds (the vertices, their widths and
// bulges, closed, the elevation) is written from the model.
#include "OldPolyline.h"
#include "Kinds.h"
#include "KindIo.h"

#include "dbpl.h"
#include "zcutmem.h"

#include <algorithm>
#include <set>
#include <string>

namespace dxf {

namespace {

// What the model holds of a 2D polyline's vertex: its point, widths and
// bulge; the elevation (30) is the polyline's, and the vertex's own is
// kept. Of a frame point of a spline-fit polyline, which the model leaves
// out, it holds nothing but the common groups.
const std::set<int> kVertexHeld = {10, 20, 40, 41, 42};
const std::set<int> kNone;

bool sameExtras(const std::vector<EntityExtras::Extra>& a, const std::vector<EntityExtras::Extra>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const EntityExtras::Extra& x, const EntityExtras::Extra& y) {
               return x.subclass == y.subclass && x.group.code == y.group.code && x.group.value == y.group.value;
           });
}

} // namespace

void noteOldVertex(const Record& vertex, std::uint64_t handle, const std::function<std::string(std::string_view)>& decode,
                   EntityExtras& notes)
{
    EntityExtras::Vertex note;
    note.handle = handle;
    // Frame control points of a spline-fit polyline are not on it.
    note.frame = (vertex.integer(70) & 16) != 0;
    note.widths = vertex.has(40) || vertex.has(41);
    std::size_t end = 0;
    while (end < vertex.groups.size() && vertex.groups[end].code != 1001) ++end;
    std::vector<EntityExtras::Extra> groups = entityExtras(note.frame ? &kNone : &kVertexHeld, vertex, end, decode).groups;
    if (notes.vertexGroups.empty() || !sameExtras(notes.vertexGroups.back(), groups)) notes.vertexGroups.push_back(std::move(groups));
    note.groups = static_cast<std::uint32_t>(notes.vertexGroups.size() - 1);
    notes.vertices.push_back(note);
}

OldVertices::OldVertices(const reading::Span& polyline)
    : start_(polyline.real(40, -1.0)), end_(polyline.real(41, -1.0)), elevation_(polyline.real(30)),
      closed_((polyline.integer(70) & 1) != 0)
{
}

void OldVertices::add(const reading::Span& v)
{
    vertices_.push_back(Vertex{v.real(10), v.real(20), v.real(42), v.real(40, start_), v.real(41, end_)});
}

ZcDbPolyline* OldVertices::polyline(int sign) const
{
    auto* p = new ZcDbPolyline(static_cast<unsigned>(vertices_.size()));
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& v = vertices_[i];
        p->addVertexAt(static_cast<unsigned>(i), ZcGePoint2d(sign * v.x, v.y), sign * v.bulge, v.start < 0 ? -1.0 : v.start,
                       v.end < 0 ? -1.0 : v.end);
    }
    p->setClosed(closed_);
    p->setElevation(sign * elevation_);
    return p;
}

namespace {

// The polyline's normal as the file gave it when the model, which holds
// its points in the world, keeps the world Z axis: -1 for a polyline seen
// from below, whose points the file gives mirrored in X.
double fileSign(const ZcDbPolyline& pline, const KindWriting& w)
{
    ZcGeVector3d n = pline.normal();
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) return 1.0;
    return w.keptNumber(230, 1.0) < 0.0 ? -1.0 : 1.0;
}

// Whether the vertices noted when it was read are still the model's (none
// added or taken away since).
bool notesMatch(const ZcDbPolyline& pline, const EntityExtras& extras)
{
    unsigned onIt = 0;
    for (const EntityExtras::Vertex& v : extras.vertices) onIt += v.frame ? 0 : 1;
    return onIt == pline.numVerts();
}

const KeptGroup* keptOf(const std::vector<EntityExtras::Extra>& groups, int code)
{
    for (const EntityExtras::Extra& e : groups)
        if (e.group.code == code) return &e.group;
    return nullptr;
}

std::string layerOf(const ZcDbEntity& entity)
{
    ZTCHAR* text = entity.layer();
    std::string layer = text != nullptr ? text : "";
    zcutDelString(text);
    return encodeText(layer);
}

void writeVertex(const ZcDbPolyline& pline, unsigned index, const EntityExtras::Vertex* note, double sign, double defaultStart,
                 double defaultEnd, const std::string& layer, KindWriting& w)
{
    static const std::vector<EntityExtras::Extra> none;
    const std::vector<EntityExtras::Extra>& kept = note != nullptr ? w.extras->vertexGroups.at(note->groups) : none;
    GroupWriter& out = w.out;
    out.text(0, "VERTEX");
    out.handle(5, w.nextSeqendHandle(note != nullptr ? note->handle : 0));
    out.handle(330, w.handle);
    ExtrasWriter placing(out, kept);
    out.setWatcher(&placing);
    out.text(100, "AcDbEntity");
    out.text(8, layer);
    out.text(100, "AcDbVertex");
    out.text(100, "AcDb2dVertex");
    if (note == nullptr || !note->frame) {
        ZcGePoint2d p;
        double bulge = 0.0, start = 0.0, end = 0.0;
        pline.getPointAt(index, p);
        pline.getBulgeAt(index, bulge);
        pline.getWidthsAt(index, start, end);
        out.point2d(10, sign * p.x, p.y);
        if (const KeptGroup* z = keptOf(kept, 30)) out.text(30, z->value);
        if ((note != nullptr && note->widths) || start != defaultStart || end != defaultEnd) {
            out.real(40, start);
            out.real(41, end);
        }
        if (bulge != 0.0) out.real(42, sign * bulge);
    }
    out.setWatcher(nullptr);
    placing.finish();
}

} // namespace

void writeOldPolyline(const ZcDbPolyline& pline, KindWriting& w)
{
    const EntityExtras& extras = *w.extras;
    GroupWriter& out = w.out;
    out.text(100, "AcDb2dPolyline");
    out.integer(66, 1);
    // Of the record's point only the elevation means anything.
    out.point(10, {w.keptNumber(10), w.keptNumber(20), fileSign(pline, w) * pline.elevation()});
    if (const std::string* thickness = extras.text(39)) out.text(39, *thickness);
    auto flags = static_cast<long long>(w.keptNumber(70)) & ~1LL;
    // Curve and spline fitting no longer match vertices added or taken away.
    if (!notesMatch(pline, extras)) flags &= ~6LL;
    out.integer(70, flags | (pline.isClosed() ? 1 : 0));
    // A normal the model turned to is its own; else the file's is kept.
    w.normal(pline.normal());
}

void writeOldPolylineVertices(const ZcDbPolyline& pline, KindWriting& w)
{
    const EntityExtras& extras = *w.extras;
    const std::string layer = layerOf(pline);
    const double sign = fileSign(pline, w);
    const double defaultStart = w.keptNumber(40), defaultEnd = w.keptNumber(41);
    if (notesMatch(pline, extras)) {
        unsigned index = 0;
        for (const EntityExtras::Vertex& note : extras.vertices) {
            writeVertex(pline, index, &note, sign, defaultStart, defaultEnd, layer, w);
            if (!note.frame) ++index;
        }
    } else {
        for (unsigned i = 0; i < pline.numVerts(); ++i) writeVertex(pline, i, nullptr, sign, defaultStart, defaultEnd, layer, w);
    }
    w.out.text(0, "SEQEND");
    w.out.handle(5, w.nextSeqendHandle(extras.seqend));
    w.out.handle(330, w.handle);
    w.out.text(100, "AcDbEntity");
    w.out.text(8, layer);
}

} // namespace dxf
