// The picture of a window: what each class of control shows, drawn from
// the state the controls keep, in the system's classic colours.

#include "mfc/WindowSnapshot.h"

#include "afxcmn.h"
#include "mfc/PaintRecord.h"
#include "win/ControlExtras.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace mfc {

namespace {

// Height of the drawn title bar. It lies above the client area, so pictureOf adds the same height
// to the picture.
constexpr int kCaption = 22;
const COLORREF kFace = RGB(240, 240, 240);
const COLORREF kShadow = RGB(160, 160, 160);
const COLORREF kText = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kSelected = RGB(0, 120, 215);
const COLORREF kTitle = RGB(153, 180, 209);

// Collects the shapes from back to front: whatever is added later covers what came before, so the
// order of the calls in each method matters.
class Painter {
public:
    Painter(WindowPicture& picture, POINT origin) : picture_(picture), origin_(origin) {}

    // The window and its children, inside the clip (picture coordinates).
    void window(HWND w, RECT clip);

private:
    // Moves a rectangle from client coordinates of the window to picture coordinates; its size
    // stays. With the client area at screen (100, 200) and the origin at (90, 150), the point (10,
    // 5) lands on (20, 55).
    RECT at(HWND w, RECT r) const
    {
        POINT p{r.left, r.top};
        ::ClientToScreen(w, &p);
        const int dx = p.x - r.left - origin_.x, dy = p.y - r.top - origin_.y;
        return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    }
    RECT client(HWND w) const
    {
        RECT r;
        ::GetClientRect(w, &r);
        return at(w, r);
    }
    // Every shape takes a copy of the clip in force at this moment, so clip_ has to be set before
    // anything is drawn.
    void add(Shape::Kind kind, RECT r, COLORREF colour, std::string text = {}, bool centred = false, bool on = false)
    {
        picture_.shapes.push_back(Shape{kind, r, colour, std::move(text), centred, on, clip_});
    }
    void fill(RECT r, COLORREF c) { add(Shape::Fill, r, c); }
    void frame(RECT r, COLORREF c) { add(Shape::Frame, r, c); }
    void text(RECT r, const std::string& t, COLORREF c = kText, bool centred = false) { add(Shape::Text, r, c, t, centred); }
    void line(int x1, int y1, int x2, int y2, COLORREF c) { add(Shape::Line, RECT{x1, y1, x2, y2}, c); }

    void dialog(HWND w);
    void button(HWND w);
    void edit(HWND w);
    void combo(HWND w);
    void list(HWND w);
    void tree(HWND w);
    void tabs(HWND w);

