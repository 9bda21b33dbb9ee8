#include "afxwin.h"
#include "mfc/PaintRecord.h"
#include "win/Session.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace {

// What the session keeps of painting: what each window painted, the
// brushes by handle (so that a brush returned from a colour handler leads
// back to its colour; a brush is in the table until it is deleted), the
// device context objects by handle while they live, and the objects made
// for contexts that the window system handed out (an owner-drawn control's
// WM_DRAWITEM), made on first sight of the handle and dropped once the
// handle is released, as the framework keeps its temporary objects.
struct Painting {
    std::unordered_map<HWND, mfc::PaintRecord> records;
    std::map<HBRUSH, CBrush*> brushes;
    std::map<HDC, CDC*> contexts;
    std::map<HDC, std::unique_ptr<CDC>> temporaries;
};

Painting& painting() { return win::Session::current().part<Painting>(); }
std::unordered_map<HWND, mfc::PaintRecord>& records() { return painting().records; }
std::map<HBRUSH, CBrush*>& brushes() { return painting().brushes; }
std::map<HDC, CDC*>& contexts() { return painting().contexts; }
std::map<HDC, std::unique_ptr<CDC>>& temporaries() { return painting().temporaries; }

} // namespace

CDC::CDC(HWND window) : window_(window), owned_(true)
{
    m_hDC = ::GetDC(window);
    if (m_hDC) contexts()[m_hDC] = this;
}

CDC::CDC(HDC dc, HWND window) : m_hDC(dc), window_(window), owned_(false) {}

CDC::~CDC()
{
    if (!owned_) return;
    contexts().erase(m_hDC);
    ::ReleaseDC(window_, m_hDC);
}

CDC* CDC::FromHandle(HDC dc)
{
    auto found = contexts().find(dc);
    if (found != contexts().end()) return found->second;
    auto& kept = temporaries();
    std::erase_if(kept, [](const auto& entry) { return ::WindowFromDC(entry.first) == nullptr; });
    HWND window = dc ? ::WindowFromDC(dc) : nullptr;
    if (!window) return nullptr;
    auto& temporary = kept[dc];
    if (!temporary) temporary.reset(new CDC(dc, window));
    return temporary.get();
}

BOOL CBrush::CreateSolidBrush(COLORREF colour)
{
    DeleteObject();
    colour_ = colour;
    handle_ = reinterpret_cast<HBRUSH>(win::nextProcessHandle());
    brushes()[handle_] = this;
    return TRUE;
}

BOOL CBrush::DeleteObject()
{
    if (!handle_) return FALSE;
    brushes().erase(handle_);
    handle_ = nullptr;
    return TRUE;
}

CBrush* CBrush::FromHandle(HBRUSH brush)
{
    auto found = brushes().find(brush);
    return found == brushes().end() ? nullptr : found->second;
}

void CDC::FillSolidRect(LPCRECT, COLORREF colour)
{
    auto& r = records()[window_];
    r.filled = true;
    r.fill = colour;
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    COLORREF old = records()[window_].textColour;
    records()[window_].textColour = colour;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF colour)
{
    COLORREF old = records()[window_].backColour;
    records()[window_].backColour = colour;
    return old;
}

int CDC::SetBkMode(int mode)
{
    int old = records()[window_].backMode;
    records()[window_].backMode = mode;
    return old;
}

namespace mfc {

PaintRecord paintRecord(HWND window)
{
    auto found = records().find(window);
    return found == records().end() ? PaintRecord{} : found->second;
}

void forgetPaintRecord(HWND window)
{
    records().erase(window);
}

} // namespace mfc
