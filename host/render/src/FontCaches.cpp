#include "FontCaches.h"

#include "win/Painting.h"

namespace render {

// The window system gives the caches back for every painter of text, the
// window system's own painting included.
void releaseFontCachesAtExit() { win::releaseFontCachesAtExit(); }

void keepFontCachesForToolkit() { win::keepFontCachesForToolkit(); }

} // namespace render
