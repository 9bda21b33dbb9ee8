// The formatting codes of multi-line text, as the renderer reads them: the
// runs that come out are always valid UTF-8 of a height that can be drawn.
#include "../FuzzTarget.h"

#include "MTextFormat.h"
#include "ui/Utf8.h"

#include <cstdlib>
#include <string_view>

PLOTVIK_FUZZ_TARGET(MTextFormat)
{
    std::string_view contents(reinterpret_cast<const char*>(data), size);
    for (const render::TextParagraph& paragraph : render::parseMText(contents, 2.5))
        for (const render::TextRun& run : paragraph.runs) {
            for (const std::string* text : {&run.text, &run.over, &run.under})
                if (ui::validUtf8(*text) != *text) std::abort();
            if (!(run.style.height >= 2.5e-4 && run.style.height <= 2.5e4)) std::abort();
        }
}
