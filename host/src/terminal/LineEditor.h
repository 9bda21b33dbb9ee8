#pragma once

// The terminal of a person: lines edited with libedit (BSD licence), with
// history and completion; Escape and Ctrl-C cancel the line, Ctrl-D on an
// empty line ends it (at an open dialog's prompt it is the line QUIT). Only used when standard input is a terminal. A
// Ctrl-C while a command works cancels the command's next prompt.

#include "ui/LineSource.h"

#include <functional>
#include <string>
#include <vector>

struct editline;
struct history;

namespace host {

class LineEditor : public ui::LineSource {
public:
    // What Tab completes: the words that fit the prompt shown (command
    // names at the command prompt, the keywords in a prompt's "[A/B]").
    using Candidates = std::function<std::vector<std::string>(const std::string& prompt, bool atCommandPrompt)>;

    explicit LineEditor(Candidates candidates);
    ~LineEditor() override;
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    Line readLine(const std::string& prompt, bool atCommandPrompt) override;

private:
    static int readCharacter(editline* el, wchar_t* c);
    static unsigned char complete(editline* el, int key);
    static const char* promptOf(editline* el);
    // The prompt of an open dialog ("Dialog 25000 \"Plotvik\"> ").
    bool atDialogPrompt() const { return prompt_.starts_with("Dialog "); }

    editline* el_ = nullptr;
    history* history_ = nullptr;
    Candidates candidates_;
    std::string prompt_;
    bool atCommandPrompt_ = false;
    enum class Ended { No, Cancel, End } ended_ = Ended::No;
};

} // namespace host
