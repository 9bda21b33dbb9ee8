/*
 * Keeps one picture writer for the whole program and passes it a window's picture, handing back
 * the string that writer returns.
 */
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

} // namespace mfc
