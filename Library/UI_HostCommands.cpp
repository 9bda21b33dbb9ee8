/*
 * Drives the host's view and coordinate system by command, passing points as "x,y" text in current
 * user coordinates.
 */
#include "UI_HostCommands.h"

#include "UI_Box.h"
#include "UI_SysVarGuard.h"

#include "zced.h"

namespace {

CString planarText(const UI_Point& point)
{
    CString text;
    // z is dropped and six decimals are kept: (1.5, 2, 7) gives "1.500000,2.000000".
    text.Format("%f,%f", point.x, point.y);
    return text;
}

} // namespace

void regen() { zcedCommand(RTSTR, "_REGEN", RTNONE); }

void zoomToBox(const ZcDbExtents& box)
{
    UI_SysVarGuard guard;
    guard.saveAndClearCmdEcho();
    // Named locals, because the argument list holds only pointers into their buffers.
    CString least = planarText(leastCorner(box).toUcs());
    CString greatest = planarText(greatestCorner(box).toUcs());
    zcedCommand(RTSTR, "_Zoom", RTSTR, "_W", RTSTR, static_cast<LPCTSTR>(least), RTSTR,
                static_cast<LPCTSTR>(greatest), RTNONE);
    guard.restoreCmdEcho();
}

void setUcsOrigin(const UI_Point& point)
{
    CString origin = planarText(point.toUcs());
    zcedCommand(RTSTR, "_UCS", RTSTR, "_O", RTSTR, static_cast<LPCTSTR>(origin), RTNONE);
}
