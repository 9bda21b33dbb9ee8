/*
 * Keeps commands in named groups and finds them by name without regard to case. Adding a command
 * creates its group on first use, and removing the last one drops the group again. Lookups and the
 * iterator both walk the groups from the newest to the oldest, so a later group hides a command of
 * the same name in an earlier one. The stack owns the commands; the pointers it hands out, and
 * those an iterator holds, last only until the command or its group is removed.
 */
#include "rxdict.h"
#include "zccmd.h"

#include "ui/CaselessText.h"

#include <algorithm>

ZcEdCommand::ZcEdCommand(std::string group, std::string globalName, std::string localName, int flags,
                         ZcRxFunctionPtr function, ZcEdUIContext* context, int functionCode, HINSTANCE resource)
    : group_(std::move(group)), globalName_(std::move(globalName)), localName_(std::move(localName)), flags_(flags),
      function_(function), context_(context), functionCode_(functionCode), resource_(resource)
{
}

// Takes a snapshot of the pointers, in the order the lookups search: newest group first, and
// within a group the order of adding. Commands added afterwards are not seen.
ZcEdCommandIterator::ZcEdCommandIterator(const ZcEdCommandStack& stack)
{
    for (auto group = stack.groups_.rbegin(); group != stack.groups_.rend(); ++group) {
        for (const auto& command : group->commands) commands_.push_back(command.get());
    }
}

bool ZcEdCommandIterator::done() const { return at_ >= commands_.size(); }

// Returns whether there is a command at the new position, not whether it moved; at the end it
// stays put and keeps returning false.
bool ZcEdCommandIterator::next()
{
    if (!done()) ++at_;
    return !done();
}

const ZcEdCommand* ZcEdCommandIterator::command() const { return done() ? nullptr : commands_[at_]; }

const ZTCHAR* ZcEdCommandIterator::commandGroup() const { return done() ? nullptr : commands_[at_]->groupName(); }

namespace {

bool isBlank(const ZTCHAR* text) { return text == nullptr || *text == '\0'; }

} // namespace

Zcad::ErrorStatus ZcEdCommandStack::addCommand(const ZTCHAR* cmdGroupName, const ZTCHAR* cmdGlobalName,
                                               const ZTCHAR* cmdLocalName, int commandFlags,
                                               ZcRxFunctionPtr functionAddr, ZcEdUIContext* UIContext, int fcode,
                                               HINSTANCE hResourceHandle, ZcEdCommand** cmdPtrRet)
{
    // Cleared before the checks, so a refused command leaves the caller with null rather than an
    // old pointer.
    if (cmdPtrRet != nullptr) *cmdPtrRet = nullptr;
    if (isBlank(cmdGroupName) || isBlank(cmdGlobalName) || functionAddr == nullptr) return Zcad::eInvalidInput;
    // A command without a local name is known by its global name in both.
    if (isBlank(cmdLocalName)) cmdLocalName = cmdGlobalName;

    Group* group = findGroup(cmdGroupName);
    if (group != nullptr) {
        // Names must be unique only within the group, and global names are compared with global,
        // local with local. With LINE/LINIE present, LINE/FOO is refused, but LINIE/FOO is
        // accepted.
        for (const auto& command : group->commands) {
            if (ui::sameNoCase(command->globalName(), cmdGlobalName) || ui::sameNoCase(command->localName(), cmdLocalName)) {
                return Zcad::eDuplicateKey;
            }
        }
    } else {
        groups_.push_back({cmdGroupName, {}});
        group = &groups_.back();
    }
    // The command takes the group's stored spelling, so adding to "tools" after "TOOLS" was
    // created still reports "TOOLS".
    group->commands.push_back(std::make_unique<ZcEdCommand>(group->name, cmdGlobalName, cmdLocalName, commandFlags,
                                                            functionAddr, UIContext, fcode, hResourceHandle));
    if (cmdPtrRet != nullptr) *cmdPtrRet = group->commands.back().get();
    return Zcad::eOk;
}

ZcEdCommand* ZcEdCommandStack::lookupGlobalCmd(const ZTCHAR* cmdName) const
{
    if (isBlank(cmdName)) return nullptr;
    // Reverse order lets the group created last win when several groups hold the name.
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
        for (const auto& command : group->commands) {
            if (ui::sameNoCase(command->globalName(), cmdName)) return command.get();
        }
    }
    return nullptr;
}

ZcEdCommand* ZcEdCommandStack::lookupLocalCmd(const ZTCHAR* cmdName) const
{
    if (isBlank(cmdName)) return nullptr;
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
        for (const auto& command : group->commands) {
            if (ui::sameNoCase(command->localName(), cmdName)) return command.get();
        }
    }
    return nullptr;
}

// A global name in an old group wins over a local name in a newer one, because the local names are
// searched only after the global search has failed in all groups.
ZcEdCommand* ZcEdCommandStack::lookupCmd(const ZTCHAR* cmdName) const
{
    ZcEdCommand* command = lookupGlobalCmd(cmdName);
    return command != nullptr ? command : lookupLocalCmd(cmdName);
}

Zcad::ErrorStatus ZcEdCommandStack::removeCmd(const ZTCHAR* cmdGroupName, const ZTCHAR* cmdGlobalName)
{
    // A null or blank group name finds no group, so it ends as eKeyNotFound as well.
    Group* group = findGroup(cmdGroupName);
    if (group == nullptr || isBlank(cmdGlobalName)) return Zcad::eKeyNotFound;
    auto removed = std::erase_if(group->commands, [cmdGlobalName](const auto& command) {
        return ui::sameNoCase(command->globalName(), cmdGlobalName);
    });
    if (removed == 0) return Zcad::eKeyNotFound;
    // A group lives as long as it has commands.
    if (group->commands.empty()) removeGroup(cmdGroupName);
    return Zcad::eOk;
}

// Destroys the group's commands with it.
Zcad::ErrorStatus ZcEdCommandStack::removeGroup(const ZTCHAR* groupName)
{
    if (isBlank(groupName)) return Zcad::eKeyNotFound;
    auto removed = std::erase_if(groups_, [groupName](const Group& group) { return ui::sameNoCase(group.name, groupName); });
    return removed == 0 ? Zcad::eKeyNotFound : Zcad::eOk;
}

// The pointer leads into groups_, so use it before groups are added or removed.
ZcEdCommandStack::Group* ZcEdCommandStack::findGroup(const ZTCHAR* name)
{
    if (isBlank(name)) return nullptr;
    auto found = std::find_if(groups_.begin(), groups_.end(), [name](const Group& group) { return ui::sameNoCase(group.name, name); });
    return found == groups_.end() ? nullptr : &*found;
}
