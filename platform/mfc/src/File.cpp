/*
 * Reads and writes files over POSIX descriptors, reporting failures as CFileException. Open picks
 * one of two modes: a file created and truncated for writing alone goes through a
 * ui::FileReplacement, and every other combination of flags works on a descriptor. Write serves
 * both modes, while Read and GetLength need the descriptor. A replacement is committed only by
 * Close, so a writer must call it; Abort, which the destructor and a new Open also run, drops the
 * replacement uncommitted.
 */
#include "afx.h"

#include "NativePath.h"
#include "ui/FileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using mfc_detail::nativePath;
using mfc_detail::throwFileError;

namespace {

// Used for the descriptor mode only, so O_TRUNC here empties an existing file at once, for
// instance with modeReadWrite and modeCreate. O_CLOEXEC keeps the descriptor out of programs
// started by exec.
int systemFlagsOf(UINT openFlags)
{
    int flags = O_CLOEXEC;
    switch (openFlags & 0x3u) {
    case CFile::modeWrite: flags |= O_WRONLY; break;
    case CFile::modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (openFlags & CFile::modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & CFile::modeNoTruncate)) flags |= O_TRUNC;
    }
    return flags;
}

// Accepts both separators, whichever comes last: "C:\a/b.txt" gives "b.txt". A path ending in a
// separator gives an empty name.
CString nameAfterSeparator(const CString& path)
{
    auto separator = path.str().find_last_of("\\/");
    return separator == std::string::npos ? path : path.Mid(static_cast<int>(separator) + 1);
}

} // namespace

CFile::CFile() = default;

// Turns the error that Open reports by its return value into an exception. The destructor does not
// run after that, but a failed Open holds nothing that needs closing.
CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error)) {
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
    }
}

CFile::~CFile()
{
    // Abort rather than Close: Close can throw, and it would commit a file whose writing may have
    // stopped halfway.
    Abort();
}

// On failure returns FALSE and fills error when one is given. Whatever this object had open is
// aborted first, so call Close beforehand to keep a pending replacement.
BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    Abort();
    m_strFileName = fileName;
    if ((openFlags & 0x3u) == CFile::modeWrite && (openFlags & CFile::modeCreate) != 0 &&
        (openFlags & CFile::modeNoTruncate) == 0) {
        try {
            replacement_ = std::make_unique<ui::FileReplacement>(nativePath(fileName));
        } catch (const ui::FileWriteError& e) {
            if (error != nullptr) {
                // A replacement failure may carry no system error; EIO stands in, so that the
                // caller never gets 0 as the error of a failed open.
                int osError = e.systemError() != 0 ? e.systemError() : EIO;
                error->m_cause = mfc_detail::fileCauseOf(osError);
                error->m_lOsError = osError;
                error->m_strFileName = fileName;
            }
            return FALSE;
        }
        return TRUE;
    }
    // A file opened only for reading must be a regular file: a folder, a
    // device or a pipe would be read without end or would wait for a writer.
    const bool readOnly = (openFlags & 0x3u) == CFile::modeRead && (openFlags & CFile::modeCreate) == 0;
    // O_NONBLOCK lets the open of a pipe return at once instead of waiting for a writer, so that
    // the type check below gets its turn.
    int handle = ::open(nativePath(fileName).c_str(), systemFlagsOf(openFlags) | (readOnly ? O_NONBLOCK : 0), 0666);
    if (handle >= 0 && readOnly) {
        struct stat status {};
        int refusal = ::fstat(handle, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR
                                                      : !S_ISREG(status.st_mode)     ? EINVAL
                                                                                     : 0;
        // The flag has served its purpose once the file is known to be regular; it is cleared so
        // that reads run on an ordinary blocking descriptor.
        if (refusal == 0 && ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0) refusal = errno;
        if (refusal != 0) {
            ::close(handle);
            handle = -1;
            // Set after the close, which may change errno; the failure branch below takes its
            // cause from here.
            errno = refusal;
        }
    }
    if (handle < 0) {
        if (error != nullptr) {
            error->m_cause = mfc_detail::fileCauseOf(errno);
            error->m_lOsError = errno;
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    handle_ = handle;
    return TRUE;
}

// Repeats until count bytes have arrived or the file ends, so a result below count means the end
// of the file. An interrupted call is retried.
UINT CFile::Read(void* buffer, UINT count)
{
    if (handle_ < 0 || replacement_ != nullptr) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    auto* bytes = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count) {
        ssize_t got = ::read(handle_, bytes + done, count - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            throwFileError(errno, m_strFileName);
        }
        if (got == 0) break;
        done += static_cast<UINT>(got);
    }
    return done;
}

std::uint64_t CFile::GetLength() const
{
    struct stat status {};
    if (handle_ < 0 || ::fstat(handle_, &status) != 0) {
        AfxThrowFileException(CFileException::invalidFile, handle_ < 0 ? -1 : errno, m_strFileName);
    }
    return static_cast<std::uint64_t>(status.st_size);
}

void CFile::Write(const void* buffer, UINT count)
{
    if (replacement_ != nullptr) {
        if (!replacement_->write(buffer, count)) throwFileError(replacement_->error(), m_strFileName);
        return;
    }
    if (handle_ < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
    const auto* bytes = static_cast<const char*>(buffer);
    UINT done = 0;
    // The system may take fewer bytes than offered, so the rest is offered again from where it
    // stopped.
    while (done < count) {
        ssize_t put = ::write(handle_, bytes + done, count - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            throwFileError(errno, m_strFileName);
        }
        done += static_cast<UINT>(put);
    }
}

// Does nothing when no file is open. In both modes the member is cleared before the step that can
// fail, so after an exception the object already counts as closed and the destructor does not
// close the descriptor a second time.
void CFile::Close()
{
    if (replacement_ != nullptr) {
        std::unique_ptr<ui::FileReplacement> replacement = std::move(replacement_);
        try {
            replacement->commit();
        } catch (const ui::FileWriteError& e) {
            throwFileError(e.systemError() != 0 ? e.systemError() : EIO, m_strFileName);
        }
        return;
    }
    if (handle_ < 0) return;
    int handle = handle_;
    handle_ = -1;
    if (::close(handle) != 0) throwFileError(errno, m_strFileName);
}

void CFile::Abort()
{
    replacement_.reset();
    if (handle_ < 0) return;
    ::close(handle_);
    handle_ = -1;
}

CString CFile::GetFileName() const
{
    return nameAfterSeparator(m_strFileName);
}

// Cuts at the last dot only: "a.tar.gz" gives "a.tar", and ".profile" gives an empty title.
CString CFile::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

void CFile::Remove(LPCTSTR fileName)
{
    if (::unlink(nativePath(fileName).c_str()) != 0) throwFileError(errno, fileName);
}
