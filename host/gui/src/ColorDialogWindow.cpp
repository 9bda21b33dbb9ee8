// The colour-index dialog of the screen: the 240 colours 10..249 in rows,
// the standard 1..9 and the greys 250..255 under them, ByLayer and ByBlock
// where offered, the chosen colour's number; OK gives "@color N", Cancel
// and the close box "@color *cancel*".

#include "HostWindows.h"
#include "WindowLayout.h"

#include "dbcolor.h"

#include <optional>

namespace gui {

namespace {

// Builds a modal window in which the user picks a colour number, and answers with one text line. A
// single State, shared by the callbacks through their data pointer, holds the number picked so
// far; a press on the palette or a ByLayer or ByBlock button changes it, then showChosen renews
// the label and asks for a redraw. Drawing, hit testing and the reported layout all take their
// geometry from cellOf, so they agree on where a colour lies. The line goes out through the
// GivenOnce found from the button clicked.
constexpr int cell = 16, gap = 2, margin = 8;
constexpr int paletteWidth = 24 * cell + 2 * margin;
// Ten shade rows, then two rows of larger cells with their gaps: 160 + 16 + 44 + 4 = 224 pixels.
// The last row in cellOf ends at 218, so a change to the spacing there has to be matched here.
constexpr int paletteHeight = 10 * cell + 2 * margin + 2 * (cell + 3 * gap) + 2 * gap;

struct Cell {
    int x, y, size;
};

// Where a colour sits: a column for every ten (10..249), the even shades
// above and the odd ones below; then the row of 1..9 and the greys.
std::optional<Cell> cellOf(int index)
{
    if (index >= 10 && index <= 249) {
        const int column = index / 10 - 1, shade = index % 10;
        // Even shades 0 to 8 fill rows 0 to 4 downwards, odd ones fill rows 9 to 5 upwards. Colour
        // 57 has column 4, shade 7 and row 9 - 3 = 6, which puts it at x 72, y 104.
        const int row = shade % 2 == 0 ? shade / 2 : 9 - shade / 2;
        return Cell{margin + column * cell, margin + row * cell, cell - 1};
    }
    const int below = margin + 10 * cell + 3 * gap;
    const int big = cell + 2 * gap;
    if (index >= 1 && index <= 9) return Cell{margin + (index - 1) * (big + gap), below, big};
    if (index >= 250 && index <= 255) return Cell{margin + (index - 250) * (big + gap), below + big + 2 * gap, big};
    // ByBlock (0) and ByLayer (256) end here: they have no cell, so no frame is drawn for them.
    return std::nullopt;
}

struct State {
    int chosen = 7;
    GtkWidget* label = nullptr;
    GtkWidget* area = nullptr;
};

// Needs both the label and the area set, so the dialog calls it only after creating them.
void showChosen(State* state)
{
    const std::string text = state->chosen == 256 ? "Color: ByLayer (256)"
                             : state->chosen == 0  ? "Color: ByBlock (0)"
                                                   : "Color: " + std::to_string(state->chosen);
    gtk_label_set_text(GTK_LABEL(state->label), text.c_str());
    gtk_widget_queue_draw(state->area);
}

void drawPalette(GtkDrawingArea*, cairo_t* cr, int, int, gpointer data)
{
    auto* state = static_cast<State*>(data);
    for (int index = 1; index <= 255; ++index) {
        // Used unchecked because cellOf has a cell for each index from 1 to 255.
        auto at = cellOf(index);
        std::uint8_t r = 0, g = 0, b = 0;
        ZcCmEntityColor::lookUpRGB(static_cast<std::uint16_t>(index), r, g, b);
        cairo_rectangle(cr, at->x, at->y, at->size, at->size);
        cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0);
        // Keeps the rectangle as the current path, so that the stroke below outlines the same
        // cell.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Drawn after all the cells, since the frame reaches over the neighbouring ones, which would
    // otherwise paint over it.
    if (auto at = cellOf(state->chosen)) {
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, at->x - 1.5, at->y - 1.5, at->size + 3, at->size + 3);
        cairo_stroke(cr);
    }
}

void onPress(GtkGestureClick*, int, double x, double y, gpointer data)
{
    auto* state = static_cast<State*>(data);
    for (int index = 1; index <= 255; ++index) {
        auto at = cellOf(index);
        // The right and lower edges are excluded. A press in the gap between cells matches none
        // and leaves the choice as it was.
        if (x >= at->x && x < at->x + at->size && y >= at->y && y < at->y + at->size) {
            state->chosen = index;
            showChosen(state);
            return;
        }
    }
}

GtkWidget* button(const char* label, GCallback clicked, gpointer data)
{
    GtkWidget* b = gtk_button_new_with_label(label);
    gtk_widget_set_size_request(b, 80, -1);
    g_signal_connect(b, "clicked", clicked, data);
    return b;
}

void giveFrom(GtkWidget* widget, const std::string& line)
{
    if (GivenOnce* give = GivenOnce::of(widget)) (*give)(line);
}

} // namespace

