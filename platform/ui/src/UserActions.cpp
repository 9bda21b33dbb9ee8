#include "ui/UserActions.h"
#include "ui/CaselessText.h"

#include "ui/Transcript.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <istream>
#include <sstream>

namespace ui {

namespace {

std::string trimmed(std::string_view s)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

bool isComment(const std::string& line) { return !line.empty() && line.front() == '#'; }

} // namespace

Action actionOfLine(std::string_view line, std::string where)
{
    Action action{trimmed(line), std::move(where)};
    const std::string& t = action.text;
    if (t.size() >= 3 && t.front() == '"' && t.back() == '"' && (t[1] == '#' || t[1] == '@')) {
        action.text = t.substr(1, t.size() - 2);
        action.literal = true;
    }
    return action;
}

bool Action::isEscape() const { return !literal && ui::sameNoCase(text, "*cancel*"); }

bool Action::hasTag(std::string_view tag) const
{
    if (literal || text.size() < tag.size() + 1 || text.front() != '@') return false;
    if (!ui::sameNoCase(std::string_view(text).substr(1, tag.size()), tag)) return false;
    return text.size() == tag.size() + 1 || text[tag.size() + 1] == ' ' || text[tag.size() + 1] == '\t';
}

std::string Action::payload() const
{
    if (text.empty() || text.front() != '@') return text;
    auto space = text.find_first_of(" \t");
    return space == std::string::npos ? std::string() : trimmed(std::string_view(text).substr(space));
}

ScriptError::ScriptError(const Action& action, std::string_view expected)
    : std::runtime_error(action.where + ": expected " + std::string(expected) + ", got \"" + action.text + "\"")
{
}

UserActions& UserActions::instance()
{
    static UserActions actions;
    return actions;
}

void UserActions::useScriptFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read the script file \"" + path + "\"");
    std::stringstream all;
    all << in.rdbuf();
    std::string name = path;
    if (auto slash = name.find_last_of("/\\"); slash != std::string::npos) name = name.substr(slash + 1);
    useText(all.str(), name);
}

void UserActions::useText(std::string_view text, std::string name)
{
    clear();
    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++number;
        std::string line = trimmed(text.substr(start, end - start));
        if (!isComment(line)) pending_.push_back(actionOfLine(line, name + ":" + std::to_string(number)));
        start = end + 1;
    }
}

void UserActions::useTerminal(std::istream& in)
{
    clear();
    terminal_ = &in;
}

void UserActions::clear()
{
    pending_.clear();
    terminal_ = nullptr;
    terminalLine_ = 0;
}

bool UserActions::fill()
{
    while (pending_.empty() && terminal_ != nullptr) {
        std::string line;
        if (!std::getline(*terminal_, line)) {
            terminal_ = nullptr;
            return false;
        }
        ++terminalLine_;
        line = trimmed(line);
        if (!isComment(line)) pending_.push_back(actionOfLine(line, "terminal:" + std::to_string(terminalLine_)));
    }
    return !pending_.empty();
}

std::optional<Action> UserActions::next()
{
    if (!fill()) return std::nullopt;
    Action action = std::move(pending_.front());
    pending_.pop_front();
    Transcript::instance().recordInput(action.text, interactive());
    if (takenHook_) takenHook_(action);
    return action;
}

const Action* UserActions::peek()
{
    return fill() ? &pending_.front() : nullptr;
}

std::optional<Action> UserActions::takeTagged(std::string_view tag)
{
    const Action* a = peek();
    if (a == nullptr || !a->hasTag(tag)) return std::nullopt;
    return next();
}


} // namespace ui

namespace ui {

std::string UserActions::whereNext()
{
    const Action* a = peek();
    return a ? a->where : std::string("the end of the script");
}

std::optional<Action> UserActions::answerFor(std::string_view tag, std::string_view window)
{
    if (auto answer = takeTagged(tag)) return answer;
    if (!strict_) return std::nullopt;
    const Action* a = peek();
    std::string got = a ? ", got \"" + a->text + "\"" : std::string();
    throw ScriptError(whereNext() + ": " + std::string(window) + " opened, but the script does not answer it (expected \"@" +
                      std::string(tag) + " ...\"" + got + ")");
}

} // namespace ui
