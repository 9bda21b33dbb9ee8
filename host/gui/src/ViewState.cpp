/*
 * Gathers the prompt, the view and the frame times and writes them as one small text file.
 * promptBegan and viewChanged only store values and mark them dirty; frameDrawn does the writing,
 * once a frame has been drawn. Nothing is written before viewChanged has given the area.
 */
#include "ViewState.h"

#include "ui/FileReplacement.h"

#include <cstdio>
#include <cstdlib>

namespace gui {

ViewState& ViewState::instance()
{
    static ViewState state;
    return state;
}

ViewState::ViewState()
{
    if (const char* path = std::getenv("CADHOST_GUI_STATE"); path != nullptr && *path != '\0') path_ = path;
}

void ViewState::promptBegan(const std::string& prompt, const ui::PromptExpectation& expected, bool atCommandPrompt)
{
    using Kind = ui::PromptExpectation::Kind;
    // Counting lets a reader tell a repeated prompt from an earlier one with the same text.
    ++prompts_;
    prompt_ = prompt;
    switch (expected.kind) {
    case Kind::Point: kind_ = "point"; break;
    case Kind::Entity: kind_ = "entity"; break;
    case Kind::Selection: kind_ = "selection"; break;
    case Kind::Text: kind_ = atCommandPrompt ? "command" : "text"; break;
    }
    dirty_ = true;
}

void ViewState::viewChanged(GtkWidget* area, const ViewTransform& view)
{
    // Kept without a reference, so the widget has to be alive whenever frameDrawn uses it.
    area_ = area;
    view_ = view;
    dirty_ = true;
}

void ViewState::frameDrawn(double milliseconds, std::optional<double> painted)
{
    ++frames_;
    lastFrame_ = milliseconds;
    if (painted) {
        ++paintings_;
        lastPainting_ = *painted;
        dirty_ = true;
    }
    // Plain frames only update the counters and the last time; these reach the file with the next
    // change.
    if (!path_ || !dirty_ || area_ == nullptr) return;
    dirty_ = false;
    // Where the view's corner lies in the X window: through the window's
    // widgets, then the margin the window's surface has around them.
    double x = 0.0, y = 0.0, sx = 0.0, sy = 0.0;
    GtkNative* native = gtk_widget_get_native(area_);
    if (native == nullptr) return;
    gtk_widget_translate_coordinates(area_, GTK_WIDGET(native), 0, 0, &x, &y);
    gtk_native_get_surface_transform(native, &sx, &sy);
    // The prompt has to stay on its one line: a leading newline goes, and "First\npoint:" becomes
    // "First point:".
    std::string prompt = prompt_;
    while (!prompt.empty() && (prompt.front() == '\n')) prompt.erase(0, 1);
    for (char& c : prompt)
        if (c == '\n') c = ' ';
    char text[640];
    std::snprintf(text, sizeof text,
                  "prompt %d %s %s\narea %g %g %d %d\nworld %.17g %.17g %.17g\nframes %ld %.3f\npaintings %ld %.3f\n",
                  prompts_, kind_.c_str(), prompt.c_str(), x + sx, y + sy, view_.width, view_.height, view_.centerX,
                  view_.centerY, view_.scale, frames_, lastFrame_, paintings_, lastPainting_);
    try {
        ui::FileReplacement file(*path_);
        file.write(std::string(text));
        file.commit();
    } catch (const ui::FileWriteError& e) {
        std::fprintf(stderr, "cadhost: %s\n", e.what());
        // One failure ends the writing for good, so the message isn't repeated at later frames.
        path_.reset();
    }
}

} // namespace gui
