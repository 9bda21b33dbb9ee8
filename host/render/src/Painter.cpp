/*
 * Turns entities into cairo strokes and fills. paint() resolves an entity's layer, colour,
 * linetype and weight into a Stroke, then lets the entity's kind draw into a PaintingSketch, which
 * places the points by an optional matrix and calls back into the Painter. The layers are read
 * once, in the constructor, so a later change to them is not seen. While byBlock_ is set, lookOf()
 * takes by-block properties, and the layer of entities on layer 0, from it.
 */
#include "Painter.h"

#include "ge/ArbitraryAxis.h"

#include "dxf/EntityKind.h"

#include "dbblkref.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

namespace render {

namespace {

constexpr double kPi = 3.14159265358979323846;

Rgb colorOf(const ZcCmColor& color)
{
    // By-layer and by-block colours must be settled before this call, as lookOf() does; what is
    // not a true colour is looked up by its index.
    if (color.isByColor()) return {color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0};
    return aciColor(color.colorIndex());
}

} // namespace

Painter::Painter(cairo_t* cr, const PageMapping& mapping, ZcDbDatabase& db, bool snapToPixels)
    : cr_(cr), map_(mapping), db_(db), snap_(snapToPixels)
{
    ZcDbLayerTable* table = nullptr;
    // Without the table no layer is known, and lookOf() falls back on colour 7, a continuous line
    // and the default weight.
    if (db_.getLayerTable(table, ZcDb::kForRead) != Zcad::eOk) return;
    for (ZcDbObjectId id : table->recordIds()) {
        ZcDbLayerTableRecord* layer = nullptr;
        if (zcdbOpenObject(layer, id, ZcDb::kForRead) != Zcad::eOk) continue;
        layers_[id] = Layer{colorOf(layer->color()), layer->linetypeObjectId(), layer->lineWeight(),
                            layer->isOff() || layer->isFrozen()};
        // Kept as an id, so that lookOf() compares ids and not names for each entity.
        if (std::string_view(layer->name()) == "0") layerZero_ = id;
        layer->close();
    }
    table->close();
}

double Painter::px(double x) const
{
    double v = map_.pageX(x);
    // Half units are pixel centres: 10.3 becomes 10.5, and a line one unit wide fills one pixel
    // row instead of half covering two.
    return snap_ ? std::floor(v) + 0.5 : v;
}

double Painter::py(double y) const
{
    double v = map_.pageY(y);
    return snap_ ? std::floor(v) + 0.5 : v;
}

void Painter::moveTo(const ZcGePoint3d& p) { cairo_move_to(cr_, px(p.x), py(p.y)); }
void Painter::lineTo(const ZcGePoint3d& p) { cairo_line_to(cr_, px(p.x), py(p.y)); }

void Painter::dashes(const std::vector<double>& pattern, double scale, Stroke& s) const
{
    // A linetype alternates dashes (positive), gaps (negative) and dots
    // (0); cairo wants on and off lengths starting with "on".
    std::vector<double> onOff;
    double total = 0.0;
    bool dots = false;
    for (double d : pattern) {
        bool on = d >= 0.0;
        double length = std::fabs(d) * scale * map_.scale;
        dots = dots || d == 0.0;
        total += length;
        // A pattern that begins with a gap gets an "on" of no length in front.
        if (onOff.empty() && !on) onOff.push_back(0.0);
        // An odd count means the last entry is an "on". Neighbours of the same sort are added
        // together, so 2, 1, -1 becomes 3 on and 1 off.
        if (!onOff.empty() && (onOff.size() % 2 == 1) == on) onOff.back() += length;
        else onOff.push_back(length);
    }
    // Cairo would swap on and off at each repeat of an odd list; a closing gap of zero keeps them
    // in step.
    if (onOff.size() % 2 == 1) onOff.push_back(0.0);
    // A pattern shorter than a few device units shows as a line.
    if (total < 4.0 || onOff.size() < 2) return;
    s.dashes = onOff;
    // Cairo draws a dash of no length only with round or square caps, so a pattern with dots needs
    // them.
    s.roundCaps = dots;
}

Painter::Look Painter::lookOf(const ZcDbEntity& e) const
{
    Look look;
    look.layer = e.layerId();
    // This comes before the lookup, so that by-layer properties and the hidden test in resolve()
    // follow the reference's layer.
    if (byBlock_ && look.layer == layerZero_) look.layer = byBlock_->layer;
    auto layer = layers_.find(look.layer);
    bool known = layer != layers_.end();

    ZcCmColor color = e.color();
    if (color.isByLayer()) look.color = known ? layer->second.color : aciColor(7);
    else if (color.isByBlock()) look.color = byBlock_ ? byBlock_->color : aciColor(7);
    else look.color = colorOf(color);

    look.linetype = e.linetypeId();
    look.linetypeScale = e.linetypeScale();
    if (look.linetype == db_.byLayerLinetype()) {
        look.linetype = known ? layer->second.linetype : ZcDbObjectId::kNull;
    } else if (look.linetype == db_.byBlockLinetype()) {
        look.linetype = byBlock_ ? byBlock_->linetype : ZcDbObjectId::kNull;
        // The scales multiply: 2 on the reference and 0.5 on the entity give 1.
        if (byBlock_) look.linetypeScale *= byBlock_->linetypeScale;
    }

    // The markers are resolved in order. A layer or a reference may itself hold the default
    // marker, so the test for a negative weight comes last.
    int weight = e.lineWeight();
    if (weight == ZcDb::kLnWtByLayer) weight = known ? layer->second.lineWeight : ZcDb::kLnWtByLwDefault;
    else if (weight == ZcDb::kLnWtByBlock) weight = byBlock_ ? byBlock_->lineWeight : ZcDb::kLnWtByLwDefault;
    // The drawing's default width is a quarter of a millimetre.
    look.lineWeight = weight < 0 ? 25 : weight;
    return look;
}

// Fills the stroke and returns true, or returns false when nothing is to be drawn. The layer
// tested is the resolved one, not the entity's own.
bool Painter::resolve(const ZcDbEntity& e, Stroke& s)
{
    if (e.visibility() == ZcDb::kInvisible) return false;
    Look look = lookOf(e);
    auto layer = layers_.find(look.layer);
    if (layer != layers_.end() && layer->second.hidden) return false;
    s.color = look.color;
    // Hundredths of a millimetre at 96 device units to the inch.
    s.width = std::max(1.0, look.lineWeight / 100.0 * 96.0 / 25.4);
    ZcDbLinetypeTableRecord* record = nullptr;
    // A linetype that is null or cannot be opened leaves the dashes empty, which draws a solid
    // line.
    if (!look.linetype.isNull() && zcdbOpenObject(record, look.linetype, ZcDb::kForRead) == Zcad::eOk) {
        std::vector<double> pattern;
        for (int i = 0; i < record->numDashes(); ++i) pattern.push_back(record->dashLengthAt(i));
        record->close();
        // The drawing's linetype scale times the entity's own.
        dashes(pattern, db_.ltscale() * look.linetypeScale, s);
    }
    return true;
}

void Painter::stroke(const Stroke& s)
{
    cairo_set_source_rgb(cr_, s.color.r, s.color.g, s.color.b);
    cairo_set_line_width(cr_, s.width);
    cairo_set_line_cap(cr_, s.roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    // An empty pattern turns dashing off, so the dashes of the stroke before do not carry over.
    cairo_set_dash(cr_, s.dashes.data(), static_cast<int>(s.dashes.size()), s.dashOffset);
    cairo_stroke(cr_);
}

void Painter::polyline(const std::vector<ZcGePoint3d>& points, bool closed, const Stroke& s)
{
    if (points.empty()) return;
    // A dense solid line on pixels (a graph of a million points) is drawn
    // at the screen's resolution: what falls in one pixel column is the one
    // vertical span it covers there. A dashed line keeps every vertex, for
    // its dashes follow the length of the path.
    if (snap_ && s.dashes.empty() && points.size() > kDenseVertices) {
        screenPolyline(points, closed);
        stroke(s);
        return;
    }
    moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
    if (closed) cairo_close_path(cr_);
    stroke(s);
}

void Painter::screenPolyline(const std::vector<ZcGePoint3d>& points, bool closed)
{
    // Points on pixels share their x within a column; a column's run goes
    // from where it enters to its lowest and highest point and on to where
    // it leaves.
    double x = px(points.front().x), first = py(points.front().y), low = first, high = first, last = first;
    cairo_move_to(cr_, x, first);
    // Points equal to the entry are left out. A column visited at 5, 7, 2, 9 and 4 is drawn 5, 2,
    // 9, 4: the 7 lies inside the span and vanishes.
    auto endRun = [&] {
        for (double y : {low, high, last})
            if (y != first) cairo_line_to(cr_, x, y);
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double nx = px(points[i].x), ny = py(points[i].y);
        // Comparing doubles exactly works because polyline() comes here only when snapping, where
        // px() gives whole numbers plus a half.
        if (nx == x) {
            low = std::min(low, ny);
            high = std::max(high, ny);
            last = ny;
            continue;
        }
        // The finished column must end at its last point, for the next segment starts there.
        endRun();
        cairo_line_to(cr_, nx, ny);
        x = nx;
        first = low = high = last = ny;
    }
    endRun();
    if (closed) cairo_close_path(cr_);
}

void Painter::widePolyline(const std::vector<ZcGePoint3d>& points, double width, const Stroke& s)
{
    if (points.empty()) return;
    moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
    cairo_set_source_rgb(cr_, s.color.r, s.color.g, s.color.b);
    // This width is in drawing units and grows with the scale, unlike the stroke's own width.
    cairo_set_line_width(cr_, width * map_.scale);
    cairo_stroke(cr_);
}

void Painter::dot(const ZcGePoint3d& at, const Stroke& s)
{
    cairo_set_source_rgb(cr_, s.color.r, s.color.g, s.color.b);
    // The radius is in device units, so a dot keeps its size at every scale.
    cairo_arc(cr_, map_.pageX(at.x), map_.pageY(at.y), 1.5, 0, 2 * kPi);
    cairo_fill(cr_);
}

void Painter::fill(const std::vector<ZcGePoint3d>& points, const Stroke& s)
{
    if (points.empty()) return;
    cairo_new_path(cr_);
    // Corners are mapped without snapping, so a filled shape keeps its exact outline.
    cairo_move_to(cr_, map_.pageX(points.front().x), map_.pageY(points.front().y));
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, map_.pageX(points[i].x), map_.pageY(points[i].y));
    cairo_close_path(cr_);
    cairo_set_source_rgb(cr_, s.color.r, s.color.g, s.color.b);
    cairo_fill(cr_);
}

// What an entity's kind draws, painted in the entity's stroke.
// With a matrix, every point is placed by it first.
class PaintingSketch : public dxf::Sketch {
public:
    PaintingSketch(Painter& painter, const Painter::Stroke& stroke, const ZcGeMatrix3d* m) : p_(painter), s_(stroke), m_(m)
    {
        // Without a matrix stretch_ stays 0, so whoever reads it must test m_ first.
        if (m_ == nullptr) return;
        // Lengths grow by the longest axis's factor at most.
        for (const ZcGeVector3d& axis : {ZcGeVector3d::kXAxis, ZcGeVector3d::kYAxis, ZcGeVector3d::kZAxis}) {
            ZcGeVector3d v = axis;
            v.transformBy(*m_);
            // A matrix scaling by 2, 3 and 1 along the axes gives 3.
            stretch_ = std::max(stretch_, v.length());
        }
    }
    void polyline(const std::vector<ZcGePoint3d>& points, bool closed) override { p_.polyline(placed(points), closed, s_); }
    void widePolyline(const std::vector<ZcGePoint3d>& points, double width) override
    {
        p_.widePolyline(placed(points), width * (m_ != nullptr ? stretch_ : 1.0), s_);
    }
    void dot(const ZcGePoint3d& at) override { p_.dot(m_ != nullptr ? *m_ * at : at, s_); }
    void filledPolygon(const std::vector<ZcGePoint3d>& points) override { p_.fill(placed(points), s_); }
    void text(const ZcDbMText& text) override
    {
        // Multi-line text is the one thing left out under a matrix; the other calls place what
        // they draw.
        if (m_ == nullptr) p_.mtext(text, s_.color);
    }
    void singleLineText(const dxf::SingleLineText& text) override
    {
        if (m_ == nullptr) {
            p_.singleLineText(text, s_.color);
            return;
        }
        // Placed by the reference around it: its points moved, its height
        // and width scaled by what its axes become, mirrored where they turn.
        dxf::SingleLineText t = text;
        t.first = *m_ * t.first;
        t.second = *m_ * t.second;
        // Unit vectors along the baseline and upright to it show what the matrix does to the text.
        // With scale 2 across and 3 up, an unrotated text gets three times the height and 2/3 of
        // the width factor, so it is twice as wide.
        ZcGeVector3d x(std::cos(t.rotation), std::sin(t.rotation), 0.0), y(-x.y, x.x, 0.0);
        x.transformBy(*m_);
        y.transformBy(*m_);
        double sx = std::hypot(x.x, x.y), sy = std::hypot(y.x, y.y);
        // A text flattened to a line is not drawn. Written as a negation, the test also stops
        // lengths that are not numbers.
        if (!(sx > 1e-12 && sy > 1e-12)) return;
        t.rotation = std::atan2(x.y, x.x);
        t.height *= sy;
        t.widthFactor *= sx / sy;
        // A negative cross product means the matrix mirrors. The rotation already follows the
        // turned baseline, so the flip is all that remains to record.
        if (x.x * y.y - x.y * y.x < 0.0) t.upsideDown = !t.upsideDown;
        p_.singleLineText(t, s_.color);
    }
    void hatch(const ZcDbHatch& hatch) override
    {
        if (m_ == nullptr) {
            p_.hatch(hatch, s_.color);
            return;
        }
        // The entity is const, so a copy takes the matrix and is deleted on return. If it cannot
        // be transformed, nothing is drawn.
        std::unique_ptr<ZcDbEntity> copy(static_cast<ZcDbEntity*>(hatch.clone()));
        if (copy != nullptr && copy->transformBy(*m_) == Zcad::eOk) p_.hatch(*ZcDbHatch::cast(copy.get()), s_.color);
    }
    void blockReference(const ZcDbBlockReference& reference) override
    {
        if (m_ == nullptr) {
            p_.blockReference(reference);
            return;
        }
        // A reference under the placing of the one around it, where it can
        // follow it.
        std::unique_ptr<ZcDbEntity> copy(static_cast<ZcDbEntity*>(reference.clone()));
        if (copy != nullptr && copy->transformBy(*m_) == Zcad::eOk) p_.blockReference(*ZcDbBlockReference::cast(copy.get()));
    }
    double deviceLength(double worldLength) const override
    {
        // Under uneven scaling this answers for the axis that is stretched most.
        return worldLength * p_.map_.scale * (m_ != nullptr ? stretch_ : 1.0);
    }

private:
    std::vector<ZcGePoint3d> placed(const std::vector<ZcGePoint3d>& points) const
    {
        if (m_ == nullptr) return points;
        std::vector<ZcGePoint3d> out;
        out.reserve(points.size());
        for (const ZcGePoint3d& p : points) out.push_back(*m_ * p);
        return out;
    }

    // The painter, stroke and matrix are borrowed, so a sketch must not outlive the call that made
    // it.
    Painter& p_;
    const Painter::Stroke& s_;
    const ZcGeMatrix3d* m_;
    double stretch_ = 0.0;
};

void Painter::bulgePoints(const ZcGePoint2d& a, const ZcGePoint2d& b, double bulge, double z, std::vector<ZcGePoint3d>& out)
{
    // The sketch is wanted only for its points; the empty stroke merely satisfies its constructor.
    const Stroke none;
    PaintingSketch sketch(*this, none, nullptr);
    sketch.bulgePoints({a.x, a.y, z}, {b.x, b.y, z}, bulge, out);
}

bool Painter::paint(const ZcDbEntity& e) { return paint(e, nullptr); }

bool Painter::paint(const ZcDbEntity& e, const ZcGeMatrix3d* m)
{
    Stroke s;
    if (!resolve(e, s)) return false;
    // An entity of no known kind draws nothing yet still counts as painted, since false is kept
    // for hidden ones.
    if (const dxf::EntityKind* kind = dxf::kindOf(e)) {
        PaintingSketch sketch(*this, s, m);
        kind->draw(e, sketch);
    }
    return true;
}

} // namespace render
