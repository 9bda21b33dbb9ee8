/*
 * Runs the open and save dialogs without drawing them itself: the dialog is described in the
 * transcript and its answer comes from the user-action stream. DoModal repeats two steps until one
 * path passes or the user cancels: takeAnswer turns an answer into a full path, and accept applies
 * the checks chosen by the flags. The title, folder and flags are read from m_ofn at the time of
 * the call, so a caller sets them before DoModal.
 */
#include "afxdlgs.h"

#include "NativePath.h"

#include "ui/HostWindow.h"
#include "ui/Transcript.h"
#include "ui/UserActions.h"

#include <string>
#include <utility>
#include <vector>
#include <sys/stat.h>

using mfc_detail::nativePath;

namespace {

// True for a folder or device as well as a file. A path that stat cannot reach, for whatever
// reason, counts as absent.
bool existsOnDisk(const CString& path)
{
    struct stat info;
    return ::stat(nativePath(path).c_str(), &info) == 0;
}

// A drive letter is enough, so "C:a.txt" counts as absolute and is not joined to the initial
// folder.
bool isAbsolute(const CString& path)
{
    const std::string& p = path.str();
    return (!p.empty() && (p[0] == '\\' || p[0] == '/')) || (p.size() >= 2 && p[1] == ':');
}

// The position after the last separator: the start of the file name.
int nameStart(const CString& path)
{
    auto separator = path.str().find_last_of("\\/");
    return separator == std::string::npos ? 0 : static_cast<int>(separator) + 1;
}

// The descriptions of a filter list "Text (*.txt)|*.txt|...||", for the
// transcript.
CString filterDescriptions(const CString& filter)
{
    CString shown;
    int start = 0;
    bool description = true;
    // Tokenize skips empty parts and sets start negative at the end. Descriptions and patterns
    // alternate, so "Text|*.txt|All|*.*||" gives "Text, All".
    for (CString part = filter.Tokenize("|", start); start >= 0; part = filter.Tokenize("|", start)) {
        if (description) {
            if (!shown.IsEmpty()) shown += ", ";
            shown += part;
        }
        description = !description;
    }
    return shown;
}

// The pairs of a filter list "Text (*.txt)|*.txt|...||": a description and
// its patterns, for a file chooser on the screen.
std::vector<std::pair<std::string, std::string>> filterPairs(const CString& filter)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::string& all = filter.str();
    std::size_t at = 0;
    while (at < all.size()) {
        std::size_t bar = all.find('|', at);
        // An empty description marks the end of the list. In "A|*.a||" the first pair ends at the
        // bar at 5, the search resumes at 6, finds a bar right there and stops. Without the
        // closing bars, the last patterns run to the end of the string.
        if (bar == std::string::npos || bar == at) break;
        std::size_t end = all.find('|', bar + 1);
        if (end == std::string::npos) end = all.size();
        pairs.emplace_back(all.substr(at, bar - at), all.substr(bar + 1, end - bar - 1));
        at = end + 1;
    }
    return pairs;
}

} // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName, DWORD flags,
    LPCTSTR filter, CWnd*, DWORD, BOOL)
    : open_(openFileDialog), defaultExtension_(defaultExtension), fileName_(fileName), filter_(filter)
{
    m_ofn.Flags = flags;
    // Points into defaultExtension_, so that member must stay unchanged while m_ofn is in use. An
    // empty extension becomes nullptr, which switches off the completion in takeAnswer.
    m_ofn.lpstrDefExt = defaultExtension_.IsEmpty() ? nullptr : defaultExtension_.GetString();
}

CString CFileDialog::describe() const
{
    CString shown = open_ ? "\n[Open file dialog" : "\n[Save file dialog";
    if (m_ofn.lpstrTitle != nullptr) shown += CString(" \"") + m_ofn.lpstrTitle + "\"";
    shown += "]";
    CString filters = filterDescriptions(filter_);
    if (!filters.IsEmpty()) shown += " " + filters;
    if (m_ofn.lpstrInitialDir != nullptr && *m_ofn.lpstrInitialDir != '\0') {
        shown += CString(", in ") + m_ofn.lpstrInitialDir;
    }
    if (!fileName_.IsEmpty()) shown += ", name " + fileName_;
    return shown + "\n";
}

