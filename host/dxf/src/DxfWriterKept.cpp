// The parts of the file the drawing was read from that it does not model
// (KeptParts.h), written back in their places: header variables after the
// drawing's own, classes after the writer's, table records after the
// drawing's records of each table, objects after the writer's.
#include "DxfWriter.h"
#include "ui/CaselessText.h"

#include "DxfText.h"
#include "GroupReader.h"
#include "WriterHelpers.h"
#include "dbmain.h"

#include <algorithm>
#include <set>

namespace dxf {

using namespace writing;

namespace {

// The variables the writer writes from the drawing itself.
const std::set<std::string>& drawingVariables()
{
    static const std::set<std::string> names = {
        "$ACADVER",  "$DWGCODEPAGE", "$EXTMIN",  "$EXTMAX",   "$TEXTSIZE", "$TEXTSTYLE", "$CLAYER",
        "$CELTYPE",  "$CECOLOR",     "$CELTSCALE", "$DIMASZ", "$DIMSCALE", "$HANDSEED",  "$UCSNAME",
        "$UCSORG",   "$UCSXDIR",     "$UCSYDIR", "$VIEWCTR",  "$VIEWSIZE", "$DIMSTYLE",
    };
    return names;
}

} // namespace

void DxfWriter::surveyKept()
{
    if (kept_ == nullptr) return;
    std::vector<const KeptRecord*> all;
    for (const auto& [table, records] : kept_->tables)
        for (const KeptRecord& r : records) all.push_back(&r);
    for (const KeptRecord& r : kept_->objects) all.push_back(&r);
    for (const KeptRecord* r : all)
        if (r->handle != 0) keptHandles_.insert(r->handle);
    // The handles of the file's records the writer writes itself are set
    // aside for them too.
    for (const auto& [table, handle] : kept_->tableHandles) keptHandles_.insert(handle);
    for (const auto& [block, ends] : kept_->blockEnds) {
        keptHandles_.insert(ends.first);
        keptHandles_.insert(ends.second);
    }
    for (std::uint64_t handle : {kept_->activeViewport.handle, kept_->rootHandle}) keptHandles_.insert(handle);
    keptHandles_.erase(0);
    // A kept record whose handle the drawing gave to one of its own
    // objects takes a free one; references to it follow.
    for (const KeptRecord* r : all) {
        ZcDbObjectId id;
        if (r->handle != 0 && db_.getZcDbObjectId(id, false, ZcDbHandle(r->handle)) == Zcad::eOk &&
            keptRenumbered_.count(r->handle) == 0)
            keptRenumbered_[r->handle] = freeHandle();
    }
}

namespace {

// The owner a kept layout names after its layout subclass marker: its
// block record.
std::uint64_t layoutBlock(const KeptRecord& layout)
{
    bool inLayout = false;
    for (const KeptGroup& g : layout.groups) {
        if (g.code == 100) inLayout = g.value == "AcDbLayout";
        else if (inLayout && g.code == 330) {
            bool ok = false;
            std::uint64_t handle = parseHandle(g.value, ok);
            return ok ? handle : 0;
        }
    }
    return 0;
}

} // namespace

std::uint64_t DxfWriter::layersPlotStyle() const
{
    if (kept_ == nullptr || kept_->object(kept_->rootEntry("ACAD_PLOTSTYLENAME")) != nullptr) return 0;
    std::uint64_t named = 0;
    forEachRecord<ZcDbLayerTable, ZcDbLayerTableRecord>(db_.layerTableId(), [&](ZcDbLayerTableRecord& r) {
        if (const std::vector<KeptGroup>* kept = keptGroupsOf(r.handle().value()))
            for (const KeptGroup& g : *kept) {
                bool ok = false;
                std::uint64_t handle = g.code == 390 ? parseHandle(g.value, ok) : 0;
                if (ok && named == 0) named = handle;
            }
    });
    return named != 0 && keptHandles_.count(named) == 0 ? named : 0;
}

void DxfWriter::keptObjectsOf()
{
    if (kept_ == nullptr) return;
    auto kept = [&](const char* entry) {
        std::uint64_t handle = kept_->rootEntry(entry);
        return kept_->object(handle) != nullptr ? handle : 0;
    };
    keptGroups_ = kept("ACAD_GROUP");
    keptMlineStyles_ = kept("ACAD_MLINESTYLE");
    keptPlotStyles_ = kept("ACAD_PLOTSTYLENAME");
    if (keptPlotStyles_ == 0) return;
    // Layers name the default plot style of the file's dictionary, or its
    // "Normal" entry, or its first.
    std::string entry;
    for (const KeptGroup& g : kept_->object(keptPlotStyles_)->groups) {
        bool ok = false;
        std::uint64_t handle = parseHandle(g.value, ok);
        if (g.code == 3) entry = g.value;
        else if (ok && g.code == 340) keptPlotStyleNormal_ = handle;
        else if (ok && g.code == 350 && (keptPlotStyleNormal_ == 0 || ui::sameNoCase(entry, "Normal"))) keptPlotStyleNormal_ = handle;
    }
}

void DxfWriter::keptLayoutsOf()
{
    if (kept_ == nullptr || kept_->layoutTree.empty()) return;
    std::map<std::uint64_t, std::uint64_t> byBlock;
    for (const KeptRecord& r : kept_->objects)
        if (r.type == "LAYOUT" && kept_->layoutTree.count(r.handle) != 0) byBlock.emplace(layoutBlock(r), r.handle);
    // The file's layouts are written back only when they lay out every
    // layout block; else the writer lays them out as a new drawing's.
    for (const Block& block : blocks_)
        if (block.layoutBlock() && byBlock.count(block.handle) == 0) return;
    keptLayouts_ = kept_->rootEntry("ACAD_LAYOUT");
    for (Block& block : blocks_)
        if (block.layoutBlock()) block.layout = byBlock.at(block.handle);
}

bool DxfWriter::keptHas(const std::string& table, const std::string& name) const
{
    if (kept_ == nullptr) return false;
    auto found = kept_->tables.find(table);
    if (found == kept_->tables.end()) return false;
    for (const KeptRecord& r : found->second)
        for (const KeptGroup& g : r.groups)
            if (g.code == 2 && ui::sameNoCase(g.value, name)) return true;
    return false;
}

int DxfWriter::keptCount(const std::string& table) const
{
    if (kept_ == nullptr) return 0;
    auto found = kept_->tables.find(table);
    return found != kept_->tables.end() ? static_cast<int>(found->second.size()) : 0;
}

void DxfWriter::keptRecord(const KeptRecord& record, std::uint64_t table, bool layer)
{
    GroupWriter& o = *out_;
    o.text(0, record.type);
    bool ownerWritten = false;
    for (const KeptGroup& g : record.groups) {
        // A table record belongs to the table as written; a layer's plot
        // style is the drawing's one.
        if (table != 0 && g.code == 330 && !ownerWritten) {
            o.handle(330, table);
            ownerWritten = true;
            continue;
        }
        if (layer && g.code == 390 && keptPlotStyles_ == 0) {
            o.handle(390, h_.plotStyleNormal);
            continue;
        }
        if (isHandleCode(g.code)) {
            bool ok = false;
            auto found = keptRenumbered_.find(parseHandle(g.value, ok));
            if (ok && found != keptRenumbered_.end()) {
                o.text(g.code, handleText(found->second));
                continue;
            }
        }
        o.text(g.code, groupType(g.code) == GroupType::Text ? encodeText(g.value) : g.value);
    }
}

void DxfWriter::keptRecords(const std::string& table, std::uint64_t tableHandle)
{
    if (kept_ == nullptr) return;
    auto found = kept_->tables.find(table);
    if (found == kept_->tables.end()) return;
    for (const KeptRecord& r : found->second) keptRecord(r, tableHandle, table == "LAYER");
}

void DxfWriter::keptHeader()
{
    if (kept_ == nullptr) return;
    for (const std::vector<KeptGroup>& variable : kept_->header) {
        // A variable needs a value (its only group may have been one no
        // reader reads).
        if (variable.size() < 2) continue;
        const std::string& name = variable.front().value;
        bool dimstyle = name == "$DIMSTYLE" && variable.size() > 1 && keptHas("DIMSTYLE", variable[1].value);
        if (drawingVariables().count(name) != 0 && !dimstyle) continue;
        for (const KeptGroup& g : variable) out_->text(g.code, groupType(g.code) == GroupType::Text ? encodeText(g.value) : g.value);
    }
}

void DxfWriter::keptClasses(const std::vector<std::string>& written)
{
    if (kept_ == nullptr) return;
    for (const KeptRecord& c : kept_->classes) {
        auto name = std::find_if(c.groups.begin(), c.groups.end(), [](const KeptGroup& g) { return g.code == 1; });
        if (name != c.groups.end() && std::find(written.begin(), written.end(), name->value) != written.end()) continue;
        keptRecord(c, 0, false);
    }
}

} // namespace dxf
