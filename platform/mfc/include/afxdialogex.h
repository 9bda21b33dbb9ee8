#pragma once

#include "afxwin.h"

// The extended dialog of the class library; the plug-in uses nothing of
// it beyond CDialog.
class CDialogEx : public CDialog {
public:
    CDialogEx() = default;
    explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
};
