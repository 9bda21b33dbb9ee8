#pragma once

#include <string>

#include <sys/types.h>

// A virtual X server (Xvfb) of the test's own, on a display number the
// server picks itself; it ends with the object.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when the server could not start (the reason in why()).
    const std::string& name() const { return name_; }
    const std::string& why() const { return why_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string why_;
};
