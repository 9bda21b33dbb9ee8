#include "UI_File.h"

#include "UI_Text.h"

#include <afxdlgs.h>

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
    if (path.GetLength() < 2 || path.Right(2) != "..") return path;
    CStringArray parts;
    split(path, "\\/", parts);
    bool onlyDots = true;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        if (parts[i] != "..") onlyDots = false;
    }
    if (onlyDots || parts.GetSize() < 2) AfxThrowInvalidArgException();
    parts.RemoveAt(parts.GetSize() - 2, 2);
    char separator = separatorOf(path);
    CString folder = join(parts, CString(separator));
    // A path from the root of this system's file tree keeps its root.
    if (separator == '/' && path[0] == '/') folder = "/" + folder;
    return folder;
}

BOOL UI_File::exists() const
{
    if (path.IsEmpty()) return FALSE;
    CFileFind finder;
    return finder.FindFile(path);
}

CString UI_File::extension() const
{
    CString name = nameOf(path);
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString UI_File::nameWithoutExtension() const
{
    CString name = nameOf(path);
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

void UI_File::readLines(CStringArray& lines)
{
    readLines([&lines](const CString& line) { lines.Add(line); });
}

void UI_File::readLines(const std::function<void(const CString& line)>& eachLine)
{
    CFileException error;
    if (!Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        AfxThrowFileException(error.m_cause, error.m_lOsError, path);
    }
    // Text mode: a line ends at "\n", and a "\r" right before it belongs to
    // the line break. A last line without a break is still a line.
    std::string buffer(1 << 20, '\0');
    std::string pending;
    CString line;
    auto handOver = [&](const char* first, std::size_t length, bool endsInBreak) {
        if (endsInBreak && length > 0 && first[length - 1] == '\r') --length;
        char* text = line.GetBufferSetLength(static_cast<int>(length));
        std::memcpy(text, first, length);
        eachLine(line);
    };
    try {
        for (;;) {
            UINT got = Read(buffer.data(), static_cast<UINT>(buffer.size()));
            if (got == 0) break;
            const char* p = buffer.data();
            const char* end = p + got;
            while (p < end) {
                const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
                if (lineEnd == nullptr) {
                    pending.append(p, end);
                    break;
                }
                if (pending.empty()) {
                    handOver(p, static_cast<std::size_t>(lineEnd - p), true);
                } else {
                    pending.append(p, lineEnd);
                    handOver(pending.data(), pending.size(), true);
                    pending.clear();
                }
                p = lineEnd + 1;
            }
        }
    } catch (...) {
        Abort();
        throw;
    }
    Close();
    if (!pending.empty()) handOver(pending.data(), pending.size(), false);
}

BOOL UI_File::writeLines(const CStringArray& lines, CString* reason)
{
    try {
        CFileException error;
        if (!Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &error)) {
            AfxThrowFileException(error.m_cause, error.m_lOsError, path);
        }
        std::string chunk;
        chunk.reserve(1 << 20);
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
            chunk += lines[i].str();
            chunk += "\r\n";
            if (chunk.size() >= (1u << 20)) {
                Write(chunk.data(), static_cast<UINT>(chunk.size()));
                chunk.clear();
            }
        }
        Write(chunk.data(), static_cast<UINT>(chunk.size()));
        Close();
    } catch (CFileException* e) {
        Abort();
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
    if (!whole.IsEmpty() && whole.Right(1) != "\\" && whole.Right(1) != "/") whole += separator;
    return whole + pattern;
}

void UI_File::listFileTitles(LPCTSTR filter, CStringArray& titles) const
{
    CFileFind finder;
    BOOL more = finder.FindFile(childPattern(CString("*") + filter));
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsDots() || finder.IsDirectory()) continue;
        CString name = finder.GetFileName();
        int dot = name.ReverseFind('.');
        CString title = dot < 0 ? name : name.Left(dot);
        if (!title.IsEmpty()) titles.Add(title);
    }
}
