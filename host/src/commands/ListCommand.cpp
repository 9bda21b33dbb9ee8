/*
 * Prints a description of each selected entity on the command line. The command walks the
 * selection and hands every id to listEntity, which opens the entity, prints the common
 * properties, lets the entity's kind add its geometry through a Listing, and ends with the
 * extended data. Indentation, number format and the change to user coordinates are settled in
 * Listing, so the kinds need not know of them.
 */
#include "Commands.h"
#include "CommandHelpers.h"

#include "dxf/EntityKind.h"
#include "host/DrawingFiles.h"
#include "zcdbads.h"
#include "zcedss.h"
#include "zcutmem.h"
#include "zrx/CommandLine.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace host::commands {

namespace {

// Lines of the listing; coordinates are shown in the current UCS.
class Listing : public dxf::Listing {
public:
    void line(const std::string& text) override { zrx::printLine("      " + text); }
    void point(const char* label, const ZcGePoint3d& world) override
    {
        ZcGePoint3d p = toUcs(world);
        line(format("%s X=%.4f  Y=%.4f  Z=%.4f", label, p.x, p.y, p.z));
    }
    void number(const char* label, double value) override { line(format("%s %.4f", label, value)); }

    // The arguments go to snprintf as they are, so text must be passed as a C string, not a
    // std::string. Results longer than 511 characters are cut.
    template <class... Args>
    static std::string format(const char* pattern, Args... args)
    {
        char text[512];
        std::snprintf(text, sizeof text, pattern, args...);
        return text;
    }
};

// The two inherited colours are tested first, so they show as words and not as an index.
std::string colorText(const ZcCmColor& color)
{
    if (color.isByLayer()) return "BYLAYER";
    if (color.isByBlock()) return "BYBLOCK";
    if (color.isByColor())
        return Listing::format("true colour %d,%d,%d", color.red(), color.green(), color.blue());
    return std::to_string(color.colorIndex());
}

// Gathers one line per application: a new application name prints the line before it and starts
// the next, and the last is printed after the loop. A name APP followed by the string a and the
// real 2.5 gives: Extended data of "APP": "a" 2.5000. Types without a case show only their group
// number.
void listExtendedData(Listing& out, const ZcDbEntity& entity)
{
    resbuf* data = entity.xData(nullptr);
    std::string text;
    for (resbuf* rb = data; rb != nullptr; rb = rb->rbnext) {
        switch (rb->restype) {
        case XDATA_APPNAME:
            if (!text.empty()) out.line(text);
            text = std::string("Extended data of \"") + rb->resval.rstring + "\":";
            break;
        case XDATA_STRING: text += std::string(" \"") + rb->resval.rstring + "\""; break;
        case XDATA_REAL: text += Listing::format(" %.4f", rb->resval.rreal); break;
        case XDATA_INTEGER32: text += " " + std::to_string(rb->resval.rlong); break;
        default: text += " (group " + std::to_string(rb->restype) + ")"; break;
        }
    }
    if (!text.empty()) out.line(text);
    // The list was handed over by xData and is released here, after its strings have been copied
    // into text.
    zcutRelRb(data);
}

void listEntity(ZcDbObjectId id)
{
    ZcDbEntity* entity = nullptr;
    // An entity that cannot be opened is left out of the listing without a message.
    if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) return;
    ZTCHAR* layer = entity->layer();
    // Room for the 16 hexadecimal digits of a 64-bit handle and the closing zero.
    char handle[17];
    entity->handle().getIntoAsciiBuffer(handle);
    // The type the drawing's file will have it as when saved.
    std::string type = dxf::entityTypeName(*entity, host::DrawingFiles::instance().kept(entity->database()));
    zrx::printLine(Listing::format("%-12s Layer: \"%s\"  Handle: %s", type.c_str(), layer, handle));
    zcutDelString(layer);
    Listing out;
    out.line("Color: " + colorText(entity->color()));
    // An entity of no known kind still gets its common properties and extended data listed, just
    // no geometry.
    if (const dxf::EntityKind* kind = dxf::kindOf(*entity)) kind->list(*entity, out);
    listExtendedData(out, *entity);
    // Pairs with the open above; a return added between the two would leave the entity open.
    entity->close();
}

} // namespace

// The type, layer, handle, colour, geometry and extended data of every
// selected entity, in the order they were selected.
int list()
{
    zds_name ss;
    int rc = zcedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
    // Ends as a normal command: passing RTERROR on would make ScriptDriver report LIST as failed.
    if (rc == RTERROR) return RTNORM;
    if (rc != RTNORM) return endedBy(rc);
    std::int32_t length = 0;
    zcedSSLength(ss, &length);
    for (std::int32_t i = 0; i < length; ++i) {
        zds_name name;
        ZcDbObjectId id;
        // An entry whose name or id cannot be had is passed over, and the rest are still listed.
        if (zcedSSName(ss, i, name) == RTNORM && zcdbGetObjectId(id, name) == Zcad::eOk) listEntity(id);
    }
    zcedSSFree(ss);
    return RTNORM;
}

} // namespace host::commands
