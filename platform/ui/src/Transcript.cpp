#include "ui/Transcript.h"

#include "ui/Progress.h"

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

bool standardErrorIsOutput()
{
    struct stat out {}, err {};
    if (::fstat(1, &out) != 0 || ::fstat(2, &err) != 0) return false;
    // The same device and inode mean both descriptors reach one file or terminal, where an error
    // would show twice.
    return out.st_dev == err.st_dev && out.st_ino == err.st_ino;
}

// A person at a terminal sees each prompt as it is written; a script's
// transcript going to a file or a pipe is written a buffer at a time (a
// flush after each of the prompts of 80,000 commands is most of the
// script's time) and before every error line, so that the two streams
// keep their order.
bool personWatching()
{
    static const bool watching = ::isatty(STDIN_FILENO) != 0 || ::isatty(STDOUT_FILENO) != 0;
    return watching;
}

void flushForPerson()
{
    if (personWatching()) std::fflush(stdout);
}

} // namespace

bool copyToStandardError() { return !standardErrorIsOutput(); }

Transcript& Transcript::instance()
{
    static Transcript transcript;
    return transcript;
}

void Transcript::echoOut(std::string_view text)
{
    if (!holdOpenLine_) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        flushForPerson();
        return;
    }
    held_.append(text);
    const std::size_t lineEnd = held_.rfind('\n');
    if (lineEnd == std::string::npos) return;
    std::fwrite(held_.data(), 1, lineEnd + 1, stdout);
    flushForPerson();
    held_.erase(0, lineEnd + 1);
}

void Transcript::write(std::string_view text)
{
    endProgress();
    kept_.append(text);
    if (echo_) echoOut(text);
}

void Transcript::setHoldOpenLine(bool hold)
{
    // Held text is printed now because echoOut ignores held_ once holding is off, and later text
    // would overtake it.
    if (!hold) flush();
    holdOpenLine_ = hold;
}

std::string Transcript::takeOpenLine()
{
    std::string line;
    line.swap(held_);
    return line;
}

std::string Transcript::openLine() const
{
    const std::size_t lineEnd = kept_.rfind('\n');
    return lineEnd == std::string::npos ? kept_ : kept_.substr(lineEnd + 1);
}

void Transcript::flush()
{
    if (held_.empty()) return;
    std::fwrite(held_.data(), 1, held_.size(), stdout);
    std::fflush(stdout);
    held_.clear();
}

void Transcript::writeError(std::string_view line)
{
    if (!kept_.empty() && kept_.back() != '\n') write("\n");
    while (!line.empty() && line.front() == '\n') line.remove_prefix(1);
    while (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    write(line);
    write("\n");
    errors_.emplace_back(line);
    if (echo_ && copyToStandardError()) {
        std::fflush(stdout);
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }
}

void Transcript::reset()
{
    kept_.clear();
    errors_.clear();
    held_.clear();
    holdOpenLine_ = false;
    echo_ = true;
}

namespace {

// The open line asks for the input ("Command: ", "Pick insertion point: ",
// "Dialog 25000 \"Plotvik\"> ", the plug-in's "Select graph line:"): the
// answer follows it on the same line.
bool endsInPrompt(const std::string& text)
{
    std::string_view end(text);
    while (end.ends_with(' ')) end.remove_suffix(1);
    return end.ends_with(':') || end.ends_with('>') || end.ends_with('?');
}

} // namespace

void Transcript::recordInput(std::string_view text, bool alreadyOnScreen)
{
    // A message ends its line; only a prompt has its answer beside it.
    if (!kept_.empty() && kept_.back() != '\n' && !endsInPrompt(kept_)) write("\n");
    // Appended directly, since write would echo the text even when it is already on the screen.
    kept_.append(text);
    kept_.push_back('\n');
    if (echo_ && !alreadyOnScreen) {
        echoOut(text);
        echoOut("\n");
    }
}

} // namespace ui
