#include "FontCaches.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace render {

namespace {

bool shared = false;

void releaseStaticData()
{
    if (shared) return;
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace

void releaseFontCachesAtExit()
{
    static const bool registered = std::atexit(releaseStaticData) == 0;
    (void)registered;
}

void keepFontCachesForToolkit() { shared = true; }

} // namespace render
