#include "dxf/DxfFile.h"

#include "DxfReader.h"
#include "DxfWriter.h"
#include "dbmain.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace dxf {

LeftOut saveDxf(ZcDbDatabase& db, const DrawingView& view, const std::string& path)
{
    DxfWriter writer(db, view, path);
    // The drawing goes to a file beside the target first: a write that
    // fails half-way leaves the earlier file as it was.
    std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) throw DxfError(path, 0, std::string("cannot be written: ") + std::strerror(errno));
    GroupWriter out(file);
    try {
        writer.write(out);
    } catch (...) {
        std::fclose(file);
        std::remove(temporary.c_str());
        throw;
    }
    bool written = out.flush();
    int error = written ? 0 : errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        std::remove(temporary.c_str());
        throw DxfError(path, 0, std::string("cannot be written: ") + std::strerror(error));
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        std::remove(temporary.c_str());
        throw DxfError(path, 0, std::string("cannot be replaced: ") + std::strerror(error));
    }
    return writer.leftOut();
}

std::string writeDxfText(ZcDbDatabase& db, const DrawingView& view, LeftOut* leftOut)
{
    DxfWriter writer(db, view, "(drawing)");
    GroupWriter out;
    writer.write(out);
    if (leftOut != nullptr) *leftOut = writer.leftOut();
    return std::move(out.memory());
}

OpenedDrawing readDxfText(const std::string& text, const std::string& name)
{
    if (text.starts_with("AutoCAD Binary DXF"))
        throw DxfError(name, 1, "binary DXF files are not read; save the drawing as ASCII DXF");
    try {
        DxfReader reader(text, name);
        return reader.read();
    } catch (const DxfError& e) {
        // A first line that is no group code is no DXF at all.
        if (e.line() == 1 && std::string(e.what()).find("expected a group code") != std::string::npos)
            throw DxfError(name, 1, "not a DXF file: the first line must be a group code");
        throw;
    }
}

OpenedDrawing openDxf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DxfError(path, 0, std::string("cannot be opened: ") + std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    return readDxfText(content.str(), path);
}

std::string skippedSummary(const OpenedDrawing& drawing) { return countsSummary(drawing.skipped); }

std::string countsSummary(const std::map<std::string, int>& counts)
{
    std::string summary;
    for (const auto& [type, count] : counts) {
        if (!summary.empty()) summary += ", ";
        summary += std::to_string(count) + " " + type;
    }
    return summary;
}

} // namespace dxf
