// The menu groups the applications load, as the window's menus.

#include "MainWindow.h"

#include "zrx/MenuGroups.h"

namespace gui {

namespace {

// "&Graph..." marks its mnemonic as GTK does with "_".
std::string mnemonicLabel(const std::string& label)
{
    std::string out;
    for (char c : label) {
        // Escapes a literal underscore by doubling it, so that GTK does not take it for a
        // mnemonic: "&Line_Type" becomes "_Line__Type".
        if (c == '&') out += '_';
        else if (c == '_') out += "__";
        else out += c;
    }
    return out;
}

// Flattens the names, titles, labels and macros into one string, so that updateMenus can tell by a
// single comparison whether anything shown or run has changed.
std::string signatureOf(const std::vector<zrx::MenuGroup>& groups)
{
    std::string signature;
    for (const zrx::MenuGroup& group : groups) {
        signature += group.name + '\n';
        for (const zrx::PopMenu& menu : group.menus) {
            signature += menu.title + '\n';
            for (const zrx::MenuItem& item : menu.items) signature += item.label + '\t' + item.macro + '\n';
        }
    }
    return signature;
}

// Builds one submenu for each pop menu, from all groups in a row on the same bar. The caller owns
// the returned reference and must release it.
GMenuModel* menuModelOf(const std::vector<zrx::MenuGroup>& groups)
{
    GMenu* bar = g_menu_new();
    for (const zrx::MenuGroup& group : groups) {
        for (const zrx::PopMenu& pop : group.menus) {
            GMenu* menu = g_menu_new();
            GMenu* section = g_menu_new();
            for (const zrx::MenuItem& item : pop.items) {
                // "[--]" separates the items before it from those after.
                if (item.label == "--") {
                    // The menu takes its own reference to the section, so ours is dropped before
                    // the variable moves on to a fresh section.
                    g_menu_append_section(menu, nullptr, G_MENU_MODEL(section));
                    g_object_unref(section);
                    section = g_menu_new();
                    continue;
                }
                GMenuItem* entry = g_menu_item_new(mnemonicLabel(item.label).c_str(), nullptr);
                // The macro travels as the action's target and comes back as the parameter of
                // onMenuItem. The entry takes over the new variant's floating reference, so it
                // needs no unref.
                g_menu_item_set_action_and_target_value(entry, "win.menu-item", g_variant_new_string(item.macro.c_str()));
                g_menu_append_item(section, entry);
                g_object_unref(entry);
            }
            // The items after the last separator, or all of them when there is none, are still
            // unattached here.
            g_menu_append_section(menu, nullptr, G_MENU_MODEL(section));
            g_object_unref(section);
            g_menu_append_submenu(bar, mnemonicLabel(pop.title).c_str(), G_MENU_MODEL(menu));
            g_object_unref(menu);
        }
    }
    return G_MENU_MODEL(bar);
}

} // namespace

void MainWindow::updateMenus()
{
    const auto& groups = zrx::MenuGroups::instance().groups();
    std::string signature = signatureOf(groups);
    // With unchanged groups the bar keeps its present model.
    if (signature == menuSignature_) return;
    menuSignature_ = signature;
    GMenuModel* model = menuModelOf(groups);
    gtk_popover_menu_bar_set_menu_model(GTK_POPOVER_MENU_BAR(menuBar_), model);
    g_object_unref(model);
    gtk_widget_set_visible(menuBar_, !groups.empty());
}

void MainWindow::onMenuItem(GSimpleAction*, GVariant* parameter, gpointer data)
{
    static_cast<MainWindow*>(data)->runMacro(g_variant_get_string(parameter, nullptr));
}

// A menu item's macro as the lines it types: "^C" cancels what runs (the
// command prompt comes first in any case), ";" is Enter.
void MainWindow::runMacro(const std::string& macro)
{
    std::string text = macro;
    // "^C^CLINE;" is left as "LINE;".
    for (std::size_t at; (at = text.find("^C")) != std::string::npos;) text.erase(at, 2);
    // A macro of nothing but "^C" queues no line and leaves lastCommand_ alone.
    if (text.empty()) return;
    std::size_t start = 0;
    for (;;) {
        const std::size_t semicolon = text.find(';', start);
        // "LINE;0,0" queues "LINE" and "0,0"; a semicolon at the end queues an empty line after
        // them.
        macroLines_.push_back(text.substr(start, semicolon == std::string::npos ? std::string::npos : semicolon - start));
        if (semicolon == std::string::npos) break;
        start = semicolon + 1;
    }
    lastCommand_ = macroLines_.front();
}

} // namespace gui
