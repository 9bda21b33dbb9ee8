/*
 * Writes a drawing's model space as a PNG, SVG or PDF picture. renderDrawing() checks the request,
 * fits the window on the page, paints the entities in drawOrder() through one Painter and passes
 * cairo's bytes by toFile() to a FileReplacement. The order at the end matters: the context is
 * released first, then the surface is written out and released, and the file is committed last.
 * The failures it finds are thrown as RenderError, and the returned mapping also carries the
 * counts of what was simplified or left out.
 */
#include "render/RenderDrawing.h"

#include "DrawOrder.h"
#include "FontCaches.h"

#include "Painter.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbsortents.h"
#include "dbsymtb.h"
#include "ui/FileReplacement.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace render {

namespace {

enum class Format { Png, Svg, Pdf };

Format formatOf(const std::string& path)
{
    // Takes everything from the last dot on. A path without a dot gives an empty extension, which
    // ends in the exception below.
    std::string extension = path.substr(std::min(path.size(), path.rfind('.') == std::string::npos ? path.size() : path.rfind('.')));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".png") return Format::Png;
    if (extension == ".svg") return Format::Svg;
    if (extension == ".pdf") return Format::Pdf;
    throw RenderError(path + ": a picture is written as .png, .svg or .pdf");
}

} // namespace

std::vector<ZcDbObjectId> drawOrder(ZcDbDatabase& db)
{
    std::vector<ZcDbObjectId> ids;
    ZcDbBlockTableRecord* space = nullptr;
    if (zcdbOpenObject(space, db.modelSpaceId(), ZcDb::kForRead) != Zcad::eOk) return ids;
    ZcDbSortentsTable* sortents = nullptr;
    // A sort table gives the order when there is one; otherwise entities come as the block lists
    // them, without the erased ones. If model space cannot be opened the list is empty.
    if (space->getSortentsTable(sortents, ZcDb::kForRead) == Zcad::eOk) {
        ZcDbObjectIdArray order;
        sortents->getFullDrawOrder(order);
        sortents->close();
        ids.assign(order.asArrayPtr(), order.asArrayPtr() + order.length());
    } else {
        for (ZcDbObjectId id : space->entityIds())
            if (!id.isErased()) ids.push_back(id);
    }
    space->close();
    return ids;
}

