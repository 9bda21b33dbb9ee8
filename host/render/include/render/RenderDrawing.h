#pragma once

// Pictures of a drawing's model space: PNG, SVG or PDF (chosen by the
// file's extension), white paper, the standard colour index palette with
// colour 7 drawn black. The picture shows a window of the world XY plane
// (the current view, or the drawing's extents) fitted into the page with a
// margin, keeping its proportions; 3D geometry is seen from above.

#include <optional>
#include <stdexcept>
#include <string>

class ZcDbDatabase;

namespace dxf {
struct KeptParts;
}

namespace render {

struct Window {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};

struct RenderOptions {
    // Pixels for PNG, points for SVG and PDF.
    int width = 1600;
    int height = 1200;
    // The window to show; the drawing's extents when none.
    std::optional<Window> view;
    // The drawing's code page as its file names it ("ANSI_1251"), by
    // which %%nnn in its texts is read; 1252 when empty.
    std::string codePage;
    // What the drawing's file held that the drawing does not model (the
    // columns of release 2018's texts); none for a drawing of no file.
    const dxf::KeptParts* kept = nullptr;
};

// Where the world went on the page: page = ((x - minX) * scale + left,
// top - (y - minY) * scale) with top measured from the upper edge.
struct PageMapping {
    Window window;
    double scale = 1.0;
    double left = 0.0;
    double bottom = 0.0; // page y of the window's minY

    // Nested block references left out of the picture (too deep, or too
    // many entities below one reference).
    long referencesLeftOut = 0;
    // Arrays of references drawn as their outlines (more copies in view
    // than a picture shows, or copies smaller than a pixel); texts larger
    // than the font library makes drawn as their boxes; texts too small to
    // see left out.
    long arraysSimplified = 0;
    long textsAsBoxes = 0;
    long textsLeftOut = 0;

    double pageX(double x) const { return (x - window.minX) * scale + left; }
    double pageY(double y) const { return bottom - (y - window.minY) * scale; }
};

class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws RenderError for an unknown extension, a page size outside 16 ..
// 20000, an entity that cairo failed to draw (naming its handle), or a
// file that cannot be written; the earlier file then stays as it was.
PageMapping renderDrawing(ZcDbDatabase& db, const std::string& path, const RenderOptions& options = {});

// The extents of the drawing's visible model-space entities; an empty
// drawing gives an A3 sheet at the origin.
Window drawingExtents(ZcDbDatabase& db);

} // namespace render
