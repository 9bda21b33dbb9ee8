#include "FallbackText.h"
#include "MTextFormat.h"
#include "Painter.h"

#include "dbmtext.h"
#include "dxf/TextColumns.h"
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
// Below the baseline of a line, of its height.
constexpr double kDescent = 0.3;

TextFace faceOf(const RunStyle& style)
{
    return {style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
            style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL};
}

void selectFont(cairo_t* cr, const RunStyle& style, double height, double widthFactor)
{
    cairo_select_font_face(cr, "DejaVu Sans", faceOf(style).slant, faceOf(style).weight);
    double size = height / kCapHeight;
    cairo_matrix_t font;
    cairo_matrix_init_scale(&font, size * widthFactor, size);
    cairo_set_font_matrix(cr, &font);
}

double advance(cairo_t* cr, const std::string& text, const RunStyle& style) { return textAdvance(cr, text, faceOf(style)); }

// A part of a run on one line: a word and the blanks after it, or a
// stacked text.
struct Piece {
    const TextRun* run;
    std::string text;
    double width = 0.0;
};

struct Line {
    std::vector<Piece> pieces;
    double width = 0.0;
    double height = 0.0;
    double baseline = 0.0;
    int column = 0;
    bool columnBreak = false; // the first line after \N
};

// The words of a text, each with the blanks that follow it.
std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of(' ', text.find_first_not_of(' ', at));
        end = end == std::string::npos ? text.size() : text.find_first_not_of(' ', end);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        at = end;
    }
    return out;
}

double trailingBlanks(cairo_t* cr, const Piece& piece)
{
    std::size_t kept = piece.text.find_last_not_of(' ');
    if (piece.run->stacked || kept + 1 == piece.text.size()) return 0.0;
    return piece.width - advance(cr, piece.text.substr(0, kept == std::string::npos ? 0 : kept + 1), piece.run->style);
}

} // namespace

