#pragma once

#include "EntityReader.h"
#include "GroupReader.h"
#include "KeptParts.h"
#include "dxf/DxfFile.h"

#include <map>
#include <memory>
#include <set>

class ZcDbSymbolTableRecord;

namespace dxf {

// Reads a whole DXF text into a new drawing: the header's current
// settings, user coordinate system and view, the layer, linetype, text
// style, application and block tables, the blocks and the entities.
// Records of the drawing's defaults ("0", "Continuous", "Standard", ...)
// take the file's properties and keep the drawing's handles; every other
// object takes the handle of the file.
class DxfReader {
public:
    DxfReader(std::string_view text, const std::string& name);
    OpenedDrawing read();

private:
    struct HeaderValues {
        std::string version = "AC1009";
        std::string codePage;
        std::string clayer, celtype, textstyle;
        int cecolor = 256;
        double celtscale = 0.0, ltscale = 0.0, textsize = 0.0, dimasz = -1.0, dimscale = -1.0;
        std::uint64_t handseed = 0;
        bool hasViewCenter = false;
        double viewSize = 0.0;
    };

    void expectStart();
    void section();
    // `recovering`: variables found after the header's end, up to the
    // next section.
    void header(bool recovering);
    void warn(std::size_t line, const std::string& what);
    // Whether a group of a kept part has a code drawing files hold; a
    // warning names the others.
    bool keepableGroup(const Group& g);
    void tables();
    void table(const std::string& name);
    // False for a record the drawing does not model (kept instead).
    bool tableRecord(const std::string& table, const Record& record);
    // The handle a record names in the file (group `code`), 0 when it
    // names none or an unusable one (with a warning).
    std::uint64_t fileHandle(const Record& record, int code = 5);
    // Gives the object the record's handle of the file.
    void keepHandle(const Record& record, ZcDbObjectId id);
    void tableHandle(const std::string& table, const Record& record);
    void keepName(ZcDbSymbolTableRecord* record, const std::string& name);
    KeptRecord keptRecord(const Record& record);
    void keptSection(const std::string& name);
    void keepObjects(std::vector<KeptRecord> records);
    void renumberKeptReferences();
    void blocks();
    void entities();
    void skipSection();
    void applyHeader();
    [[noreturn]] void truncated(const std::string& where) const;

    ZcDbObjectId layerNamed(const std::string& name);
    // A name the drawing holds for a layer name of the file it cannot,
    // with a warning (naming the line when it is known).
    std::string holdableLayerName(const std::string& name, std::size_t line);
    ZcDbObjectId linetypeNamed(const std::string& name) const;
    ZcDbObjectId styleNamed(const std::string& name);
    ZcDbObjectId blockNamed(const std::string& name);
    void dropUndefinedBlocks();
    ZcDbObjectId paperSpaceBlock(std::uint64_t owner);
    bool ensureApp(const std::string& name);
    std::string text(std::string_view value) const;

    std::string name_;
    GroupReader in_;
    OpenedDrawing result_;
    ZcDbDatabase* db_ = nullptr;
    HeaderValues header_;
    std::unique_ptr<EntityReader> entities_;
    Record record_;
    std::set<std::uint64_t> paperSpaceBlocks_;
    std::uint64_t highestHandle_ = 0;
    CodePage codePage_;
    std::string lastSection_;
    std::set<std::string> warned_;
    std::shared_ptr<KeptParts> kept_ = std::make_shared<KeptParts>();
    std::size_t headerDecoded_ = 0;
    bool sawActiveViewport_ = false;
    // Handles of the file that records could not take (another object of
    // the file had them), with the records.
    std::map<std::uint64_t, ZcDbObjectId> renumbered_;
    // Layer names of the file the drawing cannot hold, with the names it holds instead.
    std::map<std::string, std::string> renamedLayers_;
    // Blocks referenced inside blocks before their definitions, by
    // upper-case name, while no definition has come.
    std::map<std::string, ZcDbObjectId> forwardBlocks_;
    int undefinedReferences_ = 0;
};

} // namespace dxf
