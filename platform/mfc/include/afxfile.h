#pragma once

// Files and folder search of the class library. Paths may use "\" as the
// separator, as the plug-in writes them; the stand-in turns it into the
// system's separator when it touches the file system. Errors are the
// framework's file exceptions, thrown by pointer.

#include "afx.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {
class FileReplacement;
}

// A file on disk, opened in binary mode. The object closes a file that is
// still open when it is destroyed.
//
// A file created for writing (modeCreate | modeWrite, without
// modeNoTruncate) replaces the earlier file only when it is closed: its
// bytes go to a temporary file beside it (the stand-in's file replacement), which
// Close moves into place after syncing it, and Abort (or the destructor)
// throws away. A failed write thus never costs the earlier file.
class CFile : public CObject {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeBinary = 0x8000,
    };

    CFile();
    // Opens the file; a failure throws a CFileException naming it.
    CFile(LPCTSTR fileName, UINT openFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE on failure, with the cause in *error when given.
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    // Read and Write throw a CFileException on a system error; Read returns
    // fewer bytes than asked only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    // The size in bytes of the file opened for reading.
    virtual std::uint64_t GetLength() const;
    virtual void Write(const void* buffer, UINT count);
    // Close throws when the system reports an error; Abort never does.
    virtual void Close();
    virtual void Abort();

    virtual CString GetFilePath() const { return m_strFileName; }
    virtual void SetFilePath(LPCTSTR newName) { m_strFileName = newName; }
    // The name after the last separator, and that name without its extension.
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;

    static void Remove(LPCTSTR fileName);

protected:
    CString m_strFileName;

private:
    int handle_ = -1;
    std::unique_ptr<ui::FileReplacement> replacement_;
};

// Searches a folder for the entries that match a name with the wildcards
// "*" and "?" in its last part (matched without regard to case, as the
// system's search does), in the order of their names. A name without
// wildcards finds that one file or folder. Use: FindFile, then FindNextFile
// before looking at each entry; FindNextFile returns FALSE for the last one.
class CFileFind : public CObject {
public:
    CFileFind() = default;
    ~CFileFind() override = default;
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // "*.*" in the current folder when name is null.
    virtual BOOL FindFile(LPCTSTR name = nullptr, DWORD unused = 0);
    virtual BOOL FindNextFile();
    void Close();

    virtual CString GetFileName() const;
    virtual CString GetFilePath() const;
    virtual CString GetFileTitle() const;
    BOOL IsDirectory() const;
    // The entries "." and ".." that every folder lists.
    virtual BOOL IsDots() const;

private:
    struct Entry {
        CString name;
        bool directory;
    };
    const Entry& current() const;

    CString folder_;   // the searched folder as given, ending in its separator
    std::vector<Entry> entries_;
    int current_ = -1; // none before the first FindNextFile
};
