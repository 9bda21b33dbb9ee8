#pragma once

// The editor functions of the host's command line: printing, system
// variables, host commands and menus.

#include "zadsdef.h"
// The editor's prompts, selection sets and user coordinate system.
#include "zcedinput.h"
#include "zcedss.h"
#include "zceducs.h"

// Prints on the command line (the host's transcript), like printf.
int zcutPrintf(const ZTCHAR* format, ...) __attribute__((format(printf, 1, 2)));

// Reads a system variable (names compare without case) into result: its
// type and value. A string value is a copy the caller owns (freed with
// delete[], or by zcutRelRb when result came from zcutNewRb). RTNORM, or
// RTERROR for an unknown variable, leaving result as it was.
int zcedGetVar(const ZTCHAR* name, resbuf* result);

// Sets a system variable from value, which must have the variable's type
// (RTSHORT, RTREAL or RTSTR) and lie in its range. RTNORM, or RTERROR for an
// unknown variable, a wrong type or a value out of range.
int zcedSetVar(const ZTCHAR* name, const resbuf* value);

// Runs a host command synchronously. The items are (type, value) pairs ended
// by RTNONE: the first is the command's name (RTSTR), the others answer its
// prompts in order (RTSTR text, RTSHORT or RTLONG integers, RTREAL numbers,
// RTPOINT or RT3DPOINT points as const double*). RTNORM when the command
// completed, RTCAN when it was cancelled or asked for more answers than it
// was given, RTERROR for an unknown command or a bad item list.
int zcedCommand(int rtype, ...);

// Whether the menu group of that name is loaded (names compare without case).
bool zcedIsMenuGroupLoaded(const ZTCHAR* groupName);
