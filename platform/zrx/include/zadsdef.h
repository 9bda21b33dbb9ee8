#pragma once

// Result buffers: the host's linked lists of typed values, used for system
// variables, entity data lists, extended data and selection filters.

#include "zadscodes.h"

#include <cstdint>

typedef char ZTCHAR;
typedef double zds_real;
typedef zds_real zds_point[3];
typedef std::int64_t zds_name[2];

union zds_u_val {
    zds_real rreal;
    zds_real rpoint[3];
    short rint;
    ZTCHAR* rstring;
    std::int64_t rlname[2];
    std::int32_t rlong;
    struct {
        std::int32_t clentype;
        char* buf;
    } rbinary;
};

struct resbuf {
    resbuf* rbnext;
    short restype;
    zds_u_val resval;
};

// Lists are made and freed only through these: strings in a list are owned
// by it and freed with it.
resbuf* zcutNewRb(int type);
int zcutRelRb(resbuf* list);
// Builds a list from (type, value) pairs ended by 0 or RTNONE; strings are
// copied. Returns none for an unknown type.
resbuf* zcutBuildList(int type, ...);
