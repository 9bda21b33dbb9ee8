#pragma once

// Base services: the calling thread's last error, system message texts and
// the local memory that FormatMessage hands out.

#include "windef.h"

#include <cstdarg>

typedef void* HLOCAL;
typedef const void* LPCVOID;
typedef WORD LANGID;

DWORD GetLastError();
void SetLastError(DWORD error);

#define LMEM_FIXED 0x0000u
#define LMEM_ZEROINIT 0x0040u
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)

HLOCAL LocalAlloc(UINT flags, std::size_t bytes);
// Frees a block from LocalAlloc (or from FormatMessage); NULL on success.
// A handle that is not a live block is refused: the handle comes back and
// the last error is ERROR_INVALID_HANDLE.
HLOCAL LocalFree(HLOCAL memory);

#define LANG_NEUTRAL 0x00
#define LANG_ENGLISH 0x09
#define SUBLANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_ENGLISH_US 0x01
#define MAKELANGID(primary, sub) (static_cast<WORD>((static_cast<WORD>(sub) << 10) | static_cast<WORD>(primary)))
#define PRIMARYLANGID(lang) (static_cast<WORD>(lang) & 0x3FF)

#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100u
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200u
#define FORMAT_MESSAGE_FROM_STRING 0x00000400u
#define FORMAT_MESSAGE_FROM_HMODULE 0x00000800u
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000u
#define FORMAT_MESSAGE_ARGUMENT_ARRAY 0x00002000u
#define FORMAT_MESSAGE_MAX_WIDTH_MASK 0x000000FFu

// The system's text for a system error code. Only the system message table
// is kept (FORMAT_MESSAGE_FROM_SYSTEM), in English, neutral or default
// language. With FORMAT_MESSAGE_ALLOCATE_BUFFER, buffer is really an LPTSTR*
// that receives a block to free with LocalFree; otherwise the text is
// copied into buffer of size characters. Returns the length of the text
// without the closing zero, or 0 with the reason in GetLastError().
DWORD FormatMessage(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId,
                    LPTSTR buffer, DWORD size, va_list* arguments);
