/*
 * Shows, lists and changes system variables, both for the SETVAR command and for a variable's name
 * typed at the command prompt. Both ways meet in setVariable, which looks the variable up, asks
 * for a value with the current one as default, has the text checked against the variable's kind
 * and range, and only then stores it.
 */
#include "host/SetvarCommand.h"

#include "zadscodes.h"
#include "zrx/CommandLine.h"
#include "zrx/HostCommands.h"
#include "zrx/SystemVariables.h"

#include "ui/CaselessText.h"

#include <charconv>
#include <cstdio>

namespace host {

namespace {

using zrx::SystemVariables;

// Tries the kinds in turn; what is neither short nor double must be a string, or std::get throws.
// A real 2.5 shows as 2.5000, a string in double quotes.
std::string shown(const SystemVariables::Value& value)
{
    if (const short* number = std::get_if<short>(&value)) return std::to_string(*number);
    if (const double* real = std::get_if<double>(&value)) {
        char text[64];
        std::snprintf(text, sizeof text, "%.4f", *real);
        return text;
    }
    return "\"" + std::get<std::string>(value) + "\"";
}

// The typed text as a value of the variable's kind; nothing (with the
// message said) when it is none.
std::optional<SystemVariables::Value> valueOf(const std::string& name, const SystemVariables::Value& current,
                                              const std::string& text)
{
    // The current value's kind decides how the text is read; a string variable takes any text as
    // it stands.
    if (std::holds_alternative<std::string>(current)) return SystemVariables::Value(text);
    if (std::holds_alternative<double>(current)) {
        double real = 0.0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real);
        const SystemVariables::RealRange range = *SystemVariables::instance().realRange(name);
        // The number has to use up the whole text, so "2.5mm" is refused rather than read as 2.5.
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || !range.holds(real)) {
            zrx::printLinef("%s takes a number %s %g and at most %g, not \"%s\".", name.c_str(),
                            range.leastAllowed ? "of at least" : "greater than", range.least, range.greatest, text.c_str());
            return std::nullopt;
        }
        return SystemVariables::Value(real);
    }
    auto [least, greatest] = *SystemVariables::instance().range(name);
    // Read as an int, so that 40000 can be compared with the range before it is narrowed to a
    // short; a number too big even for an int is refused through the error code.
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < least || number > greatest) {
        zrx::printLinef("%s takes a whole number from %d to %d, not \"%s\".", name.c_str(), least, greatest, text.c_str());
        return std::nullopt;
    }
    return SystemVariables::Value(static_cast<short>(number));
}

void listVariables()
{
    std::string list;
    for (const std::string& name : SystemVariables::instance().names())
        list += (list.empty() ? "" : "\n") + name + " = " + shown(*SystemVariables::instance().get(name));
    zrx::printLine(list);
}

} // namespace

// ScriptDriver asks this last, so an application's or host command of the same name goes before
// the variable.
bool isSystemVariable(const std::string& name)
{
    return !name.empty() && SystemVariables::instance().get(name).has_value();
}

// Returns RTCAN when no answer came, RTERROR for an unknown name or a refused value, and RTNORM
// otherwise. As an empty answer keeps the value, a string variable cannot be made empty here.
int setVariable(const std::string& typed, zrx::CommandInput& input)
{
    const std::string name = ui::upperCase(typed);
    auto& variables = SystemVariables::instance();
    const std::optional<SystemVariables::Value> current = variables.get(name);
    if (!current) {
        zrx::printLine("Unknown variable name \"" + typed + "\". Type SETVAR, then ? for the list.");
        return RTERROR;
    }
    std::optional<std::string> answer = input.answer("Enter new value for " + name + " <" + shown(*current) + ">: ");
    if (!answer) return RTCAN;
    if (answer->empty()) return RTNORM; // Enter keeps the value
    std::optional<SystemVariables::Value> value = valueOf(name, *current, *answer);
    if (!value) return RTERROR;
    variables.set(name, *value);
    return RTNORM;
}

// Enter alone at the name ends with RTNONE and changes nothing.
void addSetvarCommand(zrx::HostCommands& commands)
{
    commands.add("SETVAR", [](zrx::CommandInput& input) {
        std::optional<std::string> name = input.answer("Enter variable name or [?]: ");
        if (!name) return RTCAN;
        if (name->empty()) return RTNONE;
        if (*name == "?") {
            listVariables();
            return RTNORM;
        }
        return setVariable(*name, input);
    });
}

} // namespace host
