// The point list of a series page (a virtual list over its page's points)
// painted as the window shows it, a frame at a time: the list with its
// parent painted whole into a picture of the window's size after each step.
//
//   page     scroll a page down and paint (from the top, and from the middle)
//   type     type a character into the open editor of an x cell and paint
//
// Each is measured over 10^6 points beside the same over 10 points (whose
// page steps do not move it), and set beside the goal of a frame in 1/30 s.
// The list asks for the texts of the rows in view only, so a frame does not
// grow with the points: what the million-row frame costs more is the full
// page of rows it paints (21) where the ten-point list has 11.

#include "BenchTiming.h"
#include "Punkty_grid.h"
#include "win/ControlExtras.h"
#include "win/Painting.h"
#include "win/Session.h"

#include <cairo.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 560, kHeight = 420;

struct PointList {
    explicit PointList(int count)
    {
        static const WNDCLASS plain{"PvPaintBench", &::DefWindowProc};
        ::RegisterClass(&plain);
        parent.CreateEx(0, "PvPaintBench", "", WS_VISIBLE, CRect(0, 0, kWidth, kHeight), nullptr, 0);
        points.SetSize(count);
        for (int i = 0; i < count; ++i) points[i] = Punkt(i * 0.5, i * 0.25, 1.0);
        HWND list = ::CreateWindowEx(0, WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 10, 10, 530, 390,
                                     parent.m_hWnd, 25009, nullptr, nullptr);
        grid.showPoints(points);
        grid.SubclassWindow(list);
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cr = cairo_create(surface);
    }
    ~PointList()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        grid.DestroyWindow();
        parent.DestroyWindow();
    }
    void paint() { win::paintWindow(parent.m_hWnd, cr, win::Frame::None); }

    CWnd parent;
    Punkty points;
    Punkty_grid grid;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
};

// The median seconds of a frame: a step, then the paint.
template <class Step> double frame(PointList& list, int frames, Step step)
{
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) times.push_back(bench::seconds([&] {
        step();
        list.paint();
    }));
    return bench::median(times);
}

double pages(PointList& list, int fromRow)
{
    list.grid.EnsureVisible(0, FALSE);
    list.grid.SendMessage(LVM_SCROLL, 0, fromRow * PV_LIST_ROW_HEIGHT);
    const int page = list.grid.GetCountPerPage() * PV_LIST_ROW_HEIGHT;
    return frame(list, 200, [&] { list.grid.SendMessage(LVM_SCROLL, 0, page); });
}

double typing(PointList& list)
{
    list.grid.EnsureVisible(0, FALSE);
    CRect cell;
    list.grid.GetSubItemRect(0, 1, LVIR_BOUNDS, cell);
    list.grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
    HWND editor = ::GetFocus();
    char name[32] = {};
    ::GetClassName(editor, name, sizeof name);
    if (std::string(name) != "Edit") std::printf("(no editor opened on the cell: the typing frames type nowhere)\n");
    int typed = 0;
    const double t = frame(list, 200, [&] {
        // Digits, and now and then the text taken back, so that it stays short.
        if (++typed % 8 == 0) ::SendMessage(editor, WM_CHAR, VK_BACK, 0);
        else ::SendMessage(editor, WM_CHAR, '0' + typed % 10, 0);
    });
    ::SendMessage(editor, WM_KEYDOWN, VK_ESCAPE, 0);
    return t;
}

void row(const char* what, double small, double large)
{
    std::printf("%-32s %10.3f %10.3f %8.2f %9s\n", what, small * 1e3, large * 1e3, large / small, large <= 1.0 / 30 ? "yes" : "NO");
}

} // namespace

int main()
{
    std::printf("Point list frames (median of 200, milliseconds; the goal is a frame in 1/30 s = 33.3 ms)\n");
    std::printf("%-32s %10s %10s %8s %9s\n", "frame", "10 rows", "10^6 rows", "ratio", "<= 1/30");
    std::vector<double> small, large;
    {
        PointList list(10);
        small = {pages(list, 0), pages(list, 0), typing(list)};
    }
    win::resetSession();
    {
        PointList list(1000000);
        large = {pages(list, 0), pages(list, 500000), typing(list)};
    }
    row("page down from the top", small[0], large[0]);
    row("page down from the middle", small[1], large[1]);
    row("a character typed into a cell", small[2], large[2]);
    return 0;
}
