// The blocks, entities and objects sections.
#include "DxfWriter.h"
#include "ui/CaselessText.h"

#include "DxfText.h"
#include "GroupReader.h"
#include "WriterHelpers.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "dxf/DxfError.h"

#include <algorithm>

namespace dxf {

using namespace writing;

// Each block becomes a BLOCK record, its entities and an ENDBLK record. Both records name the
// block's table record as their owner, while their own handles come from the Block entry.
void DxfWriter::blocks()
{
    GroupWriter& o = *out_;
    o.text(0, "SECTION");
    o.text(2, "BLOCKS");
    for (const Block& block : blocks_) {
        std::string name = encodeText(block.name);
        o.text(0, "BLOCK");
        o.handle(5, block.begin);
        o.handle(330, block.handle);
        o.text(100, "AcDbEntity");
        o.text(8, "0");
        o.text(100, "AcDbBlockBegin");
        o.text(2, name);
        // Blocks named with a star are anonymous (dimensions', hatches',
        // ...), except the layouts'.
        std::string key = ui::upperCase(block.name);
        bool layout = key == "*MODEL_SPACE" || key.starts_with("*PAPER_SPACE");
        // The flag is 1 only for a starred name that is no layout's: "*D12" gives 1, while "DOOR"
        // and "*Paper_Space0" give 0, the latter because the upper-cased name starts with
        // "*PAPER_SPACE".
        o.integer(70, !layout && key.starts_with("*") ? 1 : 0);
        o.point(10, block.origin);
        o.text(3, name);
        o.text(1, "");
        // Model space keeps its entities in the entities section; the
        // layouts' blocks hold theirs.
        if (block.recordId != db_.modelSpaceId()) writeEntities(block);
        o.text(0, "ENDBLK");
        o.handle(5, block.end);
        o.handle(330, block.handle);
        o.text(100, "AcDbEntity");
        o.text(8, "0");
        o.text(100, "AcDbBlockEnd");
    }
    o.text(0, "ENDSEC");
}

void DxfWriter::entities()
{
    out_->text(0, "SECTION");
    out_->text(2, "ENTITIES");
    for (const Block& block : blocks_)
        if (block.recordId == db_.modelSpaceId()) writeEntities(block);
    out_->text(0, "ENDSEC");
}

// Writes one block's entities in the order of its list, which is the draw order a reader sees.
// Called from blocks() and entities(), so a throw here leaves their section without its ENDSEC and
// the output incomplete.
void DxfWriter::writeEntities(const Block& block)
{
    EntityWriter writer(*out_, context_);
    for (ZcDbObjectId id : block.entities) {
        ZcDbEntity* entity = nullptr;
        if (zcdbOpenObject(entity, id, ZcDb::kForRead) != Zcad::eOk) continue; // checked by the survey
        bool known = false;
        try {
            // The last argument is true only for the block named exactly "*PAPER_SPACE" in any
            // case; "*Paper_Space0" and model space pass false, unlike the prefix test in
            // blocks().
            known = writer.write(*entity, block.handle, ui::upperCase(block.name) == "*PAPER_SPACE");
        } catch (const GroupWriter::NonFiniteNumber& number) {
            // Closed before the throw, since an entity left open for read could not be opened for
            // write afterwards. The message therefore takes the handle from the id.
            entity->close();
            throw DxfError(fileName_, 0,
                           "entity " + handleText(id.handle().value()) + " holds a number that is not finite (group " +
                               std::to_string(number.code) + "); the drawing is not saved");
        }
        entity->close();
        if (!known) throw DxfError(fileName_, 0, "entity " + handleText(id.handle().value()) + " is of a kind drawing files cannot hold");
    }
}

// Writes one layout with default plot settings. Codes such as 1, 70, 76 and 330 occur twice and
// take their meaning from the subclass marker before them, so groups must not move across a
// marker. The first 330 is the owning dictionary, the last the block record laid out.
void DxfWriter::layout(std::uint64_t handle, const char* name, int tabOrder, std::uint64_t block)
{
    GroupWriter& o = *out_;
    o.text(0, "LAYOUT");
    o.handle(5, handle);
    o.handle(330, h_.layoutDict);
    o.text(100, "AcDbPlotSettings");
    o.text(1, "");
    o.text(2, "none_device");
    o.text(4, "");
    o.text(6, "");
    for (int code : {40, 41, 42, 43}) o.real(code, 0.0);
    // The paper size, 420 by 297, is repeated as the layout's upper limit in group 11 below;
    // change both together.
    o.real(44, 420.0);
    o.real(45, 297.0);
    for (int code : {46, 47, 48, 49, 140, 141}) o.real(code, 0.0);
    o.real(142, 1.0);
    o.real(143, 1.0);
    // Only the model layout, which layouts() passes as tab 0, gets this flag.
    o.integer(70, tabOrder == 0 ? 1024 : 0);
    o.integer(72, 1);
    o.integer(73, 0);
    o.integer(74, 5);
    o.text(7, "");
    o.integer(75, 16);
    o.integer(76, 0);
    o.integer(77, 2);
    o.integer(78, 300);
    o.real(147, 1.0);
    o.real(148, 0.0);
    o.real(149, 0.0);
    o.text(100, "AcDbLayout");
    o.text(1, name);
    o.integer(70, 1);
    o.integer(71, tabOrder);
    o.point2d(10, 0.0, 0.0);
    o.point2d(11, 420.0, 297.0);
    o.point(12, ZcGePoint3d::kOrigin);
    o.point(14, extents_.minPoint());
    o.point(15, extents_.maxPoint());
    o.real(146, 0.0);
    o.point(13, ZcGePoint3d::kOrigin);
    o.point(16, {1.0, 0.0, 0.0});
    o.point(17, {0.0, 1.0, 0.0});
    o.integer(76, 1);
    o.handle(330, block);
}

// The root dictionary comes first, then the writer's own dictionaries with their contents, then
// the kept objects. A zero kept... handle means the writer supplies that dictionary itself, so
// each test on the root entries must match the test that writes the object further down.
void DxfWriter::objects()
{
    GroupWriter& o = *out_;
    o.text(0, "SECTION");
    o.text(2, "OBJECTS");
    auto dictionary = [&](std::uint64_t handle, std::uint64_t owner, const DictionaryEntries& entries) {
        writeDictionary(handle, owner, entries);
    };
    // The drawing's own dictionaries come from the file where it had them.
    DictionaryEntries own;
    if (keptGroups_ == 0) own.push_back({"ACAD_GROUP", h_.groupDict});
    if (keptLayouts_ == 0) own.push_back({"ACAD_LAYOUT", h_.layoutDict});
    if (keptMlineStyles_ == 0) own.push_back({"ACAD_MLINESTYLE", h_.mlineDict});
    if (keptPlotStyles_ == 0) own.push_back({"ACAD_PLOTSTYLENAME", h_.plotStyleDict});
    // The record stays open after this call: the kept entries below continue it, so no group 0 may
    // come between.
    dictionary(h_.rootDict, 0, own);
    // The other entries of the file's root dictionary lead to its kept
    // objects.
    if (kept_ != nullptr)
        for (const auto& [name, entry] : kept_->rootEntries) {
            // The file can name a layout dictionary that keptLayoutsOf() turned down for missing a
            // layout block. The writer's own entry is then already in the root, and the name would
            // appear twice.
            if (keptLayouts_ == 0 && ui::upperCase(name) == "ACAD_LAYOUT") continue;
            o.text(3, encodeText(name));
            bool ok = false;
            std::uint64_t handle = parseHandle(entry.value, ok);
            auto renumbered = keptRenumbered_.find(handle);
            // The entry keeps the group code it had in the file, and a handle that surveyKept()
            // replaced is written as its new one.
            o.handle(entry.code, renumbered != keptRenumbered_.end() ? renumbered->second : handle);
        }
    if (keptGroups_ == 0) dictionary(h_.groupDict, h_.rootDict, {});
    if (keptLayouts_ == 0) layouts();
    if (keptMlineStyles_ == 0) {
        dictionary(h_.mlineDict, h_.rootDict, {{"Standard", h_.mlineStandard}});
        mlineStyle();
    }
    // The single entry and the dictionary's default both point to the same placeholder, which is
    // also the plot style keptRecord() gives to kept layers in this case.
    if (keptPlotStyles_ == 0) {
        o.text(0, "ACDBDICTIONARYWDFLT");
        o.handle(5, h_.plotStyleDict);
        o.handle(330, h_.rootDict);
        o.text(100, "AcDbDictionary");
        o.integer(281, 1);
        o.text(3, "Normal");
        o.handle(350, h_.plotStyleNormal);
        o.text(100, "AcDbDictionaryWithDefault");
        o.handle(340, h_.plotStyleNormal);
        o.text(0, "ACDBPLACEHOLDER");
        o.handle(5, h_.plotStyleNormal);
        o.handle(330, h_.plotStyleDict);
    }
    // Objects of the file's layout tree are left out when layouts() has written its own. Table 0
    // makes keptRecord() leave their owners as the file had them, apart from renumbering.
    if (kept_ != nullptr)
        for (const KeptRecord& object : kept_->objects)
            if (keptLayouts_ != 0 || kept_->layoutTree.count(object.handle) == 0) keptRecord(object, 0, false);
    o.text(0, "ENDSEC");
}

void DxfWriter::writeDictionary(std::uint64_t handle, std::uint64_t owner, const DictionaryEntries& entries)
{
    GroupWriter& o = *out_;
    o.text(0, "DICTIONARY");
    o.handle(5, handle);
    o.handle(330, owner);
    o.text(100, "AcDbDictionary");
    o.integer(281, 1);
    for (auto& [name, value] : entries) {
        o.text(3, name);
        o.handle(350, value);
    }
}

// Names are numbered twice, from otherLayouts_ for the dictionary and from blocks_ for the
// records, so both must run in the same order. With two further layouts, indexes 0 and 1 give
// "Layout2" and "Layout3", matching tabs 2 and 3.
void DxfWriter::layouts()
{
    std::uint64_t paperBlock = 0;
    for (const Block& block : blocks_)
        if (block.layout == h_.paperLayout) paperBlock = block.handle;
    DictionaryEntries entries = {{"Model", h_.modelLayout}, {"Layout1", h_.paperLayout}};
    for (std::size_t i = 0; i < otherLayouts_.size(); ++i) entries.push_back({"Layout" + std::to_string(i + 2), otherLayouts_[i]});
    writeDictionary(h_.layoutDict, h_.rootDict, entries);
    layout(h_.modelLayout, "Model", 0, db_.modelSpaceId().handle().value());
    layout(h_.paperLayout, "Layout1", 1, paperBlock);
    int tab = 2;
    for (const Block& block : blocks_) {
        // Skips ordinary blocks, which have no layout, and the two layouts written above.
        if (block.layout == 0 || block.layout == h_.modelLayout || block.layout == h_.paperLayout) continue;
        std::string name = "Layout" + std::to_string(tab);
        layout(block.layout, name.c_str(), tab, block.handle);
        ++tab;
    }
}

void DxfWriter::mlineStyle()
{
    GroupWriter& o = *out_;
    o.text(0, "MLINESTYLE");
    o.handle(5, h_.mlineStandard);
    o.handle(330, h_.mlineDict);
    o.text(100, "AcDbMlineStyle");
    o.text(2, "Standard");
    o.integer(70, 0);
    o.text(3, "");
    o.integer(62, 256);
    o.real(51, 90.0);
    o.real(52, 90.0);
    // The element count, which must match the number of offsets in the loop below.
    o.integer(71, 2);
    for (double offset : {0.5, -0.5}) {
        o.real(49, offset);
        o.integer(62, 256);
        o.text(6, "BYLAYER");
    }
}

} // namespace dxf
