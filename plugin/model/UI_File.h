#pragma once

// A path with the file operations the module needs: existence, the parts of
// the name, whole-file line reading and writing, the file dialog and folder
// listing. Objects are short-lived; no file stays open between calls.

#include <afx.h>
#include <afxcoll.h>

#include <string>
#include <string_view>

class UI_File : public CFile {
public:
    UI_File() = default;
    // A path ending in ".." is normalised: C:\data\sub\.. becomes C:\data.
    // A path of nothing but ".." and separators is the framework's
    // invalid-argument error.
    explicit UI_File(LPCTSTR path);
    ~UI_File() override = default;

    CString getPath() const { return path; }
    // A file or folder matches the path (wildcards as in the system's search).
    BOOL exists() const;
    // The text after the last "." of the file name; empty when it has none.
    CString extension() const;
    BOOL hasExtension() const { return !extension().IsEmpty(); }
    BOOL isFolder() const { return !hasExtension(); }
    CString nameWithoutExtension() const;

    // Appends every line of the file, without its line break. A file that
    // cannot be read throws the framework's file exception.
    void readLines(CStringArray& lines);
    // Every byte of the file into bytes. A file that cannot be read throws
    // the framework's file exception; bytes then holds what was read.
    void readAll(std::string& bytes);
    // Writes every line followed by "\r\n". The class library's file
    // created for writing replaces the earlier file only when it is closed
    // complete, so a failed write leaves the earlier file as it was. A
    // failure gives FALSE and, when reason is given, the text that names the
    // file and the system's reason; telling the user is the caller's part,
    // since only the caller knows what the user was doing.
    BOOL writeLines(const CStringArray& lines, CString* reason = nullptr);
    // Writes the bytes as they are, the same way.
    BOOL writeAll(std::string_view bytes, CString* reason = nullptr);

    // Shows the file dialog for files with the given extension (no dot). On
    // OK the chosen path becomes the path and the result is TRUE; on Cancel
    // the path becomes empty.
    BOOL chooseFile(LPCTSTR extension, BOOL forOpening, LPCTSTR initialFolder);

    // Appends the names without extension of the files (not folders) of the
    // folder path that match "*" followed by filter.
    void listFileTitles(LPCTSTR filter, CStringArray& titles) const;

private:
    static CString normalised(const CString& path);
    CString childPattern(LPCTSTR pattern) const;
    CString writeFailure(CFileException* error) const;

    CString path;
};
