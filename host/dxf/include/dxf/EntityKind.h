#pragma once

// The kinds of entity a drawing holds, each described once: its type in
// drawing files, the class of the database it fills, how it is read from
// its groups and written back, how LIST shows it, what it draws and where
// it lies. Reading, writing, LIST and the painter all go through these
// descriptions; a new kind is one new file in src/kinds, which registers
// its kind (src/kinds/Kinds.h).

#include "gept3d.h"
#include "gevec3d.h"

#include <set>
#include <string>
#include <vector>

class ZcDbEntity;
class ZcDbMText;
class ZcDbHatch;
class ZcDbBlockReference;
class ZcDbExtents;
class ZcRxClass;

namespace dxf {

class KindReading;
class KindWriting;
struct Record;

// Where LIST puts the lines of one entity; points are given in the world.
class Listing {
public:
    virtual ~Listing() = default;
    virtual void line(const std::string& text) = 0;
    virtual void point(const char* label, const ZcGePoint3d& world) = 0;
    virtual void number(const char* label, double value) = 0;
};

// A single-line text as drawing files give it (TEXT): its first point
// (10) and second (11) in the world, height, width factor, oblique angle
// and rotation (radians), horizontal alignment (0 left, 1 centre, 2 right,
// 3 aligned, 4 middle, 5 fit) and vertical (0 baseline, 1 bottom, 2
// middle, 3 top), mirror flags and its characters in UTF-8 with the
// control codes (%%d, %%p, %%c, %%%, and %%u / %%o for underline and
// overline) still in.
struct SingleLineText {
    ZcGePoint3d first, second;
    ZcGeVector3d normal = ZcGeVector3d::kZAxis;
    double height = 1.0, widthFactor = 1.0, oblique = 0.0, rotation = 0.0;
    int horizontal = 0, vertical = 0;
    bool backward = false, upsideDown = false;
    std::string text;
};

// What the painter draws for an entity, in world coordinates, in the
// entity's colour and linetype (the painter resolves them first).
class Sketch {
public:
    virtual ~Sketch() = default;
    virtual void polyline(const std::vector<ZcGePoint3d>& points, bool closed) = 0;
    // A polyline drawn as a band of this width (in drawing units).
    virtual void widePolyline(const std::vector<ZcGePoint3d>& points, double width) = 0;
    virtual void dot(const ZcGePoint3d& at) = 0;
    virtual void filledPolygon(const std::vector<ZcGePoint3d>& points) = 0;
    virtual void text(const ZcDbMText& text) = 0;
    virtual void singleLineText(const SingleLineText& text) = 0;
    virtual void hatch(const ZcDbHatch& hatch) = 0;
    virtual void blockReference(const ZcDbBlockReference& reference) = 0;
    // Device units covered by a world length: curves take about one
    // segment for every two.
    virtual double deviceLength(double worldLength) const = 0;

    // Points along a circular arc of `sweep` radians about `normal`.
    void arcPoints(const ZcGePoint3d& center, const ZcGeVector3d& normal, double radius, double start, double sweep,
                   std::vector<ZcGePoint3d>& out) const;
    // The points after `a` up to `b` of a polyline segment with this bulge.
    void bulgePoints(const ZcGePoint3d& a, const ZcGePoint3d& b, double bulge, std::vector<ZcGePoint3d>& out) const;
};

class EntityKind {
public:
    virtual ~EntityKind() = default;

    // The record type of drawing files ("LINE").
    virtual const char* dxfName() const = 0;
    // The database class the kind fills; null for a kind that is only
    // read (into another kind's class).
    virtual const ZcRxClass* entityClass() const = 0;
    // The type LIST and messages name the entity by (its record type).
    virtual std::string typeName(const ZcDbEntity& entity) const;

    // A new entity from the record (not yet in a drawing), or null with
    // why it cannot be read (reading.why).
    virtual ZcDbEntity* read(KindReading& reading) const = 0;
    // Why the entity cannot go into a file; empty when it can.
    virtual std::string whyNot(const ZcDbEntity& entity) const;
    // The groups of the entity after its common ones (from its subclass
    // marker on), and then its extended data.
    virtual void write(const ZcDbEntity& entity, KindWriting& writing) const = 0;
    virtual void writeTail(const ZcDbEntity& entity, KindWriting& writing) const;
    // The group codes of this record (before its extended data at
    // `xdataStart`) that the model holds, besides those every entity
    // holds; the others are kept and written back in their place. Null for
    // a kind that keeps none of its groups that way.
    virtual const std::set<int>* heldGroups(const Record& record, std::size_t xdataStart) const;
    // The code after which points (10, 20) are not the model's though the
    // model holds points elsewhere in the record (a hatch's seed points
    // follow their count, 98); 0 for none.
    virtual int keptPointsAfter() const;
    // The type of the records that follow the entity's own up to an SEQEND
    // and belong to it (a reference's ATTRIB), read with it when the record
    // says they follow (66) or the next record is one; null for a kind that
    // has none.
    virtual const char* followedBy() const;

    // Lines of LIST after the entity's type, layer, handle and colour;
    // by default the corners of its extents.
    virtual void list(const ZcDbEntity& entity, Listing& out) const;
    virtual void draw(const ZcDbEntity& entity, Sketch& sketch) const = 0;
    // Where the entity lies; false when that is not known.
    virtual bool extents(const ZcDbEntity& entity, ZcDbExtents& box) const;
};

// The kind of an entity of the drawing (its class, or the nearest class it
// derives from that has a kind); null for an entity of no kind.
const EntityKind* kindOf(const ZcDbEntity& entity);
// The kind that reads records of this type; null for a type no kind reads.
const EntityKind* kindReading(const std::string& dxfName);
struct KeptParts;
// The type of an entity as LIST names it: the type of its record when the
// drawing is saved, with what its file held that the drawing does not
// model (`kept`; a lightweight polyline read from an old-style 2D
// polyline is saved as the POLYLINE it came as).
std::string entityTypeName(const ZcDbEntity& entity, const KeptParts* kept = nullptr);
// Every kind registered, in no particular order.
const std::vector<const EntityKind*>& allKinds();

} // namespace dxf
