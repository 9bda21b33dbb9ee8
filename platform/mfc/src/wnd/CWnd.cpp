#include "afxwin.h"
#include "win/Session.h"
#include "win/Windows.h"
#include "WindowMaps.h"

#include <utility>
#include <vector>

namespace {

// Called back for the window being created; the context is the object that CreateEx passed to the
// hook.
void attachOnCreation(HWND window, void* context)
{
    static_cast<CWnd*>(context)->SubclassWindow(window);
}

} // namespace

LRESULT AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* object = CWnd::FromHandlePermanent(window);
    if (!object) return ::CallWindowProc(win::classProcedure(window), window, message, wParam, lParam);
    LRESULT result = object->WindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY && object->m_hWnd == window) {
        object->Detach();
        object->superProc_ = nullptr;
        object->PostNcDestroy();
    }
    return result;
}

CWnd::~CWnd()
{
    // Only the permanent object of a window takes the window with it; a temporary one leaves it
    // alone. Destroying normally brings WM_NCDESTROY to AfxWndProc, which clears m_hWnd and so
    // makes the next test fail.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) ::DestroyWindow(m_hWnd);
    // A window that is being destroyed already (its parent's destruction is
    // under way) keeps only its class's behaviour.
    if (m_hWnd) UnsubclassWindow();
}

