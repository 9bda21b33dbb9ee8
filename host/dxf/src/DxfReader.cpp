/*
 * Reads the groups of a DXF text into a new ZcDbDatabase in one pass. read() goes from section to
 * section: table records are made here, while the contents of blocks and entities go to
 * EntityReader, which calls back through Names to find or make layers, styles and blocks. Records
 * the database does not take over are put in kept_. Header values are gathered on the way and
 * applied after the last section, when the records they name exist. The file's handles are claimed
 * between beginFileHandles and endFileHandles, and kept references are corrected after that.
 */
#include "DxfReader.h"
#include "BlockIds.h"
#include "ui/CaselessText.h"

#include "DxfText.h"
#include "RecordSpan.h"
#include "dxf/TextColumns.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "dbblkref.h"
#include "zrx/FileHandles.h"

#include <algorithm>
#include <cstring>
#include <cctype>

namespace dxf {

namespace {


// A null id stands both for a name the table lacks and for a table that cannot be opened; callers
// treat the two alike. Nothing is created here, which is the difference from recordFor.
template <class Table>
ZcDbObjectId lookUp(ZcDbObjectId tableId, const std::string& name)
{
    Table* table = nullptr;
    ZcDbObjectId id;
    if (zcdbOpenObject(table, tableId, ZcDb::kForRead) != Zcad::eOk) return id;
    table->getAt(name.c_str(), id);
    table->close();
    return id;
}

// Adds a record to a table, or opens the record of that name the drawing
// already has; the caller closes the record.
template <class Table, class Record>
Record* recordFor(ZcDbObjectId tableId, const std::string& name)
{
    Table* table = nullptr;
    if (zcdbOpenObject(table, tableId, ZcDb::kForWrite) != Zcad::eOk) return nullptr;
    Record* record = nullptr;
    if (table->getAt(name.c_str(), record, ZcDb::kForWrite) != Zcad::eOk) {
        record = new Record;
        // Until the table has taken the record it belongs to this function, so a refused name or a
        // failed add must delete it. The null result tells the caller that the name cannot be
        // held.
        if (record->setName(name.c_str()) != Zcad::eOk || table->add(record) != Zcad::eOk) {
            delete record;
            record = nullptr;
        }
    }
    table->close();
    return record;
}

} // namespace

DxfReader::DxfReader(std::string_view text, const std::string& name) : name_(name), in_(text, name) {}

// Decodes with the code page known so far. header() sets codePage_ only at its end, so a text
// decoded before that would be read with the default one.
std::string DxfReader::text(std::string_view value) const { return decodeText(value, codePage_); }

// Code after a call of truncated() or fail() counts on neither of them returning: section(), for
// one, looks at the current group straight after its test for the end.
void DxfReader::truncated(const std::string& where) const
{
    in_.fail(in_.current().line, "the file ends " + where + " (truncated)");
}

void DxfReader::expectStart()
{
    while (!in_.atEnd() && in_.current().code == 999) in_.next();
    if (in_.atEnd()) in_.fail(0, "the file is empty");
    if (!in_.is(0, "SECTION"))
        in_.fail(in_.current().line, "not a DXF file: it must start with a section (group 0 \"SECTION\")");
}

OpenedDrawing DxfReader::read()
{
    expectStart();
    result_.database = std::make_unique<ZcDbDatabase>();
    db_ = result_.database.get();
    // The drawing's own tables and default records take the file's handles
    // as the file names them; what the file does not name takes handles
    // above the file's when reading ends.
    zrx::beginFileHandles(db_);
    // These callbacks capture `this`, so the reader must stay at its address for as long as
    // entities_ may call them.
    EntityReader::Names names;
    names.layer = [this](const std::string& n) { return layerNamed(n); };
    names.linetype = [this](const std::string& n) { return linetypeNamed(n); };
    names.textStyle = [this](const std::string& n) { return styleNamed(n); };
    names.ensureApp = [this](const std::string& n) { return ensureApp(n); };
    names.block = [this](const std::string& n) { return blockNamed(n); };
    names.paperSpaceOwner = [this](std::uint64_t h) { return h != 0 && paperSpaceBlocks_.count(h) != 0; };
    names.paperSpace = [this](std::uint64_t h) { return paperSpaceBlock(h); };
    names.warn = [this](std::size_t line, const std::string& what) { warn(line, what); };
    // Only asks, where names.block may make a record for a block that is yet to be defined. Model
    // space and paper space count as not existing, as they do in blockNamed.
    names.blockExists = [this](const std::string& n) {
        std::string key = ui::upperCase(n);
        if (key.empty() || key == "*MODEL_SPACE" || key.starts_with("*PAPER_SPACE")) return false;
        return !lookUp<ZcDbBlockTable>(db_->blockTableId(), n).isNull();
    };
    entities_ = std::make_unique<EntityReader>(*db_, in_, codePage_, names);

    bool sawEof = false;
    while (!in_.atEnd()) {
        if (in_.current().code == 999) {
            in_.next();
            continue;
        }
        if (in_.is(0, "EOF")) {
            sawEof = true;
            break;
        }
        if (in_.current().code == 9 && lastSection_ == "HEADER") {
            // Header variables after the end of the header (a writer that
            // closed it too early) are read as the header's.
            warn(in_.current().line, "header variables follow the end of the header section (group 0 \"ENDSEC\"); they are read as the header's");
            header(true);
            // header(true) stops at "ENDSEC" or at the next "SECTION". The first is consumed here,
            // since no section() call is there to do it; the second is left for the loop.
            if (in_.is(0, "ENDSEC")) in_.next();
            continue;
        }
        if (!in_.is(0, "SECTION"))
            in_.fail(in_.current().line, "expected a section (group 0 \"SECTION\") or the end of file (\"EOF\"), found group " +
                                             std::to_string(in_.current().code) + " \"" + std::string(in_.current().value) + "\"");
        section();
    }
    if (!sawEof) truncated("before its end record (group 0 \"EOF\")");

    // The current layer, line type and text style are looked up by name, so this has to wait until
    // the tables have been read.
    applyHeader();
    entities_->finish();
    dropUndefinedBlocks();
    kept_->seqends = entities_->seqendHandles();
    kept_->entityExtras = std::move(entities_->takeEntityExtras());
    // noteTextColumns is handed kept_ and may add to it, so the test for emptiness comes after it.
    noteTextColumns(*db_, kept_.get());
    if (!kept_->empty()) result_.kept = kept_;
    result_.codePage = header_.codePage;
    result_.skipped = entities_->skipped();
    // References erased by dropUndefinedBlocks were counted when they were read; they are taken
    // off here and appear under `skipped` instead.
    result_.entities = entities_->entities() - undefinedReferences_;
    std::uint64_t highest = std::max(highestHandle_, entities_->highestHandle());
    // A handle seed near the end of the handle range (a damaged header)
    // would leave no handles to give out; the drawing's own is kept then.
    constexpr std::uint64_t kLargestSeed = std::uint64_t(1) << 48;
    std::uint64_t fileSeed = header_.handseed < kLargestSeed ? header_.handseed : 0;
    // The largest of three candidates wins. With a header seed of 0x100, a highest handle of 0x2F0
    // and a drawing seed of 0x50 the result is 0x2F1, so new handles start above those the file
    // uses even when its header names too low a seed. A candidate set to 0 drops out.
    std::uint64_t seed = std::max({fileSeed, highest < kLargestSeed ? highest + 1 : 0, db_->handseed().value()});
    zrx::endFileHandles(db_, seed);
    // Objects without a handle from the file get theirs when the file handles end, so kept
    // references can be pointed at the final handles only now.
    renumberKeptReferences();
    // The result is moved out, so a reader can be used for one read() only.
    return std::move(result_);
}

// Reads one section, from its "SECTION" group to its "ENDSEC". The handlers stop on "ENDSEC"
// without consuming it, and the last line here does that for all of them; a handler that consumed
// it would make this skip the first group of what follows.
void DxfReader::section()
{
    std::size_t line = in_.current().line;
    in_.next();
    if (in_.atEnd()) truncated("after the start of a section");
    if (in_.current().code != 2) in_.fail(in_.current().line, "a section must name itself with group 2 after \"SECTION\"");
    std::string name(in_.current().value);
    in_.next();
    // Set before the handler runs, because blockNamed() asks during the blocks section whether it
    // is being read; read() also uses it to recognise stray header variables.
    lastSection_ = name;
    if (name == "HEADER") header(false);
    else if (name == "TABLES") tables();
    else if (name == "BLOCKS") blocks();
    else if (name == "ENTITIES") entities();
    else if (name == "CLASSES" || name == "OBJECTS") keptSection(name);
    else skipSection();
    if (in_.atEnd()) truncated("inside the section " + name + " that starts at line " + std::to_string(line));
    in_.next(); // ENDSEC
}

void DxfReader::skipSection()
{
    while (!in_.atEnd() && !in_.is(0, "ENDSEC")) {
        if (in_.is(0, "EOF") || in_.is(0, "SECTION"))
            in_.fail(in_.current().line, "a section is not closed by group 0 \"ENDSEC\"");
        in_.next();
    }
}

void DxfReader::warn(std::size_t line, const std::string& what)
{
    // One warning of each kind is enough; the first names its line.
    std::size_t end = what.rfind(';');
    // The kind is the message up to its first quote plus the part from its last semicolon, so the
    // quoted value does not count. Two bad handles "XY" and "QQ" share the kind "handle ; the
    // record is given a new handle" and give one warning.
    std::string kind = what.substr(0, what.find('"')) + (end != std::string::npos ? what.substr(end) : "");
    if (!warned_.insert(kind).second) return;
    result_.warnings.push_back(in_.name() + (line > 0 ? ", line " + std::to_string(line) : std::string()) + ": " + what);
}

bool DxfReader::keepableGroup(const Group& g)
{
    if (g.code >= 0 && g.code <= kLastGroupCode) return true;
    // The code stands before the first quote, so warn() sees each bad code as a kind of its own
    // and reports it once, while every such group is left out.
    warn(g.line, "group " + std::to_string(g.code) + " \"" + std::string(g.value) +
                     "\" has no code drawing files hold (0 to 1071); it is left out");
    return false;
}

// Reads variables up to the end of the section, which it leaves unconsumed. Values are gathered in
// header_ and kept_ and decoded only at the end. With `recovering` it may run again for variables
// found outside the section, adding to what the first run gathered.
void DxfReader::header(bool recovering)
{
    std::string variable;
    bool skippingVariable = false;
    while (!in_.atEnd() && !in_.is(0, "ENDSEC")) {
        // Variables outside the header may have no "ENDSEC" of their own, so the next section ends
        // them too. In the header proper a "SECTION" falls to the group 0 error below.
        if (recovering && in_.is(0, "SECTION")) break;
        const Group& g = in_.current();
        if (g.code == 0) in_.fail(g.line, "the header holds only variables; found group 0 \"" + std::string(g.value) + "\"");
        // Every variable is kept too; the writer writes those it does not
        // write from the drawing. What no reader would read back (a name
        // that is no variable's, a group code beyond those of drawing
        // files) is left out.
        if (g.code == 9) {
            variable = std::string(g.value);
            skippingVariable = variable.size() < 2 || variable.front() != '$';
            if (skippingVariable)
                warn(g.line, "header variable \"" + variable + "\" is no variable name (\"$\" and a name); it is left out with its values");
            else kept_->header.push_back({{9, variable}});
            in_.next();
            continue;
        }
        // The values of a refused variable must go with it; otherwise they would be added to the
        // variable kept before it.
        if (skippingVariable || !keepableGroup(g)) {
            in_.next();
            continue;
        }
        if (!kept_->header.empty()) kept_->header.back().push_back({g.code, std::string(g.value)});
        // A value is taken only under the group code listed for its variable. The points of the
        // coordinate system come as codes 10, 20 and 30, which (code - 10) / 10 turns into the
        // indices 0, 1 and 2.
        if (variable == "$ACADVER" && g.code == 1) header_.version = std::string(g.value);
        else if (variable == "$DWGCODEPAGE" && g.code == 3) header_.codePage = std::string(g.value);
        else if (variable == "$HANDSEED" && g.code == 5) {
            bool ok = false;
            header_.handseed = parseHexadecimal(g.value, ok);
            // A group takes two lines, the code and then the value, so the value at fault is on
            // the line after g.line.
            if (!ok) warn(g.line + 1, "$HANDSEED \"" + std::string(g.value) + "\" is no hexadecimal handle; the drawing's own is kept");
        } else if (variable == "$CLAYER" && g.code == 8) header_.clayer = std::string(g.value);
        else if (variable == "$CELTYPE" && g.code == 6) header_.celtype = std::string(g.value);
        else if (variable == "$TEXTSTYLE" && g.code == 7) header_.textstyle = std::string(g.value);
        else if (variable == "$CECOLOR" && g.code == 62) header_.cecolor = static_cast<int>(g.integer);
        else if (variable == "$CELTSCALE" && g.code == 40) header_.celtscale = g.real;
        else if (variable == "$LTSCALE" && g.code == 40) header_.ltscale = g.real;
        else if (variable == "$TEXTSIZE" && g.code == 40) header_.textsize = g.real;
        else if (variable == "$DIMASZ" && g.code == 40) header_.dimasz = g.real;
        else if (variable == "$DIMSCALE" && g.code == 40) header_.dimscale = g.real;
        else if (variable == "$UCSORG" && g.code >= 10 && g.code <= 30) result_.view.ucsOrigin[(g.code - 10) / 10] = g.real;
        else if (variable == "$UCSXDIR" && g.code >= 10 && g.code <= 30) result_.view.ucsXAxis[(g.code - 10) / 10] = g.real;
        else if (variable == "$UCSYDIR" && g.code >= 10 && g.code <= 30) result_.view.ucsYAxis[(g.code - 10) / 10] = g.real;
        else if (variable == "$VIEWCTR" && g.code == 10) {
            result_.view.viewCenter.x = g.real;
            header_.hasViewCenter = true;
        } else if (variable == "$VIEWCTR" && g.code == 20) result_.view.viewCenter.y = g.real;
        else if (variable == "$VIEWSIZE" && g.code == 40) header_.viewSize = g.real;
        in_.next();
    }
    // The version and the code page may come anywhere in the header, so texts were kept as raw
    // bytes until both could be known.
    codePage_ = CodePage(header_.version, header_.codePage);
    // headerDecoded_ remembers how far earlier runs came, so that a recovering run does not decode
    // the same texts twice. Index 0 of each entry is the variable's name and is passed over.
    for (; headerDecoded_ < kept_->header.size(); ++headerDecoded_) {
        auto& v = kept_->header[headerDecoded_];
        for (std::size_t i = 1; i < v.size(); ++i)
            if (groupType(v[i].code) == GroupType::Text) v[i].value = text(v[i].value);
    }
    // The header gives a height but no width, so the view is made square: a $VIEWSIZE of 20 gives
    // 20 by 20. A view already set is left alone, and an active viewport read later from the
    // tables replaces this one.
    if (header_.hasViewCenter && header_.viewSize > 0.0 && !result_.view.hasView()) {
        result_.view.viewHeight = header_.viewSize;
        result_.view.viewWidth = header_.viewSize;
    }
}

void DxfReader::applyHeader()
{
    if (!header_.clayer.empty()) {
        // lookUp is used rather than layerNamed, which would make the layer; a current layer the
        // drawing lacks leaves the database's own setting. The text style below is treated the
        // same way.
        ZcDbObjectId id = lookUp<ZcDbLayerTable>(db_->layerTableId(), text(header_.clayer));
        if (!id.isNull()) db_->setClayer(id);
    }
    if (!header_.celtype.empty()) {
        ZcDbObjectId id = linetypeNamed(text(header_.celtype));
        if (!id.isNull()) db_->setCeltype(id);
    }
    if (!header_.textstyle.empty()) {
        ZcDbObjectId id = lookUp<ZcDbTextStyleTable>(db_->textStyleTableId(), text(header_.textstyle));
        if (!id.isNull()) db_->setTextstyle(id);
    }
    ZcCmColor color;
    // The range runs from 0 (by block) to 256 (by layer), both allowed for the current colour,
    // unlike a layer's own. A value of 300 becomes 256.
    if (color.setColorIndex(static_cast<std::uint16_t>(std::clamp(header_.cecolor, 0, 256)))) db_->setCecolor(color);
    // The scales and the text height must be above zero, while the two dimension values may also
    // be zero. A value outside its range leaves the database's setting as it is.
    if (header_.celtscale > 0.0) db_->setCeltscale(header_.celtscale);
    if (header_.ltscale > 0.0) db_->setLtscale(header_.ltscale);
    if (header_.textsize > 0.0) db_->setTextsize(header_.textsize);
    if (header_.dimasz >= 0.0) db_->setDimasz(header_.dimasz);
    if (header_.dimscale >= 0.0) db_->setDimscale(header_.dimscale);
}

void DxfReader::tables()
{
    while (!in_.atEnd() && !in_.is(0, "ENDSEC")) {
        if (!in_.is(0, "TABLE")) {
            in_.fail(in_.current().line, "expected a table (group 0 \"TABLE\"), found group " +
                                             std::to_string(in_.current().code) + " \"" + std::string(in_.current().value) + "\"");
        }
        std::size_t line = in_.current().line;
        readRecord(in_, record_);
        // The name is copied because record_ is filled again for every record of the table.
        std::string name(record_.text(2));
        tableHandle(name, record_);
        while (!in_.atEnd() && !in_.is(0, "ENDTAB")) {
            if (in_.is(0, "ENDSEC") || in_.is(0, "TABLE") || in_.is(0, "EOF"))
                in_.fail(in_.current().line, "the table " + name + " that starts at line " + std::to_string(line) +
                                                 " is not closed by group 0 \"ENDTAB\"");
            readRecord(in_, record_);
            // False from tableRecord means that the record has no place in the database and is to
            // be kept as groups; true means that it is dealt with.
            if (!tableRecord(name, record_)) kept_->tables[name].push_back(keptRecord(record_));
        }
        if (in_.atEnd()) truncated("inside the table " + name);
        in_.next();
    }
}

// Returns 0 both for a record without a handle and for one whose handle cannot be read, and
// callers then claim none. Each good handle raises highestHandle_, from which read() works out a
// seed above it.
std::uint64_t DxfReader::fileHandle(const Record& record, int code)
{
    const Group* g = record.find(code);
    if (g == nullptr) return 0;
    bool ok = false;
    std::uint64_t handle = parseHandle(g->value, ok);
    if (!ok) {
        // The record takes a new handle.
        warn(g->line + 1, "handle \"" + std::string(g->value) + "\" is not " + kHandleRange + "; the record is given a new handle");
        return 0;
    }
    highestHandle_ = std::max(highestHandle_, handle);
    return handle;
}

void DxfReader::keepName(ZcDbSymbolTableRecord* record, const std::string& name)
{
    // A default record ("Continuous") is spelt as the file spells it
    // ("CONTINUOUS").
    const ZTCHAR* had = nullptr;
    // Only a difference in case is carried over. A layer whose name had to be changed, "A<B" to
    // "A_B", differs by more than that and keeps its new name.
    if (record->getName(had) == Zcad::eOk && had != nullptr && name != had && ui::sameNoCase(name, had)) record->setName(name.c_str());
}

// Gives the object `id` the handle the record has in the file. The record's groups are kept under
// the file's handle first, whether or not the claim succeeds; table heads are not kept this way.
void DxfReader::keepHandle(const Record& record, ZcDbObjectId id)
{
    std::uint64_t handle = fileHandle(record);
    if (handle != 0 && record.type != "TABLE") kept_->recordGroups[handle] = keptRecord(record).groups;
    if (handle == 0 || zrx::takeFileHandle(db_, id, handle)) return;
    // Another object of the file has the handle already: this one takes
    // a new one, and kept references to it follow.
    ZcDbObject* object = nullptr;
    if (zcdbOpenObject(object, id, ZcDb::kForRead) == Zcad::eOk) {
        bool same = object->handle().value() == handle;
        object->close();
        if (same) return;
    }
    // From here on the file's handle stands for this object in kept data, which
    // renumberKeptReferences() uses once the final handles are known.
    renumbered_[handle] = id;
}

void DxfReader::tableHandle(const std::string& table, const Record& record)
{
    std::uint64_t handle = fileHandle(record);
    if (handle == 0) return;
    ZcDbObjectId id;
    if (table == "LTYPE") id = db_->linetypeTableId();
    else if (table == "LAYER") id = db_->layerTableId();
    else if (table == "STYLE") id = db_->textStyleTableId();
    else if (table == "APPID") id = db_->regAppTableId();
    else if (table == "BLOCK_RECORD") id = db_->blockTableId();
    // A table that has no counterpart here, such as VPORT, leaves the id null; its handle is only
    // remembered under the table's name.
    if (id.isNull()) kept_->tableHandles[table] = handle;
    else keepHandle(record, id);
}

// Puts one table record into the database. A false result makes tables() keep the record's groups,
// which covers tables not handled here, names the database refuses and viewports beyond the first
// active one.
bool DxfReader::tableRecord(const std::string& table, const Record& r)
{
    std::string name = text(r.text(2));
    // A shape file's style (which may have no name) is kept.
    if (table == "STYLE" && (r.integer(70) & 1) != 0) return false;
    // This has to follow the test for shape files, whose nameless styles would otherwise be lost.
    // Other records without a name are reported as dealt with and so dropped.
    if (name.empty()) return true;
    if (table == "VPORT") {
        // The first active viewport is the drawing's view; the others are
        // kept.
        if (ui::upperCase(name) != "*ACTIVE" || sawActiveViewport_) return false;
        sawActiveViewport_ = true;
        kept_->activeViewport = keptRecord(r);
        if (r.real(40) > 0.0) {
            result_.view.viewCenter.set(r.real(12), r.real(22));
            result_.view.viewHeight = r.real(40);
            // Group 41 is the ratio of width to height: a height of 10 and a ratio of 1.5 give a
            // width of 15. A missing, zero or negative ratio counts as 1.
            result_.view.viewWidth = r.real(40) * (r.real(41, 1.0) > 0.0 ? r.real(41, 1.0) : 1.0);
        }
        return true;
    }
    if (table == "LTYPE") {
        auto* record = recordFor<ZcDbLinetypeTable, ZcDbLinetypeTableRecord>(db_->linetypeTableId(), name);
        if (record == nullptr) return false;
        keepHandle(r, record->objectId());
        keepName(record, name);
        record->setComments(text(r.text(3)).c_str());
        std::vector<double> dashes;
        for (const Group& g : r.groups)
            if (g.code == 49) dashes.push_back(g.real);
        // The number of dashes has to be set before the lengths are stored by index, which is why
        // they are collected first. The pattern length is taken from group 40 and not summed from
        // them.
        record->setNumDashes(static_cast<int>(dashes.size()));
        for (std::size_t i = 0; i < dashes.size(); ++i) record->setDashLengthAt(static_cast<int>(i), dashes[i]);
        record->setPatternLength(r.real(40));
        record->close();
    } else if (table == "LAYER") {
        auto* record = recordFor<ZcDbLayerTable, ZcDbLayerTableRecord>(db_->layerTableId(), name);
        // The name was refused, so a second try uses one with the forbidden characters replaced.
        // holdableLayerName remembers the pair, and entities that give the old name still find
        // this layer.
        if (record == nullptr)
            record = recordFor<ZcDbLayerTable, ZcDbLayerTableRecord>(db_->layerTableId(), holdableLayerName(name, r.line));
        if (record == nullptr) return false;
        keepHandle(r, record->objectId());
        keepName(record, name);
        // The sign carries the off state: -3 is colour 3 on a layer that is off. A layer needs a
        // colour of its own, so 0 becomes 1 and 256 becomes 255.
        auto color = static_cast<int>(r.integer(62, 7));
        ZcCmColor c;
        c.setColorIndex(static_cast<std::uint16_t>(std::clamp(std::abs(color), 1, 255)));
        record->setColor(c);
        record->setIsOff(color < 0);
        record->setIsFrozen((r.integer(70) & 1) != 0);
        ZcDb::LineWeight weight = reading::lineWeight(r.integer(370, -3), ZcDb::kLnWtByLwDefault);
        // A layer cannot take its line weight from a layer or a block, so those two values become
        // the default weight.
        record->setLineWeight(weight == ZcDb::kLnWtByLayer || weight == ZcDb::kLnWtByBlock ? ZcDb::kLnWtByLwDefault : weight);
        // linetypeNamed makes nothing, so a line type the database does not hold yet at this point
        // gives way to the continuous one.
        ZcDbObjectId linetype = linetypeNamed(text(r.text(6, "Continuous")));
        record->setLinetypeObjectId(linetype.isNull() ? db_->continuousLinetype() : linetype);
        record->close();
    } else if (table == "STYLE") {
        auto* record = recordFor<ZcDbTextStyleTable, ZcDbTextStyleTableRecord>(db_->textStyleTableId(), name);
        if (record == nullptr) return false;
        keepHandle(r, record->objectId());
        keepName(record, name);
        // A negative height becomes 0, and a width factor that is not above zero is passed over so
        // that the record keeps the one it has.
        record->setTextSize(std::max(0.0, r.real(40)));
        if (r.real(41, 1.0) > 0.0) record->setXScale(r.real(41, 1.0));
        record->setFileName(text(r.text(3, "txt")).c_str());
        record->close();
    } else if (table == "APPID") {
        // ACAD, the file format's own application, is registered as any
        // other: its extended data (the columns of a multi-line text) is
        // the drawing's.
        auto* record = recordFor<ZcDbRegAppTable, ZcDbRegAppTableRecord>(db_->regAppTableId(), name);
        if (record == nullptr) return false;
        keepHandle(r, record->objectId());
        keepName(record, name);
        record->close();
    } else if (table == "BLOCK_RECORD") {
        std::string key = ui::upperCase(name);
        bool ok = false;
        // The handle is needed here apart from keepHandle: paperSpaceBlocks_ holds the handles as
        // the file writes them, and an entity's owner is compared with those.
        std::uint64_t handle = parseHandle(r.text(5), ok);
        if (key == "*MODEL_SPACE") {
            keepHandle(r, db_->modelSpaceId());
            return true;
        }
        // Layouts keep their blocks, with the handles of the file.
        if (key.starts_with("*PAPER_SPACE") && ok) paperSpaceBlocks_.insert(handle);
        auto* record = recordFor<ZcDbBlockTable, ZcDbBlockTableRecord>(db_->blockTableId(), name);
        if (record == nullptr) return false;
        keepHandle(r, record->objectId());
        record->close();
    } else {
        return false;
    }
    return true;
}

void DxfReader::blocks()
{
    while (!in_.atEnd() && !in_.is(0, "ENDSEC")) {
        if (!in_.is(0, "BLOCK")) {
            in_.fail(in_.current().line, "expected a block (group 0 \"BLOCK\"), found group " +
                                             std::to_string(in_.current().code) + " \"" + std::string(in_.current().value) + "\"");
        }
        std::size_t line = in_.current().line;
        readRecord(in_, record_);
        std::string name = text(record_.text(2));
        std::string key = ui::upperCase(name);
        // Read now, because record_ holds the "ENDBLK" record by the time both handles are stored.
        std::uint64_t begin = fileHandle(record_);
        // The definition has come, so the block is no longer one that was only referred to and
        // dropUndefinedBlocks must not erase it.
        forwardBlocks_.erase(key);
        ZcDbObjectId blockId;
        if (key == "*MODEL_SPACE") blockId = db_->modelSpaceId();
        else if (!name.empty()) {
            blockId = lookUp<ZcDbBlockTable>(db_->blockTableId(), name);
            if (blockId.isNull()) {
                // A file without a block record table names its blocks here.
                auto* record = recordFor<ZcDbBlockTable, ZcDbBlockTableRecord>(db_->blockTableId(), name);
                if (record != nullptr) {
                    blockId = record->objectId();
                    record->close();
                }
            }
        }
        ZcGePoint3d origin(record_.real(10), record_.real(20), record_.real(30));
        ZcDbBlockTableRecord* block = nullptr;
        // Model space keeps its origin whatever the file says, and a block at the zero point needs
        // no opening.
        if (!blockId.isNull() && blockId != db_->modelSpaceId() && origin != ZcGePoint3d::kOrigin &&
            zcdbOpenObject(block, blockId, ZcDb::kForWrite) == Zcad::eOk) {
            block->setOrigin(origin);
            block->close();
        }
        while (!in_.atEnd() && !in_.is(0, "ENDBLK")) {
            if (in_.is(0, "ENDSEC") || in_.is(0, "BLOCK") || in_.is(0, "EOF"))
                in_.fail(in_.current().line, "the block " + name + " that starts at line " + std::to_string(line) +
                                                 " is not closed by group 0 \"ENDBLK\"");
            if (in_.current().code != 0) in_.fail(in_.current().line, "expected an entity (group 0)");
            // Both calls have to move the reader past the entity, or this loop would not end.
            // Contents of a nameless block have no record to go to and are only counted.
            if (blockId.isNull()) entities_->skip(std::string(in_.current().value) + " of a block without a name");
            else entities_->read(blockId);
        }
        if (in_.atEnd()) truncated("inside the block " + name);
        readRecord(in_, record_); // ENDBLK
        // The handles of the block's start and end are kept under the upper-case name, so the
        // spelling used elsewhere in the file does not matter.
        if (!key.empty()) kept_->blockEnds[key] = {begin, fileHandle(record_)};
    }
}

void DxfReader::entities()
{
    while (!in_.atEnd() && !in_.is(0, "ENDSEC")) {
        if (in_.is(0, "EOF") || in_.is(0, "SECTION"))
            in_.fail(in_.current().line, "the entities section is not closed by group 0 \"ENDSEC\"");
        if (in_.current().code != 0) in_.fail(in_.current().line, "expected an entity (group 0)");
        // An entity owned by a paper-space block belongs to a layout.
        entities_->read(db_->modelSpaceId());
    }
}

std::string DxfReader::holdableLayerName(const std::string& name, std::size_t line)
{
    // One name of the file must lead to one layer, so a name changed before gets the same answer
    // again, without a second layer or warning.
    auto known = renamedLayers_.find(name);
    if (known != renamedLayers_.end()) return known->second;
    // The characters the drawing's names refuse (and no reader takes)
    // become "_".
    std::string held = name.empty() ? "_" : name;
    // A "*" in first place is let through. strchr also finds the closing NUL of its list, so a NUL
    // inside the name is replaced as well.
    for (std::size_t i = 0; i < held.size(); ++i)
        if (std::strchr("<>/\\\":;?*|,=`", held[i]) != nullptr && !(i == 0 && held[i] == '*')) held[i] = '_';
    std::string candidate = held;
    // Different names can become the same one: once "A<B" has made the layer "A_B", "A>B" is given
    // "A_B_2", so that the two layers do not merge.
    for (int n = 2; !lookUp<ZcDbLayerTable>(db_->layerTableId(), candidate).isNull(); ++n) candidate = held + "_" + std::to_string(n);
    renamedLayers_[name] = candidate;
    warn(line, "layer name \"" + name + "\" holds characters drawings cannot hold; the layer is named \"" + candidate + "\"");
    return candidate;
}

ZcDbObjectId DxfReader::layerNamed(const std::string& name)
{
    // The table holds a changed layer under its new name only, so the file's name is translated
    // before the lookup.
    auto renamed = renamedLayers_.find(name);
    ZcDbObjectId id = lookUp<ZcDbLayerTable>(db_->layerTableId(), renamed != renamedLayers_.end() ? renamed->second : name);
    if (!id.isNull()) return id;
    // An entity on a layer the table does not list makes it, as CAD
    // programs do.
    auto* record = recordFor<ZcDbLayerTable, ZcDbLayerTableRecord>(db_->layerTableId(), name);
    if (record == nullptr) record = recordFor<ZcDbLayerTable, ZcDbLayerTableRecord>(db_->layerTableId(), holdableLayerName(name, 0));
    // When even the replaced name is refused, the entity goes to the drawing's current layer, so
    // the caller need not deal with a missing one.
    if (record == nullptr) return db_->clayer();
    record->setLinetypeObjectId(db_->continuousLinetype());
    id = record->objectId();
    record->close();
    return id;
}

ZcDbObjectId DxfReader::paperSpaceBlock(std::uint64_t owner)
{
    ZcDbObjectId id;
    // The handle must be one that a paper-space record of the file had, and it must still lead to
    // a block record that opens. Another object may have claimed it first, and then the active
    // layout's block is used.
    if (owner != 0 && paperSpaceBlocks_.count(owner) != 0 && db_->getZcDbObjectId(id, false, ZcDbHandle(owner)) == Zcad::eOk) {
        ZcDbBlockTableRecord* record = nullptr;
        if (zcdbOpenObject(record, id, ZcDb::kForRead) == Zcad::eOk) {
            record->close();
            return id;
        }
    }
    // The active layout's block, made when the file names none (a file
    // of release 12 marks paper-space entities only by group 67).
    id = lookUp<ZcDbBlockTable>(db_->blockTableId(), "*Paper_Space");
    if (!id.isNull()) return id;
    auto* record = recordFor<ZcDbBlockTable, ZcDbBlockTableRecord>(db_->blockTableId(), "*Paper_Space");
    if (record == nullptr) return id;
    id = record->objectId();
    record->close();
    return id;
}

ZcDbObjectId DxfReader::blockNamed(const std::string& name)
{
    // Layouts keep their entities themselves; no reference draws them.
    // Anonymous blocks (*U, *X, *D, ...) are drawn by references.
    std::string key = ui::upperCase(name);
    if (key.empty() || key == "*MODEL_SPACE" || key.starts_with("*PAPER_SPACE")) return ZcDbObjectId::kNull;
    ZcDbObjectId id = lookUp<ZcDbBlockTable>(db_->blockTableId(), name);
    // Outside the blocks section nothing is made in advance: a null id tells the caller that the
    // drawing has no such block.
    if (!id.isNull() || lastSection_ != "BLOCKS") return id;
    // A block may reference one the file defines after it (a file without
    // a block record table names its blocks only where it defines them):
    // its record is made now and filled when its definition comes.
    auto* record = recordFor<ZcDbBlockTable, ZcDbBlockTableRecord>(db_->blockTableId(), name);
    if (record == nullptr) return id;
    id = record->objectId();
    record->close();
    // The entry stays until blocks() meets the definition and erases it under the same upper-case
    // key; what is left at the end was never defined.
    forwardBlocks_[key] = id;
    return id;
}

void DxfReader::dropUndefinedBlocks()
{
    // References to a block the file never defines are left out, as those
    // to any block it does not define, and so is the block.
    if (forwardBlocks_.empty()) return;
    std::set<ZcDbObjectId> undefined;
    for (const auto& [name, id] : forwardBlocks_) undefined.insert(id);
    for (ZcDbObjectId blockId : blockRecordIds(*db_)) {
        ZcDbBlockTableRecord* block = nullptr;
        if (zcdbOpenObject(block, blockId, ZcDb::kForRead) != Zcad::eOk) continue;
        // The ids are copied and the block is closed before its entities are opened for writing
        // and erased, so the list is not walked while it changes.
        std::vector<ZcDbObjectId> ids = block->entityIds();
        block->close();
        for (ZcDbObjectId id : ids) {
            ZcDbBlockReference* reference = nullptr;
            // Opening as a block reference fails for entities of other kinds, and those are passed
            // over here.
            if (zcdbOpenObject(reference, id, ZcDb::kForWrite) != Zcad::eOk) continue;
            if (undefined.count(reference->blockTableRecord()) != 0 && reference->erase() == Zcad::eOk) {
                ++undefinedReferences_;
                ++entities_->skipped()["INSERT"];
            }
            reference->close();
        }
    }
    // The records go last, after the references that point at them.
    for (ZcDbObjectId id : undefined) {
        ZcDbObject* record = nullptr;
        if (zcdbOpenObject(record, id, ZcDb::kForWrite) != Zcad::eOk) continue;
        record->erase();
        record->close();
    }
}

// Gives a null id for an unknown line type instead of making one, since a name alone says nothing
// of its dashes.
ZcDbObjectId DxfReader::linetypeNamed(const std::string& name) const
{
    return lookUp<ZcDbLinetypeTable>(db_->linetypeTableId(), name);
}

ZcDbObjectId DxfReader::styleNamed(const std::string& name)
{
    ZcDbObjectId id = lookUp<ZcDbTextStyleTable>(db_->textStyleTableId(), name);
    // A text without a style name gets the drawing's current style; a style with an empty name is
    // not made.
    if (!id.isNull() || name.empty()) return id.isNull() ? db_->textstyle() : id;
    // A text in a style the table does not list makes it, as an entity on
    // a layer the table does not list makes the layer: the text keeps the
    // name it was given.
    auto* record = recordFor<ZcDbTextStyleTable, ZcDbTextStyleTableRecord>(db_->textStyleTableId(), name);
    if (record == nullptr) return db_->textstyle();
    // The same font that a STYLE record without group 3 is given.
    record->setFileName("txt");
    id = record->objectId();
    record->close();
    return id;
}

// True means that the name is registered when this returns, whether it was before or not; false
// means that the table would not take it.
bool DxfReader::ensureApp(const std::string& name)
{
    if (!lookUp<ZcDbRegAppTable>(db_->regAppTableId(), name).isNull()) return true;
    auto* record = recordFor<ZcDbRegAppTable, ZcDbRegAppTableRecord>(db_->regAppTableId(), name);
    if (record == nullptr) return false;
    record->close();
    return true;
}

} // namespace dxf
