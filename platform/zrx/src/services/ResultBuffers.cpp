/*
 * Builds and frees linked lists of typed values. zcutBuildList reads pairs of type code and value
 * from a variable argument list and chains a node for each, while zcutRelRb walks such a chain and
 * deletes it. Both ask kindOf which union member a code uses, so a node's restype must not change
 * between the two calls: it alone decides whether a text is freed with the node.
 */
#include "zadsdef.h"

#include <cstdarg>
#include <cstring>

namespace {

// Which member of the value a type code uses.
enum class Kind { String, Real, Point, Short, Long, Name, None };

// Named codes are matched first, then the numeric ranges; for example 40 gives Real and 62 gives
// Short. A code found in neither gives None, which makes zcutBuildList abandon its list.
Kind kindOf(int type)
{
    switch (type) {
    case RTSTR: case XDATA_STRING: case XDATA_APPNAME:
        return Kind::String;
    case RTREAL: case RTANG: case RTORINT: case XDATA_REAL:
        return Kind::Real;
    case RTPOINT: case RT3DPOINT:
        return Kind::Point;
    case RTSHORT:
        return Kind::Short;
    case RTLONG: case XDATA_INTEGER32:
        return Kind::Long;
    case RTENAME: case RTPICKS:
        return Kind::Name;
    default:
        break;
    }
    // Entity data lists use DXF group codes: 0-9 and 1000-1009 are texts,
    // 10-59 and 1010-1059 reals and points, 60-79 and 1060-1070 shorts,
    // 90-99 and 1071 longs, 330-369 names.
    if ((type >= 0 && type <= 9) || (type >= 1000 && type <= 1009) || (type >= 300 && type <= 309)) return Kind::String;
    if ((type >= 10 && type <= 18) || (type >= 1010 && type <= 1013)) return Kind::Point;
    if ((type >= 38 && type <= 59) || (type >= 1040 && type <= 1042) || (type >= 140 && type <= 149)) return Kind::Real;
    if ((type >= 60 && type <= 79) || (type >= 170 && type <= 179) || (type >= 1060 && type <= 1070) || (type >= 280 && type <= 289)) return Kind::Short;
    if ((type >= 90 && type <= 99) || type == 1071) return Kind::Long;
    if (type >= 330 && type <= 369) return Kind::Name;
    return Kind::None;
}

char* copyText(const char* text)
{
    // Null becomes an empty text, so a String node built here owns an array that zcutRelRb can
    // delete.
    if (text == nullptr) text = "";
    auto size = std::strlen(text) + 1;
    char* copy = new char[size];
    std::memcpy(copy, text, size);
    return copy;
}

} // namespace

resbuf* zcutNewRb(int type)
{
    // The empty braces leave rbnext null, and that null ends the list when no further node is
    // linked.
    auto* rb = new resbuf{};
    rb->restype = static_cast<short>(type);
    return rb;
}

int zcutRelRb(resbuf* list)
{
    while (list != nullptr) {
        // Read before the delete, since the node's memory is gone afterwards.
        resbuf* next = list->rbnext;
        if (kindOf(list->restype) == Kind::String) delete[] list->resval.rstring;
        delete list;
        list = next;
    }
    return RTNORM;
}

resbuf* zcutBuildList(int type, ...)
{
    va_list args;
    va_start(args, type);
    resbuf* head = nullptr;
    resbuf* tail = nullptr;
    // The first code is a named parameter, the later ones come from va_arg after each value, so
    // the caller must end the list with 0 or RTNONE.
    for (; type != 0 && type != RTNONE; type = va_arg(args, int)) {
        // RTDXF0 stands for group 0 (the entity type of a selection filter),
        // which cannot be given directly because 0 ends the list.
        int code = type == RTDXF0 ? 0 : type;
        resbuf* rb = zcutNewRb(code);
        switch (kindOf(code)) {
        case Kind::String: rb->resval.rstring = copyText(va_arg(args, const char*)); break;
        // The argument must really be a double: an integer literal such as 1 would be read with
        // the wrong type.
        case Kind::Real: rb->resval.rreal = va_arg(args, double); break;
        case Kind::Point: {
            const double* p = va_arg(args, const double*);
            for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p[i];
            break;
        }
        // A short is promoted to int when passed through the ellipsis, so it is read as int and
        // narrowed.
        case Kind::Short: rb->resval.rint = static_cast<short>(va_arg(args, int)); break;
        case Kind::Long: rb->resval.rlong = va_arg(args, std::int32_t); break;
        case Kind::Name: {
            const std::int64_t* n = va_arg(args, const std::int64_t*);
            rb->resval.rlname[0] = n[0];
            rb->resval.rlname[1] = n[1];
            break;
        }
        case Kind::None:
            // This node is not linked yet, so releasing head would not reach it.
            delete rb;
            zcutRelRb(head);
            va_end(args);
            return nullptr;
        }
        if (tail) tail->rbnext = rb; else head = rb;
        tail = rb;
    }
    va_end(args);
    return head;
}
