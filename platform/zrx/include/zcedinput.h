#pragma once

// The editor's prompts: the user answers on the command line, which here is
// the user-action stream (a script, the terminal or a test's text). Points
// are given and returned in the current user coordinate system.
//
// Results: RTNORM, RTNONE (Enter where the prompt allows it), RTCAN (Escape
// or the end of the input), RTERROR (nothing picked, or bad arguments),
// RTKWORD (a keyword of the last zcedInitGet was typed; zcedGetInput gives
// it). An answer that does not fit the prompt is asked for again at the
// terminal and is a ui::ScriptError (naming the line) in a script.

#include "zadsdef.h"

#include <cstddef>

// Input restrictions of zcedInitGet.
#define RSG_NONULL 0x0001 // Enter is not an answer
#define RSG_NOZERO 0x0002 // zero is not an answer
#define RSG_NONEG 0x0004  // negative numbers are not answers
#define RSG_NOLIM 0x0008  // accepted; the stand-in has no drawing limits
#define RSG_2D 0x0040     // distances are measured in the XY plane
#define RSG_OTHER 0x0080  // any text is an answer (RTINPUT, read with zcedGetInput)

// Sets the restrictions and keywords of the next prompt only (the next
// zcedGet*, zcedEntSel or zcedSSGet clears them). Keywords are separated by
// blanks; the capitals of a keyword are its abbreviation ("Close" is typed
// as C, Cl, Clo...; "eXit" as X or Ex...); a keyword without capitals
// must be typed whole. "Local1 Local2 _ Global1 Global2" gives global names:
// zcedGetInput then returns the global one. RTNORM, or RTERROR for a list
// that does not pair local and global names.
int zcedInitGet(int val, const ZTCHAR* kwl);

// The text of the last RTKWORD (the keyword as listed) or RTINPUT answer.
// RTNORM, or RTERROR when there was none or the buffer is too small.
int zcedGetInput(ZTCHAR* str, std::size_t bufsize = 512);

// A point; with a base point (user coordinates) "@dx,dy" and "@d<angle"
// are relative to it, otherwise to the last point given.
int zcedGetPoint(const zds_point pt, const ZTCHAR* prompt, zds_point result);
// The opposite corner of a rectangle whose first corner is pt (required).
int zcedGetCorner(const zds_point pt, const ZTCHAR* prompt, zds_point result);
// A distance: a number, or a point whose distance from pt is taken (without
// pt a second point is asked for).
int zcedGetDist(const zds_point pt, const ZTCHAR* prompt, zds_real* result);
// A 16-bit integer (-32768..32767).
int zcedGetInt(const ZTCHAR* prompt, int* result);
int zcedGetReal(const ZTCHAR* prompt, zds_real* result);
// A text; Enter gives "" and RTNORM. Unless cronly is set a blank ends the
// answer, so a text with blanks is refused. The buffer holds bufsize
// characters with the final zero (the host's default is 133).
int zcedGetString(int cronly, const ZTCHAR* prompt, ZTCHAR* result, std::size_t bufsize = 133);
// One of the keywords of the last zcedInitGet, copied as listed; Enter
// gives "" and RTNONE unless RSG_NONULL.
int zcedGetKword(const ZTCHAR* prompt, ZTCHAR* result, std::size_t bufsize = 133);

// One entity, picked by a point (the nearest visible entity within the
// pick box; the point picked comes back in ptres, user coordinates) or
// named by its handle ("handle 1F"). RTERROR when nothing was picked (also for
// Enter), RTKWORD for a keyword of the last zcedInitGet.
int zcedEntSel(const ZTCHAR* str, zds_name entres, zds_point ptres);

// The host's colour dialog on an index colour (in and out). With
// bAllowMetaColor the user may also choose by block (0) and by layer
// (256); nCurLayerColor is the colour shown for by layer. Answered from
// the stream by "@color N" or "@color *cancel*"; true when a colour was
// chosen, false when the dialog was cancelled (the colour is unchanged).
bool zcedSetColorDialog(int& nColor, bool bAllowMetaColor, int nCurLayerColor);