GtkWindow* openColorDialog(GtkWindow* owner, const ui::HostWindow& dialog, LineGiver give)
{
    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    GtkWindow* window = modalWindow(owner, dialog.caption.empty() ? "Select Color" : dialog.caption, std::move(give), column, 8);
    // Starts from the caller's colour, which OK returns if nothing else is picked.
    auto* state = new State{dialog.color};
    // The window owns the state and deletes it with its own data; the callbacks hold only the bare
    // pointer.
    g_object_set_data_full(G_OBJECT(window), "pv-color-state", state, [](gpointer p) { delete static_cast<State*>(p); });
    state->area = gtk_drawing_area_new();
    gtk_drawing_area_set_content_width(GTK_DRAWING_AREA(state->area), paletteWidth);
    gtk_drawing_area_set_content_height(GTK_DRAWING_AREA(state->area), paletteHeight);
    gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(state->area), drawPalette, state, nullptr);
    GtkGesture* click = gtk_gesture_click_new();
    g_signal_connect(click, "pressed", G_CALLBACK(onPress), state);
    gtk_widget_add_controller(state->area, GTK_EVENT_CONTROLLER(click));
    gtk_box_append(GTK_BOX(column), state->area);
    GtkWidget* metas = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
    state->label = gtk_label_new("");
    gtk_widget_set_hexpand(state->label, TRUE);
    gtk_label_set_xalign(GTK_LABEL(state->label), 0);
    gtk_box_append(GTK_BOX(metas), state->label);
    if (dialog.allowMeta) {
        // The plus turns the lambda into a plain function pointer for G_CALLBACK; it can capture
        // nothing, so the state comes as user data.
        gtk_box_append(GTK_BOX(metas), button("ByLayer", G_CALLBACK(+[](GtkButton*, gpointer s) {
            static_cast<State*>(s)->chosen = 256;
            showChosen(static_cast<State*>(s));
        }), state));
        gtk_box_append(GTK_BOX(metas), button("ByBlock", G_CALLBACK(+[](GtkButton*, gpointer s) {
            static_cast<State*>(s)->chosen = 0;
            showChosen(static_cast<State*>(s));
        }), state));
    }
    gtk_box_append(GTK_BOX(column), metas);
    GtkWidget* answers = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
    gtk_widget_set_halign(answers, GTK_ALIGN_END);
    GtkWidget* ok = button("OK", G_CALLBACK(+[](GtkButton* b, gpointer s) {
        giveFrom(GTK_WIDGET(b), "@color " + std::to_string(static_cast<State*>(s)->chosen));
    }), state);
    gtk_box_append(GTK_BOX(answers), ok);
    gtk_box_append(GTK_BOX(answers), button("Cancel", G_CALLBACK(+[](GtkButton* b, gpointer) { giveFrom(GTK_WIDGET(b), "@color *cancel*"); }), nullptr));
    gtk_box_append(GTK_BOX(column), answers);
    cancelWith(window, "@color *cancel*");
    showChosen(state);
    gtk_window_set_default_widget(window, ok);
    GtkWidget* palette = state->area;
    // The palette is one widget, so its cells are reported as parts of it, in its own coordinates.
    // The pointer is captured by value because the function's locals are gone when this runs
    // later.
    trackLayout(window, [palette](std::vector<std::pair<GtkWidget*, LayoutPart>>& parts) {
        for (int index = 1; index <= 255; ++index)
            if (auto at = cellOf(index))
                parts.push_back({palette, LayoutPart{"color " + std::to_string(index), static_cast<double>(at->x),
                                                     static_cast<double>(at->y), static_cast<double>(at->size),
                                                     static_cast<double>(at->size)}});
    });
    gtk_window_present(window);
    gtk_widget_grab_focus(ok);
    return window;
}

} // namespace gui
