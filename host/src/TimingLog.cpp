/*
 * Writes a line with the elapsed seconds for each action the session takes, and for whatever else
 * a caller marks. Without a path, or when the file cannot be opened, no hook is set and mark does
 * nothing.
 */
#include "host/TimingLog.h"

#include "ui/UserActions.h"

#include <cstdio>

namespace host {

TimingLog::TimingLog(const std::optional<std::string>& path)
{
    if (!path) return;
    out_.open(*path, std::ios::trunc);
    if (!out_) {
        std::fprintf(stderr, "cadhost: the timing log %s cannot be written; no timing is kept\n", path->c_str());
        return;
    }
    hook_ = ui::UserActions::instance().addTakenHook([this](const ui::Action& action) { mark(action.text, action.where); });
}

// The hook holds this object's address, so it must be gone before the object is.
TimingLog::~TimingLog()
{
    if (hook_ != 0) ui::UserActions::instance().removeTakenHook(hook_);
}

void TimingLog::mark(const std::string& what, const std::string& where)
{
    if (!out_.is_open()) return;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    out_ << seconds << '\t' << where << '\t' << what << '\n';
    // Flushed line by line, so the times so far are in the file even if the process ends abruptly.
    out_.flush();
}

} // namespace host
