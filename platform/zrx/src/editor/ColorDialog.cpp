// The host's colour dialog, answered from the user-action stream.

#include "zcedinput.h"
#include "ui/CaselessText.h"
#include "zrx/CommandLine.h"

#include "ui/HostWindow.h"
#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <cctype>
#include <charconv>
#include <string>

namespace {

// The colour index an answer names, or -1.
int colorOf(const std::string& text, bool allowMeta)
{
    // The two words give the same indexes as the typed numbers, 256 and 0. Without allowMeta they
    // fall through to the number reading, which fails on letters and gives -1.
    if (allowMeta && ui::sameNoCase(text, "ByLayer")) return 256;
    if (allowMeta && ui::sameNoCase(text, "ByBlock")) return 0;
    int index = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // The whole text must be the number: "7x" reads as 7 but stops before the x, so it gives -1.
    // Blanks in front, an empty text and a number too large for an int give -1 as well.
    if (error != std::errc() || end != text.data() + text.size()) return -1;
    int least = allowMeta ? 0 : 1, greatest = allowMeta ? 256 : 255;
    return index >= least && index <= greatest ? index : -1;
}

} // namespace

bool zcedSetColorDialog(int& nColor, bool bAllowMetaColor, int nCurLayerColor)
{
    zrx::startLine();
    ui::Transcript::instance().write("[Colour dialog] colour " + std::to_string(nColor) + ", layer colour " +
                                     std::to_string(nCurLayerColor) +
                                     (bAllowMetaColor ? ", ByLayer and ByBlock offered\n" : "\n"));
    const char* expected = bAllowMetaColor ? "a colour dialog answer \"@color 0..256\", ByLayer, ByBlock or \"@color *cancel*\""
                                           : "a colour dialog answer \"@color 1..255\" or \"@color *cancel*\"";
    ui::HostWindow dialog;
    dialog.kind = ui::HostWindow::Kind::Color;
    dialog.caption = "Select Color";
    dialog.color = nColor;
    dialog.allowMeta = bAllowMetaColor;
    std::optional<ui::Action> answer;
    {
        // The scope lasts just as long as the answer is awaited, and its block closes before the
        // answer is judged. The dialog is moved from here and must not be read afterwards.
        ui::HostWindowScope asking(std::move(dialog));
        answer = ui::UserActions::instance().answerFor("color", "colour dialog");
    }
    if (!answer) {
        ui::Transcript::instance().write("  -> Cancel (no answer)\n");
        return false;
    }
    std::string chosen = answer->payload();
    // Cancel is tested before the colour is read, because colorOf would give -1 for it and the
    // script would stop with an error instead of the dialog returning false.
    if (ui::Action{chosen, answer->where}.isEscape()) return false;
    int index = colorOf(chosen, bAllowMetaColor);
    if (index < 0) throw ui::ScriptError(*answer, expected);
    // The caller's colour changes here alone, so after a cancel, a missing answer or a thrown
    // error it still holds its old value.
    nColor = index;
    return true;
}
