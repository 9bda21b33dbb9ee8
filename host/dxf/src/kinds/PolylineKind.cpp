// POLYLINE: the old-style polyline record followed by its VERTEX records
// and an SEQEND. Read as a lightweight polyline when flat, as a 3D
// polyline (whose vertices keep their handles) when flagged 3D; written
// only for 3D polylines, the vertices carrying the polyline's layer.
#include "PolylineForm.h"
#include "Kinds.h"
#include "KindIo.h"

#include "dbents.h"
#include "zcutmem.h"

namespace dxf {

PolylineForm polylineForm(const reading::Span& s)
{
    auto flags = static_cast<int>(s.integer(70));
    if ((flags & (16 | 64)) != 0) return PolylineForm::Mesh;
    if ((flags & 8) != 0) return PolylineForm::ThreeD;
    return reading::planeSign(s.vector(210, ZcGeVector3d::kZAxis)) == 0 ? PolylineForm::OutOfPlane : PolylineForm::Flat;
}

namespace {

std::string takeString(ZTCHAR* text)
{
    std::string s = text != nullptr ? text : "";
    zcutDelString(text);
    return s;
}

class PolylineKind : public KindOf<ZcDb3dPolyline> {
public:
    const char* dxfName() const override { return "POLYLINE"; }
    // The reader reads a polyline with its vertices itself
    // (EntityReader::polyline): they are records of their own.
    ZcDbEntity* read(KindReading&) const override { return nullptr; }
    // Of the flags (70) the model holds only "closed", of the record's
    // point (10) only a 2D polyline's elevation: the flags, the point and
    // the normal are kept, and the kind writes them from what it holds and
    // what was kept.
    const std::set<int>* heldGroups(const Record&, std::size_t) const override
    {
        static const std::set<int> codes = {66};
        return &codes;
    }
    void writeTail(const ZcDbEntity& entity, KindWriting& w) const override
    {
        w.xdata(entity, false);
        // The vertices carry the polyline's properties; their own records
        // follow it, then the end of the sequence.
        auto* poly = ZcDb3dPolyline::cast(&entity);
        std::string layer = encodeText(takeString(entity.layer()));
        // The iterator and the positions both skip erased vertices: the
        // handles by id and the positions by number, without opening a
        // vertex.
        // Read only, so that they stay the polyline's own and are not copied.
        const ZcArray<ZcGePoint3d> positions = poly->vertexPositions();
        // A vertex record differs from the next only in its handle and its
        // position: the groups around them are made once.
        const std::string head = "  0\nVERTEX\n  5\n";
        std::string middle = "330\n";
        {
            GroupWriter owner;
            owner.handleValue(w.handle);
            owner.text(100, "AcDbEntity");
            owner.text(8, layer);
            owner.text(100, "AcDbVertex");
            owner.text(100, "AcDb3dPolylineVertex");
            middle += owner.memory();
        }
        middle += " 10\n";
        ZcDbObjectIterator* vertices = poly->vertexIterator();
        int i = 0;
        for (vertices->start(); !vertices->done(); vertices->step()) {
            ZcDbObjectId id = vertices->objectId();
            if (id.isErased() || i >= positions.length()) continue;
            const ZcGePoint3d& p = positions[i++];
            w.out.raw(head);
            w.out.handleValue(id.handle().value());
            w.out.raw(middle);
            w.out.realValue(10, p.x);
            w.out.raw(" 20\n");
            w.out.realValue(20, p.y);
            w.out.raw(" 30\n");
            w.out.realValue(30, p.z);
            w.out.raw(" 70\n32\n");
        }
        delete vertices;
        w.out.text(0, "SEQEND");
        w.out.handle(5, w.nextSeqendHandle(w.seqendOf()));
        w.out.handle(330, w.handle);
        w.out.text(100, "AcDbEntity");
        w.out.text(8, layer);
    }

protected:
    void writeAs(const ZcDb3dPolyline& poly, KindWriting& w) const override
    {
        w.out.text(100, "AcDb3dPolyline");
        w.out.integer(66, 1);
        // The record's point means nothing for a 3D polyline; it is the
        // file's, as are the flags but "closed".
        w.out.point(10, {w.keptNumber(10), w.keptNumber(20), w.keptNumber(30)});
        auto flags = static_cast<long long>(w.keptNumber(70));
        w.out.integer(70, (flags & ~1LL) | 8 | (poly.isClosed() ? 1 : 0));
    }
    void listAs(const ZcDb3dPolyline& poly, Listing& out) const override
    {
        out.line(poly.isClosed() ? "Closed" : "Open");
        ZcArray<ZcGePoint3d> vertices = poly.vertexPositions();
        for (int i = 0; i < vertices.length(); ++i) out.point("at point:", vertices.at(i));
        listCurveLength(poly, out);
    }
    void drawAs(const ZcDb3dPolyline& poly, Sketch& sketch) const override
    {
        ZcArray<ZcGePoint3d> positions = poly.vertexPositions();
        sketch.polyline({positions.asArrayPtr(), positions.asArrayPtr() + positions.length()}, poly.isClosed());
    }
};

const PolylineKind polylineKind;
const KindRegistration polylineKindRegistered(polylineKind);

} // namespace

} // namespace dxf
