#include "EntityWriter.h"

#include "DxfText.h"
#include "Ocs.h"
#include "WriterHelpers.h"
#include "dbblkref.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "zcutmem.h"

#include "ui/CaselessText.h"

#include <cmath>
#include <string>

namespace dxf {

using writing::recordName;

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

std::string takeString(ZTCHAR* text)
{
    std::string s = text != nullptr ? text : "";
    zcutDelString(text);
    return s;
}

} // namespace

void EntityWriter::common(const char* type, const ZcDbEntity& e, std::uint64_t handle, std::uint64_t ownerHandle)
{
    out_.text(0, type);
    out_.handle(5, handle);
    if (auto found = context_.reactors.find(handle); found != context_.reactors.end()) {
        out_.text(102, "{ACAD_REACTORS");
        for (std::uint64_t reactor : found->second) out_.handle(330, reactor);
        out_.text(102, "}");
    }
    out_.handle(330, ownerHandle);
    out_.text(100, "AcDbEntity");
    out_.text(8, encodeText(takeString(e.layer())));
    std::string linetype = takeString(e.linetype());
    if (!ui::sameNoCase(linetype, "ByLayer")) out_.text(6, encodeText(linetype));
    ZcCmColor color = e.color();
    if (!color.isByLayer()) out_.integer(62, color.isByBlock() ? 0 : color.colorIndex());
    if (e.linetypeScale() != 1.0) out_.real(48, e.linetypeScale());
    if (e.visibility() == ZcDb::kInvisible) out_.integer(60, 1);
    if (e.lineWeight() != ZcDb::kLnWtByLayer) out_.integer(370, e.lineWeight());
}

void EntityWriter::normal(const ZcGeVector3d& n)
{
    if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) {
        out_.real(210, n.x);
        out_.real(220, n.y);
        out_.real(230, n.z);
    }
}

void EntityWriter::xdata(const ZcDbEntity& e, bool skipAcad)
{
    resbuf* list = e.xData(nullptr);
    bool skipping = false;
    for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
        int code = rb->restype;
        if (code == 1001) {
            skipping = skipAcad && ui::sameNoCase(rb->resval.rstring, "ACAD");
            if (!skipping) out_.text(1001, encodeText(rb->resval.rstring));
            continue;
        }
        if (skipping) continue;
        if (code == 1000 || code == 1002 || code == 1003 || code == 1005) {
            out_.text(code, encodeText(rb->resval.rstring != nullptr ? rb->resval.rstring : ""));
        } else if (code >= 1010 && code <= 1013) {
            out_.point(code, {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]});
        } else if (code >= 1040 && code <= 1042) {
            out_.real(code, rb->resval.rreal);
        } else if (code == 1070) {
            out_.integer(code, rb->resval.rint);
        } else if (code == 1071) {
            out_.integer(code, rb->resval.rlong);
        }
    }
    zcutRelRb(list);
}

std::string EntityWriter::whyNot(const ZcDbEntity& e)
{
    // Readers drop a leader without a segment as invalid.
    if (auto* leader = ZcDbLeader::cast(&e)) return leader->numVertices() < 2 ? "LEADER with fewer than two vertices" : "";
    bool known = ZcDbLine::cast(&e) || ZcDbPoint::cast(&e) || ZcDbArc::cast(&e) || ZcDbCircle::cast(&e) ||
                 ZcDbEllipse::cast(&e) || ZcDbPolyline::cast(&e) || ZcDb3dPolyline::cast(&e) || ZcDbMText::cast(&e) ||
                 ZcDbHatch::cast(&e);
    if (known) return "";
    // A reference is written by the name of its block; one whose block
    // cannot be read would name nothing, and a layout's block ("*Model_Space")
    // is no block a reader lets a reference name.
    if (auto* reference = ZcDbBlockReference::cast(&e)) {
        std::string block = recordName(reference->blockTableRecord(), "");
        if (block.empty()) return "INSERT of a block that cannot be read";
        return block.front() == '*' ? "INSERT of a layout block" : "";
    }
    return *e.isA()->dxfName() != '\0' ? e.isA()->dxfName() : e.isA()->name();
}

