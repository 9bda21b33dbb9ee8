#include "MTextFormat.h"
#include "Painter.h"

#include "dbmtext.h"
#include "dbtextstyletable.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Cap height of DejaVu Sans as a share of its font size: a text height in
// a drawing is the height of its capitals.
constexpr double kCapHeight = 0.729;
constexpr double kLinePitch = 5.0 / 3.0;
constexpr double kStackScale = 0.6;
// Page units: text heights drawn, and how far from the page a text may
// start (cairo's coordinates hold about 8 million units).
constexpr double kSmallestPageHeight = 1e-3;
constexpr double kLargestPageHeight = 1e4; // FreeType fails on fonts much larger
constexpr double kFarthest = 1e6;

void selectFont(cairo_t* cr, const RunStyle& style, double height, double widthFactor)
{
    cairo_select_font_face(cr, "DejaVu Sans", style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    double size = height / kCapHeight;
    cairo_matrix_t font;
    cairo_matrix_init_scale(&font, size * widthFactor, size);
    cairo_set_font_matrix(cr, &font);
}

double advance(cairo_t* cr, const std::string& text)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

struct Line {
    std::vector<double> widths; // of each run
    double width = 0.0;
    double height = 0.0;
    double baseline = 0.0;
};

} // namespace

void Painter::mtext(const ZcDbMText& t, const Rgb& color)
{
    double widthFactor = 1.0;
    ZcDbTextStyleTableRecord* style = nullptr;
    if (zcdbOpenObject(style, t.textStyle(), ZcDb::kForRead) == Zcad::eOk) {
        // Width factors beyond what the host's style dialog takes (0.01 to
        // 100) draw nothing readable and drive the font machinery into
        // sizes it cannot hold.
        widthFactor = style->xScale() > 0.0 ? std::clamp(style->xScale(), 0.01, 100.0) : 1.0;
        style->close();
    }
    // A text whose height on the page is beyond what fonts are made at
    // (or too small to see, or off any page) is not drawn: asking cairo
    // for it puts the whole picture in an error state.
    double pageHeight = t.textHeight() * map_.scale * std::max(1.0, widthFactor);
    double x0 = map_.pageX(t.location().x), y0 = map_.pageY(t.location().y);
    if (!(pageHeight >= kSmallestPageHeight && pageHeight <= kLargestPageHeight) || !(std::fabs(x0) < kFarthest) ||
        !(std::fabs(y0) < kFarthest))
        return;
    std::vector<TextParagraph> paragraphs = parseMText(t.contentsText(), t.textHeight());

    cairo_save(cr_);
    // Text space: x along the text's direction, y downwards, in drawing
    // units, with the origin at the text's location.
    ZcGeVector3d d = t.direction();
    double length = std::hypot(d.x, d.y);
    double dx = length > 1e-12 ? d.x / length : 1.0, dy = length > 1e-12 ? d.y / length : 0.0;
    double s = map_.scale;
    cairo_matrix_t m;
    cairo_matrix_init(&m, s * dx, -s * dy, s * dy, s * dx, x0, y0);
    cairo_set_matrix(cr_, &m);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);

    // Heights the formatting codes set stay within what can be drawn too.
    auto drawnHeight = [&](const TextRun& run) {
        return std::clamp(run.style.height, kSmallestPageHeight / s, kLargestPageHeight / (s * std::max(1.0, widthFactor)));
    };
    std::vector<Line> lines(paragraphs.size());
    double baseline = 0.0;
    double blockWidth = 0.0;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        Line& line = lines[i];
        line.height = 0.0;
        for (const TextRun& run : paragraphs[i].runs) {
            double h = drawnHeight(run);
            double w = 0.0;
            if (run.stacked) {
                selectFont(cr_, run.style, h * kStackScale, widthFactor);
                w = std::max(advance(cr_, run.over), advance(cr_, run.under)) + 0.2 * h;
            } else {
                selectFont(cr_, run.style, h, widthFactor);
                w = advance(cr_, run.text);
            }
            line.widths.push_back(w);
            line.width += w;
            line.height = std::max(line.height, h);
        }
        if (line.height <= 0.0) line.height = t.textHeight();
        baseline += i == 0 ? line.height : kLinePitch * line.height;
        line.baseline = baseline;
        blockWidth = std::max(blockWidth, line.width);
    }

    int attachment = static_cast<int>(t.attachment());
    int row = (attachment - 1) / 3, column = (attachment - 1) % 3;
    double shift = row == 0 ? 0.0 : row == 1 ? -baseline / 2.0 : -baseline;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        const Line& line = lines[i];
        double x = column == 0 ? 0.0 : column == 1 ? -line.width / 2.0 : -line.width;
        for (std::size_t k = 0; k < paragraphs[i].runs.size(); ++k) {
            const TextRun& run = paragraphs[i].runs[k];
            Rgb c = run.style.color >= 0 ? aciColor(run.style.color) : color;
            cairo_set_source_rgb(cr_, c.r, c.g, c.b);
            double h = drawnHeight(run);
            double lift = run.style.align == 1 ? (line.height - h) / 2.0 : run.style.align == 2 ? line.height - h : 0.0;
            double y = line.baseline + shift - lift;
            if (run.stacked) {
                selectFont(cr_, run.style, h * kStackScale, widthFactor);
                double gap = 0.1 * h;
                cairo_move_to(cr_, x + gap, y - 0.5 * h);
                cairo_show_text(cr_, run.over.c_str());
                cairo_move_to(cr_, x + gap, y + 0.15 * h);
                cairo_show_text(cr_, run.under.c_str());
                if (run.stackKind != '^') {
                    cairo_move_to(cr_, x + gap, y - 0.475 * h);
                    cairo_line_to(cr_, x + line.widths[k] - gap, y - 0.475 * h);
                    cairo_set_line_width(cr_, 0.05 * h);
                    cairo_stroke(cr_);
                }
            } else {
                selectFont(cr_, run.style, h, widthFactor);
                cairo_move_to(cr_, x, y);
                cairo_show_text(cr_, run.text.c_str());
            }
            x += line.widths[k];
        }
    }
    cairo_restore(cr_);
}

} // namespace render