namespace {

// Where cairo sends the bytes of a picture.
cairo_status_t toFile(void* closure, const unsigned char* data, unsigned int length)
{
    // Cairo learns of a failed write through the status and keeps the error on its surface.
    return static_cast<ui::FileReplacement*>(closure)->write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

} // namespace

Window drawingExtents(ZcDbDatabase& db)
{
    ZcDbExtents all;
    for (ZcDbObjectId id : drawOrder(db)) {
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
        ZcDbExtents box;
        // Invisible entities, and those that report no extents, do not widen the window.
        if (entity->visibility() == ZcDb::kVisible && entity->getGeomExtents(box) == Zcad::eOk) all.addExt(box);
        entity->close();
    }
    // With nothing to measure, a fixed window stands in, so the caller still has an area to map.
    if (all.isEmpty()) return {0.0, 0.0, 420.0, 297.0};
    return {all.minPoint().x, all.minPoint().y, all.maxPoint().x, all.maxPoint().y};
}

PageMapping renderDrawing(ZcDbDatabase& db, const std::string& path, const RenderOptions& options)
{
    releaseFontCachesAtExit();
    // The format and page size are checked before the file is touched, so a bad request leaves no
    // trace on the disk.
    Format format = formatOf(path);
    if (options.width < 16 || options.height < 16 || options.width > 20000 || options.height > 20000)
        throw RenderError(path + ": the page must be 16 to 20000 units wide and high");

    Window w = options.view ? *options.view : drawingExtents(db);
    // A view may name its corners in either order.
    if (w.minX > w.maxX) std::swap(w.minX, w.maxX);
    if (w.minY > w.maxY) std::swap(w.minY, w.maxY);
    // A window without width or height (a single point, a straight
    // horizontal line) still needs a scale.
    double span = std::max({w.maxX - w.minX, w.maxY - w.minY, 1e-9});
    // A side under a thousandth of the longer one grows by the whole span: a level line from 0 to
    // 100 at y 5 gets a window from -45 to 55 in height.
    if (w.maxX - w.minX < span * 1e-3) {
        w.minX -= span / 2;
        w.maxX += span / 2;
    }
    if (w.maxY - w.minY < span * 1e-3) {
        w.minY -= span / 2;
        w.maxY += span / 2;
    }

    PageMapping map;
    map.window = w;
    // On a page of 1000 by 500 the margin is 15. A window of 100 by 50 then gets scale 9.4, left
    // 30 and bottom 485.
    double margin = 0.03 * std::min(options.width, options.height);
    map.scale = std::min((options.width - 2 * margin) / (w.maxX - w.minX), (options.height - 2 * margin) / (w.maxY - w.minY));
    map.left = (options.width - (w.maxX - w.minX) * map.scale) / 2.0;
    map.bottom = options.height - (options.height - (w.maxY - w.minY) * map.scale) / 2.0;

    // The picture goes through the safe replacement of files: the earlier
    // picture stays until the new one is complete on the disk.
    std::optional<ui::FileReplacement> file;
    try {
        file.emplace(path);
    } catch (const ui::FileWriteError& e) {
        throw RenderError(path + ": cannot be written (" + e.reason() + ")");
    }
    // Declared after the file, the surface is destroyed before it when an exception is thrown, so
    // output that cairo still flushes has somewhere to go.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface;
    switch (format) {
    case Format::Png:
        surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, options.width, options.height));
        break;
    case Format::Svg: surface.reset(cairo_svg_surface_create_for_stream(toFile, &*file, options.width, options.height)); break;
    case Format::Pdf: surface.reset(cairo_pdf_surface_create_for_stream(toFile, &*file, options.width, options.height)); break;
    }
    // Cairo does not return null on failure but a surface in an error state, so the status is what
    // to test.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw RenderError(path + ": cannot be written (" + cairo_status_to_string(cairo_surface_status(surface.get())) + ")");
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    // An image surface starts out black, and the other two start out empty.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());

    // Only the PNG has pixels to snap to; SVG and PDF keep exact positions.
    Painter painter(cr.get(), map, db, format == Format::Png);
    painter.setCodePage(options.codePage);
    painter.setKept(options.kept);
    for (ZcDbObjectId id : drawOrder(db)) {
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
        painter.paint(*entity);
        // Read before close(), after which the entity must not be used; the message below needs
        // it.
        std::uint64_t handle = entity->handle().value();
        entity->close();
        // A drawing call that failed puts the context in an error state in
        // which everything after it is silently dropped: the picture would
        // be wrong without a word.
        if (cairo_status_t status = cairo_status(cr.get()); status != CAIRO_STATUS_SUCCESS) {
            // Sixteen hex digits of a 64-bit handle and the closing zero.
            char name[17];
            ZcDbHandle(handle).getIntoAsciiBuffer(name);
            throw RenderError(path + ": entity " + name + " could not be drawn (" + cairo_status_to_string(status) + ")");
        }
    }
    map.referencesLeftOut = painter.referencesLeftOut();
    map.arraysSimplified = painter.arraysSimplified();
    map.textsAsBoxes = painter.textsAsBoxes();
    map.textsLeftOut = painter.textsLeftOut();
    // The status has to be read while the context still exists.
    cairo_status_t status = cairo_status(cr.get());
    cr.reset();
    if (status != CAIRO_STATUS_SUCCESS) throw RenderError(path + ": the picture could not be drawn (" + cairo_status_to_string(status) + ")");

    if (format == Format::Png) {
        // The PNG is encoded only now, from the finished image. For the others, finishing the
        // surface writes out what remains, and its status can still be read afterwards.
        status = cairo_surface_write_to_png_stream(surface.get(), toFile, &*file);
    } else {
        cairo_surface_finish(surface.get());
        status = cairo_surface_status(surface.get());
    }
    // Released before the commit, so that cairo writes nothing more to the file.
    surface.reset();
    // When the file itself failed, nothing is thrown here and the matter is left to commit(),
    // whose exception carries a reason.
    if (status != CAIRO_STATUS_SUCCESS && !file->failed())
        throw RenderError(path + ": cannot be written (" + cairo_status_to_string(status) + ")");
    try {
        file->commit();
    } catch (const ui::FileWriteError& e) {
        throw RenderError(path + ": cannot be written (" + e.reason() + ")");
    }
    return map;
}

} // namespace render
