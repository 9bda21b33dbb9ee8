#include "PolySplit.h"

#include "UI_ModelSpace.h"

#include <algorithm>
#include <cmath>

ZcDbObjectId addPolylinePiece(const PolyVertices& vertices, const ZcDbPolyline& like)
{
    auto* piece = new ZcDbPolyline(static_cast<unsigned>(vertices.size()));
    piece->setDatabaseDefaults();
    piece->setElevation(like.elevation());
    writeVertices(*piece, vertices);
    if (!appendToSpace(piece)) {
        // A piece that was not appended still belongs to this function, so it is deleted rather
        // than closed.
        delete piece;
        return ZcDbObjectId::kNull;
    }
    ZcDbObjectId id = piece->objectId();
    piece->close();
    return id;
}

namespace {

// Where on pline the point closest to point lies, and how far along.
bool locate(const ZcDbPolyline& pline, const ZcGePoint3d& point, PolyCut& cut, double& along, double& total)
{
    ZcGePoint3d closest;
    double param = 0.0;
    double endParam = 0.0;
    // Each call needs the result of the one before, and the short-circuit stops at the first
    // failure. An end parameter below 1 means there is no whole segment to cut.
    if (pline.getClosestPointTo(point, closest) != Zcad::eOk || pline.getParamAtPoint(closest, param) != Zcad::eOk ||
        pline.getEndParam(endParam) != Zcad::eOk || pline.getDistAtParam(param, along) != Zcad::eOk ||
        pline.getDistAtParam(endParam, total) != Zcad::eOk || endParam < 1.0) {
        return false;
    }
    // The parameter is i at vertex i and runs evenly in length along
    // straight segments and in angle along arcs.
    double segment = std::min(std::floor(param), endParam - 1.0);
    cut.segment = static_cast<unsigned>(segment);
    // With end parameter 3, param 1.25 gives segment 1 and fraction 0.25, while param 3 gives
    // segment 2 and fraction 1.
    cut.fraction = std::clamp(param - segment, 0.0, 1.0);
    cut.point.set(closest.x, closest.y);
    return true;
}

} // namespace

ZcDbObjectId splitPolylineAt(ZcDbObjectId id, const ZcGePoint3d& point)
{
    ZcDbPolyline* pline = nullptr;
    if (zcdbOpenObject(pline, id, ZcDb::kForWrite) != Zcad::eOk) return ZcDbObjectId::kNull;
    ZcDbObjectId head;
    PolyCut cut;
    double along = 0.0;
    double total = 0.0;
    if (locate(*pline, point, cut, along, total)) {
        // The vertices are read only for a cut: a long graph line picked at
        // its ends is not cut there.
        if (pline->isClosed()) {
            writeVertices(*pline, openAt(readVertices(*pline), cut));
            pline->setClosed(false);
        } else if (along > kCutAfterStart && along < total - kCutBeforeEnd) {
            std::vector<PolyVertices> pieces = cutPieces(readVertices(*pline), {cut});
            head = addPolylinePiece(pieces.front(), *pline);
            writeVertices(*pline, pieces.back());
        }
    }
    pline->close();
    return head;
}
