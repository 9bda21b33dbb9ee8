#pragma once

#include "afx.h"

#include <string>

namespace mfc_detail {

// The plug-in writes paths with "\" as the separator; the file system here
// takes "/".
std::string nativePath(LPCTSTR path);

// The framework's file-exception cause for a system error number.
int fileCauseOf(int osError);

// Throws the framework's file exception for the system error osError.
[[noreturn]] void throwFileError(int osError, LPCTSTR fileName);

} // namespace mfc_detail
