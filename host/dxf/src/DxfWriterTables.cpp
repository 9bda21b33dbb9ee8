// The tables section: the viewport with the current view, linetypes,
// layers, text styles, applications, the dimension style leaders name and
// the block records.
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
#include <cstdlib>

namespace dxf {

using namespace writing;

// Group 70 is the caller's own count plus keptCount(name), so a table with 3 records of the
// drawing and 2 kept ones says 5. The caller then writes the records and closes with ENDTAB.
void DxfWriter::tableHead(const char* name, std::uint64_t handle, int count)
{
    out_->text(0, "TABLE");
    out_->text(2, name);
    out_->handle(5, handle);
    // A table hangs under no other object, hence owner 0.
    out_->handle(330, 0);
    out_->text(100, "AcDbSymbolTable");
    out_->integer(70, count + keptCount(name));
}

// Writes the part that records share, in the order handle, braces, owner, subclass markers. The
// caller goes on with the groups of the subclass and, for a record that may come from a file, ends
// with recordExtras.
void DxfWriter::recordHead(const char* type, std::uint64_t handle, std::uint64_t table, const char* subclass)
{
    out_->text(0, type);
    out_->handle(5, handle);
    // The record's extension dictionary and reactors, as the file had them.
    if (const std::vector<KeptGroup>* kept = keptGroupsOf(handle)) {
        bool inBraces = false;
        for (const KeptGroup& g : *kept) {
            // A 102 of "{ACAD_REACTORS" turns the flag on and the closing "}" turns it off, so the
            // next line has to let the "}" through by its value.
            if (g.code == 102) inBraces = !g.value.empty() && g.value.front() == '{';
            if (inBraces || (g.code == 102 && g.value == "}")) out_->text(g.code, g.value);
        }
    }
    out_->handle(330, table);
    out_->text(100, "AcDbSymbolTableRecord");
    out_->text(100, subclass);
}

// Null means either that nothing was kept at all or that this handle has no kept groups; callers
// treat both as a record the drawing made itself. The pointer leads into the kept map, so it is
// for reading at once, not for storing.
const std::vector<KeptGroup>* DxfWriter::keptGroupsOf(std::uint64_t handle) const
{
    if (kept_ == nullptr) return nullptr;
    auto found = kept_->recordGroups.find(handle);
    return found != kept_->recordGroups.end() ? &found->second : nullptr;
}

// Takes the bits in `modelBits` from the drawing and the rest from the file's first group 70. With
// 5 in the file and a layer thawed since, model 0 and modelBits 1 give (5 & ~1) | 0 = 4. With
// modelBits 0 the file's number goes out whole.
int DxfWriter::keptFlags(std::uint64_t handle, int model, int modelBits) const
{
    const std::vector<KeptGroup>* kept = keptGroupsOf(handle);
    if (kept == nullptr) return model;
    for (const KeptGroup& g : *kept)
        if (g.code == 70) return (std::atoi(g.value.c_str()) & ~modelBits) | (model & modelBits);
    return model;
}

// Call this last in a record, after the caller's own groups. `written` names the codes the caller
// has dealt with, and each occurrence of such a code is dropped; a code written by the caller but
// missing from the list would appear twice. Handle, markers and braces are passed over because
// recordHead has written them.
void DxfWriter::recordExtras(std::uint64_t handle, std::initializer_list<int> written)
{
    const std::vector<KeptGroup>* kept = keptGroupsOf(handle);
    if (kept == nullptr) return;
    bool inBraces = false, ownerSeen = false;
    for (const KeptGroup& g : *kept) {
        if (g.code == 102) {
            inBraces = !g.value.empty() && g.value.front() == '{';
            continue;
        }
        if (inBraces || g.code == 5 || g.code == 100 || (g.code == 330 && !ownerSeen)) {
            ownerSeen = ownerSeen || g.code == 330;
            continue;
        }
        if (std::find(written.begin(), written.end(), g.code) != written.end()) continue;
        // Only texts are encoded; numbers go out as the characters kept from the file, so their
        // digits do not change.
        out_->text(g.code, groupType(g.code) == GroupType::Text ? encodeText(g.value) : g.value);
    }
}

void DxfWriter::tables()
{
    out_->text(0, "SECTION");
    out_->text(2, "TABLES");
    vportTable();
    linetypeTable();
    layerTable();
    styleTable();
    // The writer has no views or coordinate systems of its own to add, so these two tables count
    // and hold just what was kept.
    tableHead("VIEW", h_.viewTable, 0);
    keptRecords("VIEW", h_.viewTable);
    out_->text(0, "ENDTAB");
    tableHead("UCS", h_.ucsTable, 0);
    keptRecords("UCS", h_.ucsTable);
    out_->text(0, "ENDTAB");
    appidTable();
    dimstyleTable();
    blockRecordTable();
    out_->text(0, "ENDSEC");
}

void DxfWriter::vportTable()
{
    GroupWriter& o = *out_;
    // The active viewport holds the current view: a window given by the
    // editor, or the drawing's extents.
    double cx = 0.0, cy = 0.0, height = 297.0, width = 420.0;
    // A view from the editor wins over the extents; with neither, the window of 420 by 297 around
    // the origin stands.
    if (view_.hasView()) {
        cx = view_.viewCenter.x;
        cy = view_.viewCenter.y;
        height = view_.viewHeight;
        width = view_.viewWidth;
    } else if (!extents_.isEmpty()) {
        ZcGePoint3d lo = extents_.minPoint(), hi = extents_.maxPoint();
        cx = (lo.x + hi.x) / 2.0;
        cy = (lo.y + hi.y) / 2.0;
        // The floor of 1e-6 matters for flat drawings: a single horizontal line has no height, and
        // group 41 divides by it. Extents from (0,0) to (200,100) give centre (100,50), height 100
        // and width 200.
        height = std::max(hi.y - lo.y, 1e-6);
        width = std::max(hi.x - lo.x, 1e-6);
    }
    tableHead("VPORT", h_.vportTable, 1);
    // A viewport of release 12, without subclass markers, would not read
    // as one in this release.
    bool keptView = kept_ != nullptr && std::any_of(kept_->activeViewport.groups.begin(), kept_->activeViewport.groups.end(),
                                                    [](const KeptGroup& g) { return g.code == 100; });
    if (keptView) {
        // The file's active viewport keeps the drafter's grid, snap and
        // view settings; the view itself is the drawing's.
        o.text(0, "VPORT");
        bool ownerWritten = false;
        // Values are swapped in place, so the groups stay in the file's order. The centre arrives
        // as two separate groups, 12 for x and 22 for y, and each is replaced by itself.
        for (const KeptGroup& g : kept_->activeViewport.groups) {
            if (g.code == 5) o.handle(5, h_.vportActive);
            else if (g.code == 330 && !ownerWritten) {
                o.handle(330, h_.vportTable);
                ownerWritten = true;
            } else if (g.code == 12) o.real(12, cx);
            else if (g.code == 22) o.real(22, cy);
            else if (g.code == 40) o.real(40, height);
            else if (g.code == 41) o.real(41, width / height);
            else o.text(g.code, groupType(g.code) == GroupType::Text ? encodeText(g.value) : g.value);
        }
    } else {
        activeViewport(cx, cy, height, width);
    }
    keptRecords("VPORT", h_.vportTable);
    o.text(0, "ENDTAB");
}

// Builds a plain plan view for a drawing without a usable kept viewport. `height` must not be 0,
// as group 41 is a quotient.
void DxfWriter::activeViewport(double cx, double cy, double height, double width)
{
    GroupWriter& o = *out_;
    recordHead("VPORT", h_.vportActive, h_.vportTable, "AcDbViewportTableRecord");
    o.text(2, "*Active");
    o.integer(70, 0);
    o.point2d(10, 0.0, 0.0);
    o.point2d(11, 1.0, 1.0);
    o.point2d(12, cx, cy);
    o.point2d(13, 0.0, 0.0);
    o.point2d(14, 10.0, 10.0);
    o.point2d(15, 10.0, 10.0);
    // The view direction is along Z towards the target at the origin, that is, straight down on
    // the drawing.
    o.point(16, {0.0, 0.0, 1.0});
    o.point(17, ZcGePoint3d::kOrigin);
    o.real(40, height);
    // Group 41 is the ratio of the sides, not the width: 420 by 297 gives about 1.414.
    o.real(41, width / height);
    o.real(42, 50.0);
    o.real(43, 0.0);
    o.real(44, 0.0);
    o.real(50, 0.0);
    o.real(51, 0.0);
    o.integer(71, 0);
    o.integer(72, 1000);
    o.integer(73, 1);
    o.integer(74, 3);
    o.integer(75, 0);
    o.integer(76, 0);
    o.integer(77, 0);
    o.integer(78, 0);
    o.integer(281, 0);
    o.integer(65, 1);
    o.point(110, view_.ucsOrigin);
    // The axes are directions, turned into points only because point() takes one. They start from
    // kOrigin and not from ucsOrigin, so an X axis of (1,0,0) is written as 1,0,0 wherever the UCS
    // lies.
    o.point(111, ZcGePoint3d::kOrigin + view_.ucsXAxis);
    o.point(112, ZcGePoint3d::kOrigin + view_.ucsYAxis);
    o.integer(79, 0);
    o.real(146, 0.0);
}

void DxfWriter::linetypeTable()
{
    GroupWriter& o = *out_;
    ZcDbObjectId tableId = db_.linetypeTableId();
    tableHead("LTYPE", tableId.handle().value(), recordCount<ZcDbLinetypeTable>(tableId));
    forEachRecord<ZcDbLinetypeTable, ZcDbLinetypeTableRecord>(tableId, [&](ZcDbLinetypeTableRecord& r) {
        recordHead("LTYPE", r.handle().value(), tableId.handle().value(), "AcDbLinetypeTableRecord");
        o.text(2, encodeText(r.name()));
        o.integer(70, keptFlags(r.handle().value(), 0, 0));
        o.text(3, encodeText(r.comments()));
        o.integer(72, 65);
        // This count has to match the number of 49 groups from the loop below.
        o.integer(73, r.numDashes());
        o.real(40, r.patternLength());
        for (int i = 0; i < r.numDashes(); ++i) {
            o.real(49, r.dashLengthAt(i));
            o.integer(74, 0);
        }
        // The list also names groups that belong to single dashes (74, 75, 340, 46, 50, 44, 45,
        // 9). The extras come after the whole pattern, where such groups would all attach to the
        // last dash.
        recordExtras(r.handle().value(), {2, 70, 3, 72, 73, 40, 49, 74, 75, 340, 46, 50, 44, 45, 9});
    });
    keptRecords("LTYPE", tableId.handle().value());
    o.text(0, "ENDTAB");
}

void DxfWriter::layerTable()
{
    GroupWriter& o = *out_;
    ZcDbObjectId tableId = db_.layerTableId();
    tableHead("LAYER", tableId.handle().value(), recordCount<ZcDbLayerTable>(tableId));
    forEachRecord<ZcDbLayerTable, ZcDbLayerTableRecord>(tableId, [&](ZcDbLayerTableRecord& r) {
        recordHead("LAYER", r.handle().value(), tableId.handle().value(), "AcDbLayerTableRecord");
        o.text(2, encodeText(r.name()));
        // Flags the drawing does not hold (locked, ...) are the file's.
        o.integer(70, keptFlags(r.handle().value(), r.isFrozen() ? 1 : 0, 1));
        // A layer needs a real colour: 0 becomes 1 and 256 becomes 255. Zero could not carry the
        // minus sign of a layer that is off either; colour 7 switched off is written as -7.
        int color = std::clamp<int>(r.color().colorIndex(), 1, 255);
        // A layer that is off keeps its colour as a negative number.
        o.integer(62, r.isOff() ? -color : color);
        // The linetype as the file spelt it where it names the same one.
        std::string linetype = recordName(r.linetypeObjectId(), "Continuous");
        // If the file says CONTINUOUS and the drawing Continuous, the file's spelling is used.
        // Once the layer has been given another linetype the names differ and the drawing's name
        // stands.
        if (const std::vector<KeptGroup>* kept = keptGroupsOf(r.handle().value()))
            for (const KeptGroup& g : *kept)
                if (g.code == 6 && ui::sameNoCase(g.value, linetype)) linetype = g.value;
        o.text(6, encodeText(linetype));
        o.integer(370, r.lineWeight());
        if (h_.plotStyleNormal != 0) o.handle(390, h_.plotStyleNormal);
        // Since 390 is listed, a plot style handle from the file does not go out, even where none
        // was written above.
        recordExtras(r.handle().value(), {2, 70, 62, 6, 370, 390});
    });
    keptRecords("LAYER", tableId.handle().value());
    o.text(0, "ENDTAB");
}

void DxfWriter::styleTable()
{
    GroupWriter& o = *out_;
    ZcDbObjectId tableId = db_.textStyleTableId();
    tableHead("STYLE", tableId.handle().value(), recordCount<ZcDbTextStyleTable>(tableId));
    forEachRecord<ZcDbTextStyleTable, ZcDbTextStyleTableRecord>(tableId, [&](ZcDbTextStyleTableRecord& r) {
        recordHead("STYLE", r.handle().value(), tableId.handle().value(), "AcDbTextStyleTableRecord");
        o.text(2, encodeText(r.name()));
        o.integer(70, keptFlags(r.handle().value(), 0, 0));
        o.real(40, r.textSize());
        o.real(41, r.xScale());
        // What the drawing does not hold of a style of the file (its
        // slant, flags, last height, big font) is the file's.
        if (keptGroupsOf(r.handle().value()) == nullptr) {
            // For a style from the file these groups are absent from the list given to
            // recordExtras, which writes the file's values; writing them here too would double
            // them.
            o.real(50, 0.0);
            o.integer(71, 0);
            o.real(42, db_.textsize());
        }
        o.text(3, encodeText(r.fileName()));
        // Tested again, rather than joined to the block above, so that 4 follows 3.
        if (keptGroupsOf(r.handle().value()) == nullptr) o.text(4, "");
        recordExtras(r.handle().value(), {2, 70, 40, 41, 3});
    });
    keptRecords("STYLE", tableId.handle().value());
    o.text(0, "ENDTAB");
}

void DxfWriter::appidTable()
{
    GroupWriter& o = *out_;
    ZcDbObjectId tableId = db_.regAppTableId();
    // The added ACAD record is not in the drawing's table, so it has to be counted separately.
    int count = recordCount<ZcDbRegAppTable>(tableId) + (needAcadApp_ ? 1 : 0);
    tableHead("APPID", tableId.handle().value(), count);
    // ACAD is the file format's own application (dimension-style overrides
    // of leaders); a drawing not read from a file need not have registered
    // it.
    // It comes first, as the file it was read from had it.
    if (needAcadApp_) {
        recordHead("APPID", h_.acadApp, tableId.handle().value(), "AcDbRegAppTableRecord");
        o.text(2, "ACAD");
        o.integer(70, 0);
    }
    auto record = [&](ZcDbRegAppTableRecord& r) {
        recordHead("APPID", r.handle().value(), tableId.handle().value(), "AcDbRegAppTableRecord");
        o.text(2, encodeText(r.name()));
        o.integer(70, keptFlags(r.handle().value(), 0, 0));
        recordExtras(r.handle().value(), {2, 70});
    };
    // Two passes over the same table put ACAD first. Each record matches exactly one of the two
    // values, so none is lost or written twice.
    for (bool acad : {true, false})
        forEachRecord<ZcDbRegAppTable, ZcDbRegAppTableRecord>(tableId, [&](ZcDbRegAppTableRecord& r) {
            if (ui::sameNoCase(r.name(), "ACAD") == acad) record(r);
        });
    keptRecords("APPID", tableId.handle().value());
    o.text(0, "ENDTAB");
}

void DxfWriter::dimstyleTable()
{
    GroupWriter& o = *out_;
    // The file's own standard style, when kept, takes the writer's place.
    bool standard = !keptHas("DIMSTYLE", "Standard");
    // A kept Standard is already in the kept count that tableHead adds, hence 0 here.
    tableHead("DIMSTYLE", h_.dimstyleTable, standard ? 1 : 0);
    // This table carries a second marker of its own after the common one.
    o.text(100, "AcDbDimStyleTable");
    keptRecords("DIMSTYLE", h_.dimstyleTable);
    // This way out has to close the table itself.
    if (!standard) {
        o.text(0, "ENDTAB");
        return;
    }
    // recordHead does not fit here: a dimension style has its handle in group 105, where other
    // records use 5.
    o.text(0, "DIMSTYLE");
    o.handle(105, h_.dimstyleStandard);
    o.handle(330, h_.dimstyleTable);
    o.text(100, "AcDbSymbolTableRecord");
    o.text(100, "AcDbDimStyleTableRecord");
    o.text(2, "Standard");
    o.integer(70, 0);
    o.real(40, db_.dimscale());
    o.real(41, db_.dimasz());
    o.real(140, db_.textsize());
    o.text(0, "ENDTAB");
}

void DxfWriter::blockRecordTable()
{
    GroupWriter& o = *out_;
    tableHead("BLOCK_RECORD", db_.blockTableId().handle().value(), static_cast<int>(blocks_.size()));
    for (const Block& block : blocks_) {
        recordHead("BLOCK_RECORD", block.handle, db_.blockTableId().handle().value(), "AcDbBlockTableRecord");
        o.text(2, encodeText(block.name));
        // Only a layout's block gets its 340 from the writer. For other blocks 340 is not in the
        // list, so one kept from the file passes through.
        if (block.layoutBlock()) {
            o.handle(340, block.layout);
            recordExtras(block.handle, {2, 340});
        } else {
            recordExtras(block.handle, {2});
        }
    }
    o.text(0, "ENDTAB");
}

} // namespace dxf
