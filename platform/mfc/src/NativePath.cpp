/*
 * Paths and system error numbers are turned into what the framework's file code works with:
 * separators become "/", and an errno value becomes a CFileException cause, thrown together with
 * the original number.
 */
#include "NativePath.h"

#include <cerrno>

namespace mfc_detail {

std::string nativePath(LPCTSTR path)
{
    // A null path becomes an empty string, since building a std::string from null is undefined.
    std::string native = path ? path : "";
    for (char& c : native) {
        if (c == '\\') c = '/';
    }
    return native;
}

int fileCauseOf(int osError)
{
    switch (osError) {
    case 0: return CFileException::none;
    case ENOENT: return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return CFileException::badPath;
    case EMFILE:
    case ENFILE: return CFileException::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return CFileException::accessDenied;
    case EBADF: return CFileException::invalidFile;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return CFileException::diskFull;
    case EIO: return CFileException::hardIO;
    case ETXTBSY:
    case EBUSY: return CFileException::sharingViolation;
    // Unlisted numbers still get a cause; the number itself travels in the exception.
    default: return CFileException::genericException;
    }
}

void throwFileError(int osError, LPCTSTR fileName)
{
    AfxThrowFileException(fileCauseOf(osError), osError, fileName);
}

} // namespace mfc_detail
