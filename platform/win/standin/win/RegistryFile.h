#pragma once

// Stand-in only: where the registry's contents come from. The registry is
// kept in memory; the host fills it from the file given with --registry.
//
// The file reads like a registry export:
//
//   # comment lines start with # or ;
//   [HKEY_LOCAL_MACHINE\SOFTWARE\TORVEL\Plotvik]
//   "Path"="/work/main/build/install"
//   "Count"=dword:0000002a
//   @="the key's default value"
//   !deny=write
//
// A key line names a root (HKEY_LOCAL_MACHINE or HKLM, HKEY_CURRENT_USER or
// HKCU, HKEY_CLASSES_ROOT, HKEY_USERS) and a path; the keys on the way exist
// too. String values take \\ and \" as escapes. "!deny=read", "!deny=write"
// or "!deny=all" makes the key refuse that access with ERROR_ACCESS_DENIED
// (read: query and enumerate rights; write: set and create rights). A first
// line "Windows Registry Editor Version 5.00" or "REGEDIT4" is allowed.

#include <string>
#include <string_view>

namespace win {

// Replaces the registry with the contents of the file. A missing file is an
// empty registry. A file that cannot be read, or a line that does not fit
// the form above, throws std::runtime_error "file:line: what was expected",
// and the registry is left as it was.
void useRegistryFile(const std::string& path);

// The same from a text; name stands for the file in messages.
void useRegistryText(std::string_view text, const std::string& name = "registry");

// An empty registry. Handles that are open stay valid; their keys are gone.
void clearRegistry();

} // namespace win
