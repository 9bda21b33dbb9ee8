#pragma once

#include "AciPalette.h"
#include "dbid.h"
#include "gept2d.h"
#include "gemat3d.h"
#include "gept3d.h"
#include "dxf/EntityKind.h"
#include "render/RenderDrawing.h"

#include <cairo.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class ZcDbEntity;
class ZcDbMText;
class ZcDbHatch;
class ZcDbBlockReference;
class ZcDbMInsertBlock;
class ZcDbDatabase;

namespace dxf {
struct KeptParts;
}

namespace render {

// Paints entities on a cairo page through the page mapping: each entity in
// its colour, linetype and line weight (a device unit standing for a
// pixel of 96 to the inch, and no line thinner than one). Inside a block
// reference, entities of the block on layer 0 take the reference's layer,
// and those by block its colour, linetype and line weight.
class Painter {
public:
    Painter(cairo_t* cr, const PageMapping& mapping, ZcDbDatabase& db, bool snapToPixels);

    // False when the entity is not drawn (its layer is off or frozen, or
    // it is invisible).
    bool paint(const ZcDbEntity& entity);
    // The same with every point the entity's kind draws placed by `m`
    // first; texts, hatches and references are left out then.
    bool paint(const ZcDbEntity& entity, const ZcGeMatrix3d* m);
    // Block references (or parts of them) not drawn because they lie too
    // deep in other references or beyond what one reference may cost.
    long referencesLeftOut() const { return referencesLeftOut_; }
    // What the picture shows simplified: arrays of references with more
    // copies in view than a picture shows, or copies smaller than a pixel,
    // drawn as their outlines; texts larger than the font library makes
    // drawn as their boxes; texts too small to see left out.
    long arraysSimplified() const { return arraysSimplified_; }
    long textsAsBoxes() const { return textsAsBoxes_; }
    long textsLeftOut() const { return textsLeftOut_; }
    // The drawing's code page as its file names it ("ANSI_1251"), by which
    // %%nnn in texts is read; 1252 until set.
    void setCodePage(std::string dwgCodePage) { codePage_ = std::move(dwgCodePage); numbered_.clear(); }
    // What the drawing's file held that the drawing does not model (the
    // columns of release 2018's texts); none until set.
    void setKept(const dxf::KeptParts* kept) { kept_ = kept; }

private:
    struct Stroke {
        Rgb color;
        std::vector<double> dashes; // page units, on/off alternating
        double dashOffset = 0.0;
        double width = 1.0; // device units
        bool roundCaps = false;
    };
    // What an entity's properties come to where it is painted: by layer
    // and by block resolved.
    struct Look {
        ZcDbObjectId layer;
        Rgb color;
        ZcDbObjectId linetype; // null for a continuous line
        double linetypeScale = 1.0;
        int lineWeight = 25; // hundredths of a millimetre
    };

    Look lookOf(const ZcDbEntity& entity) const;
    bool resolve(const ZcDbEntity& entity, Stroke& stroke);
    double px(double x) const;
    double py(double y) const;
    void moveTo(const ZcGePoint3d& p);
    void lineTo(const ZcGePoint3d& p);
    void stroke(const Stroke& s);
    void polyline(const std::vector<ZcGePoint3d>& points, bool closed, const Stroke& s);
    // Above this many vertices a solid line on pixels is drawn a pixel
    // column at a time.
    static constexpr std::size_t kDenseVertices = 4096;
    void screenPolyline(const std::vector<ZcGePoint3d>& points, bool closed);
    void widePolyline(const std::vector<ZcGePoint3d>& points, double width, const Stroke& s);
    void dot(const ZcGePoint3d& at, const Stroke& s);
    void fill(const std::vector<ZcGePoint3d>& points, const Stroke& s);
    // The points after `a` up to `b` of a boundary segment with this bulge,
    // as the kinds' sketch makes them for a polyline.
    void bulgePoints(const ZcGePoint2d& a, const ZcGePoint2d& b, double bulge, double z, std::vector<ZcGePoint3d>& out);
    friend class PaintingSketch;
    void mtext(const ZcDbMText& text, const Rgb& color);
    void singleLineText(const dxf::SingleLineText& text, const Rgb& color);
    void hatch(const ZcDbHatch& hatch, const Rgb& color);
    // The block's entities where the reference puts them; nested
    // references too, down to a fixed depth.
    void blockReference(const ZcDbBlockReference& reference);
    // The copies of an array in view, or its outline and first copy.
    void blockArray(const ZcDbMInsertBlock& grid, const std::vector<ZcDbObjectId>& ids, const ZcGeMatrix3d& transform);
    // One copy of a block's entities; false once the entities one
    // reference may cost are spent.
    bool paintCopy(const std::vector<ZcDbObjectId>& ids, const ZcGeMatrix3d& placed);
    // The outline of a text's box, given in text space (x along the text,
    // y downwards, `unit` page units each) from the text's page point.
    void textBox(double x0, double y0, double dx, double dy, double unit, double left, double top, double right,
                 double bottom, const Rgb& color);
    void dashes(const std::vector<double>& pattern, double scale, Stroke& s) const;

    cairo_t* cr_;
    PageMapping map_;
    ZcDbDatabase& db_;
    bool snap_;
    struct Layer {
        Rgb color;
        ZcDbObjectId linetype;
        int lineWeight = -3;
        bool hidden = false;
    };
    std::map<ZcDbObjectId, Layer> layers_;
    ZcDbObjectId layerZero_;
    // While a block is painted: the look of its reference, and how deep
    // in references the painter is.
    std::optional<Look> byBlock_;
    int depth_ = 0;
    long nestedEntities_ = 0;
    long referencesLeftOut_ = 0;
    long arraysSimplified_ = 0;
    long textsAsBoxes_ = 0;
    long textsLeftOut_ = 0;
    std::string codePage_;
    const dxf::KeptParts* kept_ = nullptr;
    // The UTF-8 of each %%nnn met so far.
    std::map<int, std::string> numbered_;
    const std::string& numberedCharacter(int n);
};

} // namespace render