void Painter::textBox(double x0, double y0, double dx, double dy, double unit, double left, double top, double right,
                      double bottom, const Rgb& color)
{
    // Corners far beyond the page are brought in to where cairo's
    // coordinates still hold; the part in view stays as it is.
    auto corner = [&](double x, double y) {
        const double px = std::clamp(x0 + (x * dx + y * dy) * unit, -kFarthest * 10, kFarthest * 10);
        const double py = std::clamp(y0 + (y * dx - x * dy) * unit, -kFarthest * 10, kFarthest * 10);
        return std::make_pair(px, py);
    };
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_new_path(cr_);
    const std::pair<double, double> corners[] = {corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)};
    cairo_move_to(cr_, corners[0].first, corners[0].second);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr_, corners[i].first, corners[i].second);
    cairo_close_path(cr_);
    cairo_set_source_rgb(cr_, color.r, color.g, color.b);
    cairo_set_line_width(cr_, 1.0);
    cairo_set_dash(cr_, nullptr, 0, 0.0);
    cairo_stroke(cr_);
    cairo_restore(cr_);
    ++textsAsBoxes_;
}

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
    // The text is laid out in page units: a drawing of any size has a page
    // of the same size, where a text space in drawing units would need a
    // matrix beyond the range of numbers (1e155 units to a page).
    const double s = map_.scale;
    const double x0 = map_.pageX(t.location().x), y0 = map_.pageY(t.location().y);
    if (!(std::fabs(x0) < kFarthest) || !(std::fabs(y0) < kFarthest)) return;
    const double pageHeight = t.textHeight() * s * std::max(1.0, widthFactor);
    if (!(pageHeight >= kSmallestPageHeight)) {
        ++textsLeftOut_;
        return;
    }
    // A text larger than fonts are made at is measured at that size and
    // drawn as its box, `unit` page units to one of the layout.
    const double unit = pageHeight > kLargestPageHeight ? pageHeight / kLargestPageHeight : 1.0;
    const double k = s / unit; // layout units to a drawing unit
    std::vector<TextParagraph> paragraphs = parseMText(t.contentsText(), t.textHeight());

    cairo_save(cr_);
    // Text space: x along the text's direction, y downwards, the origin at
    // the text's location.
    ZcGeVector3d d = t.direction();
    double length = std::hypot(d.x, d.y);
    const double dx = length > 1e-12 ? d.x / length : 1.0, dy = length > 1e-12 ? d.y / length : 0.0;
    cairo_matrix_t m;
    cairo_matrix_init(&m, dx, -dy, dy, dx, x0, y0);
    cairo_set_matrix(cr_, &m);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);

    // Heights the formatting codes set stay within what can be drawn too.
    auto drawnHeight = [&](const TextRun& run) {
        return std::clamp(run.style.height * k, kSmallestPageHeight, kLargestPageHeight / std::max(1.0, widthFactor));
    };
    auto measure = [&](Piece& piece) {
        const TextRun& run = *piece.run;
        const double h = drawnHeight(run);
        if (run.stacked) {
            selectFont(cr_, run.style, h * kStackScale, widthFactor);
            piece.width = std::max(advance(cr_, run.over, run.style), advance(cr_, run.under, run.style)) + 0.2 * h;
        } else {
            selectFont(cr_, run.style, h, widthFactor);
            piece.width = advance(cr_, piece.text, run.style);
        }
        return h;
    };
    // Lines: a paragraph's words as far as the text's width (or its
    // columns' width) takes them (a word wider than it has a line of its
    // own), every paragraph when the text has no width.
    const dxf::TextColumns columns = dxf::textColumns(t, kept_);
    const double wrapAt = columns.any() ? columns.width * k : t.width() > 0.0 ? t.width() * k : 0.0;
    std::vector<Line> lines;
    for (const TextParagraph& paragraph : paragraphs) {
        lines.emplace_back();
        lines.back().columnBreak = paragraph.columnBreak;
        for (const TextRun& run : paragraph.runs) {
            std::vector<std::string> parts = run.stacked ? std::vector<std::string>{std::string()} : words(run.text);
            if (parts.empty()) parts.emplace_back();
            for (std::string& part : parts) {
                Piece piece{&run, std::move(part)};
                const double h = measure(piece);
                Line* line = &lines.back();
                const double blanks = trailingBlanks(cr_, piece);
                if (wrapAt > 0.0 && !line->pieces.empty() && line->width + piece.width - blanks > wrapAt * (1.0 + 1e-9)) {
                    lines.emplace_back();
                    line = &lines.back();
                }
                line->pieces.push_back(std::move(piece));
                line->width += line->pieces.back().width;
                line->height = std::max(line->height, h);
            }
        }
    }
    if (lines.empty()) {
        cairo_restore(cr_);
        return;
    }
    // In columns, a line that would reach below its column's height, or
    // follows a column break, starts the next column (static columns: up
    // to their count).
    double baseline = 0.0, tallest = 0.0;
    int column = 0;
    bool columnEmpty = true;
    for (Line& line : lines) {
        // Blanks at the end of a line take no room in its alignment.
        if (!line.pieces.empty()) line.width -= trailingBlanks(cr_, line.pieces.back());
        if (line.height <= 0.0) line.height = t.textHeight() * k;
        double next = columnEmpty ? line.height : baseline + kLinePitch * line.height;
        const double limit = columns.any() ? columns.heightOf(static_cast<std::size_t>(column)) * k : 0.0;
        const bool full = limit > 0.0 && next + kDescent * line.height > limit * (1.0 + 1e-9);
        if (!columnEmpty && columns.any() && (full || line.columnBreak) && (columns.type == 2 || column + 1 < columns.count)) {
            ++column;
            next = line.height;
        }
        baseline = next;
        columnEmpty = false;
        line.baseline = baseline;
        line.column = column;
        tallest = std::max(tallest, baseline);
    }

    int attachment = static_cast<int>(t.attachment());
    int row = (attachment - 1) / 3;
    const int side = (attachment - 1) % 3;
    double shift = row == 0 ? 0.0 : row == 1 ? -tallest / 2.0 : -tallest;
    const double pitch = (columns.width + columns.gutter) * k; // from one column to the next
    auto lineStart = [&](const Line& line) {
        return line.column * pitch + (side == 0 ? 0.0 : side == 1 ? -line.width / 2.0 : -line.width);
    };
    if (unit > 1.0) {
        double left = 0.0, right = 0.0;
        for (const Line& line : lines) {
            left = std::min(left, lineStart(line));
            right = std::max(right, lineStart(line) + line.width);
        }
        cairo_restore(cr_);
        textBox(x0, y0, dx, dy, unit, left, shift, right, shift + tallest + kDescent * lines.back().height, color);
        return;
    }
    for (const Line& line : lines) {
        double x = lineStart(line);
        for (const Piece& piece : line.pieces) {
            const TextRun& run = *piece.run;
            Rgb c = run.style.color >= 0 ? aciColor(run.style.color) : color;
            cairo_set_source_rgb(cr_, c.r, c.g, c.b);
            double h = drawnHeight(run);
            double lift = run.style.align == 1 ? (line.height - h) / 2.0 : run.style.align == 2 ? line.height - h : 0.0;
            double y = line.baseline + shift - lift;
            if (run.stacked) {
                selectFont(cr_, run.style, h * kStackScale, widthFactor);
                double gap = 0.1 * h;
                cairo_move_to(cr_, x + gap, y - 0.5 * h);
                showText(cr_, run.over, faceOf(run.style));
                cairo_move_to(cr_, x + gap, y + 0.15 * h);
                showText(cr_, run.under, faceOf(run.style));
                if (run.stackKind != '^') {
                    cairo_move_to(cr_, x + gap, y - 0.475 * h);
                    cairo_line_to(cr_, x + piece.width - gap, y - 0.475 * h);
                    cairo_set_line_width(cr_, 0.05 * h);
                    cairo_stroke(cr_);
                }
            } else {
                selectFont(cr_, run.style, h, widthFactor);
                cairo_move_to(cr_, x, y);
                showText(cr_, piece.text, faceOf(run.style));
            }
            x += piece.width;
        }
    }
    cairo_restore(cr_);
}

} // namespace render
