/*
 * Registers one exit handler that empties both libraries' caches.
 */
#include "FontCaches.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>

namespace render {

namespace {

void releaseStaticData()
{
    // Cairo goes first, because its cached fonts hold fontconfig objects.
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace

void releaseFontCachesAtExit()
{
    static const bool registered = std::atexit(releaseStaticData) == 0;
    (void)registered;
}

} // namespace render
