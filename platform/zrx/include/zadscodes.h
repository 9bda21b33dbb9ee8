#pragma once

// Result codes of the host's input and command functions, and the type
// codes of result buffers and command items.

// Results
#define RTNORM 5100   // normal completion
#define RTNONE 5000   // nothing entered (Enter); also the end of an item list
#define RTERROR (-5001) // error, or nothing picked
#define RTCAN (-5002) // cancelled (Escape)
#define RTREJ (-5003) // request rejected
#define RTFAIL (-5004) // the host could not carry the request out
#define RTKWORD (-5005) // a keyword was typed
#define RTINPUT (-5006) // arbitrary input (with zcedInitGet's arbitrary-input bit)

// Result-buffer and command item types
#define RTREAL 5001
#define RTPOINT 5002    // 2D point
#define RTSHORT 5003    // 16-bit integer
#define RTANG 5004
#define RTSTR 5005      // text
#define RTENAME 5006    // entity name
#define RTPICKS 5007    // selection set name
#define RTORINT 5008
#define RT3DPOINT 5009
#define RTLONG 5010     // 32-bit integer
#define RTLB 5016
#define RTLE 5017
#define RTDXF0 5020     // entity type in a selection filter

// Extended-data group codes
#define XDATA_STRING 1000
#define XDATA_APPNAME 1001
#define XDATA_REAL 1040
#define XDATA_INTEGER32 1071
