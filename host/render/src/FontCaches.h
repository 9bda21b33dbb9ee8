#pragma once

namespace render {

// Cairo and fontconfig keep caches (fonts, the font configuration) for the
// whole process; they are given back when the program ends, so that a leak
// checker sees only what the program itself lost. Called before drawing
// text; registers the release once.
void releaseFontCachesAtExit();
// Declared for the window in render/PaintView.h.
void keepFontCachesForToolkit();

} // namespace render
