/*
 * Keeps the last error code, hands out and frees LocalAlloc blocks, and turns error codes into
 * text. A call that fails records its code with SetLastError and says so only through its return
 * value, so the caller has to ask GetLastError on the same thread before another call replaces the
 * code. Success does not reset it. FormatMessage can deliver its text in a LocalAlloc block, which
 * the caller then owns and gives back to LocalFree.
 */
#include "winbase.h"
#include "winerror.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

namespace {

// The system message table, as far as the stand-ins return these codes.
// The texts are the system's own, with its closing line break.
const std::map<DWORD, const char*>& systemMessages()
{
    static const std::map<DWORD, const char*> messages = {
        {ERROR_SUCCESS, "The operation completed successfully.\r\n"},
        {ERROR_INVALID_FUNCTION, "Incorrect function.\r\n"},
        {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified.\r\n"},
        {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified.\r\n"},
        {ERROR_ACCESS_DENIED, "Access is denied.\r\n"},
        {ERROR_INVALID_HANDLE, "The handle is invalid.\r\n"},
        {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory resources are available to process this command.\r\n"},
        {ERROR_INVALID_PARAMETER, "The parameter is incorrect.\r\n"},
        {ERROR_INSUFFICIENT_BUFFER, "The data area passed to a system call is too small.\r\n"},
        {ERROR_MORE_DATA, "More data is available.\r\n"},
        {ERROR_NO_MORE_ITEMS, "No more data is available.\r\n"},
        {ERROR_BADKEY, "The configuration registry key is invalid.\r\n"},
        {ERROR_KEY_DELETED, "Illegal operation attempted on a registry key that has been marked for deletion.\r\n"},
    };
    return messages;
}

// Live blocks of LocalAlloc, so that freeing anything else is refused
// instead of corrupting the heap.
std::set<void*>& liveBlocks()
{
    static std::set<void*> blocks;
    return blocks;
}

// One per thread, so a failure on one thread does not overwrite the code another is about to read.
thread_local DWORD lastError = ERROR_SUCCESS;

} // namespace

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD error)
{
    lastError = error;
}

HLOCAL LocalAlloc(UINT flags, std::size_t bytes)
{
    // A request for zero bytes takes one byte, so a null result means that memory ran out.
    void* block = (flags & LMEM_ZEROINIT) ? std::calloc(bytes ? bytes : 1, 1) : std::malloc(bytes ? bytes : 1);
    if (!block) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    liveBlocks().insert(block);
    return block;
}

HLOCAL LocalFree(HLOCAL memory)
{
    if (!memory) return nullptr;
    // The entry goes before the memory does, so a second LocalFree of the same block finds nothing
    // and gets its pointer back. Here null is the sign of success.
    if (liveBlocks().erase(memory) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return memory;
    }
    std::free(memory);
    return nullptr;
}

DWORD FormatMessage(DWORD flags, LPCVOID, DWORD messageId, DWORD languageId, LPTSTR buffer, DWORD size, va_list*)
{
    if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || (flags & (FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_FROM_HMODULE)) || !buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const WORD primary = PRIMARYLANGID(languageId);
    // Only the primary language counts, so every regional form of English is accepted.
    if (primary != LANG_NEUTRAL && primary != LANG_ENGLISH) {
        SetLastError(ERROR_RESOURCE_LANG_NOT_FOUND);
        return 0;
    }
    auto found = systemMessages().find(messageId);
    if (found == systemMessages().end()) {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    // None of the kept texts has inserts, so FORMAT_MESSAGE_IGNORE_INSERTS
    // and the arguments change nothing.
    const char* text = found->second;
    const auto length = static_cast<DWORD>(std::strlen(text));
    if (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) {
        // In this mode buffer is really the address of a pointer, and size is the least number of
        // bytes to allocate. "Access is denied." with its line break has 19 characters, so the
        // block takes 20 bytes, or size if that is larger.
        auto* block = static_cast<char*>(LocalAlloc(LMEM_FIXED, std::max<std::size_t>(length + 1, size)));
        if (!block) return 0;
        std::memcpy(block, text, length + 1);
        *reinterpret_cast<LPTSTR*>(buffer) = block;
        return length;
    }
    // The closing zero needs room too, though the returned length leaves it out. A buffer that is
    // too small is not written to.
    if (size < length + 1) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, text, length + 1);
    return length;
}
