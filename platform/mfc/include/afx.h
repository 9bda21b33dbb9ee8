#pragma once

// The value half of the class library: objects, strings, the framework's
// exceptions, and (in their own headers) arrays and files.

#include "windows.h"

#include <cstddef>

#ifndef ASSERT
#include <cassert>
#define ASSERT(expr) assert(expr)
#endif

#ifndef AFX_EXT_CLASS
#define AFX_EXT_CLASS
#endif

// The root of the class library's classes.
class CObject {
public:
    virtual ~CObject() = default;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#include "afxstr.h"

// The framework throws its exceptions by pointer; whoever catches one calls
// Delete() on it.
class CException : public CObject {
public:
    virtual CString GetMessageText() const = 0;
    void Delete() { delete this; }

protected:
    CException() = default;
};

class CInvalidArgException : public CException {
public:
    CString GetMessageText() const override;
};

class CMemoryException : public CException {
public:
    CString GetMessageText() const override;
};

class CFileException : public CException {
public:
    enum Cause {
        none, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied,
        invalidFile, removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation,
        lockViolation, diskFull, endOfFile
    };
    CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr);
    CString GetMessageText() const override;

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);

#include "afxfile.h"
