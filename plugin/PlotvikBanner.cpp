#include "PlotvikBanner.h"

#include <zced.h>

#include <afx.h>

namespace {

// The date of the release build, which the banner has always shown.
const TCHAR* const kBuildDate = _T("Jul 28 2014");

void printLine(LPCTSTR text)
{
    zcutPrintf(_T("\n%s"), text);
}

} // namespace

void printBanner()
{
    CString version;
    version.Format(_T("\nPlotvik v1.0.00(%s)"), kBuildDate);
    printLine(version);
    printLine(_T("\nCopyright (C) 2014 TORVEL. All rights reserved."));
    printLine(_T("\nhttp://www.torvel.pl/plotvik"));
    printLine(_T("\n"));
}
