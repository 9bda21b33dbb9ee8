#pragma once

// Text drawn in DejaVu Sans, and each character DejaVu Sans lacks (a
// Japanese or Chinese one) in the font fontconfig finds for it. cairo's
// text calls take every glyph from the one font selected and show a
// character it lacks as an empty box; these split the text into runs of
// one font each. The context's font matrix and options stay as they were
// set; its face is DejaVu Sans afterwards.

#include <cairo.h>

#include <string>

namespace render {

struct TextFace {
    cairo_font_slant_t slant = CAIRO_FONT_SLANT_NORMAL;
    cairo_font_weight_t weight = CAIRO_FONT_WEIGHT_NORMAL;
};

// How far the text moves the current point.
double textAdvance(cairo_t* cr, const std::string& utf8, const TextFace& face = {});

// The text from the current point, which moves to its end.
void showText(cairo_t* cr, const std::string& utf8, const TextFace& face = {});

// The family the character is drawn in ("DejaVu Sans" where it has it or
// no font has it).
std::string familyFor(char32_t character);

} // namespace render
