// Single-line text (TEXT): one line in DejaVu Sans (characters it lacks in
// the font that has them, FallbackText.h), its capitals the
// text's height, stretched by its width factor, slanted by its oblique
// angle, turned, aligned at its points and mirrored as its flags say; the
// control codes drawn as their characters, %%u and %%o as lines under and
// over the text.
#include "FallbackText.h"
#include "Painter.h"

#include "dxf/DxfFile.h"
#include "ui/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace render {

namespace {

constexpr double kCapHeight = 0.729; // of DejaVu Sans's size
constexpr double kDescent = 0.3;      // below the baseline, of the height
constexpr double kSmallestPageHeight = 1e-3;
constexpr double kLargestPageHeight = 1e4;
constexpr double kFarthest = 1e6;

struct Piece {
    std::string text;
    bool underline = false, overline = false;
};

// The characters of the text with its control codes read; `numbered`
// gives the UTF-8 of %%nnn.
template <class Numbered>
std::vector<Piece> pieces(const std::string& s, Numbered numbered)
{
    std::vector<Piece> out(1);
    bool under = false, over = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 2, "%%") != 0 || i + 2 >= s.size()) {
            out.back().text.push_back(s[i]);
            continue;
        }
        char code = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i + 2])));
        if (code == 'u' || code == 'o') {
            (code == 'u' ? under : over) = !(code == 'u' ? under : over);
            out.push_back({"", under, over});
            i += 2;
        } else if (code == 'd' || code == 'p' || code == 'c' || code == '%') {
            if (code == '%') out.back().text.push_back('%');
            else ui::appendUtf8(out.back().text, code == 'd' ? 0x00B0 : code == 'p' ? 0x00B1 : 0x2300);
            i += 2;
        } else if (std::isdigit(static_cast<unsigned char>(s[i + 2])) && i + 4 < s.size() &&
                   std::isdigit(static_cast<unsigned char>(s[i + 3])) && std::isdigit(static_cast<unsigned char>(s[i + 4]))) {
            out.back().text += numbered(std::stoi(s.substr(i + 2, 3)));
            i += 4;
        } else if (code == 'k') {
            i += 2; // strike-through, not drawn
        } else {
            out.back().text.push_back(s[i]);
        }
    }
    return out;
}

} // namespace

// %%nnn: the character of that number in the drawing's code page, but for
// 127, 128 and 129, which the fonts of CAD programs hold as the degree
// sign, plus-minus and the diameter sign (as %%d, %%p and %%c). Numbers of
// control characters, those past 255 and those the code page leaves empty
// draw nothing.
const std::string& Painter::numberedCharacter(int n)
{
    auto found = numbered_.find(n);
    if (found != numbered_.end()) return found->second;
    std::string character;
    if (n == 127 || n == 128 || n == 129) ui::appendUtf8(character, n == 127 ? 0x00B0 : n == 128 ? 0x00B1 : 0x2300);
    else if (n >= 0 && n <= 255) character = dxf::codePageCharacter(codePage_, static_cast<unsigned char>(n));
    return numbered_.emplace(n, std::move(character)).first->second;
}

