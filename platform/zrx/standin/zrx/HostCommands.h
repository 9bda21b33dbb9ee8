#pragma once

#include "zrx/CommandInput.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zrx {

// The commands of the host itself (menu loading, and whatever the host
// program adds: loading applications, regenerating, zooming, drawing...).
// A command runs to completion and returns RTNORM, RTCAN or RTERROR.
// Names compare without case and without the "_" (global name) and "."
// (built-in version) prefixes, so "_MENULOAD" runs MENULOAD.
using HostCommand = std::function<int(CommandInput& input)>;

class HostCommands {
public:
    // The one registry of the process; the menu commands are in it from the
    // start.
    static HostCommands& instance();

    // Adds a command, or replaces the one of that name; returns the command
    // that was there before (empty if none). An empty command is no command.
    HostCommand add(const std::string& name, HostCommand command);
    bool remove(const std::string& name);
    bool has(const std::string& name) const;
    // Runs the command; RTERROR with a message on the command line when the
    // host has no command of that name.
    int run(const std::string& name, CommandInput& input);
    // The names, in alphabetical order, as they were added.
    std::vector<std::string> names() const;

    // Every command sent by a program through zcedCommand, name and items
    // as they were sent, in order; tests read it back.
    struct Sent {
        std::string name;
        std::vector<std::string> items;
        bool operator==(const Sent&) const = default;
    };
    const std::vector<Sent>& sent() const { return sent_; }
    void recordSent(Sent sent) { sent_.push_back(std::move(sent)); }
    void clearSent() { sent_.clear(); }

    // The key a name is found by: upper case, without the prefixes.
    static std::string keyOf(const std::string& name);

private:
    HostCommands();
    struct Entry {
        std::string name;
        HostCommand command;
    };
    std::map<std::string, Entry> commands_;
    std::vector<Sent> sent_;
};

} // namespace zrx
