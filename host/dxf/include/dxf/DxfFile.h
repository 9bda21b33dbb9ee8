#pragma once

// Drawings as ASCII DXF files of releases 2000 to 2018 (AC1015 to AC1032,
// a drawing in the release it came in): the database's
// tables, blocks and entities with their extended data, the current user
// coordinate system and view. Writing goes through the safe replacement of
// files (ui/FileReplacement.h), so that a failed write leaves the earlier
// file as it was; reading builds a new
// drawing and hands it over only when the whole file has been read.

#include "dxf/DrawingView.h"
#include "dxf/DxfError.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ZcDbDatabase;

namespace dxf {

// What a file held that the drawing does not model (src/KeptParts.h): the
// drawing files' own business, handed back when the drawing is saved.
struct KeptParts;

struct OpenedDrawing {
    std::unique_ptr<ZcDbDatabase> database;
    DrawingView view;
    // Entities of the file that the database cannot hold, by DXF type
    // ("SPLINE", "INSERT", ...), with how many of each were left out.
    std::map<std::string, int> skipped;
    int entities = 0; // entities read into the drawing
    // What was mended while reading, each naming its line: handles given
    // anew, header variables found after the header.
    std::vector<std::string> warnings;
    std::shared_ptr<const KeptParts> kept;
    // $DWGCODEPAGE as the file names it ("ANSI_1251"); empty when it
    // names none.
    std::string codePage;
};

// The UTF-8 of the character a byte stands for in a drawing's code page
// (`dwgCodePage` as $DWGCODEPAGE names it, 1252 when empty or unknown):
// what %%nnn means in its texts. Empty where the page has no character of
// its own for the byte (a control character, a lead byte of two).
std::string codePageCharacter(const std::string& dwgCodePage, unsigned char byte);

// Entities a file cannot hold (a kind it does not know, a leader without
// a segment), by why, with how many of each were left out.
using LeftOut = std::map<std::string, int>;

// Returns what was left out. Throws DxfError when the file cannot be
// written, an entity of the drawing is open for write, or a number to be
// written is not finite.
// `kept`: what the file the drawing was opened from held that the drawing
// does not model, written back in its place.
// `version`: the release to write ("AC1032", see versionCode); empty for
// the one the drawing was opened in (release 2000 to 2018), else 2000.
LeftOut saveDxf(ZcDbDatabase& db, const DrawingView& view, const std::string& path, const KeptParts* kept = nullptr,
                const std::string& version = {});
std::string writeDxfText(ZcDbDatabase& db, const DrawingView& view, LeftOut* leftOut = nullptr, const KeptParts* kept = nullptr,
                         const std::string& version = {});

// The $ACADVER of a release by its usual name ("R2018" is "AC1032"; R2000,
// R2004, R2007, R2010, R2013, R2018, in any case), "" for another name.
std::string versionCode(const std::string& name);

// Throws DxfError for a file that cannot be read, is no regular file (a
// device, a pipe, a folder), is not DXF, is truncated
// or holds a broken group; the message names the line.
OpenedDrawing openDxf(const std::string& path);
// `name` is what messages call the text.
OpenedDrawing readDxfText(const std::string& text, const std::string& name);

// "2 SPLINE, 1 INSERT", empty when nothing was skipped.
std::string skippedSummary(const OpenedDrawing& drawing);
std::string countsSummary(const std::map<std::string, int>& counts);

} // namespace dxf
