/*
 * Carries system variables between the host's result buffers and the shared zrx::SystemVariables
 * table. zcedGetVar sets the type code together with the union member that belongs to it, and
 * zcedSetVar reads the pair back into a variant. Null arguments and unknown names give RTERROR.
 */
#include "zced.h"
#include "zrx/SystemVariables.h"

#include <cstring>

int zcedGetVar(const ZTCHAR* name, resbuf* result)
{
    if (name == nullptr || result == nullptr) return RTERROR;
    auto value = zrx::SystemVariables::instance().get(name);
    if (!value) return RTERROR;
    if (const short* number = std::get_if<short>(&*value)) {
        result->restype = RTSHORT;
        result->resval.rint = *number;
    } else if (const double* real = std::get_if<double>(&*value)) {
        result->restype = RTREAL;
        result->resval.rreal = *real;
    } else {
        const std::string& text = std::get<std::string>(*value);
        // The buffer receives its own new[] array, terminator included, independent of the table's
        // text.
        char* copy = new char[text.size() + 1];
        std::memcpy(copy, text.c_str(), text.size() + 1);
        result->restype = RTSTR;
        result->resval.rstring = copy;
    }
    return RTNORM;
}

int zcedSetVar(const ZTCHAR* name, const resbuf* value)
{
    if (name == nullptr || value == nullptr) return RTERROR;
    zrx::SystemVariables::Value wanted;
    switch (value->restype) {
    case RTSHORT:
        wanted = value->resval.rint;
        break;
    case RTREAL:
        wanted = value->resval.rreal;
        break;
    case RTSTR:
        if (value->resval.rstring == nullptr) return RTERROR;
        wanted = std::string(value->resval.rstring);
        break;
    default:
        return RTERROR;
    }
    // The table also refuses a wrong type or a short out of range, so a real given for FILEDIA
    // ends in RTERROR.
    return zrx::SystemVariables::instance().set(name, wanted) ? RTNORM : RTERROR;
}
