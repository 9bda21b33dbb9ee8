#include "Wykres_dlg_Lines.h"

#include "DataOffset.h"

#include "UI_CommandLine.h"
#include "UI_Curve.h"
#include "UI_HostCommands.h"
#include "UI_Kolekcja.h"
#include "UI_Pick.h"
#include "UI_Text.h"
#include "Zc_Ids.h"
#include "Zc_Wykres_Seria.h"
#include "Zc_Wykres_Tag.h"
#include "resource.h"

#include <zced.h>

#include <cmath>

namespace {

// A string-table prompt is a whole command-line text ("\nPick insertion
// point:"); the point prompt adds its own line break and colon.
CString bareText(UINT id)
{
    CString text = loadText(id);
    text.Trim(_T("\n :"));
    return text;
}

} // namespace

int pickGraphOrigin(UI_Point& origin)
{
    CStringArray keywords;
    keywords.Add(loadText(IDS_KEYWORD_ACTIVE));
    keywords.Add(loadText(IDS_KEYWORD_POINT));
    ZcDbObjectId id;
    CString keyword;
    const int result = pickEntityWithKeywords(loadText(IDS_SELECT_GRAPH_LINE), keywords, -1, id, keyword);
    if (result == RTNORM) {
        origin = readOrigin(id);
    } else if (result == RTKWORD) {
        if (keyword == keywords[1]) {
            const int picked = origin.pickPoint(bareText(IDS_PICK_INSERTION_POINT), nullptr, false);
            if (picked != RTNORM) return picked;
        }
    } else if (result == RTNONE || result == RTERROR) {
        origin = UI_Point(0, 0, 0).toWorld();
    } else {
        return result;
    }
    zcutPrintf(_T("\n%s"), static_cast<LPCTSTR>(keyword));
    return RTNORM;
}

void drawSeriesAt(const Wykres_Seria& source, const UI_Point& origin)
{
    Punkt least, greatest;
    if (source.extents(least, greatest)) {
        Zc_Wykres_Seria series(source);
        series.setDraw(1);
        series.setScale(std::fabs(greatest.y - least.y) / 10);
        series.drawSeries();
        UI_Kolekcja legend(idArrayOf(series.legendIds));
        legend.moveFromTo(UI_Point(0, 0, 0), UI_Point(greatest.x, least.y + (greatest.y - least.y) / 2, least.z));
        // The legend moves with the series but carries no tag: only the
        // line and the point labels are the graph's data.
        UI_Kolekcja data(idArrayOf(series.entityIds));
        data.moveBy(origin);
        legend.moveBy(origin);
        tagEntities(data, origin);
    }
    regen();
}

bool loadPointsFromGraphLine(Punkty& points)
{
    UI_Curve line;
    if (!line.pick(loadText(IDS_SELECT_GRAPH_LINE))) return false;
    const UI_Point origin = readOrigin(line.id());
    ZcGePoint3dArray samples;
    line.samplePoints(samples);
    // A coordinate less the origin may pass the largest number (a line far
    // out with its origin far the other way): it reads as 0, as a number
    // of a series file that is not finite does, and the load says so once.
    int beyond = 0, first = 0;
    for (int i = 0; i < samples.length(); ++i) {
        Punkt point(dataCoordinate(samples[i].x, origin.x), dataCoordinate(samples[i].y, origin.y),
                    dataCoordinate(samples[i].z, origin.z));
        bool finite = true;
        for (double* c : {&point.x, &point.y, &point.z}) {
            if (std::isfinite(*c)) continue;
            *c = 0.0;
            finite = false;
        }
        if (!finite && ++beyond == 1) first = i + 1;
        points.Add(point);
    }
    if (beyond > 0) {
        CString report;
        report.Format(_T("%d point(s) of the picked line are not a finite number less the data origin (%g, %g, %g) "
                         "and read as 0; the first is point %d"),
                      beyond, origin.x, origin.y, origin.z, first);
        printLine(report);
    }
    return true;
}
