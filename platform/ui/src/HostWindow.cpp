/*
 * Keeps one process-wide current host window; a scope moves the earlier one aside and puts it
 * back, so scopes must nest.
 */
#include "ui/HostWindow.h"

#include <utility>

namespace ui {

namespace {

HostWindow& asking()
{
    static HostWindow now;
    return now;
}

} // namespace

HostWindowScope::HostWindowScope(HostWindow window) : earlier_(std::move(asking())) { asking() = std::move(window); }

HostWindowScope::~HostWindowScope() { asking() = std::move(earlier_); }

const HostWindow& HostWindowScope::current() { return asking(); }

} // namespace ui
