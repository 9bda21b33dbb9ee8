#pragma once

#include "gui/GuiSession.h"
#include "DialogWindows.h"
#include "MainWindow.h"

#include "ui/LineSource.h"

#include <memory>
#include <string>

namespace gui {

// The user's lines from the window: each prompt is shown there and the
// toolkit's events run until the user has given the line.
class WindowLineSource : public ui::LineSource {
public:
    // A view of that size in pixels; the window's own size when 0.
    WindowLineSource(int viewWidth, int viewHeight);
    ~WindowLineSource() override;
    Line readLine(const std::string& prompt, bool atCommandPrompt) override;
    // The window shows the prompt; standard output gets the whole transcript.
    bool showsOnTerminal() const override { return false; }

private:
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<DialogWindows> dialogs_;
    // The file the person chose to replace in the file chooser, which has
    // asked already; the dialog's own "Confirm Save As" that follows takes
    // that answer instead of asking again.
    std::string replaced_;
    GuiSession* session_ = nullptr;
};

} // namespace gui
