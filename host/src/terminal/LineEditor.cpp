#include "LineEditor.h"

#include "ui/CaselessText.h"

#include <histedit.h>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cwchar>

namespace host {

namespace {

volatile sig_atomic_t interrupted = 0;

void onInterrupt(int) { interrupted = 1; }

// Escape alone, not the first byte of a key's sequence (the arrows send
// ESC [ A): nothing more arrives within a moment.
bool nothingFollows()
{
    pollfd in{STDIN_FILENO, POLLIN, 0};
    return ::poll(&in, 1, 50) <= 0;
}

std::string commonPrefix(const std::vector<std::string>& words)
{
    std::string prefix = words.empty() ? std::string() : words.front();
    for (const std::string& word : words) {
        std::size_t n = 0;
        while (n < prefix.size() && n < word.size() && ui::upperCase(prefix.substr(n, 1)) == ui::upperCase(word.substr(n, 1))) ++n;
        prefix.resize(n);
    }
    return prefix;
}

} // namespace

LineEditor::LineEditor(Candidates candidates) : candidates_(std::move(candidates))
{
    std::setlocale(LC_CTYPE, "");
    // Ctrl-C interrupts a read instead of ending the program.
    struct sigaction action {};
    action.sa_handler = &onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ::sigaction(SIGINT, &action, nullptr);

    el_ = el_init("cadhost", stdin, stdout, stderr);
    history_ = history_init();
    HistEvent event;
    history(history_, &event, H_SETSIZE, 1000);
    history(history_, &event, H_SETUNIQUE, 1);
    el_set(el_, EL_CLIENTDATA, this);
    el_set(el_, EL_EDITOR, "emacs");
    el_set(el_, EL_SIGNAL, 0);
    el_set(el_, EL_HIST, history, history_);
    el_set(el_, EL_PROMPT, &LineEditor::promptOf);
    el_set(el_, EL_GETCFN, &LineEditor::readCharacter);
    // The wide form keeps the names as given: the narrow one copies them
    // and never frees the copies.
    el_wset(el_, EL_ADDFN, L"cadhost-complete", L"Complete a command name or keyword", &LineEditor::complete);
    el_set(el_, EL_BIND, "^I", "cadhost-complete", nullptr);
}

LineEditor::~LineEditor()
{
    if (el_) el_end(el_);
    if (history_) history_end(history_);
    ::signal(SIGINT, SIG_DFL);
}

const char* LineEditor::promptOf(editline* el)
{
    LineEditor* self = nullptr;
    el_get(el, EL_CLIENTDATA, &self);
    return self->prompt_.c_str();
}

// Every key passes here: a lone Escape, Ctrl-C and Ctrl-D on an empty line
// end the line as a newline would, with what they mean kept aside.
int LineEditor::readCharacter(editline* el, wchar_t* c)
{
    LineEditor* self = nullptr;
    el_get(el, EL_CLIENTDATA, &self);
    std::mbstate_t state{};
    for (;;) {
        if (interrupted) {
            interrupted = 0;
            self->ended_ = Ended::Cancel;
            *c = L'\n';
            return 1;
        }
        char byte = 0;
        const ssize_t n = ::read(STDIN_FILENO, &byte, 1);
        if (n == 0) return 0;
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        // The wide line is libedit's own buffer; the narrow one is a fresh
        // conversion of the whole line, which after every byte would make
        // a long line quadratic.
        const LineInfoW* line = el_wline(el);
        const bool empty = line->lastchar == line->buffer;
        if ((byte == '\x1b' && nothingFollows()) || byte == '\x03') {
            self->ended_ = Ended::Cancel;
            *c = L'\n';
            return 1;
        }
        if (byte == '\x04' && empty) {
            self->ended_ = self->atCommandPrompt_ || self->atDialogPrompt() ? Ended::End : Ended::Cancel;
            *c = L'\n';
            return 1;
        }
        wchar_t wide = 0;
        const std::size_t used = std::mbrtowc(&wide, &byte, 1, &state);
        if (used == static_cast<std::size_t>(-2)) continue; // more bytes of one character
        if (used == static_cast<std::size_t>(-1)) {
            state = std::mbstate_t{};
            wide = static_cast<unsigned char>(byte);
        }
        *c = wide;
        return 1;
    }
}

unsigned char LineEditor::complete(editline* el, int)
{
    LineEditor* self = nullptr;
    el_get(el, EL_CLIENTDATA, &self);
    const LineInfo* line = el_line(el);
    std::string before(line->buffer, line->cursor);
    const std::size_t start = before.find_last_of(" \t") == std::string::npos ? 0 : before.find_last_of(" \t") + 1;
    const std::string word = before.substr(start);
    std::vector<std::string> fitting;
    for (const std::string& candidate : self->candidates_(self->prompt_, self->atCommandPrompt_))
        if (candidate.size() >= word.size() && ui::sameNoCase(candidate.substr(0, word.size()), word)) fitting.push_back(candidate);
    if (fitting.empty()) return CC_REFRESH_BEEP;
    const std::string prefix = commonPrefix(fitting);
    if (prefix.size() > word.size()) {
        el_insertstr(el, prefix.substr(word.size()).c_str());
        return CC_REFRESH;
    }
    if (fitting.size() == 1) return CC_REFRESH;
    std::string list = "\n";
    for (const std::string& candidate : fitting) list += candidate + "  ";
    std::fprintf(stdout, "%s\n", list.c_str());
    return CC_REDISPLAY;
}

ui::LineSource::Line LineEditor::readLine(const std::string& prompt, bool atCommandPrompt)
{
    prompt_ = prompt;
    atCommandPrompt_ = atCommandPrompt;
    ended_ = Ended::No;
    int count = 0;
    const char* text = el_gets(el_, &count);
    if (ended_ == Ended::Cancel) return {Line::Cancel, {}};
    // At an open dialog's prompt Ctrl-D ends the session as QUIT does:
    // the dialog closes first.
    if (ended_ == Ended::End && atDialogPrompt()) {
        std::fputs("QUIT\n", stdout);
        return {Line::Text, "QUIT"};
    }
    if (ended_ == Ended::End || text == nullptr) {
        if (text == nullptr) std::fputc('\n', stdout);
        return {atCommandPrompt || text == nullptr ? Line::End : Line::Cancel, {}};
    }
    std::string typed(text, static_cast<std::size_t>(count));
    while (!typed.empty() && (typed.back() == '\n' || typed.back() == '\r')) typed.pop_back();
    if (!typed.empty()) {
        HistEvent event;
        history(history_, &event, H_ENTER, typed.c_str());
    }
    return {Line::Text, typed};
}

} // namespace host
