/*
 * Paints a drawing, or a given list of its entities, on a cairo context the caller owns.
 * paintDrawing() whitens the page first, while paintEntities() paints over what is there; both use
 * one Painter for the whole pass.
 */
#include "render/PaintView.h"

#include "DrawOrder.h"
#include "FontCaches.h"
#include "Painter.h"

#include "dbents.h"
#include "dbmain.h"

#include <algorithm>

namespace render {

PageMapping fitWindow(const Window& window, int width, int height)
{
    PageMapping map;
    map.window = window;
    const double w = std::max(window.maxX - window.minX, 1e-9), h = std::max(window.maxY - window.minY, 1e-9);
    // The tighter direction decides: a window of 100 by 50 on a page of 800 by 600 gets scale 8,
    // left 0 and bottom 500.
    map.scale = std::min(width / w, height / h);
    map.left = (width - w * map.scale) / 2.0;
    map.bottom = height - (height - h * map.scale) / 2.0;
    return map;
}

namespace {

void paintEach(cairo_t* cr, ZcDbDatabase& db, const PageMapping& mapping, const std::vector<ZcDbObjectId>& ids,
               const std::string& codePage, const dxf::KeptParts* kept)
{
    releaseFontCachesAtExit();
    Painter painter(cr, mapping, db, true);
    painter.setCodePage(codePage);
    painter.setKept(kept);
    for (ZcDbObjectId id : ids) {
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue;
        painter.paint(*entity);
        entity->close();
        // Cairo ignores drawing after an error, so the rest is skipped; the status stays on the
        // context for the caller.
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;
    }
}

} // namespace

void paintDrawing(cairo_t* cr, ZcDbDatabase& db, const PageMapping& mapping, const std::string& codePage,
                  const dxf::KeptParts* kept)
{
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_restore(cr);
    paintEach(cr, db, mapping, drawOrder(db), codePage, kept);
}

void paintEntities(cairo_t* cr, ZcDbDatabase& db, const PageMapping& mapping, const std::vector<ZcDbObjectId>& ids,
                   const std::string& codePage, const dxf::KeptParts* kept)
{
    paintEach(cr, db, mapping, ids, codePage, kept);
}

} // namespace render
