#pragma once

#include "dxf/DxfFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ZcDbDatabase;

namespace zrx {
class HostCommands;
}

namespace host {

// The session's drawing files: opening a DXF file makes its drawing the
// working drawing (with its user coordinate system and view), saving writes
// the working drawing with the editor's current ones, rendering draws the
// current view (or the extents, while the view is the untouched sheet).
// Each step reports on the command line and returns whether it worked; a
// file that cannot be read leaves the working drawing as it was.
class DrawingFiles {
public:
    static DrawingFiles& instance();
    ~DrawingFiles();

    bool open(const std::string& path);
    // `version`: the release to write ("AC1032"); empty for the drawing's
    // own (see dxf::saveDxf).
    bool save(const std::string& path, const std::string& version = {});
    // A picture of width x height pixels (points for SVG and PDF).
    bool render(const std::string& path, int width = 1600, int height = 1200);

    // The working drawing as it is now counts as saved (after opening or
    // saving it, and at the start of a session).
    void markUnchanged();
    // The working drawing's name when objects were added to it since it was
    // opened or saved, or a step of undo was recorded, undone or redone
    // ("the new drawing" before either); nothing otherwise.
    std::optional<std::string> unsavedDrawing() const;
    // The path the working drawing was opened from or saved to, or "the
    // new drawing".
    const std::string& name() const { return name_; }
    // The code page of the file this drawing was opened from ("ANSI_1251"),
    // by which its texts' %%nnn are read; empty for any other drawing.
    std::string codePage(const ZcDbDatabase* drawing) const
    {
        return drawing != nullptr && drawing == opened_.get() ? codePage_ : std::string();
    }
    // What the file this drawing was opened from held that it does not
    // model (what saving it writes back); none for any other drawing.
    const dxf::KeptParts* kept(const ZcDbDatabase* drawing) const
    {
        return drawing != nullptr && drawing == opened_.get() ? kept_.get() : nullptr;
    }

private:
    DrawingFiles() = default;
    std::unique_ptr<ZcDbDatabase> opened_;
    // What the opened file held that the drawing does not model; saved
    // back with the opened drawing.
    std::shared_ptr<const dxf::KeptParts> kept_;
    std::string codePage_; // of the opened drawing's file
    std::string name_ = "the new drawing";
    const ZcDbDatabase* markedDrawing_ = nullptr;
    std::uint64_t markedSeed_ = 0;
    std::uint64_t markedMoves_ = 0;
};

// OPEN, SAVEAS (also DXFOUT) and RENDER, each asking for a file name.
void addDrawingFileCommands(zrx::HostCommands& commands);

} // namespace host
