#pragma once

#include <optional>
#include <string>

namespace host {

// The --record file: every action the user-action stream hands out, one
// line each, as a script that replays the session. It is written when the
// session ends, through the safe replacement of files. Without a file name
// it does nothing.
class SessionRecord {
public:
    explicit SessionRecord(const std::optional<std::string>& path);
    ~SessionRecord();
    SessionRecord(const SessionRecord&) = delete;
    SessionRecord& operator=(const SessionRecord&) = delete;

    // Writes the file; false (said on the command line) when it cannot be
    // written.
    bool write();

private:
    std::optional<std::string> path_;
    std::string lines_;
    int hook_ = 0;
};

} // namespace host
