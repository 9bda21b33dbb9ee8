#include "FontCaches.h"

#include "win/Painting.h"

namespace render {

// The window system gives the caches back for every painter of text.
void releaseFontCachesAtExit() { win::releaseFontCachesAtExit(); }

} // namespace render
