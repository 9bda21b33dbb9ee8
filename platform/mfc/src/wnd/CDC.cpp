#include "afxwin.h"
#include "win/Session.h"

#include <map>
#include <memory>

namespace {

// What the session keeps of painting: the brushes by handle (so that a
// brush returned from a colour handler leads back to its object; a brush
// is in the table until it is deleted), the device context objects by
// handle while they live, and the objects made for contexts that the
// window system handed out (a paint's WM_ERASEBKGND, an owner-drawn
// control's WM_DRAWITEM), made on first sight of the handle and dropped
// once the handle is released, as the framework keeps its temporary
// objects.
struct Painting {
    std::map<HBRUSH, CBrush*> brushes;
    std::map<HDC, CDC*> contexts;
    std::map<HDC, std::unique_ptr<CDC>> temporaries;
};

Painting& painting() { return win::Session::current().part<Painting>(); }

} // namespace

CDC::CDC(HWND window) : window_(window), owned_(true)
{
    m_hDC = ::GetDC(window);
    if (m_hDC) painting().contexts[m_hDC] = this;
}

CDC::CDC(HDC dc, HWND window) : m_hDC(dc), window_(window), owned_(false) {}

CDC::~CDC()
{
    if (!owned_) return;
    painting().contexts.erase(m_hDC);
    ::ReleaseDC(window_, m_hDC);
}

CDC* CDC::FromHandle(HDC dc)
{
    auto& contexts = painting().contexts;
    auto found = contexts.find(dc);
    if (found != contexts.end()) return found->second;
    auto& kept = painting().temporaries;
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
    handle_ = ::CreateSolidBrush(colour);
    painting().brushes[handle_] = this;
    return TRUE;
}

BOOL CBrush::DeleteObject()
{
    if (!handle_) return FALSE;
    painting().brushes.erase(handle_);
    ::DeleteObject(handle_);
    handle_ = nullptr;
    return TRUE;
}

CBrush* CBrush::FromHandle(HBRUSH brush)
{
    auto& brushes = painting().brushes;
    auto found = brushes.find(brush);
    return found == brushes.end() ? nullptr : found->second;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour)
{
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(m_hDC, rect, brush);
    ::DeleteObject(brush);
}

COLORREF CDC::SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
COLORREF CDC::SetBkColor(COLORREF colour) { return ::SetBkColor(m_hDC, colour); }
int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
