#include "mfc/WindowSnapshot.h"

#include "afxwin.h"

namespace mfc {

namespace {

SnapshotWriter& writer()
{
    static SnapshotWriter w;
    return w;
}

} // namespace

void setSnapshotWriter(SnapshotWriter w)
{
    writer() = std::move(w);
}

std::string writeSnapshot(HWND window, const std::string& path)
{
    if (!writer()) return "this program writes no pictures";
    return writer()(pictureOf(window), path);
}

WindowPicture pictureOf(HWND window)
{
    WindowPicture picture;
    RECT r;
    ::GetWindowRect(window, &r);
    picture.width = r.right - r.left;
    picture.height = r.bottom - r.top;
    return picture;
}

} // namespace mfc
