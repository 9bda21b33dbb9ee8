#pragma once

#include <string>
#include <string_view>
#include <vector>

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

    // An error of the session (a script error, an unknown command, a
    // command that failed, a file that could not be read): a line of its
    // own in the transcript, copied to standard error (unless that is the
    // same file as standard output) and kept in the list of the session's
    // errors, by which the host's exit code goes.
    void writeError(std::string_view line);
    const std::vector<std::string>& errors() const { return errors_; }

    const std::string& text() const { return kept_; }
    // The text only: the errors stay counted.
    void clear() { kept_.clear(); }
    // The transcript of a new session: no text, no errors, echo on.
    void reset();
    // Tests silence standard output; the kept text is written either way.
    void setEcho(bool echo) { echo_ = echo; }
    bool echo() const { return echo_; }

    // At a terminal with a line editor the open line (a prompt) is not
    // written out: the editor shows it in front of what is typed.
    void setHoldOpenLine(bool hold);
    // The open line not yet written out; it counts as shown from then on.
    std::string takeOpenLine();
    // The text after the last line break: the open line (a prompt).
    std::string openLine() const;
    // Writes out what is held.
    void flush();

private:
    Transcript() = default;
    void echoOut(std::string_view text);
    std::string kept_;
    std::vector<std::string> errors_;
    std::string held_;
    bool echo_ = true;
    bool holdOpenLine_ = false;
};

// Whether error lines are copied to standard error: not where it is the
// same file as standard output (a terminal, or "2>&1"), where the copy would
// show every error line twice.
bool copyToStandardError();

} // namespace ui
