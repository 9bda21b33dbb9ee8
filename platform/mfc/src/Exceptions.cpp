/*
 * Holds the message texts of the exception classes and the helpers that throw them. The helpers
 * throw pointers to objects made with new, so handlers must catch by pointer, not by value or
 * reference.
 */
#include "afx.h"

CString CInvalidArgException::GetMessageText() const
{
    return "Invalid argument.";
}

CString CMemoryException::GetMessageText() const
{
    return "Out of memory.";
}

CFileException::CFileException(int cause, LONG osError, LPCTSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

CString CFileException::GetMessageText() const
{
    // Indexed directly by m_cause, so the order must match the cause constants, with endOfFile as
    // the last entry.
    static const char* const causes[] = {
        "No error occurred.",
        "An unspecified error occurred while accessing %s.",
        "%s was not found.",
        "%s contains an invalid path.",
        "%s could not be opened because there are too many open files.",
        "Access to %s was denied.",
        "An invalid file handle was associated with %s.",
        "%s could not be removed because it is the current directory.",
        "%s could not be created because the directory is full.",
        "Seek failed on %s.",
        "A hardware I/O error was reported while accessing %s.",
        "A sharing violation occurred while accessing %s.",
        "A locking violation occurred while accessing %s.",
        "Disk full while accessing %s.",
        "An attempt was made to access %s past its end.",
    };
    // Causes outside the table fall back to the general text, which keeps the index below in
    // range.
    int cause = (m_cause >= 0 && m_cause <= endOfFile) ? m_cause : genericException;
    CString name = m_strFileName.IsEmpty() ? CString("an unnamed file") : m_strFileName;
    CString text;
    // The first entry has no %s and leaves the name argument unused.
    text.Format(causes[cause], name.GetString());
    return text;
}

void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException();
}

void AfxThrowMemoryException()
{
    throw new CMemoryException();
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName)
{
    throw new CFileException(cause, osError, fileName);
}
