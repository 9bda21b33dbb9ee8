/*
 * Saves a drawing database as DXF text, merged with the parts kept from the file it was read from.
 * The constructor settles the release and code page, then survey() gathers the entities that can
 * be written and sets aside handles for records the writer adds. This must precede any output,
 * because the header already states the handle seed. write() then puts out the sections in a fixed
 * order, and records that follow an entity draw their handles through a callback in context_. An
 * entity that cannot be opened or a number that is not finite ends the save with a DxfError.
 */
#include "DxfWriter.h"
#include "kinds/AttributedReference.h"
#include "ui/CaselessText.h"

#include "DxfText.h"
#include "WriterHelpers.h"
#include "kinds/KeptEntity.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbsortents.h"
#include "dbsymtb.h"
#include "dxf/DxfError.h"
#include "zcutmem.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace dxf {

using namespace writing;

DxfWriter::DxfWriter(ZcDbDatabase& db, const DrawingView& view, const std::string& fileName, const KeptParts* kept,
                     const std::string& version)
    : db_(db), view_(view), fileName_(fileName), kept_(kept)
{
    // A drawing is saved in the release it came in, from 2000 on; a new
    // one and one of releases 12 to 14 in release 2000.
    auto keptValue = [&](const char* name) {
        // The value is taken from the second group of the variable, so a variable with fewer
        // groups counts as absent.
        const std::vector<KeptGroup>* v = kept_ != nullptr ? kept_->variable(name) : nullptr;
        return v != nullptr && v->size() > 1 ? (*v)[1].value : std::string();
    };
    std::string own = keptValue("$ACADVER");
    // A release the caller asks for wins without a check against the list; a kept release outside
    // the list leaves version_ at its default.
    if (!version.empty()) version_ = version;
    else if (own == "AC1015" || own == "AC1018" || own == "AC1021" || own == "AC1024" || own == "AC1027" || own == "AC1032")
        version_ = own;
    // Before release 2007 the texts are in the drawing's own code page
    // where the C library can write it.
    std::string page = keptValue("$DWGCODEPAGE");
    // Release names have equal length, so comparing them as strings orders them: "AC1018" is below
    // "AC1021". Before AC1021 the page is accepted only if a trial TextTarget can open a converter
    // for it; that target is gone again at the end of the condition. A page that fails leaves
    // codePage_ at its default.
    if (!page.empty() && version_ >= "AC1021") codePage_ = page;
    else if (!page.empty() && !CodePage::iconvName(page).empty() && TextTarget(false, CodePage::iconvName(page)).converts())
        codePage_ = page;
    survey();
}

// Gives the handle the file had, or a new one if it is 0, belongs to an object of the database or
// was already claimed here. Asking twice for 2A gives 2A first and a free handle the second time,
// since the insert comes last and succeeds only once.
std::uint64_t DxfWriter::fileOrFreeHandle(std::uint64_t file)
{
    ZcDbObjectId id;
    if (file != 0 && db_.getZcDbObjectId(id, false, ZcDbHandle(file)) != Zcad::eOk && takenFileHandles_.insert(file).second)
        return file;
    return freeHandle();
}

// Reserves a file handle for a record that follows an entity. It goes into two sets: keptHandles_
// makes freeHandle() pass over it, and followerHandles_ lets the callback in survey() hand it out
// later. False means that the record needs a new handle.
bool DxfWriter::setAsideFollower(std::uint64_t file)
{
    ZcDbObjectId id;
    if (file == 0 || db_.getZcDbObjectId(id, false, ZcDbHandle(file)) == Zcad::eOk || keptHandles_.count(file) != 0) return false;
    followerHandles_.insert(file);
    keptHandles_.insert(file);
    return true;
}

// candidate_ only moves forward, so no handle is given out twice, and after each call it lies
// above every handle drawn here. survey() relies on that for the seed.
std::uint64_t DxfWriter::freeHandle()
{
    ZcDbObjectId id;
    while (db_.getZcDbObjectId(id, false, ZcDbHandle(candidate_)) == Zcad::eOk || keptHandles_.count(candidate_) != 0 ||
           takenFileHandles_.count(candidate_) != 0)
        ++candidate_;
    return candidate_++;
}

