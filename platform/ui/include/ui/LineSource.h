#pragma once

#include <string>

namespace ui {

// A person typing lines at a terminal with a line editor: each line is read
// with the prompt it answers, which the editor shows (and redraws while the
// line is edited). Escape and Ctrl-C cancel the line, Ctrl-D on an empty
// line ends the input.
class LineSource {
public:
    struct Line {
        enum Kind { Text, Cancel, End } kind = End;
        std::string text;
    };
    virtual ~LineSource() = default;
    // `atCommandPrompt`: Ctrl-D there ends the session, elsewhere it cancels.
    virtual Line readLine(const std::string& prompt, bool atCommandPrompt) = 0;
    // Whether the prompt and the line typed are on the terminal already (a
    // line editor shows them); otherwise (a window of its own) the
    // transcript is copied to standard output whole, as for a script.
    virtual bool showsOnTerminal() const { return true; }
};

} // namespace ui
