#pragma once

// Message maps: a static table per class of the messages it handles, each
// entry with a small function that unpacks the message parameters and calls
// the class's handler. A class's table ends in a link to its base's table,
// so a message is looked up from the most derived class down.

#include "windows.h"

class CWnd;

// Reflected messages: a notification a control sends its parent comes back
// to the control itself under this offset first.
#define WM_REFLECT_BASE 0xBC00u

struct AFX_MSGMAP_ENTRY {
    UINT message;          // message number, or 0 when `registered` names it
    UINT code;             // notification code of WM_COMMAND / WM_NOTIFY
    UINT id;               // control id range of WM_COMMAND / WM_NOTIFY
    UINT lastId;
    const UINT* registered; // the variable of a registered message
    // Calls the handler; false when the handler let the message go on.
    bool (*call)(CWnd* self, WPARAM wParam, LPARAM lParam, LRESULT* result);
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*base)();
    const AFX_MSGMAP_ENTRY* entries;
};

#define DECLARE_MESSAGE_MAP()                              \
protected:                                                 \
    static const AFX_MSGMAP* GetThisMessageMap();          \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }       \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                          \
    {                                                                                        \
        typedef theClass ThisClass;                                                          \
        typedef baseClass TheBaseClass;                                                      \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                    \
    {0, 0, 0, 0, nullptr, nullptr}};                                                         \
        static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, &entries[0]};       \
        return &map;                                                                         \
    }

#define PV_MSG_ENTRY(message, code, id, lastId, registered, body)                                        \
    {message, code, id, lastId, registered,                                                              \
     [](CWnd* self_, WPARAM wParam_, LPARAM lParam_, LRESULT* result_) -> bool {                         \
         auto* self = static_cast<ThisClass*>(self_);                                                    \
         (void)self; (void)wParam_; (void)lParam_; (void)result_;                                        \
         body                                                                                            \
     }},

#define PV_POINT_OF(lParam) CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))

#define ON_WM_CREATE() PV_MSG_ENTRY(WM_CREATE, 0, 0, 0, nullptr, \
    *result_ = self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam_)); return true;)
#define ON_WM_DESTROY() PV_MSG_ENTRY(WM_DESTROY, 0, 0, 0, nullptr, self->OnDestroy(); return true;)
#define ON_WM_CLOSE() PV_MSG_ENTRY(WM_CLOSE, 0, 0, 0, nullptr, self->OnClose(); return true;)
#define ON_WM_LBUTTONDOWN() PV_MSG_ENTRY(WM_LBUTTONDOWN, 0, 0, 0, nullptr, \
    self->OnLButtonDown(static_cast<UINT>(wParam_), PV_POINT_OF(lParam_)); return true;)
#define ON_WM_LBUTTONUP() PV_MSG_ENTRY(WM_LBUTTONUP, 0, 0, 0, nullptr, \
    self->OnLButtonUp(static_cast<UINT>(wParam_), PV_POINT_OF(lParam_)); return true;)
#define ON_WM_LBUTTONDBLCLK() PV_MSG_ENTRY(WM_LBUTTONDBLCLK, 0, 0, 0, nullptr, \
    self->OnLButtonDblClk(static_cast<UINT>(wParam_), PV_POINT_OF(lParam_)); return true;)
#define ON_WM_MBUTTONDOWN() PV_MSG_ENTRY(WM_MBUTTONDOWN, 0, 0, 0, nullptr, \
    self->OnMButtonDown(static_cast<UINT>(wParam_), PV_POINT_OF(lParam_)); return true;)
#define ON_WM_KEYDOWN() PV_MSG_ENTRY(WM_KEYDOWN, 0, 0, 0, nullptr, \
    self->OnKeyDown(static_cast<UINT>(wParam_), LOWORD(static_cast<std::uintptr_t>(lParam_)), \
                    HIWORD(static_cast<std::uintptr_t>(lParam_))); return true;)
#define ON_WM_CHAR() PV_MSG_ENTRY(WM_CHAR, 0, 0, 0, nullptr, \
    self->OnChar(static_cast<UINT>(wParam_), LOWORD(static_cast<std::uintptr_t>(lParam_)), \
                 HIWORD(static_cast<std::uintptr_t>(lParam_))); return true;)
#define ON_WM_SETFOCUS() PV_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0, nullptr, \
    self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam_))); return true;)
#define ON_WM_KILLFOCUS() PV_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0, nullptr, \
    self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam_))); return true;)
#define ON_WM_ERASEBKGND() PV_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0, nullptr, \
    *result_ = self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam_))); return true;)
#define ON_WM_PAINT() PV_MSG_ENTRY(WM_PAINT, 0, 0, 0, nullptr, self->OnPaint(); return true;)
#define ON_WM_CTLCOLOR_REFLECT() PV_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOREDIT, 0, 0, 0, nullptr, \
    *result_ = reinterpret_cast<LRESULT>(self->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam_)), \
                                                        static_cast<UINT>(lParam_))); return true;)

// A message of the program's own (WM_USER + n) or a registered one.
#define ON_MESSAGE(message, memberFxn) PV_MSG_ENTRY(message, 0, 0, 0, nullptr, \
    *result_ = self->memberFxn(wParam_, lParam_); return true;)
#define ON_REGISTERED_MESSAGE(messageVariable, memberFxn) PV_MSG_ENTRY(0, 0, 0, 0, &(messageVariable), \
    *result_ = self->memberFxn(wParam_, lParam_); return true;)

// Commands and notifications the parent gets from a control.
#define ON_COMMAND(id, memberFxn) PV_MSG_ENTRY(WM_COMMAND, 0, id, id, nullptr, self->memberFxn(); return true;)
#define ON_CONTROL(code, id, memberFxn) PV_MSG_ENTRY(WM_COMMAND, code, id, id, nullptr, self->memberFxn(); return true;)
#define ON_NOTIFY(code, id, memberFxn) PV_MSG_ENTRY(WM_NOTIFY, static_cast<UINT>(code), id, id, nullptr, \
    self->memberFxn(reinterpret_cast<NMHDR*>(lParam_), result_); return true;)

// The same notifications reflected back to the control that sent them. The
// _EX forms return FALSE to let the parent handle the notification too.
#define ON_CONTROL_REFLECT(code, memberFxn) PV_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, nullptr, \
    self->memberFxn(); return true;)
#define ON_CONTROL_REFLECT_EX(code, memberFxn) PV_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, nullptr, \
    return self->memberFxn() != FALSE;)
#define ON_NOTIFY_REFLECT(code, memberFxn) PV_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, nullptr, \
    self->memberFxn(reinterpret_cast<NMHDR*>(lParam_), result_); return true;)
#define ON_NOTIFY_REFLECT_EX(code, memberFxn) PV_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, static_cast<UINT>(code), 0, 0, nullptr, \
    return self->memberFxn(reinterpret_cast<NMHDR*>(lParam_), result_) != FALSE;)

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
