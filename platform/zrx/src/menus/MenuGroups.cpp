/*
 * Holds the loaded menu groups in one list for the whole process, in load order, and finds them by
 * name without regard to case. load refuses a name already present, so a name stands for at most
 * one group until unload removes it.
 */
#include "zrx/MenuGroups.h"

#include "ui/CaselessText.h"

#include <algorithm>

namespace zrx {

MenuGroups& MenuGroups::instance()
{
    static MenuGroups groups;
    return groups;
}

bool MenuGroups::isLoaded(const std::string& name) const
{
    return std::any_of(groups_.begin(), groups_.end(), [&](const MenuGroup& group) { return ui::sameNoCase(group.name, name); });
}

bool MenuGroups::load(MenuGroup group, std::string& error)
{
    if (isLoaded(group.name)) {
        error = "Menu group \"" + group.name + "\" is already loaded; \"" + group.file + "\" was not loaded.";
        return false;
    }
    groups_.push_back(std::move(group));
    return true;
}

bool MenuGroups::unload(const std::string& name)
{
    return std::erase_if(groups_, [&](const MenuGroup& group) { return ui::sameNoCase(group.name, name); }) > 0;
}

} // namespace zrx

bool zcedIsMenuGroupLoaded(const char* groupName)
{
    // A null name counts as not loaded.
    return groupName != nullptr && zrx::MenuGroups::instance().isLoaded(groupName);
}