INT_PTR CFileDialog::DoModal()
{
    ui::Transcript::instance().write(describe().str());
    // Emptied first, so a cancelled dialog does not leave the path of an earlier run.
    pathName_.Empty();
    CString path;
    // A path that accept refuses leads to another question, not to a cancel; each round takes a
    // further answer from the stream.
    while (takeAnswer(path)) {
        if (accept(path)) {
            pathName_ = path;
            return IDOK;
        }
    }
    return IDCANCEL;
}

// Returns FALSE for a cancel: no answer left, or an escape. Otherwise path is complete, with
// folder and extension, before accept looks at it.
BOOL CFileDialog::takeAnswer(CString& path)
{
    ui::HostWindow chooser;
    chooser.kind = ui::HostWindow::Kind::FileChooser;
    if (m_ofn.lpstrTitle != nullptr) chooser.caption = m_ofn.lpstrTitle;
    chooser.opening = open_ != FALSE;
    chooser.filters = filterPairs(filter_);
    if (m_ofn.lpstrInitialDir != nullptr && *m_ofn.lpstrInitialDir != '\0') chooser.folder = nativePath(m_ofn.lpstrInitialDir);
    chooser.name = fileName_.str();
    // Lives until the function returns, so it covers the wait for the answer but not the message
    // boxes of accept.
    ui::HostWindowScope asking(std::move(chooser));
    auto answer = ui::UserActions::instance().answerFor("file", open_ ? "file dialog \"Open\"" : "file dialog \"Save As\"");
    if (!answer) {
        ui::Transcript::instance().write("  -> Cancel (no answer)\n");
        return FALSE;
    }
    std::string chosen = answer->payload();
    // An answer without a path is an error in the script, not a cancel.
    if (chosen.empty()) throw ui::ScriptError(*answer, "a path after \"@file\"");
    if (ui::Action{chosen, answer->where}.isEscape()) return FALSE;

    path = CString(chosen);
    if (!isAbsolute(path) && m_ofn.lpstrInitialDir != nullptr && *m_ofn.lpstrInitialDir != '\0') {
        CString folder = m_ofn.lpstrInitialDir;
        const std::string& f = folder.str();
        if (f.back() != '\\' && f.back() != '/') {
            // Follows the folder's own style: "/home/a" is joined with a slash, while "C:\docs",
            // or a folder with both separators or neither, gets a backslash.
            bool slashes = f.find('/') != std::string::npos && f.find('\\') == std::string::npos;
            folder += slashes ? '/' : '\\';
        }
        path = folder + path;
    }
    // Only the file name is searched, so a dot in a folder does not count: with "txt",
    // "v1.2/report" becomes "v1.2/report.txt". A name with a dot anywhere, even at its end, stays
    // as it is.
    if (m_ofn.lpstrDefExt != nullptr && path.Mid(nameStart(path)).Find('.') < 0) {
        path += CString(".") + m_ofn.lpstrDefExt;
    }
    return TRUE;
}

// Without the matching flag a path passes unchecked. FALSE sends DoModal back to ask again, so
// answering No to the replace question returns the user to the dialog.
BOOL CFileDialog::accept(const CString& path)
{
    CString name = path.Mid(nameStart(path));
    if (open_) {
        if ((m_ofn.Flags & OFN_FILEMUSTEXIST) && !existsOnDisk(path)) {
            MessageBox(nullptr, name + "\nFile not found.\nCheck the file name and try again.", "Open",
                MB_OK | MB_ICONWARNING);
            return FALSE;
        }
        return TRUE;
    }
    if ((m_ofn.Flags & OFN_OVERWRITEPROMPT) && existsOnDisk(path)) {
        int answer = MessageBox(nullptr, name + " already exists.\nDo you want to replace it?", "Confirm Save As",
            MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
        return answer == IDYES ? TRUE : FALSE;
    }
    return TRUE;
}
