#include "windows.h"
#include "ui/CaselessText.h"

#include "ui/HostWindow.h"
#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

struct Button {
    const char* name;
    int id;
};

// The order counts: the default button is chosen by its index in this list.
std::vector<Button> buttonsOf(UINT type)
{
    switch (type & 0x0Fu) {
    case MB_OKCANCEL: return {{"OK", IDOK}, {"Cancel", IDCANCEL}};
    case MB_ABORTRETRYIGNORE: return {{"Abort", IDABORT}, {"Retry", IDRETRY}, {"Ignore", IDIGNORE}};
    case MB_YESNOCANCEL: return {{"Yes", IDYES}, {"No", IDNO}, {"Cancel", IDCANCEL}};
    case MB_YESNO: return {{"Yes", IDYES}, {"No", IDNO}};
    case MB_RETRYCANCEL: return {{"Retry", IDRETRY}, {"Cancel", IDCANCEL}};
    default: return {{"OK", IDOK}};
    }
}

const char* iconOf(UINT type)
{
    switch (type & 0xF0u) {
    case MB_ICONERROR: return "error";
    case MB_ICONQUESTION: return "question";
    case MB_ICONWARNING: return "warning";
    case MB_ICONINFORMATION: return "information";
    default: return nullptr;
    }
}

} // namespace

int MessageBox(HWND, LPCTSTR text, LPCTSTR caption, UINT type)
{
    auto buttons = buttonsOf(type);
    std::size_t defaultIndex = (type >> 8) & 0x0Fu;
    if (defaultIndex >= buttons.size()) defaultIndex = 0;

    std::string shown = "\n[Message box \"";
    shown += caption ? caption : "";
    shown += "\"";
    if (const char* icon = iconOf(type)) shown += std::string(", ") + icon;
    shown += "] ";
    shown += text ? text : "";
    shown += "\n  buttons:";
    for (const auto& b : buttons) shown += std::string(" ") + b.name;
    shown += "\n";
    auto& transcript = ui::Transcript::instance();
    transcript.write(shown);

    auto& actions = ui::UserActions::instance();
    const std::string window = std::string("message box \"") + (caption ? caption : "") + "\"";
    ui::HostWindow shownBox;
    shownBox.kind = ui::HostWindow::Kind::MessageBox;
    shownBox.caption = caption ? caption : "";
    shownBox.text = text ? text : "";
    if (const char* icon = iconOf(type)) shownBox.icon = icon;
    for (const auto& b : buttons) shownBox.buttons.emplace_back(b.name);
    shownBox.defaultButton = defaultIndex;
    ui::HostWindowScope asking(std::move(shownBox));
    while (auto answer = actions.answerFor("msgbox", window)) {
        std::string wanted = answer->payload();
        for (const auto& b : buttons) {
            if (ui::sameNoCase(wanted, b.name)) return b.id;
        }
        // Escape (*cancel*) answers as the box's Cancel, or as its only
        // button; a box of Yes and No takes no Escape and stays, asking
        // again at a terminal.
        if (ui::sameNoCase(wanted, "*cancel*")) {
            for (const auto& b : buttons)
                if (b.id == IDCANCEL) return b.id;
            if (buttons.size() == 1) return buttons.front().id;
            if (actions.interactive()) {
                transcript.write("  (the box has no Cancel: choose one of its buttons)\n");
                continue;
            }
        }
        // A button the box does not have: the box stays, as it would on screen,
        // so the script is wrong here.
        throw ui::ScriptError(*answer, "one of the buttons of the message box");
    }
    transcript.write(std::string("  -> ") + buttons[defaultIndex].name + "\n");
    return buttons[defaultIndex].id;
}
