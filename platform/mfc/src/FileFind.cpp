/*
 * Searches a folder by name or wildcard pattern. FindFile collects the whole result in entries_ at
 * once, and FindNextFile then steps current_ through it. The position starts at -1, before the
 * first entry, so FindNextFile must be called once before the getters, which otherwise throw.
 * Changes on disk after FindFile are not seen.
 */
#include "afx.h"

#include "NativePath.h"
#include "ui/CaselessText.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <string>
#include <sys/stat.h>

using mfc_detail::nativePath;

namespace {

// "*.*" matches every name, with or without a dot, as the system's search
// has it; other patterns are the usual wildcards.
bool matches(const std::string& pattern, const std::string& name)
{
    return pattern == "*.*" || ui::matchesWildcard(name, pattern);
}

bool isDirectory(const std::string& nativeName)
{
    struct stat info;
    return ::stat(nativeName.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

BOOL CFileFind::FindFile(LPCTSTR name, DWORD)
{
    Close();
    std::string wanted = name ? name : "*.*";
    if (wanted.empty()) return FALSE;
    auto separator = wanted.find_last_of("\\/");
    std::string folder = separator == std::string::npos ? std::string() : wanted.substr(0, separator + 1);
    std::string pattern = wanted.substr(folder.size());
    if (pattern.empty()) return FALSE;
    folder_ = CString(folder);

    std::string nativeFolder = folder.empty() ? std::string("./") : nativePath(folder.c_str());
    // A name without wildcards needs no listing: one stat call tells whether it exists and whether
    // it is a folder.
    if (pattern.find_first_of("*?") == std::string::npos) {
        struct stat info;
        std::string whole = nativeFolder + pattern;
        if (::stat(whole.c_str(), &info) != 0) return FALSE;
        entries_.push_back({CString(pattern), S_ISDIR(info.st_mode)});
        return TRUE;
    }

    DIR* dir = ::opendir(nativeFolder.c_str());
    if (dir == nullptr) return FALSE;
    while (const dirent* entry = ::readdir(dir)) {
        std::string entryName = entry->d_name;
        if (!matches(pattern, entryName)) continue;
        // The folder must be put in front, since stat would otherwise look for the bare name in
        // the current directory.
        entries_.push_back({CString(entryName), isDirectory(nativeFolder + entryName)});
    }
    ::closedir(dir);
    // readdir gives no fixed order, so sorting by name without regard to case makes the results
    // come in a predictable one.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.name.CompareNoCase(b.name) < 0;
    });
    return entries_.empty() ? FALSE : TRUE;
}

// The result tells whether more entries follow, not whether this step worked. With two entries the
// first call returns TRUE and the second FALSE, yet the second entry is current and must still be
// handled. Further calls return FALSE and stay on it.
BOOL CFileFind::FindNextFile()
{
    if (current_ + 1 >= static_cast<int>(entries_.size())) return FALSE;
    ++current_;
    return current_ + 1 < static_cast<int>(entries_.size()) ? TRUE : FALSE;
}

void CFileFind::Close()
{
    entries_.clear();
    folder_.Empty();
    current_ = -1;
}

const CFileFind::Entry& CFileFind::current() const
{
    // Asking before FindNextFile, or after a failed search, is the caller's
    // error; the framework treats it as an invalid argument.
    if (current_ < 0 || current_ >= static_cast<int>(entries_.size())) AfxThrowInvalidArgException();
    return entries_[static_cast<std::size_t>(current_)];
}

CString CFileFind::GetFileName() const
{
    return current().name;
}

CString CFileFind::GetFilePath() const
{
    return folder_ + current().name;
}

CString CFileFind::GetFileTitle() const
{
    CString name = current().name;
    int dot = name.ReverseFind('.');
    // A name that starts with its only dot, such as ".profile", gives an empty title.
    return dot < 0 ? name : name.Left(dot);
}

BOOL CFileFind::IsDirectory() const
{
    return current().directory ? TRUE : FALSE;
}

BOOL CFileFind::IsDots() const
{
    const CString& name = current().name;
    // A wildcard search can list these two entries, so callers that descend into folders must skip
    // them or they would loop.
    return (name == "." || name == "..") ? TRUE : FALSE;
}
