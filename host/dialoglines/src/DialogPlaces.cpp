#include "host/DialogPlaces.h"

#include "host/DialogLinesOf.h"

#include "DialogTable.h"

#include "commctrl.h"
#include "win/ControlExtras.h"

#include <algorithm>
#include <cstring>

namespace host {

namespace {

// A rectangle of the control's client area in the dialog's, clipped to
// the control: a row half scrolled out is clicked where it shows.
bool inDialog(HWND dialog, HWND control, RECT r, RECT& out)
{
    RECT client{};
    ::GetClientRect(control, &client);
    r.left = std::max(r.left, client.left);
    r.top = std::max(r.top, client.top);
    r.right = std::min(r.right, client.right);
    r.bottom = std::min(r.bottom, client.bottom);
    if (r.right <= r.left || r.bottom <= r.top) return false;
    POINT corner{r.left, r.top};
    ::ClientToScreen(control, &corner);
    ::ScreenToClient(dialog, &corner);
    out = RECT{corner.x, corner.y, corner.x + (r.right - r.left), corner.y + (r.bottom - r.top)};
    return true;
}

void addItems(HWND dialog, HWND control, const std::string& id, std::vector<DialogPlace>& places)
{
    const std::string kind = classOf(control);
    auto add = [&](const std::string& name, RECT r) {
        RECT out{};
        if (inDialog(dialog, control, r, out)) places.push_back({name, out});
    };
    if (kind == WC_TREEVIEW) {
        const int rows = static_cast<int>(::SendMessage(control, TVM_GETVISIBLECOUNT, 0, 0));
        auto item = reinterpret_cast<HTREEITEM>(::SendMessage(control, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
        for (int row = 0; item && row <= rows; ++row) {
            RECT r{};
            std::memcpy(&r, &item, sizeof item);
            if (::SendMessage(control, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)))
                add("item " + id + " " + treePathOf(control, item), r);
            item = reinterpret_cast<HTREEITEM>(::SendMessage(control, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(item)));
        }
    } else if (kind == WC_LISTVIEW) {
        const int top = static_cast<int>(::SendMessage(control, LVM_GETTOPINDEX, 0, 0));
        const int count = static_cast<int>(::SendMessage(control, LVM_GETITEMCOUNT, 0, 0));
        const int page = static_cast<int>(::SendMessage(control, LVM_GETCOUNTPERPAGE, 0, 0));
        const int columns = static_cast<int>(::SendMessage(control, LVM_PV_GETCOLUMNCOUNT, 0, 0));
        for (int row = top; row < count && row <= top + page; ++row)
            for (int column = 0; column < columns; ++column) {
                RECT r{LVIR_BOUNDS, column, 0, 0};
                if (!::SendMessage(control, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r))) continue;
                // The first column's rectangle is the whole row's, as the
                // system gives it; the cell is as wide as its column.
                if (column == 0) r.right = r.left + static_cast<LONG>(::SendMessage(control, LVM_GETCOLUMNWIDTH, 0, 0));
                add("cell " + id + " " + std::to_string(row) + " " + std::to_string(column), r);
            }
    }
    // The scroll bar of a list or a tree: its arrows, its thumb and its
    // track ("scroll 25009 up", "scroll 25009 thumb", "scroll 25009 bar").
    if (PVSCROLLBAR bar{}; (kind == WC_TREEVIEW || kind == WC_LISTVIEW) &&
                           ::SendMessage(control, WM_PV_GETSCROLLBAR, 0, reinterpret_cast<LPARAM>(&bar))) {
        add("scroll " + id + " bar", bar.bar);
        add("scroll " + id + " up", bar.up);
        add("scroll " + id + " down", bar.down);
        add("scroll " + id + " thumb", bar.thumb);
    }
    if (kind == WC_TABCONTROL) {
        const int tabs = static_cast<int>(::SendMessage(control, TCM_GETITEMCOUNT, 0, 0));
        for (int tab = 0; tab < tabs; ++tab) {
            RECT r{};
            if (::SendMessage(control, TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&r)))
                add("tab " + id + " " + std::to_string(tab), r);
        }
    }
}

void addChildren(HWND dialog, HWND parent, std::vector<DialogPlace>& places)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child)) continue;
        // A page (a dialog inside the dialog) is no control; its controls are.
        if (classOf(child) != "#32770") {
            const std::string id = std::to_string(::GetDlgCtrlID(child));
            RECT r{};
            ::GetWindowRect(child, &r);
            POINT corner{r.left, r.top};
            ::ScreenToClient(dialog, &corner);
            places.push_back({"control " + id, RECT{corner.x, corner.y, corner.x + (r.right - r.left), corner.y + (r.bottom - r.top)}});
            addItems(dialog, child, id, places);
        }
        addChildren(dialog, child, places);
    }
}

} // namespace

std::vector<DialogPlace> placesOf(HWND dialog)
{
    std::vector<DialogPlace> places;
    addChildren(dialog, dialog, places);
    // The control with the keyboard once more, under a name of its own
    // (its own place: two controls may share an id, as a grid's cell
    // editor and its insertion row's button do).
    HWND focus = ::GetFocus();
    if (focus && ::IsChild(dialog, focus) && ::IsWindowVisible(focus)) {
        RECT r{};
        ::GetWindowRect(focus, &r);
        POINT corner{r.left, r.top};
        ::ScreenToClient(dialog, &corner);
        places.push_back({"focus control " + std::to_string(::GetDlgCtrlID(focus)),
                          RECT{corner.x, corner.y, corner.x + (r.right - r.left), corner.y + (r.bottom - r.top)}});
    }
    return places;
}

} // namespace host
