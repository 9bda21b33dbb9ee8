#pragma once

#include "CodePage.h"
#include "EntityExtrasTable.h"
#include "kinds/KeptEntity.h"
#include "Record.h"
#include "dbhatch.h"
#include "dbid.h"
#include "gept2d.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class ZcDbDatabase;
class ZcDbEntity;
class ZcDbHatch;
struct resbuf;

namespace dxf {

// Builds database entities from entity records: reads what every entity
// record carries (handle, owner, layer, linetype, colour, extended data)
// and leaves the rest to the record type's kind (kinds/), or keeps the
// record as its groups when no kind reads it. Old-style polylines, whose
// vertices are records of their own, it reads itself. Each entity keeps
// the handle of the file when the drawing has not used it; what the
// database cannot hold is counted by type and left out.
class EntityReader {
public:
    struct Names {
        // Look-ups by name of the drawing being read; a missing layer is
        // made.
        std::function<ZcDbObjectId(const std::string&)> layer;
        std::function<ZcDbObjectId(const std::string&)> linetype; // null id when unknown
        std::function<ZcDbObjectId(const std::string&)> textStyle; // a missing style is made
        std::function<bool(const std::string&)> ensureApp;
        // The block a reference names: a block the file defines, never a
        // layout's; null otherwise.
        std::function<ZcDbObjectId(const std::string&)> block;
        // Whether a block handle is a paper-space layout's.
        std::function<bool(std::uint64_t)> paperSpaceOwner;
        // The block of the layout that owns a paper-space entity (of the
        // active layout when the owner is not known); null when none.
        std::function<ZcDbObjectId(std::uint64_t)> paperSpace;
        // Tells what was mended (a handle given anew), with the line.
        std::function<void(std::size_t, const std::string&)> warn;
        // Whether the file defines a block of this name (layouts and
        // anonymous blocks included).
        std::function<bool(const std::string&)> blockExists;
    };

    // `codePage` is looked at as entities come: the header that sets it
    // is read after the reader is made.
    EntityReader(ZcDbDatabase& db, GroupReader& in, const CodePage& codePage, Names names)
        : db_(db), in_(in), codePage_(codePage), names_(std::move(names))
    {
    }

    // Reads the entity record under the cursor (with the vertices of a
    // polyline) into the block, or counts it as skipped.
    void read(ZcDbObjectId blockId);
    // Counts the record under the cursor as skipped and moves past it.
    void skip(const std::string& why);
    // Gives associative hatches read before their boundary their boundary
    // entities; done once all entities are in.
    void finish();

    std::map<std::string, int>& skipped() { return skipped_; }
    // Entities of kinds the drawing does not model, kept as their groups.
    const std::map<std::string, int>& kept() const { return kept_; }
    int entities() const { return entities_; }
    std::uint64_t highestHandle() const { return highestHandle_; }
    const std::map<std::uint64_t, std::uint64_t>& seqendHandles() const { return seqends_; }
    EntityExtrasTable& takeEntityExtras()
    {
        extras_.seal();
        return extras_;
    }

    // A hatch's boundary loop as its record gives it (kinds/HatchRecord.cpp);
    // the reader sets the loops on the hatch, with their boundary entities
    // once every entity of the file is in.
    struct HatchLoop {
        int type = 0;
        std::vector<ZcGePoint2d> vertices;
        std::vector<double> bulges;
        std::vector<std::uint64_t> sources; // handles of the boundary entities
        // The edges of a loop drawn as lines and arcs, as the file has them.
        std::vector<ZcDbHatch::Edge> edges;
    };
    // The loops as points, without boundary entities.
    void fillLoops(ZcDbHatch* hatch, const std::vector<HatchLoop>& loops);
    // What the kinds read with: texts in the file's code page, the
    // drawing being read and its text style of this name.
    std::string text(std::string_view value) const;
    ZcDbDatabase& database() const { return db_; }
    ZcDbObjectId textStyle(const std::string& name) const { return names_.textStyle(name); }
    // The block of this name the file defines (never a layout's); null
    // when it defines none.
    ZcDbObjectId block(const std::string& name) const { return names_.block(name); }
    // Whether the file defines a block of this name, layouts and anonymous
    // blocks included.
    bool blockDefined(const std::string& name) const { return !names_.blockExists || names_.blockExists(name); }
    // The groups of a record as a kept entity holds them (after the common
    // properties the drawing keeps itself, extended data included).
    std::vector<KeptEntity::Group> keptGroups(const std::string& type, const Record& record) const;

private:
    // The properties every entity record carries.
    struct Common {
        std::uint64_t handle = 0;
        std::uint64_t owner = 0;
        std::string layer = "0";
        std::string linetype;
        int color = 256;
        double linetypeScale = 1.0;
        int lineWeight = -1; // by layer
        bool invisible = false;
        bool paperSpace = false;
    };
    struct PendingHatch {
        ZcDbObjectId id;
        std::vector<HatchLoop> loops;
    };
    Common common(const Record& record, std::size_t& bodyStart, std::size_t& xdataStart) const;
    bool append(ZcDbObjectId blockId, ZcDbEntity* entity, const Common& c, const Record& record, std::size_t xdataStart);
    void applyProperties(ZcDbEntity* entity, const Common& c);
    bool setLoops(ZcDbEntity* hatch, const std::vector<HatchLoop>& loops, bool useSources);
    resbuf* xdataList(const Record& record, std::size_t xdataStart, bool overridesRead);
    void polyline(ZcDbObjectId blockId);
    ZcDbEntity* keep(const std::string& type, const Record& record);
    // The records of this type under the cursor and the SEQEND after
    // them, as kept followers of the entity before them.
    std::vector<KeptEntity::Follower> followers(const char* type);
    // A record that follows an entity, kept as its groups with its handle.
    KeptEntity::Follower keptFollower(const Record& record);
    // The handle of such a record (0 for none), counted among the file's.
    std::uint64_t followerHandle(const Record& record);
    // Whether a kept group has a code drawing files hold; a warning names
    // the others.
    bool keepable(const Group& g) const;

    ZcDbDatabase& db_;
    GroupReader& in_;
    const CodePage& codePage_;
    Names names_;
    Record record_;
    Record vertex_;
    std::map<std::string, int> skipped_;
    std::map<std::string, int> kept_;
    int entities_ = 0;
    std::uint64_t highestHandle_ = 0;
    EntityExtrasTable extras_;
    // The handles of the SEQEND records of 3D polylines, by polyline.
    std::map<std::uint64_t, std::uint64_t> seqends_;
    std::vector<PendingHatch> pending_;
};

} // namespace dxf
