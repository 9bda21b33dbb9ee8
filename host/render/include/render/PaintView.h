#pragma once

// The drawing painted on a cairo context that someone else owns (a window's
// view), through a mapping that fills the page with a world window
// exactly, without the margin of a picture.

#include "render/RenderDrawing.h"

#include "dbid.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace render {

// The mapping that shows `window` in a page of width x height device
// units, centred, keeping its proportions.
PageMapping fitWindow(const Window& window, int width, int height);

// White paper, then every visible entity of model space in draw order.
// Entities cairo fails to draw are passed over: a view goes on.
// `codePage`: the drawing's own, as its file names it ("ANSI_1251"), by
// which %%nnn in its texts is read; 1252 when empty. `kept`: what its file
// held that the drawing does not model (RenderOptions::kept).
void paintDrawing(cairo_t* cr, ZcDbDatabase& db, const PageMapping& mapping, const std::string& codePage = {},
                  const dxf::KeptParts* kept = nullptr);

// Only these entities, each in its own look (for a highlight drawn over
// the view).
void paintEntities(cairo_t* cr, ZcDbDatabase& db, const PageMapping& mapping, const std::vector<ZcDbObjectId>& ids,
                   const std::string& codePage = {}, const dxf::KeptParts* kept = nullptr);

// A toolkit that draws with the same cairo and fontconfig (the window)
// holds their caches until the process ends: they are not released at exit
// then, which would pull them from under it.
void keepFontCachesForToolkit();

} // namespace render
