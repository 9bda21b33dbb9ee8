// A whole DXF file: read, and when it reads, written again, measured and
// drawn as a small picture (blocks nested without end, hatch patterns and
// texts of any size only show there).
#include "../FuzzTarget.h"

#include "dbmain.h"
#include "dxf/DxfFile.h"
#include "render/RenderDrawing.h"

#include <string>
#include <unistd.h>

PLOTVIK_FUZZ_TARGET(DxfFile)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    dxf::OpenedDrawing drawing;
    try {
        drawing = dxf::readDxfText(text, "fuzz.dxf");
    } catch (const dxf::DxfError&) {
        return;
    }
    try {
        dxf::writeDxfText(*drawing.database, drawing.view);
    } catch (const dxf::DxfError&) {
    }
    render::drawingExtents(*drawing.database);
    static const std::string picture = "/dev/shm/plotvik-fuzz-" + std::to_string(::getpid()) + ".png";
    render::RenderOptions options;
    options.width = 64;
    options.height = 48;
    try {
        render::renderDrawing(*drawing.database, picture, options);
    } catch (const render::RenderError&) {
    }
    ::unlink(picture.c_str());
}
