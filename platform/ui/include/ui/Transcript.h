#pragma once

#include <string>
#include <string_view>

namespace ui {

// Everything the host shows the user (command line, prompts, message boxes,
// the answers given to them) goes through the one transcript. It is copied
// to standard output as it is written and kept in memory so that scripts
// and tests can read it back.
class Transcript {
public:
    static Transcript& instance();

    void write(std::string_view text);
    // An answer the user typed. On a terminal it is already on the screen,
    // so only the kept text gets it; a script answer is shown as well.
    void recordInput(std::string_view text, bool alreadyOnScreen);

    const std::string& text() const { return kept_; }
    void clear() { kept_.clear(); }
    // Tests silence standard output; the kept text is written either way.
    void setEcho(bool echo) { echo_ = echo; }
    bool echo() const { return echo_; }

    // At a terminal with a line editor the open line (a prompt) is not
    // written out: the editor shows it in front of what is typed.
    void setHoldOpenLine(bool hold);
    // The open line not yet written out; it counts as shown from then on.
    std::string takeOpenLine();
    // Writes out what is held.
    void flush();

private:
    Transcript() = default;
    void echoOut(std::string_view text);
    std::string kept_;
    std::string held_;
    bool echo_ = true;
    bool holdOpenLine_ = false;
};

} // namespace ui