bool EntityWriter::write(const ZcDbEntity& entity, std::uint64_t owner)
{
    const std::uint64_t handle = entity.handle().value();
    bool leader = false;

    if (auto* line = ZcDbLine::cast(&entity)) {
        common("LINE", entity, handle, owner);
        out_.text(100, "AcDbLine");
        out_.point(10, line->startPoint());
        out_.point(11, line->endPoint());
    } else if (auto* point = ZcDbPoint::cast(&entity)) {
        common("POINT", entity, handle, owner);
        out_.text(100, "AcDbPoint");
        out_.point(10, point->position());
    } else if (auto* arc = ZcDbArc::cast(&entity)) {
        common("ARC", entity, handle, owner);
        out_.text(100, "AcDbCircle");
        out_.point(10, Ocs(arc->normal()).toOcs(arc->center()));
        out_.real(40, arc->radius());
        normal(arc->normal());
        out_.text(100, "AcDbArc");
        out_.real(50, arc->startAngle() * kDegrees);
        out_.real(51, arc->endAngle() * kDegrees);
    } else if (auto* circle = ZcDbCircle::cast(&entity)) {
        common("CIRCLE", entity, handle, owner);
        out_.text(100, "AcDbCircle");
        out_.point(10, Ocs(circle->normal()).toOcs(circle->center()));
        out_.real(40, circle->radius());
        normal(circle->normal());
    } else if (auto* ellipse = ZcDbEllipse::cast(&entity)) {
        common("ELLIPSE", entity, handle, owner);
        out_.text(100, "AcDbEllipse");
        out_.point(10, ellipse->center());
        ZcGeVector3d major = ellipse->majorAxis();
        out_.point(11, {major.x, major.y, major.z});
        normal(ellipse->normal());
        out_.real(40, ellipse->radiusRatio());
        double start = 0.0, end = 0.0;
        ellipse->getStartParam(start);
        ellipse->getEndParam(end);
        out_.real(41, start);
        out_.real(42, end);
    } else if (auto* pline = ZcDbPolyline::cast(&entity)) {
        common("LWPOLYLINE", entity, handle, owner);
        out_.text(100, "AcDbPolyline");
        out_.integer(90, pline->numVerts());
        out_.integer(70, pline->isClosed() ? 1 : 0);
        if (pline->elevation() != 0.0) out_.real(38, pline->elevation());
        for (unsigned int i = 0; i < pline->numVerts(); ++i) {
            ZcGePoint2d p;
            double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
            pline->getPointAt(i, p);
            pline->getBulgeAt(i, bulge);
            pline->getWidthsAt(i, startWidth, endWidth);
            out_.point2d(10, p.x, p.y);
            if (startWidth != 0.0 || endWidth != 0.0) {
                out_.real(40, startWidth);
                out_.real(41, endWidth);
            }
            if (bulge != 0.0) out_.real(42, bulge);
        }
        normal(pline->normal());
    } else if (auto* poly = ZcDb3dPolyline::cast(&entity)) {
        common("POLYLINE", entity, handle, owner);
        out_.text(100, "AcDb3dPolyline");
        out_.integer(66, 1);
        out_.point(10, ZcGePoint3d::kOrigin);
        out_.integer(70, 8 | (poly->isClosed() ? 1 : 0));
        xdata(entity, false);
        // The vertices carry the polyline's properties; their own records
        // follow it, then the end of the sequence.
        std::string layer = encodeText(takeString(entity.layer()));
        ZcDbObjectIterator* vertices = poly->vertexIterator();
        for (vertices->start(); !vertices->done(); vertices->step()) {
            auto* vertex = ZcDb3dPolylineVertex::cast(vertices->entity());
            if (vertex == nullptr || vertex->isErased()) continue;
            out_.text(0, "VERTEX");
            out_.handle(5, vertex->handle().value());
            out_.handle(330, handle);
            out_.text(100, "AcDbEntity");
            out_.text(8, layer);
            out_.text(100, "AcDbVertex");
            out_.text(100, "AcDb3dPolylineVertex");
            out_.point(10, vertex->position());
            out_.integer(70, 32);
        }
        delete vertices;
        out_.text(0, "SEQEND");
        out_.handle(5, context_.nextSeqendHandle());
        out_.handle(330, handle);
        out_.text(100, "AcDbEntity");
        out_.text(8, layer);
        return true;
    } else if (auto* lead = ZcDbLeader::cast(&entity)) {
        leader = true;
        common("LEADER", entity, handle, owner);
        out_.text(100, "AcDbLeader");
        out_.text(3, "Standard");
        out_.integer(71, lead->hasArrowHead() ? 1 : 0);
        out_.integer(72, 0);
        out_.integer(73, 3);
        out_.integer(74, 0);
        out_.integer(75, 0);
        out_.real(40, 0.0);
        out_.real(41, 0.0);
        out_.integer(76, lead->numVertices());
        for (int i = 0; i < lead->numVertices(); ++i) out_.point(10, lead->vertexAt(i));
        normal(lead->normal());
        // The arrow size is the leader's own: a dimension-style override
        // of the file's ACAD application.
        out_.text(1001, "ACAD");
        out_.text(1000, "DSTYLE");
        out_.text(1002, "{");
        out_.integer(1070, 41);
        out_.real(1040, lead->dimasz());
        out_.integer(1070, 40);
        out_.real(1040, lead->dimscale());
        out_.text(1002, "}");
    } else if (auto* mtext = ZcDbMText::cast(&entity)) {
        common("MTEXT", entity, handle, owner);
        out_.text(100, "AcDbMText");
        out_.point(10, mtext->location());
        out_.real(40, mtext->textHeight());
        out_.real(41, mtext->width());
        out_.integer(71, mtext->attachment());
        out_.integer(72, 1);
        std::vector<std::string> chunks = mtextChunks(mtext->contentsText());
        for (std::size_t i = 0; i + 1 < chunks.size(); ++i) out_.text(3, chunks[i]);
        out_.text(1, chunks.back());
        out_.text(7, encodeText(recordName(mtext->textStyle(), "Standard")));
        normal(mtext->normal());
        ZcGeVector3d direction = mtext->direction();
        out_.point(11, {direction.x, direction.y, direction.z});
        out_.integer(73, 1);
        out_.real(44, 1.0);
    } else if (auto* hatch = ZcDbHatch::cast(&entity)) {
        common("HATCH", entity, handle, owner);
        out_.text(100, "AcDbHatch");
        out_.point(10, {0.0, 0.0, hatch->elevation()});
        out_.real(210, 0.0);
        out_.real(220, 0.0);
        out_.real(230, 1.0);
        out_.text(2, encodeText(hatch->patternName()));
        out_.integer(70, hatch->isSolidFill() ? 1 : 0);
        out_.integer(71, hatch->associative() ? 1 : 0);
        out_.integer(91, hatch->numLoops());
        for (int i = 0; i < hatch->numLoops(); ++i) {
            int type = 0;
            ZcGePoint2dArray vertices;
            ZcGeDoubleArray bulges;
            hatch->getLoopAt(i, type, vertices, bulges);
            bool hasBulges = false;
            for (int k = 0; k < bulges.length(); ++k) hasBulges = hasBulges || bulges[k] != 0.0;
            out_.integer(92, type | 2);
            out_.integer(72, hasBulges ? 1 : 0);
            out_.integer(73, 1);
            out_.integer(93, vertices.length());
            for (int k = 0; k < vertices.length(); ++k) {
                out_.point2d(10, vertices[k].x, vertices[k].y);
                if (hasBulges) out_.real(42, k < bulges.length() ? bulges[k] : 0.0);
            }
            ZcDbObjectIdArray ids;
            hatch->getAssocObjIdsAt(i, ids);
            out_.integer(97, ids.length());
            for (int k = 0; k < ids.length(); ++k) out_.handle(330, ids[k].handle().value());
        }
        out_.integer(75, hatch->hatchStyle());
        out_.integer(76, hatch->patternType());
        if (!hatch->isSolidFill()) {
            out_.real(52, hatch->patternAngle() * kDegrees);
            out_.real(41, hatch->patternScale());
            out_.integer(77, 0);
            out_.integer(78, hatch->numPatternDefinitions());
            for (int i = 0; i < hatch->numPatternDefinitions(); ++i) {
                double angle = 0.0, baseX = 0.0, baseY = 0.0, offsetX = 0.0, offsetY = 0.0;
                ZcGeDoubleArray dashes;
                hatch->getPatternDefinitionAt(i, angle, baseX, baseY, offsetX, offsetY, dashes);
                out_.real(53, angle * kDegrees);
                out_.point2d(43, baseX, baseY);
                out_.real(45, offsetX);
                out_.real(46, offsetY);
                out_.integer(79, dashes.length());
                for (int k = 0; k < dashes.length(); ++k) out_.real(49, dashes[k]);
            }
        }
        out_.integer(98, 0);
    } else if (auto* reference = ZcDbBlockReference::cast(&entity)) {
        common("INSERT", entity, handle, owner);
        out_.text(100, "AcDbBlockReference");
        out_.text(2, encodeText(recordName(reference->blockTableRecord(), "")));
        out_.point(10, reference->position());
        ZcGeScale3d scale = reference->scaleFactors();
        out_.real(41, scale.sx);
        out_.real(42, scale.sy);
        out_.real(43, scale.sz);
        out_.real(50, reference->rotation() * kDegrees);
    } else {
        // Every kind of entity of the database is written above; a new kind
        // must be added here before drawings can hold it.
        return false;
    }
    xdata(entity, leader);
    return true;
}

} // namespace dxf
