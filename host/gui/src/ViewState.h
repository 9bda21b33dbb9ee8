#pragma once

// What the window shows a program that drives it from outside (the tests):
// with CADHOST_GUI_STATE naming a file, each frame drawn after a prompt
// began or the view moved replaces that file with the prompt's number,
// kind and text, where the view lies in the X window and the world point
// at its centre with the pixels per unit, and how long the frames took (the
// last frame, and the last full painting of the drawing). A driver waits
// for the prompt it expects and places its clicks by it.

#include "ViewTransform.h"

#include "ui/PromptExpectation.h"

#include <gtk/gtk.h>

#include <optional>
#include <string>

namespace gui {

class ViewState {
public:
    static ViewState& instance();

    void promptBegan(const std::string& prompt, const ui::PromptExpectation& expected, bool atCommandPrompt);
    void viewChanged(GtkWidget* area, const ViewTransform& view);
    // A frame took `milliseconds`; `painted` when the drawing was painted
    // whole in it, that long.
    void frameDrawn(double milliseconds, std::optional<double> painted);

private:
    ViewState();
    std::optional<std::string> path_;
    bool dirty_ = false;
    int prompts_ = 0;
    std::string kind_ = "none";
    std::string prompt_;
    GtkWidget* area_ = nullptr;
    ViewTransform view_;
    long frames_ = 0, paintings_ = 0;
    double lastFrame_ = 0.0, lastPainting_ = 0.0;
};

} // namespace gui
