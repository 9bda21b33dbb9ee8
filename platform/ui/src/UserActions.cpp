/*
 * Turns script text, an input stream or a line source into one queue of actions that the program
 * looks at and takes in order. Reading goes through fill(), which asks the source for a line only
 * while the queue is empty, so peeking may wait for a person to type. Taking an action records it
 * in the transcript and tells the hooks. The answers to windows are built on the same peek and
 * take, so an action that does not fit stays queued for whoever asks next.
 */
#include "ui/UserActions.h"
#include "ui/Utf8.h"
#include "ui/CaselessText.h"

#include "ui/Transcript.h"
#include "ui/Progress.h"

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

// Comments are sorted out before this is called, so a script can give text that begins with # or @
// by quoting it: "@home" with its quotes becomes the text @home with literal set, and is then not
// taken for a tag. Other quoted text keeps its quotes.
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

// The character after the tag must be a blank or the end: for the tag file, "@file a.csv" and
// "@FILE" match, but "@filename" does not. The size test comes first so that the later indexing
// stays inside the text.
bool Action::hasTag(std::string_view tag) const
{
    if (literal || text.size() < tag.size() + 1 || text.front() != '@') return false;
    if (!ui::sameNoCase(std::string_view(text).substr(1, tag.size()), tag)) return false;
    return text.size() == tag.size() + 1 || text[tag.size() + 1] == ' ' || text[tag.size() + 1] == '\t';
}

// "@color 5" gives "5" and a bare "@file" gives an empty string; text without a leading @ comes
// back whole.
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

// Queues the whole script at once. Comment lines are dropped but still counted, so positions match
// the file, while blank lines stay as empty actions. "a\n\nb\n" gives a at 1, an empty action at 2
// and b at 3; the closing line end adds none.
void UserActions::useText(std::string_view text, std::string name)
{
    clear();
    text = withoutByteOrderMark(text);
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

void UserActions::useLineSource(std::unique_ptr<LineSource> source)
{
    clear();
    lineSource_ = std::move(source);
    Transcript::instance().setHoldOpenLine(lineSource_->showsOnTerminal());
}

// Unlike useLineSource(), this keeps the queued actions and the line count. fill() looks at the
// queue first, so the rest of a script runs before the new source is read.
void UserActions::continueWithLineSource(std::unique_ptr<LineSource> source)
{
    terminal_ = nullptr;
    lineSource_ = std::move(source);
    Transcript::instance().setHoldOpenLine(lineSource_->showsOnTerminal());
}

int UserActions::addTakenHook(std::function<void(const Action&)> hook)
{
    // The number identifies the hook for removeTakenHook(); counting on instead of using the
    // position keeps it valid when other hooks are removed.
    takenHooks_.emplace_back(++lastHook_, std::move(hook));
    return lastHook_;
}

void UserActions::noteTaken(const Action& action)
{
    for (const auto& [number, hook] : takenHooks_) hook(action);
}

void UserActions::removeTakenHook(int number)
{
    std::erase_if(takenHooks_, [number](const auto& hook) { return hook.first == number; });
}

void UserActions::clear()
{
    pending_.clear();
    terminal_ = nullptr;
    // Letting go of the open line also writes out whatever part of it was still held back. The
    // hooks are not touched by clear().
    if (lineSource_) Transcript::instance().setHoldOpenLine(false);
    lineSource_.reset();
    terminalLine_ = 0;
    endedAtTerminal_ = false;
}

bool UserActions::fill()
{
    // Loops because a comment line adds nothing to the queue, and the caller needs an action or
    // the end.
    while (pending_.empty() && lineSource_ != nullptr) {
        auto& transcript = Transcript::instance();
        const bool onTerminal = lineSource_->showsOnTerminal();
        // A source that shows on the terminal receives the held prompt and has to display it
        // itself, since taking it removes it from the transcript's held text. Any other source
        // gets a copy of the open line.
        LineSource::Line line = lineSource_->readLine(onTerminal ? transcript.takeOpenLine() : transcript.openLine(), atCommandPrompt_);
        ++terminalLine_;
        std::string where = "terminal:" + std::to_string(terminalLine_);
        if (line.kind == LineSource::Line::End) {
            // The editor ended the line on the screen.
            Transcript::instance().recordInput("", onTerminal);
            endedAtTerminal_ = true;
            // Ctrl-D at the command prompt asks to end the session, which a
            // question about unsaved changes may still keep going; the end
            // of the terminal's input anywhere else is the end.
            if (!atCommandPrompt_) {
                lineSource_.reset();
                Transcript::instance().setHoldOpenLine(false);
            }
            return false;
        }
        if (line.kind == LineSource::Line::Cancel) {
            // A cancelled line becomes the same text a script would write, so isEscape()
            // recognises both.
            pending_.push_back({"*cancel*", where});
            continue;
        }
        const std::string text = trimmed(line.text);
        if (!isComment(text)) pending_.push_back(actionOfLine(text, where));
    }
    while (pending_.empty() && terminal_ != nullptr) {
        std::string line;
        if (!std::getline(*terminal_, line)) {
            // Dropping the stream makes later calls report the end without reading again.
            terminal_ = nullptr;
            endedAtTerminal_ = true;
            return false;
        }
        ++terminalLine_;
        line = trimmed(line);
        if (!isComment(line)) pending_.push_back(actionOfLine(line, "terminal:" + std::to_string(terminalLine_)));
    }
    return !pending_.empty();
}

// Takes the front action, reading one if needed; no value means the input has ended. Input typed
// at a terminal is already on the screen, so it is recorded without being echoed again. An action
// marked putBack is recorded but not passed to the hooks.
std::optional<Action> UserActions::next()
{
    endProgress();
    if (!fill()) return std::nullopt;
    Action action = std::move(pending_.front());
    pending_.pop_front();
    Transcript::instance().recordInput(action.text, terminal_ != nullptr || (lineSource_ != nullptr && lineSource_->showsOnTerminal()));
    if (!action.putBack)
        for (const auto& [number, hook] : takenHooks_) hook(action);
    return action;
}

// The pointer leads into the queue, so it must not be used after next() or clear().
const Action* UserActions::peek()
{
    return fill() ? &pending_.front() : nullptr;
}

// An action without the tag is left in the queue.
std::optional<Action> UserActions::takeTagged(std::string_view tag)
{
    const Action* a = peek();
    if (a == nullptr || !a->hasTag(tag)) return std::nullopt;
    return next();
}


} // namespace ui

