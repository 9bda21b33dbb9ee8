#include "LineEditor.h"

#include "ui/CaselessText.h"

#include <histedit.h>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <dlfcn.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cwchar>
#include <stdexcept>

namespace host {

namespace {

// libedit, loaded when the first line editor is made: a run from a script
// or a pipe never reads the terminal and loads neither it nor the three
// libraries under it.
struct Libedit {
#define PV_LIBEDIT_FUNCTIONS(X) \
    X(el_init) X(el_end) X(el_set) X(el_wset) X(el_get) X(el_gets) X(el_line) X(el_wline) X(el_insertstr) \
    X(history_init) X(history_end) X(history)
#define PV_LIBEDIT_POINTER(NAME) decltype(&::NAME) NAME = nullptr;
    PV_LIBEDIT_FUNCTIONS(PV_LIBEDIT_POINTER)
#undef PV_LIBEDIT_POINTER

    Libedit()
    {
        void* library = dlopen("libedit.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* reason = dlerror();
            throw std::runtime_error(std::string("cannot load libedit.so.2, which edits the terminal's lines: ") +
                                     (reason ? reason : "no reason given"));
        }
#define PV_LIBEDIT_LOAD(NAME) NAME = reinterpret_cast<decltype(&::NAME)>(function(library, #NAME));
        PV_LIBEDIT_FUNCTIONS(PV_LIBEDIT_LOAD)
#undef PV_LIBEDIT_LOAD
    }

    static void* function(void* library, const char* name)
    {
        void* found = dlsym(library, name);
        if (found == nullptr) throw std::runtime_error(std::string("libedit.so.2 has no function ") + name);
        return found;
    }
#undef PV_LIBEDIT_FUNCTIONS
};

const Libedit& libedit()
{
    static const Libedit loaded;
    return loaded;
}

// Written by the signal handler and cleared by readCharacter, hence a type that a handler may set.
volatile sig_atomic_t interrupted = 0;

void onInterrupt(int) { interrupted = 1; }

// Escape alone, not the first byte of a key's sequence (the arrows send
// ESC [ A): nothing more arrives within a moment.
bool nothingFollows()
{
    pollfd in{STDIN_FILENO, POLLIN, 0};
    // Silence for 50 ms gives 0; a failed poll gives -1 and counts as silence too.
    return ::poll(&in, 1, 50) <= 0;
}

// Shortens the first word against each word in turn, ignoring case: Close and CLONE leave "Clo",
// in the first word's spelling. No words give an empty prefix.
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
    // Without libedit there is no editor, and nothing of it is changed.
    libedit();
    std::setlocale(LC_CTYPE, "");
    // Ctrl-C interrupts a read instead of ending the program.
    struct sigaction action {};
    action.sa_handler = &onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    ::sigaction(SIGINT, &action, nullptr);

    el_ = libedit().el_init("cadhost", stdin, stdout, stderr);
    history_ = libedit().history_init();
    HistEvent event;
    libedit().history(history_, &event, H_SETSIZE, 1000);
    libedit().history(history_, &event, H_SETUNIQUE, 1);
    libedit().el_set(el_, EL_CLIENTDATA, this);
    libedit().el_set(el_, EL_EDITOR, "emacs");
    libedit().el_set(el_, EL_SIGNAL, 0);
    libedit().el_set(el_, EL_HIST, libedit().history, history_);
    libedit().el_set(el_, EL_PROMPT, &LineEditor::promptOf);
    libedit().el_set(el_, EL_GETCFN, &LineEditor::readCharacter);
    // The wide form keeps the names as given: the narrow one copies them
    // and never frees the copies.
    libedit().el_wset(el_, EL_ADDFN, L"cadhost-complete", L"Complete a command name or keyword", &LineEditor::complete);
    libedit().el_set(el_, EL_BIND, "^I", "cadhost-complete", nullptr);
}

LineEditor::~LineEditor()
{
    if (el_) libedit().el_end(el_);
    if (history_) libedit().history_end(history_);
    ::signal(SIGINT, SIG_DFL);
}

const char* LineEditor::promptOf(editline* el)
{
    LineEditor* self = nullptr;
    libedit().el_get(el, EL_CLIENTDATA, &self);
    return self->prompt_.c_str();
}

// Every key passes here: a lone Escape, Ctrl-C and Ctrl-D on an empty line
// end the line as a newline would, with what they mean kept aside.
int LineEditor::readCharacter(editline* el, wchar_t* c)
{
    LineEditor* self = nullptr;
    libedit().el_get(el, EL_CLIENTDATA, &self);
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
        const LineInfoW* line = libedit().el_wline(el);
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
    libedit().el_get(el, EL_CLIENTDATA, &self);
    const LineInfo* line = libedit().el_line(el);
    std::string before(line->buffer, line->cursor);
    const std::size_t start = before.find_last_of(" \t") == std::string::npos ? 0 : before.find_last_of(" \t") + 1;
    const std::string word = before.substr(start);
    std::vector<std::string> fitting;
    for (const std::string& candidate : self->candidates_(self->prompt_, self->atCommandPrompt_))
        if (candidate.size() >= word.size() && ui::sameNoCase(candidate.substr(0, word.size()), word)) fitting.push_back(candidate);
    if (fitting.empty()) return CC_REFRESH_BEEP;
    const std::string prefix = commonPrefix(fitting);
    if (prefix.size() > word.size()) {
        libedit().el_insertstr(el, prefix.substr(word.size()).c_str());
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
    const char* text = libedit().el_gets(el_, &count);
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
        libedit().history(history_, &event, H_ENTER, typed.c_str());
    }
    return {Line::Text, typed};
}

} // namespace host
