#include "WindowLineSource.h"

#include "HostWindows.h"

#include "render/PaintView.h"
#include "ui/HostWindow.h"
#include "ui/PromptExpectation.h"

#include <cstdlib>
#include <filesystem>

namespace gui {

namespace {

GuiSession* currentSession = nullptr;

// The question a save dialog asks before it replaces a file.
bool asksToReplace(const ui::HostWindow& asking)
{
    return asking.kind == ui::HostWindow::Kind::MessageBox && asking.caption == "Confirm Save As" &&
           asking.text.find(" already exists.") != std::string::npos;
}

} // namespace

GuiSession* GuiSession::current() { return currentSession; }

GuiSession::GuiSession(MainWindow* window) : window_(window) { currentSession = this; }

GuiSession::~GuiSession()
{
    if (currentSession == this) currentSession = nullptr;
}

GtkWindow* GuiSession::mainWindow() const { return window_ != nullptr ? window_->window() : nullptr; }

void GuiSession::runUntil(const std::function<bool()>& done)
{
    while (window_ != nullptr && !done()) g_main_context_iteration(nullptr, TRUE);
}

WindowLineSource::WindowLineSource(int viewWidth, int viewHeight)
    : window_(std::make_unique<MainWindow>(viewWidth, viewHeight)),
      dialogs_(std::make_unique<DialogWindows>(window_->window(), [this](const std::string& line) { window_->giveText(line); })),
      session_(new GuiSession(window_.get()))
{
}

WindowLineSource::~WindowLineSource()
{
    dialogs_.reset();
    session_->window_ = nullptr;
    delete session_;
    window_.reset();
}

ui::LineSource::Line WindowLineSource::readLine(const std::string& prompt, bool atCommandPrompt)
{
    window_->beginPrompt(prompt, atCommandPrompt, ui::PromptExpectationScope::current());
    // The dialogs open now show as they are, before the person goes on.
    dialogs_->sync();
    // The toolkit's file chooser asks before it gives a file to replace:
    // the dialog's own question gets the answer given there, as the line
    // a script gives it, so that the record replays it.
    const ui::HostWindow& host = ui::HostWindowScope::current();
    const bool replacing = !replaced_.empty() && asksToReplace(host);
    replaced_.clear();
    if (replacing) window_->giveText("@msgbox Yes");
    // The host's own window that asks (a message box, the file chooser,
    // the colour dialog) gives its line as the person answers it.
    const bool saving = host.kind == ui::HostWindow::Kind::FileChooser && !host.opening;
    GtkWindow* asking = replacing ? nullptr : openHostWindow(window_->window(), host, [this, saving](const std::string& line) {
        if (saving && line.rfind("@file ", 0) == 0 && line != "@file *cancel*" && std::filesystem::exists(line.substr(6)))
            replaced_ = line.substr(6);
        window_->giveText(line);
    });
    session_->runUntil([this] { return window_->hasLine(); });
    if (asking) {
        gtk_window_destroy(asking);
        dialogs_->takeKeyboard();
    }
    return window_->takeLine();
}

std::unique_ptr<ui::LineSource> openWindow(const host::HostOptions& options, std::string& error)
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        error = "--gui needs an X display, and DISPLAY is not set";
        return nullptr;
    }
    // The window is an X window whatever else the desktop offers.
    gdk_set_allowed_backends("x11");
    if (!gtk_init_check()) {
        error = std::string("--gui cannot open the X display \"") + display + "\"";
        return nullptr;
    }
    render::keepFontCachesForToolkit();
    return options.sized ? std::make_unique<WindowLineSource>(options.width, options.height)
                         : std::make_unique<WindowLineSource>(0, 0);
}

} // namespace gui
