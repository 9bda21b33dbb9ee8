#pragma once

#include "windef.h"

#include <string>

namespace host {

// What a person sees of an open dialog, as text: its caption, then one row
// for every control shown (on the pages shown): id, kind, caption or text,
// value and state (checked, selected, focus, disabled).
std::string dialogTable(HWND dialog, const std::string& name);

// A caption as a person reads it: the "&" that marks its mnemonic gone,
// "&&" an "&".
std::string withoutAccelerator(const std::string& caption);

// The name of the window's class ("Button", "SysListView32", "#32770").
std::string classOf(HWND window);

// The text of a list's cell (row, column) as the list gives it.
std::string listText(HWND list, int row, int column);

} // namespace host
