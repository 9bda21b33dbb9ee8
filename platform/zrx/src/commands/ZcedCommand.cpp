/*
 * Runs a host command from a C-style list of typed values. The list is turned into texts; the
 * first is the command name and the rest wait in a ProgramInput, which the command draws from as
 * it prompts. Afterwards the input tells whether the command asked for too much or left answers
 * over, and that decides the result code and the messages.
 */
#include "zced.h"
#include "zrx/CommandLine.h"
#include "zrx/HostCommands.h"
#include "zrx/SystemVariables.h"

#include "ui/Transcript.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Sixteen digits keep 0.1 as "0.1"; seventeen would give "0.10000000000000001".
std::string formatNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.16g", value);
    return text;
}

// The answers a program sent with the command. With "cmdecho" on, the host
// shows each prompt with its answer, as if the user had typed it.
class ProgramInput : public zrx::CommandInput {
public:
    explicit ProgramInput(std::vector<std::string> items) : items_(std::move(items)) {}

    // Running out is remembered, because the command sees only a missing answer and the caller
    // must still be able to report a cancel.
    std::optional<std::string> answer(std::string_view prompt) override
    {
        if (next_ >= items_.size()) {
            askedTooMuch_ = true;
            return std::nullopt;
        }
        const std::string& item = items_[next_++];
        if (echo()) {
            zrx::printLine(prompt);
            ui::Transcript::instance().write(item);
        }
        return item;
    }
    bool fromProgram() const override { return true; }

    bool askedTooMuch() const { return askedTooMuch_; }
    std::size_t unused() const { return items_.size() - next_; }

    // A missing variable, or one that does not hold a short, counts as off.
    static bool echo()
    {
        auto value = zrx::SystemVariables::instance().get("CMDECHO");
        const short* on = value ? std::get_if<short>(&*value) : nullptr;
        return on != nullptr && *on != 0;
    }

private:
    std::vector<std::string> items_;
    std::size_t next_ = 0;
    bool askedTooMuch_ = false;
};

// Reads the (type, value) pairs up to RTNONE as texts; false for a type the
// command line cannot take.
bool readItems(int type, va_list args, std::vector<std::string>& items)
{
    for (; type != RTNONE && type != 0; type = va_arg(args, int)) {
        switch (type) {
        case RTSTR: {
            const char* text = va_arg(args, const char*);
            if (text == nullptr) return false;
            items.emplace_back(text);
            break;
        }
        case RTSHORT:
        case RTLONG:
            // A short is widened to int when passed through "...", so both types are read as int.
            items.push_back(std::to_string(va_arg(args, int)));
            break;
        case RTREAL:
        case RTANG:
            items.push_back(formatNumber(va_arg(args, double)));
            break;
        case RTPOINT:
        case RT3DPOINT: {
            // Points arrive as a pointer to their coordinates. (1, 2.5) becomes "1,2.5", and only
            // RT3DPOINT reads a third number.
            const double* point = va_arg(args, const double*);
            if (point == nullptr) return false;
            std::string text = formatNumber(point[0]) + "," + formatNumber(point[1]);
            if (type == RT3DPOINT) text += "," + formatNumber(point[2]);
            items.push_back(text);
            break;
        }
        default:
            // The size of an unknown value is not known, so nothing after it could be read
            // correctly.
            return false;
        }
    }
    return true;
}

} // namespace

int zcedCommand(int rtype, ...)
{
    std::vector<std::string> items;
    va_list args;
    va_start(args, rtype);
    bool readable = readItems(rtype, args, items);
    va_end(args);

    auto& commands = zrx::HostCommands::instance();
    if (!readable || items.empty()) {
        zrx::printLine("zcedCommand: the items must be texts, numbers or points ended by RTNONE, beginning with a command name.");
        return RTERROR;
    }
    std::string name = items.front();
    items.erase(items.begin());
    // Recorded before the run, so commands that are unknown or fail are recorded too.
    commands.recordSent({name, items});

    // An unknown name gets no echo, only the message that run() prints.
    if (ProgramInput::echo() && commands.has(name)) zrx::printLine("Command: " + name);
    ProgramInput input(std::move(items));
    int result = commands.run(name, input);
    if (result == RTERROR) return RTERROR;
    // Overrides the command's own result: even one that returned success after a missing answer is
    // reported as cancelled.
    if (input.askedTooMuch()) {
        zrx::printLine(name + " asked for more answers than were sent; the command was cancelled.");
        return RTCAN;
    }
    // Leftover answers only cause a message; the result stands.
    if (input.unused() > 0) {
        zrx::printLine(std::to_string(input.unused()) + " answer(s) sent with " + name + " were not used.");
    }
    return result;
}
