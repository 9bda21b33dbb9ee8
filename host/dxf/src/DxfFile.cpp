#include "dxf/DxfFile.h"

#include "BinaryDxf.h"
#include "DxfReader.h"
#include "DxfWriter.h"
#include "ui/CaselessText.h"
#include "dbmain.h"
#include "ui/FileReplacement.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dxf {

// The release is matched without regard to case, so "r2007" gives "AC1021"; a name not in the list
// gives an empty string.
std::string versionCode(const std::string& name)
{
    static const std::pair<const char*, const char*> versions[] = {
        {"R2000", "AC1015"}, {"R2004", "AC1018"}, {"R2007", "AC1021"},
        {"R2010", "AC1024"}, {"R2013", "AC1027"}, {"R2018", "AC1032"},
    };
    for (const auto& [release, code] : versions)
        if (ui::sameNoCase(name, release)) return code;
    return "";
}

LeftOut saveDxf(ZcDbDatabase& db, const DrawingView& view, const std::string& path, const KeptParts* kept, const std::string& version)
{
    DxfWriter writer(db, view, path, kept, version);
    try {
        ui::FileReplacement file(path);
        GroupWriter out(&file);
        writer.write(out);
        // The flush must come before commit(), which is reached only when neither writing nor
        // flushing has thrown.
        out.flush();
        file.commit();
    } catch (const ui::FileWriteError& e) {
        throw DxfError(path, 0, "cannot be written: " + e.reason());
    }
    return writer.leftOut();
}

std::string writeDxfText(ZcDbDatabase& db, const DrawingView& view, LeftOut* leftOut, const KeptParts* kept,
                         const std::string& version)
{
    DxfWriter writer(db, view, "(drawing)", kept, version);
    GroupWriter out;
    writer.write(out);
    if (leftOut != nullptr) *leftOut = writer.leftOut();
    // `out` ends with this function, so its text is moved out instead of copied.
    return std::move(out.memory());
}

OpenedDrawing readDxfText(const std::string& text, const std::string& name)
{
    if (text.starts_with(kBinarySentinel)) {
        // Read as the ASCII text of its groups; a fault names the group
        // (the text's lines are two to a group).
        std::string groups = binaryDxfToText(text, name);
        try {
            DxfReader reader(groups, name);
            OpenedDrawing drawing = reader.read();
            for (std::string& warning : drawing.warnings) {
                std::string prefix = name + ", line ";
                if (!warning.starts_with(prefix)) continue;
                std::size_t end = warning.find(':', prefix.size());
                std::size_t line = std::stoul(warning.substr(prefix.size(), end - prefix.size()));
                warning = name + ", group " + std::to_string((line + 1) / 2) + " of the binary file" + warning.substr(end);
            }
            return drawing;
        } catch (const DxfError& e) {
            std::string what = e.what();
            // The message already begins with the name, and with the line if there is one; that
            // part is cut off because the new DxfError is given the name again.
            std::string prefix = name + ", line " + std::to_string(e.line()) + ": ";
            if (e.line() > 0 && what.starts_with(prefix)) what = what.substr(prefix.size());
            else if (what.starts_with(name + ": ")) what = what.substr(name.size() + 2);
            throw DxfError(name, 0, (e.line() > 0 ? "group " + std::to_string((e.line() + 1) / 2) + " of the binary file: " : "") + what);
        }
    }
    if (text.starts_with("AutoCAD Binary DXF"))
        throw DxfError(name, 1, "binary DXF file without its full first line (\"AutoCAD Binary DXF\" CR LF SUB NUL)");
    try {
        DxfReader reader(text, name);
        // The test below goes by the wording of the reader's message, so the two must change
        // together; other errors pass on unchanged.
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
    // O_NONBLOCK keeps the open of a pipe without a writer from waiting forever; the check for a
    // regular file then refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw DxfError(path, 0, std::string("cannot be opened: ") + std::strerror(errno));
    std::string content;
    int error = 0;
    struct stat status;
    // A device, a pipe or a folder never ends the way a file does (think of
    // /dev/zero); only a regular file is a drawing.
    if (::fstat(fd, &status) != 0) error = errno;
    else if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw DxfError(path, 0, "cannot be opened: not a regular file");
    } else {
        content.reserve(static_cast<std::size_t>(status.st_size));
        char buffer[1 << 16];
        for (;;) {
            ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            // errno is saved here because the close() that follows may change it.
            if (got < 0) error = errno;
            if (got <= 0) break;
            content.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    if (error != 0) throw DxfError(path, 0, std::string("cannot be read: ") + std::strerror(error));
    return readDxfText(content, path);
}

std::string skippedSummary(const OpenedDrawing& drawing) { return countsSummary(drawing.skipped); }

// Counts come in the map's order: INSERT 2 and MESH 1 give "2 INSERT, 1 MESH"; an empty map gives
// "".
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