// Works in three steps: collect the blocks, filter their entities while counting the handles their
// followers need, then assign handles. The order matters: file handles of followers are reserved
// in the second step, before freeHandle() is first called, so that no new handle can collide with
// them.
void DxfWriter::survey()
{
    // Counts the new handles to lay up for records that follow entities, not just polylines. It
    // may exceed what is used, since many followers are counted here and also get their file
    // handle reserved; the surplus stays unused.
    int polylines = 0;
    bool hasPaperSpace = false;
    forEachRecord<ZcDbBlockTable, ZcDbBlockTableRecord>(db_.blockTableId(), [&](ZcDbBlockTableRecord& record) {
        Block block;
        block.recordId = record.objectId();
        block.handle = record.handle().value();
        block.name = record.name();
        block.origin = record.origin();
        ZcDbSortentsTable* sortents = nullptr;
        // With a sort table the entities are listed in draw order, otherwise in the order of the
        // block without the erased ones.
        if (record.getSortentsTable(sortents, ZcDb::kForRead) == Zcad::eOk) {
            ZcDbObjectIdArray order;
            sortents->getFullDrawOrder(order);
            sortents->close();
            block.entities.assign(order.asArrayPtr(), order.asArrayPtr() + order.length());
        } else {
            for (ZcDbObjectId id : record.entityIds())
                if (!id.isErased()) block.entities.push_back(id);
        }
        if (ui::upperCase(block.name) == "*PAPER_SPACE") hasPaperSpace = true;
        blocks_.push_back(std::move(block));
    });
    // Model space moves to the front and the other blocks keep their order among themselves.
    std::stable_partition(blocks_.begin(), blocks_.end(), [&](const Block& b) { return b.recordId == db_.modelSpaceId(); });

    for (Block& block : blocks_) {
        std::vector<ZcDbObjectId> kept;
        for (ZcDbObjectId id : block.entities) {
            ZcDbEntity* entity = nullptr;
            if (Zcad::ErrorStatus es = zcdbOpenObject(entity, id, ZcDb::kForRead); es != Zcad::eOk) {
                // Leaving the entity out would lose it from the saved file, so the save stops
                // before anything is written.
                throw DxfError(fileName_, 0,
                               "entity " + handleText(id.handle().value()) + " cannot be read (status " +
                                   std::to_string(es) + "); close it before saving");
            }
            // What a file cannot hold is left out and counted for the
            // caller to report.
            if (std::string why = EntityWriter::whyNot(*entity); !why.empty()) {
                ++leftOut_[why];
                // The entity is open for reading here, so each way out of the loop body has to
                // close it first.
                entity->close();
                continue;
            }
            kept.push_back(id);
            if (ZcDb3dPolyline::cast(entity) != nullptr) ++polylines;
            // Kept records that follow their entity take handles as an
            // SEQEND does.
            if (auto* kept = KeptEntity::cast(entity)) {
                polylines += static_cast<int>(kept->followers().size());
                for (const KeptEntity::Follower& f : kept->followers()) setAsideFollower(f.handle);
            }
            if (auto* attributed = AttributedReference::cast(entity)) {
                polylines += static_cast<int>(attributed->attributes().size());
                for (const KeptEntity::Follower& f : attributed->attributes()) setAsideFollower(f.handle);
            }
            if (const EntityExtras* extras = kept_ != nullptr ? kept_->entityExtras.find(id) : nullptr) {
                polylines += static_cast<int>(extras->attributes.size());
                for (const KeptEntity::Follower& f : extras->attributes) setAsideFollower(f.handle);
                // An old-style 2D polyline's vertices and SEQEND take the
                // file's handles where nothing else has them; vertices the
                // model no longer has as noted (some added or taken away)
                // all take new ones.
                if (auto* pline = ZcDbPolyline::cast(entity); pline != nullptr && extras->recordType == "POLYLINE") {
                    // If as many vertices are on the polyline as the model now has, only those
                    // whose file handle was refused need a new one; otherwise all of the model's
                    // vertices do. With 4 noted, one refused and the SEQEND reserved, 0 + 1
                    // handles are added; if the model now has 5 vertices, 0 + 5.
                    int fresh = setAsideFollower(extras->seqend) ? 0 : 1, onIt = 0, refused = 0;
                    for (const EntityExtras::Vertex& v : extras->vertices) {
                        onIt += v.frame ? 0 : 1;
                        refused += setAsideFollower(v.handle) ? 0 : 1;
                    }
                    polylines += fresh + (onIt == static_cast<int>(pline->numVerts()) ? refused : static_cast<int>(pline->numVerts()));
                }
            }
            if (kept_ != nullptr && ZcDb3dPolyline::cast(entity) != nullptr && kept_->seqends.count(id.handle().value()) != 0)
                setAsideFollower(kept_->seqends.at(id.handle().value()));
            // Turns the link around: a hatch 50 bounded by 2A and 2B is noted under both 2A and
            // 2B. This is done ahead of writing because a boundary object may come before its
            // hatch.
            if (auto* hatch = ZcDbHatch::cast(entity)) {
                for (int i = 0; i < hatch->numLoops(); ++i) {
                    ZcDbObjectIdArray ids;
                    hatch->getAssocObjIdsAt(i, ids);
                    for (int k = 0; k < ids.length(); ++k)
                        context_.reactors[ids[k].handle().value()].push_back(entity->handle().value());
                }
            }
            ZcDbExtents box;
            // Only model space counts for the drawing's extents, and an entity that reports none
            // adds nothing.
            if (block.recordId == db_.modelSpaceId() && entity->getGeomExtents(box) == Zcad::eOk) {
                // Writing 0 in place of such a number would move the
                // geometry without a word.
                auto finite = [](const ZcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
                if (!box.isEmpty() && !(finite(box.minPoint()) && finite(box.maxPoint()))) {
                    std::string handle = handleText(id.handle().value());
                    entity->close();
                    throw DxfError(fileName_, 0,
                                   "entity " + handle + " holds a coordinate that is not a finite number; the drawing is not saved");
                }
                extents_.addExt(box);
            }
            entity->close();
        }
        // From here on the block lists only entities that can be written, so the later sections
        // need not ask again.
        block.entities = std::move(kept);
    }

    ZcDbRegAppTable* apps = nullptr;
    if (db_.getRegAppTable(apps, ZcDb::kForRead) == Zcad::eOk) {
        needAcadApp_ = !apps->has("ACAD");
        apps->close();
    }

    surveyKept();
    // What the writer writes itself takes the handles the file gave it.
    // The plot style its layers name, where the file writes none, is
    // claimed first, before the writer's other objects take handles.
    std::uint64_t namedPlotStyle = layersPlotStyle();
    // 0 means that the layers name no plot style. It must not reach fileOrFreeHandle(), which
    // would answer it with a new handle.
    if (namedPlotStyle != 0) namedPlotStyle = fileOrFreeHandle(namedPlotStyle);
    // A table the file gave no handle passes 0 on and so gets a new one.
    auto table = [&](const char* name) {
        if (kept_ == nullptr) return freeHandle();
        auto found = kept_->tableHandles.find(name);
        return fileOrFreeHandle(found != kept_->tableHandles.end() ? found->second : 0);
    };
    h_.vportTable = table("VPORT");
    h_.vportActive = fileOrFreeHandle(kept_ != nullptr ? kept_->activeViewport.handle : 0);
    h_.viewTable = table("VIEW");
    h_.ucsTable = table("UCS");
    h_.dimstyleTable = table("DIMSTYLE");
    h_.dimstyleStandard = freeHandle();
    if (needAcadApp_) h_.acadApp = freeHandle();
    h_.rootDict = fileOrFreeHandle(kept_ != nullptr ? kept_->rootHandle : 0);
    keptObjectsOf();
    h_.groupDict = keptGroups_ != 0 ? keptGroups_ : freeHandle();
    h_.layoutDict = freeHandle();
    h_.mlineDict = keptMlineStyles_ != 0 ? keptMlineStyles_ : freeHandle();
    h_.mlineStandard = freeHandle();
    h_.plotStyleDict = keptPlotStyles_ != 0 ? keptPlotStyles_ : freeHandle();
    // The first match decides: the style belonging to a kept dictionary, then the one the layers
    // already refer to, and only then a new handle.
    h_.plotStyleNormal = keptPlotStyles_ != 0 ? keptPlotStyleNormal_ : namedPlotStyle != 0 ? namedPlotStyle : freeHandle();
    h_.modelLayout = freeHandle();
    h_.paperLayout = freeHandle();
    // A drawing without a paper space gets an empty one. It is added before the loop below, so
    // that it receives its begin, end and layout handles like the others, and after the partition,
    // so model space stays in front.
    if (!hasPaperSpace) {
        h_.paperSpace = freeHandle();
        Block paper;
        paper.handle = h_.paperSpace;
        paper.name = "*Paper_Space";
        blocks_.push_back(paper);
    }
    for (Block& block : blocks_) {
        // A block without noted ends keeps the two zeros and gets two new handles.
        std::pair<std::uint64_t, std::uint64_t> ends{0, 0};
        if (kept_ != nullptr && kept_->blockEnds.count(ui::upperCase(block.name)) != 0)
            ends = kept_->blockEnds.at(ui::upperCase(block.name));
        block.begin = fileOrFreeHandle(ends.first);
        block.end = fileOrFreeHandle(ends.second);
        if (block.recordId == db_.modelSpaceId()) block.layout = h_.modelLayout;
        else if (ui::upperCase(block.name) == "*PAPER_SPACE") block.layout = h_.paperLayout;
        else if (ui::upperCase(block.name).starts_with("*PAPER_SPACE")) {
            // Every other layout of the drawing has a layout object too.
            block.layout = freeHandle();
            otherLayouts_.push_back(block.layout);
        }
    }
    keptLayoutsOf();
    // These must be drawn before handseed_ is computed, so that the seed in the header lies above
    // them.
    for (int i = 0; i < polylines; ++i) seqends_.push_back(freeHandle());
    // References to the file's root dictionary can follow it through this entry even when the root
    // had to take another handle.
    if (kept_ != nullptr && kept_->rootHandle != 0) keptRenumbered_[kept_->rootHandle] = h_.rootDict;
    if (kept_ != nullptr) {
        context_.seqends = &kept_->seqends;
        context_.extras = &kept_->entityExtras;
    }
    context_.nextSeqendHandle = [this](std::uint64_t file) {
        // Erasing the handle lets it be used once; a second request for it falls through to the
        // stock of new ones.
        if (file != 0 && followerHandles_.erase(file) != 0) return file;
        // Handles were set aside for every record that follows an entity;
        // one more would get no handle below the seed already written.
        if (seqends_.empty())
            throw DxfError(fileName_, 0, "more records follow entities than the writer set handles aside for; the drawing is not saved");
        std::uint64_t handle = seqends_.front();
        seqends_.pop_front();
        return handle;
    };
    // The seed never drops below the database's own: with 100 there and candidate_ at 120 it
    // becomes 120. A freeHandle() call after this line could return a handle the seed does not
    // cover.
    handseed_ = std::max(db_.handseed().value(), candidate_);
}

void DxfWriter::write(GroupWriter& out)
{
    out_ = &out;
    // Has to live until the last section is written, since encodeText() looks up the current
    // target at each call. From AC1021 on it is UTF-8 and no converter is opened.
    TextTarget texts(version_ >= "AC1021", version_ >= "AC1021" ? std::string() : CodePage::iconvName(codePage_));
    try {
        header();
        classes();
        tables();
        blocks();
        entities();
        objects();
    } catch (const GroupWriter::NonFiniteNumber& number) {
        // Entities name themselves (writeEntities); this is a setting of
        // the drawing or one of its table records.
        throw DxfError(fileName_, 0,
                       "a setting of the drawing holds a number that is not finite (group " + std::to_string(number.code) +
                           "); the drawing is not saved");
    }
    // Reached only when no section threw, so text that was broken off carries no end mark.
    out_->text(0, "EOF");
}

// Variables guarded by fixed() get a default or the drawing's value only if the file had none; the
// unguarded ones are written from the drawing's current state in any case, and so override what
// the file said.
void DxfWriter::header()
{
    GroupWriter& o = *out_;
    o.text(0, "SECTION");
    o.text(2, "HEADER");
    auto var = [&](const char* name) { o.text(9, name); };
    var("$ACADVER");
    o.text(1, version_);
    var("$DWGCODEPAGE");
    o.text(3, codePage_);
    // Settings the drawing does not keep come from the file it was read
    // from where it had them (keptHeader), else they take these values.
    auto fixed = [&](const char* name) { return kept_ == nullptr || kept_->variable(name) == nullptr; };
    if (fixed("$INSBASE")) {
        var("$INSBASE");
        o.point(10, ZcGePoint3d::kOrigin);
    }
    // This is the box survey() gathered, which is why the entities are measured before the header
    // is written.
    var("$EXTMIN");
    o.point(10, extents_.minPoint());
    var("$EXTMAX");
    o.point(10, extents_.maxPoint());
    if (fixed("$LIMMIN")) {
        var("$LIMMIN");
        o.point2d(10, 0.0, 0.0);
    }
    if (fixed("$LIMMAX")) {
        var("$LIMMAX");
        o.point2d(10, 420.0, 297.0);
    }
    if (fixed("$LTSCALE")) {
        var("$LTSCALE");
        o.real(40, db_.ltscale());
    }
    var("$TEXTSIZE");
    o.real(40, db_.textsize());
    var("$TEXTSTYLE");
    o.text(7, encodeText(recordName(db_.textstyle(), "Standard")));
    var("$CLAYER");
    o.text(8, encodeText(recordName(db_.clayer(), "0")));
    var("$CELTYPE");
    o.text(6, encodeText(recordName(db_.celtype(), "ByLayer")));
    var("$CECOLOR");
    o.integer(62, colorNumber(db_.cecolor()));
    var("$CELTSCALE");
    o.real(40, db_.celtscale());
    var("$DIMASZ");
    o.real(40, db_.dimasz());
    var("$DIMSCALE");
    o.real(40, db_.dimscale());
    // The file's current dimension style is honoured only if a record of that name is kept too;
    // otherwise the header would name a style the tables do not hold, and "Standard" is written.
    bool keptDimstyle = kept_ != nullptr && kept_->variable("$DIMSTYLE") != nullptr && kept_->variable("$DIMSTYLE")->size() > 1 &&
                        keptHas("DIMSTYLE", (*kept_->variable("$DIMSTYLE"))[1].value);
    if (!keptDimstyle) {
        var("$DIMSTYLE");
        o.text(2, "Standard");
    }
    if (fixed("$INSUNITS")) {
        var("$INSUNITS");
        o.integer(70, 4);
    }
    if (fixed("$MEASUREMENT")) {
        var("$MEASUREMENT");
        o.integer(70, 1);
    }
    var("$HANDSEED");
    o.handle(5, handseed_);
    var("$UCSNAME");
    o.text(2, "");
    var("$UCSORG");
    o.point(10, view_.ucsOrigin);
    var("$UCSXDIR");
    // The axes are vectors while point() takes a point, so they are added to the origin.
    o.point(10, ZcGePoint3d::kOrigin + view_.ucsXAxis);
    var("$UCSYDIR");
    o.point(10, ZcGePoint3d::kOrigin + view_.ucsYAxis);
    if (view_.hasView()) {
        var("$VIEWCTR");
        o.point2d(10, view_.viewCenter.x, view_.viewCenter.y);
        var("$VIEWSIZE");
        o.real(40, view_.viewHeight);
    }
    // Has to stay ahead of ENDSEC, as the kept variables belong to this section.
    keptHeader();
    o.text(0, "ENDSEC");
}

// The classes of the objects the writer makes itself come first. Their names are collected and
// passed to keptClasses(), so that a class the file also declared can be recognised as already
// written.
void DxfWriter::classes()
{
    GroupWriter& o = *out_;
    o.text(0, "SECTION");
    o.text(2, "CLASSES");
    const char* classes[][2] = {
        {"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault"},
        {"ACDBPLACEHOLDER", "AcDbPlaceHolder"},
        {"LAYOUT", "AcDbLayout"},
    };
    std::vector<std::string> written;
    for (auto& c : classes) {
        o.text(0, "CLASS");
        o.text(1, c[0]);
        o.text(2, c[1]);
        o.text(3, "ObjectDBX Classes");
        o.integer(90, 0);
        o.integer(280, 0);
        o.integer(281, 0);
        written.push_back(c[0]);
    }
    keptClasses(written);
    o.text(0, "ENDSEC");
}

} // namespace dxf
