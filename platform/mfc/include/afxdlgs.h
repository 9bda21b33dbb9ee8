#pragma once

// The class library's common dialogs. Headless: a dialog shows a line on the
// transcript and takes the user's answer from the user-action stream.

#include "afx.h"

// Flags of the file dialog.
#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u

// The part of the system's file dialog settings that callers fill in.
struct OPENFILENAME {
    DWORD Flags = 0;
    LPCTSTR lpstrInitialDir = nullptr;
    LPCTSTR lpstrTitle = nullptr;
    LPCTSTR lpstrDefExt = nullptr;
};

class CWnd;

// The standard dialog for choosing a file to open or a file name to save
// under. The filter is the framework's "Text (*.txt)|*.txt|...||" list.
//
// The user's answer is an action "@file <path>" or "@file *cancel*"; the end
// of the input cancels. A relative path is taken in the initial folder. A
// name without extension gets the default extension. When saving over an
// existing file (with OFN_OVERWRITEPROMPT) the dialog asks Yes/No in a
// message box; when opening a file that must exist (OFN_FILEMUSTEXIST) a
// missing one is reported in a message box. In both cases the dialog stays
// open and takes the next answer.
class CFileDialog : public CObject {
public:
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
        DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
        CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);

    // IDOK with a chosen path, or IDCANCEL.
    virtual INT_PTR DoModal();

    CString GetPathName() const { return pathName_; }

    OPENFILENAME m_ofn;

private:
    // The answer as a path, or FALSE when the dialog is cancelled.
    BOOL takeAnswer(CString& path);
    // TRUE when the chosen path may be taken (asking or reporting as needed).
    BOOL accept(const CString& path);
    CString describe() const;

    BOOL open_;
    CString defaultExtension_;
    CString fileName_;
    CString filter_;
    CString pathName_;
};
