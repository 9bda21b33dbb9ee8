#pragma once

// The host's own modal window now waiting for its answer (a message box,
// a file chooser, the colour dialog), described so that a window system
// can show it as a window of the screen. The modal loop sets it around the
// answer it asks for; the answer still comes as the window's line of the
// user-action stream ("@msgbox Yes", "@file PATH", "@color 5").

#include <string>
#include <vector>

namespace ui {

struct HostWindow {
    enum class Kind { None, MessageBox, FileChooser, Color };
    Kind kind = Kind::None;
    std::string caption;
    // A message box: its text, its icon ("error", "question", "warning",
    // "information" or empty), its buttons and the one Enter presses.
    std::string text;
    std::string icon;
    std::vector<std::string> buttons;
    std::size_t defaultButton = 0;
    // A file chooser: opening or saving, its filters as pairs of a
    // description and its patterns ("Pliki (*.csv)", "*.csv"), the folder
    // it starts in and the name it offers.
    bool opening = true;
    std::vector<std::pair<std::string, std::string>> filters;
    std::string folder;
    std::string name;
    // The colour dialog: the colour it starts with and whether ByLayer
    // (256) and ByBlock (0) are offered.
    int color = 7;
    bool allowMeta = false;
};

// Sets the window that asks inside its lifetime; the innermost one counts.
class HostWindowScope {
public:
    explicit HostWindowScope(HostWindow window);
    ~HostWindowScope();
    HostWindowScope(const HostWindowScope&) = delete;
    HostWindowScope& operator=(const HostWindowScope&) = delete;

    // The window that asks now (kind None outside every scope).
    static const HostWindow& current();

private:
    HostWindow earlier_;
};

} // namespace ui
