#pragma once

// The window of --gui lives in a module of its own, cadhost-window.so in
// the program's folder, which alone links the toolkit. A run without the
// window never loads it.

#include "host/HostOptions.h"
#include "ui/LineSource.h"

#include <memory>
#include <string>

namespace host {

// The module's one entry, of C linkage: the window opened as the source of
// the user's lines (owned by the caller), or nullptr with the reason in
// `error` when the display cannot be opened.
using OpenWindowEntry = ui::LineSource* (*)(const HostOptions& options, std::string& error);
inline constexpr char kWindowModuleName[] = "cadhost-window.so";
inline constexpr char kOpenWindowEntryName[] = "cadhostOpenWindow";

// Loads the module once (it stays loaded until the process ends: the
// toolkit cannot be unloaded) and opens the window through it; nothing,
// with the reason naming the module, when it cannot be loaded.
std::unique_ptr<ui::LineSource> openWindowFromModule(const HostOptions& options, std::string& error);

} // namespace host