void Painter::singleLineText(const dxf::SingleLineText& t, const Rgb& color)
{
    std::vector<Piece> parts = pieces(t.text, [this](int n) { return numberedCharacter(n); });
    double s = map_.scale;
    bool aligned = t.horizontal == 3 || t.horizontal == 5;
    ZcGePoint3d anchor = (t.horizontal == 0 && t.vertical == 0) || aligned ? t.first : t.second;
    double x0 = map_.pageX(anchor.x), y0 = map_.pageY(anchor.y);
    double widthFactor = std::clamp(t.widthFactor, 0.01, 100.0);
    if (!(std::fabs(x0) < kFarthest) || !(std::fabs(y0) < kFarthest)) return;

    cairo_save(cr_);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    auto font = [&](double height) {
        double size = height / kCapHeight;
        cairo_matrix_t m;
        // Text space has y downwards: a slant to the right moves the tops
        // of the characters (negative y) towards positive x.
        cairo_matrix_init(&m, size * widthFactor, 0.0, -size * std::tan(std::clamp(t.oblique, -1.5, 1.5)), size, 0.0, 0.0);
        cairo_set_font_matrix(cr_, &m);
    };
    auto widthAt = [&](double height) {
        font(height);
        double w = 0.0;
        for (const Piece& p : parts) {
            w += textAdvance(cr_, p.text);
        }
        return w;
    };

    // The text is laid out in page units (a text space in drawing units
    // would need a matrix beyond the range of numbers for a drawing 1e155
    // wide). Texts too small to see are left out; those beyond what fonts
    // are made at are measured at that size and drawn as their boxes,
    // `unit` page units to one of the layout.
    double height = t.height * s;
    const double pageHeight = height * std::max(1.0, widthFactor);
    if (!(pageHeight >= kSmallestPageHeight)) {
        ++textsLeftOut_;
        cairo_restore(cr_);
        return;
    }
    double unit = pageHeight > kLargestPageHeight ? pageHeight / kLargestPageHeight : 1.0;
    height /= unit;
    double angle = t.rotation, stretch = 1.0;
    cairo_identity_matrix(cr_);
    double width = widthAt(height);
    if (aligned) {
        double length = std::hypot(t.second.x - t.first.x, t.second.y - t.first.y) * s / unit;
        if (length > 0.0) angle = std::atan2(t.second.y - t.first.y, t.second.x - t.first.x);
        // Aligned text keeps its proportions, fit text its height.
        if (t.horizontal == 3 && width > 0.0 && length > 0.0) {
            height *= length / width;
            if (height > kLargestPageHeight) {
                unit *= height / kLargestPageHeight;
                length *= kLargestPageHeight / height;
                height = kLargestPageHeight;
            }
            width = widthAt(height);
        } else if (width > 0.0 && length > 0.0) {
            stretch = length / width;
        }
        if (!(height * unit >= kSmallestPageHeight)) {
            ++textsLeftOut_;
            cairo_restore(cr_);
            return;
        }
    }
    double left = t.horizontal == 1 || t.horizontal == 4 ? -width / 2.0 : t.horizontal == 2 ? -width : 0.0;
    double baseline = t.horizontal == 4 || t.vertical == 2 ? height / 2.0 : t.vertical == 3 ? height : t.vertical == 1 ? -kDescent * height : 0.0;

    double dx = std::cos(angle), dy = std::sin(angle);
    // A backward or upside-down text is the mirror image of the text about
    // its anchor, as a reflection of the whole text leaves it: backward
    // text of the left alignment runs to the left of its point, upside-down
    // text hangs below it.
    const double mirrorX = t.backward ? -1.0 : 1.0, mirrorY = t.upsideDown ? -1.0 : 1.0;
    if (unit > 1.0) {
        cairo_restore(cr_);
        double x1 = mirrorX * left * stretch, x2 = mirrorX * (left + width) * stretch;
        double y1 = mirrorY * (baseline - height), y2 = mirrorY * (baseline + kDescent * height);
        textBox(x0, y0, dx, dy, unit, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), color);
        return;
    }
    // Text space: x along the text, y downwards, in page units, the
    // anchor at its origin; then the mirrors, the box's place and the fit.
    cairo_matrix_t m;
    cairo_matrix_init(&m, dx, -dy, dy, dx, x0, y0);
    cairo_set_matrix(cr_, &m);
    cairo_scale(cr_, mirrorX, mirrorY);
    cairo_translate(cr_, left * stretch, baseline);
    cairo_scale(cr_, stretch, 1.0);
    font(height);
    cairo_set_source_rgb(cr_, color.r, color.g, color.b);
    double x = 0.0;
    for (const Piece& p : parts) {
        const double advance = textAdvance(cr_, p.text);
        cairo_move_to(cr_, x, 0.0);
        showText(cr_, p.text);
        for (int line = 0; line < 2; ++line) {
            if (!(line == 0 ? p.underline : p.overline) || advance <= 0.0) continue;
            double y = line == 0 ? 0.2 * height : -1.2 * height;
            cairo_move_to(cr_, x, y);
            cairo_line_to(cr_, x + advance, y);
            cairo_set_line_width(cr_, 0.06 * height);
            cairo_stroke(cr_);
        }
        x += advance;
    }
    cairo_restore(cr_);
}

} // namespace render