// A permanent object is preferred, so callers get the real derived object where there is one.
// Otherwise a live window gets a temporary object, and a null or dead handle gives null.
CWnd* CWnd::FromHandle(HWND window)
{
    if (!window) return nullptr;
    if (CWnd* permanent = FromHandlePermanent(window)) return permanent;
    if (!::IsWindow(window)) return nullptr;
    return mfc::temporaryWindow(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return mfc::permanentWindow(window);
}

BOOL CWnd::Attach(HWND window)
{
    // Keeps the mapping one to one: an object holds at most one window, and a window has at most
    // one permanent object.
    if (!window || m_hWnd || FromHandlePermanent(window)) return FALSE;
    m_hWnd = window;
    mfc::mapWindow(window, this);
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND window = std::exchange(m_hWnd, nullptr);
    if (window) mfc::unmapWindow(window, this);
    return window;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    // Attaching comes before the procedure is replaced, so AfxWndProc finds the object from its
    // first message on. PreSubclassWindow therefore runs with a valid m_hWnd but while messages
    // still go to the old procedure.
    if (!::IsWindow(window) || !Attach(window)) return FALSE;
    PreSubclassWindow();
    superProc_ = reinterpret_cast<WNDPROC>(::SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    HWND control = parent ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
    if (!control) return FALSE;
    // A temporary object of the control gives way to this one.
    mfc::dropTemporaryWindow(control);
    return SubclassWindow(control);
}

HWND CWnd::UnsubclassWindow()
{
    // The old procedure goes back in while m_hWnd is still known, since Detach clears it.
    if (m_hWnd && superProc_) ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(superProc_));
    superProc_ = nullptr;
    return Detach();
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id, LPVOID param)
{
    return CreateEx(0, className, text, style | WS_CHILD, rect, parent, id, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param)
{
    if (m_hWnd) return FALSE;
    // Attaching during creation, not after it, lets the object handle messages that arrive before
    // CreateWindowEx returns, WM_CREATE among them.
    win::hookNextCreation(&attachOnCreation, this);
    HWND window = ::CreateWindowEx(exStyle, className, text, style, rect.left, rect.top, rect.right - rect.left,
                                   rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, id, nullptr, param);
    // Clears the hook in case creation failed before using it; otherwise the next window created
    // would be attached to this object.
    win::hookNextCreation(nullptr, nullptr);
    // Comparing the handles also reports failure when the window was created but the object is
    // not, or no longer, attached to it.
    return window && m_hWnd == window ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

namespace {

// The messages being handled, innermost last. Kept outside the objects: a
// handler may destroy and delete the window it handles a message of (an
// in-place editor its owner removes), and nothing after the handler may
// touch the object then.
struct HandlingStack {
    std::vector<MSG> stack;
};

std::vector<MSG>& handling()
{
    return win::Session::current().part<HandlingStack>().stack;
}

// Keeps the stack balanced on every way out of WindowProc, exceptions included.
struct Handling {
    Handling(const MSG& m) { handling().push_back(m); }
    ~Handling() { handling().pop_back(); }
};

} // namespace

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    Handling now(MSG{m_hWnd, message, wParam, lParam});
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result)) return result;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A subclassed window continues with its former procedure, so a control keeps the behaviour of
    // its class.
    if (superProc_) return ::CallWindowProc(superProc_, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Passes the message this window is handling on to its default procedure, with the arguments it
// arrived with; changes a handler makes to its own parameters have no effect here. The search
// starts at the innermost message and skips those of other windows, so a nested message to a child
// does not hide this window's own. Outside any handler it returns 0.
LRESULT CWnd::Default()
{
    for (auto it = handling().rbegin(); it != handling().rend(); ++it)
        if (it->hwnd == m_hWnd) return DefWindowProc(it->message, it->wParam, it->lParam);
    return 0;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    // The root of every chain: the entry with a null call ends the table, and the null base ends
    // the walk.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP_ENTRY* CWnd::findEntry(UINT message, UINT code, UINT id) const
{
    const bool control = message == WM_COMMAND || message == WM_NOTIFY;
    // A plain message's entry (or its absence) is kept per window, with the
    // map it came from: the map changes while the object is built or
    // destroyed. A registered message's number (from 0xC000) is known only
    // once it is registered, so those, commands and notifications are
    // always searched.
    if (control || message == 0 || message >= 0xC000) return searchEntry(message, code, id);
    const AFX_MSGMAP* map = GetMessageMap();
    // Messages with the same remainder share a slot and displace each other, so the slot counts
    // only if both its message and its map agree.
    EntryCacheSlot& slot = entryCache_[message % entryCache_.size()];
    if (slot.message != message || slot.map != map) slot = {map, message, searchEntry(message, code, id)};
    return slot.entry;
}

const AFX_MSGMAP_ENTRY* CWnd::searchEntry(UINT message, UINT code, UINT id) const
{
    const bool control = message == WM_COMMAND || message == WM_NOTIFY;
    // Derived maps come first, so a derived class's entry hides a base class's entry for the same
    // message.
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->entries; e->call; ++e) {
            // A registered number is read through its pointer at search time; while it is still 0
            // the entry matches nothing.
            const UINT number = e->registered ? *e->registered : e->message;
            if (number != message || number == 0) continue;
            // The id range includes both ends: an entry for 100 to 105 takes 103 and 105 but not
            // 106.
            if (control && (e->code != code || id < e->id || id > e->lastId)) continue;
            return e;
        }
    }
    return nullptr;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT local = 0;
    if (!result) result = &local;
    *result = 0;
    if (message == WM_COMMAND) return OnCommand(wParam, lParam);
    if (message == WM_NOTIFY) return OnNotify(wParam, lParam, result);
    // lParam is the control's handle here. If the control's object does not answer, the parent's
    // own map gets its turn below.
    if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
        CWnd* control = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
        if (control && control->OnChildNotify(message, wParam, lParam, result)) return TRUE;
    }
    // An owner-drawn control draws itself when it has an object that can.
    if (message == WM_DRAWITEM && lParam) {
        CWnd* control = FromHandlePermanent(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)->hwndItem);
        if (control && control->OnChildNotify(message, wParam, lParam, result)) return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = findEntry(message, 0, 0);
    return entry && entry->call(this, wParam, lParam, result) ? TRUE : FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (CWnd* control = FromHandlePermanent(reinterpret_cast<HWND>(lParam))) {
        if (control->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = findEntry(WM_COMMAND, code, id);
    LRESULT result = 0;
    return entry && entry->call(this, wParam, lParam, &result) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header) return FALSE;
    if (CWnd* control = FromHandlePermanent(header->hwndFrom)) {
        if (control->OnChildNotify(WM_NOTIFY, 0, lParam, result)) return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = findEntry(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom));
    return entry && entry->call(this, 0, lParam, result) ? TRUE : FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    UINT code = 0;
    if (message == WM_COMMAND) code = HIWORD(wParam);
    else if (message == WM_NOTIFY) code = reinterpret_cast<NMHDR*>(lParam)->code;
    else if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
        // One reflected colour message, with the context and which control
        // kind asks (CTLCOLOR_EDIT, ...) as the control's handler takes them.
        const UINT kind = message == WM_CTLCOLOREDIT ? CTLCOLOR_EDIT : message == WM_CTLCOLORSTATIC ? CTLCOLOR_STATIC : CTLCOLOR_BTN;
        return reflect(WM_REFLECT_BASE + WM_CTLCOLOREDIT, 0, wParam, static_cast<LPARAM>(kind), result);
    }
    return reflect(WM_REFLECT_BASE + message, code, wParam, lParam, result);
}

BOOL CWnd::reflect(UINT message, UINT code, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->entries; e->call; ++e) {
            if (e->message != message || e->code != code) continue;
            LRESULT local = 0;
            // The first matching entry decides: if it returns FALSE, base maps are not asked and
            // the parent goes on handling the message.
            return e->call(this, wParam, lParam, result ? result : &local) ? TRUE : FALSE;
        }
    }
    return FALSE;
}

// The base handlers ignore their arguments, because Default takes the original message from the
// stack. An override that calls its base version thereby gets the control's normal behaviour.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnPaint() { Default(); }