namespace ui {

void UserActions::startLineOfTranscript()
{
    const std::string& kept = Transcript::instance().text();
    if (!kept.empty() && kept.back() != '\n') Transcript::instance().write("\n");
}

std::string UserActions::whereNext()
{
    const Action* a = peek();
    return a ? a->where : std::string("the end of the script");
}

namespace {

// What a window at a terminal asks for, as its prompt.
std::string terminalPrompt(std::string_view tag)
{
    if (tag == "file") return "Answer the file dialog: @file PATH, or *cancel*: ";
    if (tag == "color") return "Answer the colour dialog: @color N (1-255), or *cancel*: ";
    if (tag == "msgbox") return "Answer the message box: @msgbox BUTTON: ";
    return "Answer with @" + std::string(tag) + " ...: ";
}

} // namespace

// Returns the window's answer, or no value when the window should go on without one. In a strict
// script a missing answer throws instead, naming the place and the action found there. Other
// scripts leave that action for the next command.
std::optional<Action> UserActions::answerFor(std::string_view tag, std::string_view window)
{
    if (interactive()) {
        // A person sees which dialog opened; naming it is for scripts.
        if (tag == "dialog") return std::nullopt;
        startLineOfTranscript();
        // The prompt has to be written before anything is peeked at, because peeking is what waits
        // for the typed line.
        Transcript::instance().write(terminalPrompt(tag));
        if (auto answer = takeTagged(tag)) return answer;
        // At a terminal the answer may be typed bare ("data.csv", "5").
        const Action* typed = peek();
        if (typed && typed->isEnter()) {
            next(); // Enter takes the window's default
            return std::nullopt;
        }
        if (typed && (typed->literal || typed->text.front() != '@')) {
            Action bare = *next();
            // Puts the bare answer into the form callers expect: "data.csv" for the tag file
            // becomes "@file data.csv", whose payload is "data.csv" again. Literal is cleared
            // because hasTag() refuses literal actions.
            bare.text = "@" + std::string(tag) + " " + bare.text;
            bare.literal = false;
            return bare;
        }
        return std::nullopt;
    }
    if (auto answer = takeTagged(tag)) return answer;
    if (!strict_) return std::nullopt;
    const Action* a = peek();
    std::string got = a ? ", got \"" + a->text + "\"" : std::string();
    throw ScriptError(whereNext() + ": " + std::string(window) + " opened, but the script does not answer it (expected \"@" +
                      std::string(tag) + " ...\"" + got + ")");
}

} // namespace ui
