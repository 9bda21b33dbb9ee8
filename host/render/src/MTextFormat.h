#pragma once

// The formatting codes of multi-line text, read into paragraphs of runs:
// braces keep a change local, \P breaks the paragraph (\N the column too), \H sets the height
// (absolute, or relative with a trailing x), \A the vertical alignment of
// the runs in a line, \f the font (its bold and italic flags), \S stacks
// two texts (^ one above the other, / or # as a fraction), \C the colour;
// \\ \{ \} and \~ are characters. Codes that change nothing a picture
// shows (\L, \O, \K, \T, \Q, \W, \p) are read and dropped.

#include <string>
#include <string_view>
#include <vector>

namespace render {

struct RunStyle {
    double height = 1.0;
    bool bold = false;
    bool italic = false;
    int align = 0; // 0 bottom, 1 centre, 2 top
    int color = -1; // a colour index, or -1 for the entity's colour
};

struct TextRun {
    std::string text;
    RunStyle style;
    bool stacked = false;
    std::string over, under;
    char stackKind = '^';
};

struct TextParagraph {
    std::vector<TextRun> runs;
    bool columnBreak = false; // after \N: it starts the next column
};

std::vector<TextParagraph> parseMText(std::string_view contents, double height);

} // namespace render
