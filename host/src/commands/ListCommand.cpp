#include "Commands.h"
#include "CommandHelpers.h"

#include "zcdbads.h"
#include "zcedss.h"
#include "zcutmem.h"
#include "zrx/CommandLine.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace host::commands {

namespace {

// Lines of the listing; coordinates are shown in the current UCS.
class Listing {
public:
    void line(const std::string& text) { zrx::printLine("      " + text); }
    void point(const char* label, const ZcGePoint3d& world)
    {
        ZcGePoint3d p = toUcs(world);
        line(format("%s X=%.4f  Y=%.4f  Z=%.4f", label, p.x, p.y, p.z));
    }
    void number(const char* label, double value) { line(format("%s %.4f", label, value)); }

    template <class... Args>
    static std::string format(const char* pattern, Args... args)
    {
        char text[512];
        std::snprintf(text, sizeof text, pattern, args...);
        return text;
    }
};

std::string colorText(const ZcCmColor& color)
{
    if (color.isByLayer()) return "BYLAYER";
    if (color.isByBlock()) return "BYBLOCK";
    if (color.isByColor())
        return Listing::format("true colour %d,%d,%d", color.red(), color.green(), color.blue());
    return std::to_string(color.colorIndex());
}

double degrees(double radians) { return radians * 180.0 / M_PI; }

void listCurveLength(Listing& out, const ZcDbCurve& curve)
{
    double end = 0.0, length = 0.0;
    if (curve.getEndParam(end) == Zcad::eOk && curve.getDistAtParam(end, length) == Zcad::eOk) out.number("Length:", length);
}

void listGeometry(Listing& out, const ZcDbEntity& entity)
{
    if (auto* point = ZcDbPoint::cast(&entity)) {
        out.point("at point:", point->position());
    } else if (auto* line = ZcDbLine::cast(&entity)) {
        out.point("from point:", line->startPoint());
        out.point("to point:  ", line->endPoint());
        listCurveLength(out, *line);
    } else if (auto* pline = ZcDbPolyline::cast(&entity)) {
        out.line(pline->isClosed() ? "Closed" : "Open");
        for (unsigned int i = 0; i < pline->numVerts(); ++i) {
            ZcGePoint3d at;
            double bulge = 0.0;
            pline->getPointAt(i, at);
            pline->getBulgeAt(i, bulge);
            out.point("at point:", at);
            if (bulge != 0.0) out.number("  bulge:", bulge);
        }
        listCurveLength(out, *pline);
    } else if (auto* poly3d = ZcDb3dPolyline::cast(&entity)) {
        out.line(poly3d->isClosed() ? "Closed" : "Open");
        ZcArray<ZcGePoint3d> vertices = poly3d->vertexPositions();
        for (int i = 0; i < vertices.length(); ++i) out.point("at point:", vertices.at(i));
        listCurveLength(out, *poly3d);
    } else if (auto* circle = ZcDbCircle::cast(&entity)) {
        out.point("center point:", circle->center());
        out.number("radius:", circle->radius());
    } else if (auto* arc = ZcDbArc::cast(&entity)) {
        out.point("center point:", arc->center());
        out.number("radius:", arc->radius());
        out.number("start angle:", degrees(arc->startAngle()));
        out.number("end angle:", degrees(arc->endAngle()));
    } else if (auto* text = ZcDbMText::cast(&entity)) {
        out.point("location:", text->location());
        out.number("text height:", text->textHeight());
        out.line("contents: \"" + text->contentsText() + "\"");
    } else {
        ZcDbExtents box;
        if (entity.getGeomExtents(box) == Zcad::eOk && !box.isEmpty()) {
            out.point("lower corner:", box.minPoint());
            out.point("upper corner:", box.maxPoint());
        }
    }
}

void listExtendedData(Listing& out, const ZcDbEntity& entity)
{
    resbuf* data = entity.xData(nullptr);
    std::string text;
    for (resbuf* rb = data; rb != nullptr; rb = rb->rbnext) {
        switch (rb->restype) {
        case XDATA_APPNAME:
            if (!text.empty()) out.line(text);
            text = std::string("Extended data of \"") + rb->resval.rstring + "\":";
            break;
        case XDATA_STRING: text += std::string(" \"") + rb->resval.rstring + "\""; break;
        case XDATA_REAL: text += Listing::format(" %.4f", rb->resval.rreal); break;
        case XDATA_INTEGER32: text += " " + std::to_string(rb->resval.rlong); break;
        default: text += " (group " + std::to_string(rb->restype) + ")"; break;
        }
    }
    if (!text.empty()) out.line(text);
    zcutRelRb(data);
}

void listEntity(ZcDbObjectId id)
{
    ZcDbEntity* entity = nullptr;
    if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) return;
    ZTCHAR* layer = entity->layer();
    char handle[17];
    entity->handle().getIntoAsciiBuffer(handle);
    zrx::printLine(Listing::format("%-12s Layer: \"%s\"  Handle: %s", entity->isA()->dxfName(), layer, handle));
    zcutDelString(layer);
    Listing out;
    out.line("Color: " + colorText(entity->color()));
    listGeometry(out, *entity);
    listExtendedData(out, *entity);
    entity->close();
}

} // namespace

// The type, layer, handle, colour, geometry and extended data of every
// selected entity, in the order they were selected.
int list()
{
    zds_name ss;
    int rc = zcedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
    if (rc == RTERROR) return RTNORM;
    if (rc != RTNORM) return endedBy(rc);
    std::int32_t length = 0;
    zcedSSLength(ss, &length);
    for (std::int32_t i = 0; i < length; ++i) {
        zds_name name;
        ZcDbObjectId id;
        if (zcedSSName(ss, i, name) == RTNORM && zcdbGetObjectId(id, name) == Zcad::eOk) listEntity(id);
    }
    zcedSSFree(ss);
    return RTNORM;
}

} // namespace host::commands
