// A message box of the screen: its caption, icon, text and buttons; a
// button clicked (or Enter on the default one) gives "@msgbox BUTTON",
// Escape and the close box "@msgbox *cancel*" where the box takes it.

#include "HostWindows.h"
#include "WindowLayout.h"

#include <cmath>

namespace gui {

namespace {

// The icon drawn as the system draws it: a disc or a triangle with its sign.
void drawIcon(GtkDrawingArea*, cairo_t* cr, int width, int height, gpointer data)
{
    const std::string icon = static_cast<const char*>(data);
    const double cx = width / 2.0, cy = height / 2.0, r = std::min(width, height) / 2.0 - 2;
    const char* sign = "i";
    if (icon == "warning") {
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r, cy + r * 0.85);
        cairo_line_to(cr, cx - r, cy + r * 0.85);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.95, 0.75, 0.1);
        sign = "!";
    } else {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        if (icon == "error") cairo_set_source_rgb(cr, 0.8, 0.1, 0.1), sign = "×";
        else if (icon == "question") cairo_set_source_rgb(cr, 0.15, 0.35, 0.8), sign = "?";
        else cairo_set_source_rgb(cr, 0.15, 0.35, 0.8);
    }
    cairo_fill(cr);
    cairo_set_source_rgb(cr, icon == "warning" ? 0 : 1, icon == "warning" ? 0 : 1, icon == "warning" ? 0 : 1);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, r * 1.2);
    cairo_text_extents_t e;
    cairo_text_extents(cr, sign, &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy + (icon == "warning" ? r * 0.25 : 0) - e.height / 2 - e.y_bearing);
    cairo_show_text(cr, sign);
}

void onButton(GtkButton* button, gpointer)
{
    if (GivenOnce* give = GivenOnce::of(GTK_WIDGET(button)))
        (*give)(std::string("@msgbox ") + static_cast<const char*>(g_object_get_data(G_OBJECT(button), "pv-answer")));
}

// A button's caption as the system's message box shows it: Yes, No,
// Abort, Retry and Ignore mark their first letter, which Alt presses.
std::string captionOf(const std::string& button)
{
    for (const char* marked : {"Yes", "No", "Abort", "Retry", "Ignore"})
        if (button == marked) return "_" + button;
    return button;
}

// Whether Escape answers the box: it has Cancel, or one button only.
bool takesEscape(const ui::HostWindow& box)
{
    if (box.buttons.size() == 1) return true;
    for (const auto& b : box.buttons)
        if (b == "Cancel") return true;
    return false;
}

} // namespace

GtkWindow* openMessageBox(GtkWindow* owner, const ui::HostWindow& box, LineGiver give)
{
    GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 12);
    GtkWindow* window = modalWindow(owner, box.caption, std::move(give), column, 14);
    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 14);
    if (!box.icon.empty()) {
        GtkWidget* icon = gtk_drawing_area_new();
        gtk_drawing_area_set_content_width(GTK_DRAWING_AREA(icon), 36);
        gtk_drawing_area_set_content_height(GTK_DRAWING_AREA(icon), 36);
        char* name = g_strdup(box.icon.c_str());
        g_object_set_data_full(G_OBJECT(icon), "pv-icon", name, g_free);
        gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(icon), drawIcon, name, nullptr);
        gtk_widget_set_valign(icon, GTK_ALIGN_START);
        gtk_box_append(GTK_BOX(row), icon);
    }
    GtkWidget* text = gtk_label_new(box.text.c_str());
    gtk_label_set_xalign(GTK_LABEL(text), 0);
    gtk_label_set_wrap(GTK_LABEL(text), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(text), 60);
    gtk_box_append(GTK_BOX(row), text);
    gtk_box_append(GTK_BOX(column), row);
    GtkWidget* buttons = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 8);
    gtk_widget_set_halign(buttons, GTK_ALIGN_END);
    GtkWidget* preferred = nullptr;
    for (std::size_t i = 0; i < box.buttons.size(); ++i) {
        GtkWidget* button = gtk_button_new_with_mnemonic(captionOf(box.buttons[i]).c_str());
        gtk_widget_set_size_request(button, 80, -1);
        g_object_set_data_full(G_OBJECT(button), "pv-answer", g_strdup(box.buttons[i].c_str()), g_free);
        g_signal_connect(button, "clicked", G_CALLBACK(onButton), nullptr);
        gtk_box_append(GTK_BOX(buttons), button);
        if (i == box.defaultButton) preferred = button;
    }
    gtk_box_append(GTK_BOX(column), buttons);
    cancelWith(window, takesEscape(box) ? "@msgbox *cancel*" : "");
    if (preferred) gtk_window_set_default_widget(window, preferred);
    trackLayout(window);
    gtk_window_present(window);
    if (preferred) gtk_widget_grab_focus(preferred);
    return window;
}

} // namespace gui
