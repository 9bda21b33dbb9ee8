#pragma once

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

namespace host {

// The --timing log: for every script line the seconds since the start when
// it was taken, and marks for the steps after the script (saving,
// rendering). A benchmark reads the time a line cost as the difference to
// the next entry. Without a file name it does nothing.
class TimingLog {
public:
    explicit TimingLog(const std::optional<std::string>& path);
    ~TimingLog();
    TimingLog(const TimingLog&) = delete;
    TimingLog& operator=(const TimingLog&) = delete;

    void mark(const std::string& what, const std::string& where = "-");

private:
    std::ofstream out_;
    int hook_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace host
