#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zrx {

// One menu group as read from a menu file (.mnu): its name and its pull-down
// menus, each a list of items with a label and the macro they run.
struct MenuItem {
    std::string id;    // "ID_Wykres", or empty
    std::string label; // the text between [ and ]
    std::string macro; // what follows, for instance "^C^CWykres"
};

struct PopMenu {
    std::string section; // "POP1", ...
    std::string title;   // the label of the menu's first line
    std::vector<MenuItem> items;
};

struct MenuGroup {
    std::string name;
    std::string file; // as it was given to the loader
    std::vector<PopMenu> menus;
};

// The result of reading a menu file: the group, or a message naming the file
// (and the line) and what was expected.
struct MenuFileResult {
    std::optional<MenuGroup> group;
    std::string error;
};

// Reads a menu file. "\" is taken as a path separator, so that names built
// the Windows way open here too.
MenuFileResult readMenuFile(const std::string& fileName);
MenuFileResult parseMenuText(const std::string& text, const std::string& fileName);

// The menu groups loaded in the host.
class MenuGroups {
public:
    static MenuGroups& instance();

    bool isLoaded(const std::string& name) const;
    // Loads the group; false with a message when one of that name is loaded.
    bool load(MenuGroup group, std::string& error);
    bool unload(const std::string& name);
    const std::vector<MenuGroup>& groups() const { return groups_; }
    void clear() { groups_.clear(); }

private:
    MenuGroups() = default;
    std::vector<MenuGroup> groups_;
};

} // namespace zrx
