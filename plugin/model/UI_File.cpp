#include "UI_File.h"

#include "UI_Text.h"

#include <afxdlgs.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The separator a path uses: "\" unless it holds only "/".
char separatorOf(const CString& path)
{
    return (path.Find('\\') < 0 && path.Find('/') >= 0) ? '/' : '\\';
}

// The file name: the text after the last separator.
CString nameOf(const CString& path)
{
    auto separator = path.str().find_last_of("\\/");
    return separator == std::string::npos ? path : path.Mid(static_cast<int>(separator) + 1);
}

} // namespace

UI_File::UI_File(LPCTSTR path) : path(normalised(path))
{
    SetFilePath(this->path);
}

CString UI_File::normalised(const CString& path)
{
    // Only a ".." at the very end is resolved; one in the middle of a path stays as it is.
    if (path.GetLength() < 2 || path.Right(2) != "..") return path;
    CStringArray parts;
    split(path, "\\/", parts);
    bool onlyDots = true;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        if (parts[i] != "..") onlyDots = false;
    }
    // With fewer than two parts the removal below would start at a negative index.
    if (onlyDots || parts.GetSize() < 2) AfxThrowInvalidArgException();
    // The ".." goes together with the folder before it: C:, data, sub, .. leaves C: and data.
    parts.RemoveAt(parts.GetSize() - 2, 2);
    char separator = separatorOf(path);
    // Splitting drops empty parts, so a leading "/" is lost here and has to be put back below.
    CString folder = join(parts, CString(separator));
    // A path from the root of this system's file tree keeps its root.
    if (separator == '/' && path[0] == '/') folder = "/" + folder;
    return folder;
}

BOOL UI_File::exists() const
{
    // The path is empty after a cancelled dialog, for example; no search is made then.
    if (path.IsEmpty()) return FALSE;
    CFileFind finder;
    return finder.FindFile(path);
}

CString UI_File::extension() const
{
    // The folders are cut off first, so that a dot in a folder name is not taken for the start of
    // an extension: C:\v1.2\data has none.
    CString name = nameOf(path);
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString UI_File::nameWithoutExtension() const
{
    CString name = nameOf(path);
    int dot = name.ReverseFind('.');
    // Only the last dot counts: a.b.txt gives a.b.
    return dot < 0 ? name : name.Left(dot);
}

void UI_File::readLines(CStringArray& lines)
{
    std::string bytes;
    readAll(bytes);
    splitLines(bytes, lines);
}

void UI_File::readAll(std::string& bytes)
{
    CFileException error;
    if (!Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        AfxThrowFileException(error.m_cause, error.m_lOsError, path);
    }
    try {
        // The file takes its size once, with a byte more to see its end; a
        // file that grows while it is read (or reports no size, as a pipe)
        // grows the text by doubling.
        constexpr std::size_t block = 1 << 20;
        const std::size_t start = bytes.size();
        std::size_t size = start;
        bytes.resize(size + static_cast<std::size_t>(GetLength()) + 1);
        for (;;) {
            if (bytes.size() == size) bytes.resize(size * 2 + block);
            std::size_t room = std::min(bytes.size() - size, block);
            UINT got = Read(bytes.data() + size, static_cast<UINT>(room));
            if (got == 0) break;
            size += got;
        }
        bytes.resize(size);
        // A spreadsheet's "CSV UTF-8" and some editors put a byte-order
        // mark in front of the text; it is no part of the first line.
        constexpr char mark[] = "\xEF\xBB\xBF";
        if (bytes.compare(start, 3, mark) == 0) bytes.erase(start, 3);
    } catch (...) {
        Abort();
        throw;
    }
    Close();
}

BOOL UI_File::writeLines(const CStringArray& lines, CString* reason)
{
    std::string bytes;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        bytes += lines[i].str();
        bytes += "\r\n";
    }
    return writeAll(bytes, reason);
}

BOOL UI_File::writeAll(std::string_view bytes, CString* reason)
{
    try {
        CFileException error;
        if (!Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error)) {
            AfxThrowFileException(error.m_cause, error.m_lOsError, path);
        }
        // Written in blocks: one Write takes at most a UINT of bytes.
        constexpr std::size_t block = 1 << 24;
        // Only the last block is shorter: 20,000,000 bytes go out as 16,777,216 and 3,222,784.
        // Empty input writes nothing and still creates the file.
        for (std::size_t done = 0; done < bytes.size(); done += block) {
            std::size_t length = std::min(block, bytes.size() - done);
            Write(bytes.data() + done, static_cast<UINT>(length));
        }
        // Closing stays inside the try because it can fail as well, and that must also be reported
        // as a failed write.
        Close();
    } catch (CFileException* e) {
        Abort();
        // The text is built from the exception, so this has to come before Delete.
        if (reason) *reason = writeFailure(e);
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

CString UI_File::writeFailure(CFileException* error) const
{
    // The system's reason names the file the user chose, not the temporary one.
    error->m_strFileName = path;
    CString text;
    text.Format("The file %s could not be saved.\n%s", path.GetString(), error->GetMessageText().GetString());
    return text;
}

BOOL UI_File::chooseFile(LPCTSTR extension, BOOL forOpening, LPCTSTR initialFolder)
{
    CString filter;
    filter.Format("Pliki (*.%s)|*.%s||", extension, extension);
    DWORD flags = forOpening ? (OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY)
                             : (OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY);
    CFileDialog dialog(forOpening, extension, "", flags, filter, nullptr);
    CString folder = initialFolder;
    if (!folder.IsEmpty()) {
        UI_File start(folder);
        // The dialog gets a pointer into folder, which is therefore declared outside this block
        // and lives until DoModal returns. An existing path whose name has an extension is not
        // used as a start folder.
        if (start.exists() && !start.hasExtension()) dialog.m_ofn.lpstrInitialDir = folder;
    }
    if (dialog.DoModal() == IDOK) {
        path = dialog.GetPathName();
        SetFilePath(path);
        return TRUE;
    }
    path.Empty();
    SetFilePath(path);
    return FALSE;
}

CString UI_File::childPattern(LPCTSTR pattern) const
{
    CString whole = path;
    char separator = separatorOf(path);
    // An empty path gets no separator, which would turn the pattern into one for the root; C:\data
    // with *.txt gives C:\data\*.txt.
    if (!whole.IsEmpty() && whole.Right(1) != "\\" && whole.Right(1) != "/") whole += separator;
    return whole + pattern;
}

void UI_File::listFileTitles(LPCTSTR filter, CStringArray& titles) const
{
    CFileFind finder;
    BOOL more = finder.FindFile(childPattern(CString("*") + filter));
    while (more) {
        // FindNextFile must run before the finder's details can be read, and it returns zero
        // already on the last match, so that match is still handled before the loop ends.
        more = finder.FindNextFile();
        if (finder.IsDots() || finder.IsDirectory()) continue;
        CString name = finder.GetFileName();
        int dot = name.ReverseFind('.');
        CString title = dot < 0 ? name : name.Left(dot);
        // A name such as .txt has nothing before its dot and is left out.
        if (!title.IsEmpty()) titles.Add(title);
    }
}
