#include "PolyPieces.h"

#include <cmath>

PolyVertices readVertices(const ZcDbPolyline& pline)
{
    PolyVertices out;
    readVertices(pline, out);
    return out;
}

void readVertices(const ZcDbPolyline& pline, PolyVertices& into)
{
    into.resize(pline.numVerts());
    for (unsigned i = 0; i < pline.numVerts(); ++i) {
        PolyVertex& v = into[i];
        pline.getPointAt(i, v.point);
        pline.getBulgeAt(i, v.bulge);
        pline.getWidthsAt(i, v.startWidth, v.endWidth);
    }
}

void writeVertices(ZcDbPolyline& pline, const PolyVertices& vertices)
{
    while (pline.numVerts() > 0) pline.removeVertexAt(pline.numVerts() - 1);
    for (const PolyVertex& v : vertices) {
        pline.addVertexAt(pline.numVerts(), v.point, v.bulge, v.startWidth, v.endWidth);
    }
}

double bulgeOfAngle(double includedAngle) { return std::tan(includedAngle / 4.0); }

double angleOfBulge(double bulge) { return 4.0 * std::atan(bulge); }

std::vector<PolyVertices> cutPieces(const PolyVertices& vertices, const std::vector<PolyCut>& cuts)
{
    std::vector<PolyVertices> pieces;
    if (vertices.empty()) return pieces;
    PolyVertices current{vertices[0]};
    unsigned segment = 0;
    // The share of the current segment that lies before current.back().
    double done = 0.0;
    for (PolyCut cut : cuts) {
        // A cut at the end of a segment is a cut at the start of the next:
        // the piece ends at the vertex, without a segment of no length.
        if (cut.fraction >= 1.0 && cut.segment + 2 < vertices.size()) {
            ++cut.segment;
            cut.fraction = 0.0;
        }
        while (segment < cut.segment && segment + 1 < vertices.size()) {
            current.push_back(vertices[++segment]);
            done = 0.0;
        }
        const PolyVertex& from = vertices[segment];
        double angle = angleOfBulge(from.bulge);
        PolyVertex at = from;
        at.point = cut.point;
        at.bulge = bulgeOfAngle((1.0 - cut.fraction) * angle);
        if (cut.fraction > done) {
            current.back().bulge = bulgeOfAngle((cut.fraction - done) * angle);
            current.push_back(at);
        } else {
            // A cut at the piece's own start point (a vertex): the piece
            // ends there, without a segment of no length.
            at = current.back();
        }
        current.back().bulge = 0.0;
        pieces.push_back(std::move(current));
        current = PolyVertices{at};
        done = cut.fraction;
    }
    while (segment + 1 < vertices.size()) current.push_back(vertices[++segment]);
    current.back().bulge = 0.0;
    pieces.push_back(std::move(current));
    return pieces;
}

PolyVertices openAt(const PolyVertices& vertices, const PolyCut& cut)
{
    if (vertices.empty()) return vertices;
    // The closing segment becomes an ordinary last segment back to the
    // first vertex; the part after the cut then comes first.
    PolyVertices unrolled = vertices;
    unrolled.push_back(vertices.front());
    PolyCut at = cut;
    if (at.segment + 1 >= vertices.size() && at.fraction >= 1.0) at = PolyCut{0, 0.0, vertices.front().point};
    std::vector<PolyVertices> pieces = cutPieces(unrolled, {at});
    PolyVertices out = pieces.back();
    const PolyVertices& head = pieces.front();
    out.pop_back();
    out.insert(out.end(), head.begin(), head.end());
    return out;
}