    WindowPicture& picture_;
    POINT origin_;
    RECT clip_{};
};

// Rectangles that do not meet give a reversed one, not zeros: 0..10 and 20..30 give left 20 and
// right 10. Ask isEmpty before using the result as an area.
RECT intersection(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool isEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

std::string textOf(HWND w)
{
    std::string t = CWnd::FromHandle(w)->windowText().str();
    std::erase(t, '&');
    return t;
}

std::string classOf(HWND w)
{
    char name[32] = {};
    ::GetClassName(w, name, sizeof name);
    return name;
}

// Draws the window first and its children after it, each child clipped to the part of this client
// area that is itself visible. A hidden window takes its whole branch with it.
void Painter::window(HWND w, RECT clip)
{
    if (!::IsWindowVisible(w)) return;
    // A child shows only inside its parents, as the system clips it: one
    // moved out of its parent's client area (the grid's "*" button over a
    // row scrolled out of view) is not seen at all.
    const RECT inside = intersection(client(w), clip);
    // A window without a parent goes on even with an empty client area.
    if (::GetParent(w) && isEmpty(inside)) return;
    // The clip is the parent's visible area, not `inside`: a dialog's title bar lies above its own
    // client area and would be cut away. It is set on every call because the windows drawn before
    // have left their own clip here.
    clip_ = clip;
    const std::string c = classOf(w);
    if (c == "#32770") dialog(w);
    else if (c == "Button") button(w);
    else if (c == "Edit") edit(w);
    else if (c == "ComboBox") combo(w);
    else if (c == "Static") text(client(w), textOf(w));
    else if (c == WC_LISTVIEW) list(w);
    else if (c == WC_TREEVIEW) tree(w);
    else if (c == WC_TABCONTROL) tabs(w);
    else if (PaintRecord p = paintRecord(w); p.filled) fill(client(w), p.fill);
    // Siblings come in the order windowAt uses, later ones on top, so the picture and the mouse
    // agree on which control covers another.
    for (HWND child = ::GetWindow(w, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) window(child, inside);
}

void Painter::dialog(HWND w)
{
    RECT r = client(w);
    fill(r, kFace);
    const auto style = static_cast<DWORD>(::GetWindowLongPtr(w, GWL_STYLE));
    // Keep this test the same as the one in pictureOf, which makes the room for the bar.
    if (style & WS_CAPTION) {
        RECT bar{r.left, r.top - kCaption, r.right, r.top};
        fill(bar, kTitle);
        text(RECT{bar.left + 6, bar.top, bar.right - 24, bar.bottom}, textOf(w));
        text(RECT{bar.right - 22, bar.top, bar.right, bar.bottom}, "X", kText, true);
        frame(RECT{r.left, bar.top, r.right, r.bottom}, kShadow);
    }
}

void Painter::button(HWND w)
{
    RECT r = client(w);
    const auto style = static_cast<DWORD>(::GetWindowLongPtr(w, GWL_STYLE));
    // The button kinds are numbers in the low bits, not separate flags, so they are compared for
    // equality.
    const UINT kind = style & BS_TYPEMASK;
    const std::string caption = textOf(w);
    if (kind == BS_GROUPBOX) {
        // The frame starts 6 pixels down so that its top edge runs behind the middle of the 13
        // pixel high caption; the fill then breaks the edge there. The inside is left unfilled,
        // since it would cover controls drawn earlier.
        frame(RECT{r.left, r.top + 6, r.right, r.bottom}, kShadow);
        const int width = static_cast<int>(caption.size()) * PV_CHAR_WIDTH + 4;
        fill(RECT{r.left + 6, r.top, r.left + 6 + width, r.top + 13}, kFace);
        text(RECT{r.left + 8, r.top, r.left + 8 + width, r.top + 13}, caption);
        return;
    }
    if (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX) {
        const bool left = (style & BS_LEFTTEXT) != 0;
        const int boxX = left ? r.right - 13 : r.left;
        // Centres the 13 pixel box on the button's height: from 0 to 20 it gives a top of 4 and a
        // bottom of 17.
        const int top = (r.top + r.bottom) / 2 - 6;
        // Only BST_CHECKED counts as on; an indeterminate box is drawn as off.
        const bool on = ::SendMessage(w, BM_GETCHECK, 0, 0) == BST_CHECKED;
        add(Shape::Check, RECT{boxX, top, boxX + 13, top + 13}, kText, {}, false, on);
        text(left ? RECT{r.left, r.top, r.right - 17, r.bottom} : RECT{r.left + 17, r.top, r.right, r.bottom}, caption);
        return;
    }
    // Recorded paint replaces the standard look of a push button. An owner-drawn button without
    // recorded paint adds no shape, so what lies beneath stays visible.
    if (PaintRecord p = paintRecord(w); p.filled || kind == BS_OWNERDRAW) {
        // A button that paints itself (the colour buttons, an owner-drawn
        // button): only its paint.
        if (p.filled) fill(r, p.fill);
        return;
    }
    fill(r, RGB(225, 225, 225));
    frame(r, kind == BS_DEFPUSHBUTTON ? kSelected : kShadow);
    text(r, caption, ::IsWindowEnabled(w) ? kText : kShadow, true);
}

void Painter::edit(HWND w)
{
    RECT r = client(w);
    fill(r, kWhite);
    frame(r, kShadow);
    std::string t = textOf(w);
    // A scrolled edit is shown by dropping the characters before the first visible one: "abcdef"
    // with 2 gives "cdef". The test against the size is needed because substr throws when the
    // start lies beyond the end.
    const auto first = static_cast<std::size_t>(::SendMessage(w, EM_PV_GETFIRSTVISIBLE, 0, 0));
    text(RECT{r.left + 3, r.top, r.right - 2, r.bottom}, first < t.size() ? t.substr(first) : std::string());
}

void Painter::combo(HWND w)
{
    RECT r = client(w);
    fill(r, kWhite);
    frame(r, kShadow);
    text(RECT{r.left + 3, r.top, r.right - 18, r.bottom}, textOf(w));
    // The arrow's face stays one pixel inside the frame drawn above, so the border remains whole.
    fill(RECT{r.right - 17, r.top + 1, r.right - 1, r.bottom - 1}, RGB(225, 225, 225));
    text(RECT{r.right - 17, r.top, r.right, r.bottom}, "v", kText, true);
}

// Rows come first, then column lines and headings, and the border last, over whatever reached the
// edge.
void Painter::list(HWND w)
{
    RECT r = client(w);
    fill(r, kWhite);
    const int columns = static_cast<int>(::SendMessage(w, LVM_PV_GETCOLUMNCOUNT, 0, 0));
    const int rows = static_cast<int>(::SendMessage(w, LVM_GETITEMCOUNT, 0, 0));
    const int top = static_cast<int>(::SendMessage(w, LVM_GETTOPINDEX, 0, 0));
    const int perPage = static_cast<int>(::SendMessage(w, LVM_GETCOUNTPERPAGE, 0, 0));
    const bool grid = ::SendMessage(w, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_GRIDLINES;
    const int scroll = static_cast<int>(::SendMessage(w, LVM_PV_GETSCROLLX, 0, 0));
    fill(RECT{r.left, r.top, r.right, r.top + PV_LIST_HEADER_HEIGHT}, kFace);
    int x = r.left - scroll;
    // The left edge of each column, plus the right edge of the last, so column c runs from
    // lefts[c] to lefts[c + 1]. Widths 80 and 50, scrolled by 20 in a list at 0, give -20, 60,
    // 110.
    std::vector<int> lefts;
    for (int c = 0; c < columns; ++c) {
        const int width = static_cast<int>(::SendMessage(w, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
        lefts.push_back(x);
        x += width;
    }
    lefts.push_back(x);
    // One row more than a full page, for the row cut by the bottom edge: with 10 rows, top 4 and 3
    // per page, rows 4 to 7 are drawn.
    for (int row = top; row < std::min(rows, top + perPage + 1); ++row) {
        // The message reads the wanted part from the left field; zero is LVIR_BOUNDS, the whole
        // row.
        RECT bounds{};
        ::SendMessage(w, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds));
        RECT line = at(w, bounds);
        if (line.bottom > r.bottom) line.bottom = r.bottom;
        const bool selected = ::SendMessage(w, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_SELECTED) != 0;
        // The highlight must come before the cell texts, or it would hide them.
        if (selected) fill(RECT{std::max(line.left, r.left), line.top, std::min(line.right, r.right), line.bottom}, RGB(204, 232, 255));
        for (int c = 0; c < columns; ++c) {
            char buffer[256] = {};
            LVITEM item{};
            item.iSubItem = c;
            item.pszText = buffer;
            item.cchTextMax = sizeof buffer;
            ::SendMessage(w, LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            // Cuts the cell to the list. A column from -20 to 60 in a list at 0 gives a cell from
            // 0 to 58; a column scrolled out of view ends up with right not beyond left and is
            // skipped.
            RECT cell{std::max(lefts[static_cast<std::size_t>(c)] + 3, static_cast<int>(r.left)), line.top,
                      std::min(lefts[static_cast<std::size_t>(c) + 1] - 2, static_cast<int>(r.right)), line.bottom};
            if (cell.right > cell.left) text(cell, buffer);
        }
        // `this->` is needed because the local rectangle `line` hides the method of that name.
        if (grid) this->line(std::max(line.left, r.left), line.bottom - 1, std::min(line.right, r.right), line.bottom - 1, RGB(220, 220, 220));
    }
    // Runs to `columns` inclusive, as the last entry is the right edge of the last column. Edges
    // on or outside the border are left out.
    for (int c = 0; c <= columns; ++c) {
        const int cx = lefts[static_cast<std::size_t>(c)];
        if (cx <= r.left || cx >= r.right) continue;
        line(cx, r.top, cx, grid ? r.bottom : r.top + PV_LIST_HEADER_HEIGHT, RGB(220, 220, 220));
    }
    // The headings, on the header's face.
    for (int c = 0; c < columns; ++c) {
        char heading[64] = {};
        LVCOLUMN column{};
        column.pszText = heading;
        column.cchTextMax = sizeof heading;
        ::SendMessage(w, LVM_GETCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
        RECT cell{std::max(lefts[static_cast<std::size_t>(c)] + 4, static_cast<int>(r.left)), r.top,
                  std::min(lefts[static_cast<std::size_t>(c) + 1] - 2, static_cast<int>(r.right)), r.top + PV_LIST_HEADER_HEIGHT};
        if (cell.right > cell.left) text(cell, heading);
    }
    line(r.left, r.top + PV_LIST_HEADER_HEIGHT, r.right, r.top + PV_LIST_HEADER_HEIGHT, kShadow);
    frame(r, kShadow);
}

void Painter::tree(HWND w)
{
    RECT r = client(w);
    fill(r, kWhite);
    frame(r, kShadow);
    // The items show inside the border only, as the list's rows: one below
    // the bottom, a long text and a deep branch are cut at the control.
    clip_ = intersection(clip_, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1});
    // The narrowed clip needs no restoring: window() sets it anew for the next window.
    if (isEmpty(clip_)) return;
    auto next = [w](UINT code, HTREEITEM item) {
        return reinterpret_cast<HTREEITEM>(::SendMessage(w, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
    };
    // Follows the items that expanded branches show, in order from top to bottom, which is why the
    // first one starting below the control can end the loop.
    for (HTREEITEM item = next(TVGN_ROOT, nullptr); item; item = next(TVGN_NEXTVISIBLE, item)) {
        RECT label{};
        std::memcpy(&label, &item, sizeof item); // the item goes in, its rectangle comes out
        // TRUE asks for the rectangle of the text alone; the expand box below is placed to the
        // left of it.
        if (!::SendMessage(w, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label))) continue;
        RECT shown = at(w, label);
        if (shown.top >= r.bottom) break;
        const auto caption = reinterpret_cast<LPCTSTR>(::SendMessage(w, TVM_PV_GETTEXT, reinterpret_cast<WPARAM>(item), 0));
        const bool selected = ::SendMessage(w, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_SELECTED) != 0;
        if (selected) fill(shown, RGB(204, 232, 255));
        const RECT caption_box{shown.left + 2, shown.top, std::min(shown.right, r.right), shown.bottom};
        if (!isEmpty(caption_box)) text(caption_box, caption ? caption : "");
        if (next(TVGN_CHILD, item)) {
            const bool open = ::SendMessage(w, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_EXPANDED) != 0;
            // A 9 by 9 box with a minus, to which a closed branch adds the upright of a plus. For
            // a label at (40, 20) the box runs from (26, 24) to (35, 33), and the strokes cross at
            // (30, 28).
            RECT box{shown.left - 14, shown.top + 4, shown.left - 5, shown.top + 13};
            fill(box, kWhite);
            frame(box, kShadow);
            line(box.left + 2, box.top + 4, box.right - 2, box.top + 4, kText);
            if (!open) line(box.left + 4, box.top + 2, box.left + 4, box.bottom - 2, kText);
        }
    }
}

void Painter::tabs(HWND w)
{
    RECT r = client(w);
    const int count = static_cast<int>(::SendMessage(w, TCM_GETITEMCOUNT, 0, 0));
    const int selected = static_cast<int>(::SendMessage(w, TCM_GETCURSEL, 0, 0));
    frame(RECT{r.left, r.top + PV_TAB_HEIGHT + 2, r.right, r.bottom}, kShadow);
    for (int i = 0; i < count; ++i) {
        RECT tab{};
        ::SendMessage(w, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tab));
        RECT shown = at(w, tab);
        // The selected tab stands two pixels higher than the others.
        if (i == selected) shown.top -= 2;
        fill(shown, i == selected ? kWhite : RGB(225, 225, 225));
        frame(shown, kShadow);
        char caption[128] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        item.cchTextMax = sizeof caption;
        ::SendMessage(w, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        text(shown, caption, kText, true);
    }
}

} // namespace

// The origin is moved up by the title bar's height, so the bar falls inside the picture. A
// captioned window at (100, 50) of 300 by 200 gives a picture of 300 by 222 with its origin at
// (100, 28). A hidden window gives a picture of its size without shapes.
WindowPicture pictureOf(HWND window)
{
    WindowPicture picture;
    RECT r;
    ::GetWindowRect(window, &r);
    const bool caption = (static_cast<DWORD>(::GetWindowLongPtr(window, GWL_STYLE)) & WS_CAPTION) != 0;
    const int top = caption ? kCaption : 0;
    picture.width = r.right - r.left;
    picture.height = r.bottom - r.top + top;
    Painter(picture, POINT{r.left, r.top - top}).window(window, RECT{0, 0, picture.width, picture.height});
    return picture;
}

} // namespace mfc
