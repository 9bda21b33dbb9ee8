// The old-style POLYLINE records of drawing files with their VERTEX
// records: 2D as lightweight polylines noted to go back as the records
// they came as (each vertex's handle and the groups the model does not
// hold), 3D as 3D polylines whose vertices keep their handles.
#include "EntityReader.h"

#include "DxfText.h"
#include "RecordSpan.h"
#include "kinds/KeptEntity.h"
#include "kinds/OldPolyline.h"
#include "kinds/PolylineForm.h"
#include "dxf/EntityKind.h"
#include "dbents.h"
#include "dbmain.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace dxf {

using namespace reading;

std::uint64_t EntityReader::followerHandle(const Record& r)
{
    for (const Group& g : r.groups) {
        if (g.code != 5) continue;
        bool ok = false;
        std::uint64_t handle = parseHandle(g.value, ok);
        if (!ok) return 0;
        highestHandle_ = std::max(highestHandle_, handle);
        return handle;
    }
    return 0;
}

void EntityReader::polyline(ZcDbObjectId blockId)
{
    readRecord(in_, record_);
    std::size_t body = 0, xdataStart = 0;
    Common c = common(record_, body, xdataStart);
    Span s{record_, body, xdataStart};
    static const EntityKind* polylineKind = kindReading("POLYLINE");
    PolylineForm form = polylineForm(s);
    std::string why;
    if (c.paperSpace) {
        // A layout's polyline goes to its layout's block.
        blockId = names_.paperSpace ? names_.paperSpace(c.owner) : ZcDbObjectId::kNull;
        if (blockId.isNull()) why = "paper-space POLYLINE";
    }
    // A mesh (or a polyline out of the XY plane, found below) is kept as it
    // came, with its vertices.
    bool keepIt = why.empty() && form == PolylineForm::Mesh;
    if (keepIt) why = "POLYLINE mesh";
    bool outOfPlane = why.empty() && form == PolylineForm::OutOfPlane;
    std::vector<KeptEntity::Follower> followers;
    auto follower = [&](const Record& r) { followers.push_back(keptFollower(r)); };
    std::uint64_t seqendHandle = 0;

    ZcDb3dPolyline* poly3d = nullptr;
    if (why.empty() && form == PolylineForm::ThreeD) {
        poly3d = new ZcDb3dPolyline;
        if ((s.integer(70) & 1) != 0) poly3d->makeClosed();
        if (append(blockId, poly3d, c, record_, xdataStart)) {
            // Properties first, so that each vertex takes them as it comes.
        } else {
            poly3d = nullptr;
            why = "POLYLINE";
        }
    }

    OldVertices vertices2d(s);
    EntityExtras notes; // of the vertices
    const std::function<std::string(std::string_view)> decode = [this](std::string_view v) { return text(v); };
    while (in_.is(0, "VERTEX")) {
        readRecord(in_, vertex_);
        if (keepIt || outOfPlane) follower(vertex_);
        if (!why.empty()) continue;
        Span v{vertex_, 0, vertex_.groups.size()};
        auto vertexFlags = static_cast<int>(v.integer(70));
        // Frame control points of a spline-fit polyline are not on it.
        bool frame = (vertexFlags & 16) != 0;
        if (poly3d == nullptr && !outOfPlane) noteOldVertex(vertex_, followerHandle(vertex_), decode, notes);
        if (frame) continue;
        if (poly3d != nullptr) {
            bool ok = false;
            const Group* handle = v.find(5);
            std::uint64_t value = handle != nullptr ? parseHandle(handle->value, ok) : 0;
            if (ok) {
                db_.setHandseed(ZcDbHandle(value));
                if (value > highestHandle_) highestHandle_ = value;
            }
            poly3d->appendVertex(new ZcDb3dPolylineVertex(v.point(10)));
        } else {
            vertices2d.add(v);
        }
    }
    if (in_.is(0, "SEQEND")) {
        readRecord(in_, vertex_);
        if (keepIt || outOfPlane) follower(vertex_);
        else seqendHandle = followerHandle(vertex_);
    }
    auto kept = [&] {
        ZcDbEntity* k = keep("POLYLINE", record_);
        if (k == nullptr) return false;
        static_cast<KeptEntity*>(k)->setFollowers(std::move(followers));
        if (!append(blockId, k, c, record_, record_.groups.size())) return false;
        ++kept_["POLYLINE"];
        k->close();
        return true;
    };

    if (!why.empty()) {
        if (!(keepIt && kept())) ++skipped_[why];
        return;
    }
    // What the model does not hold of the polyline record.
    EntityExtras extras =
        entityExtras(polylineKind != nullptr ? polylineKind->heldGroups(record_, xdataStart) : nullptr, record_, xdataStart, decode);
    if (poly3d != nullptr) {
        if (seqendHandle != 0) seqends_[poly3d->handle().value()] = seqendHandle;
        extras_.add(poly3d->objectId(), std::move(extras));
        poly3d->close();
        return;
    }
    int sign = planeSign(s.vector(210, ZcGeVector3d::kZAxis));
    if (sign == 0) {
        if (!kept()) ++skipped_["POLYLINE outside the XY plane"];
        return;
    }
    ZcDbPolyline* p = vertices2d.polyline(sign);
    if (!append(blockId, p, c, record_, xdataStart)) {
        ++skipped_["POLYLINE"];
        return;
    }
    extras.recordType = "POLYLINE";
    extras.vertices = std::move(notes.vertices);
    extras.vertexGroups = std::move(notes.vertexGroups);
    extras.seqend = seqendHandle;
    extras_.add(p->objectId(), std::move(extras));
    p->close();
}

} // namespace dxf
