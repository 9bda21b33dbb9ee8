#pragma once

// What a kind reads its entity from and writes it to: the record with its
// body (from the first subclass marker) and extended data, the reader's
// look-ups; the group writer with the writer's helpers.

#include "dxf/EntityKind.h"

#include "../DxfText.h"
#include "../EntityReader.h"
#include "../GroupWriter.h"
#include "../Ocs.h"
#include "../RecordSpan.h"

#include <string>

namespace dxf {

class EntityWriter;

class KindReading {
public:
    KindReading(EntityReader& reader, const Record& record, std::size_t body, std::size_t xdataStart, ZcDbObjectId ownerBlock)
        : reader(reader), record(record), body(body), xdataStart(xdataStart), ownerBlock(ownerBlock)
    {
    }
    // The groups of the entity's own subclasses (without extended data).
    reading::Span span() const { return {record, body, xdataStart}; }
    std::string text(std::string_view value) const { return reader.text(value); }
    std::string text(int code, std::string_view fallback = {}) const
    {
        const Group* g = span().find(code);
        return text(g != nullptr ? g->value : fallback);
    }

    EntityReader& reader;
    const Record& record;
    std::size_t body, xdataStart;
    ZcDbObjectId ownerBlock;
    // Why the record is left out; the record type when left empty.
    std::string why;
    // A record that is left out and not kept either (a damaged file's).
    bool damaged = false;
    // A hatch's boundary loops, given their boundary entities once all
    // entities are in.
    std::vector<EntityReader::HatchLoop> loops;
    // The records that followed the entity's (EntityKind::followedBy), with
    // their SEQEND; those the kind does not take stay here.
    std::vector<KeptEntity::Follower> followers;
};

class KindWriting {
public:
    KindWriting(GroupWriter& out, EntityWriter& writer, std::uint64_t handle, const EntityExtras* extras = nullptr)
        : out(out), writer(writer), handle(handle), extras(extras)
    {
    }
    // Whether the file's entity had a group of this code its model does
    // not hold: written back as it was, where the kind writes none.
    bool keeps(int code) const { return extras != nullptr && extras->keeps(code); }
    // The number the first kept group of this code holds; the fallback
    // when none is kept or it is no number.
    double keptNumber(int code, double fallback = 0.0) const;
    // The normal (210..230) unless it is the world Z axis.
    void normal(const ZcGeVector3d& n)
    {
        if (n.x != 0.0 || n.y != 0.0 || n.z != 1.0) {
            out.real(210, n.x);
            out.real(220, n.y);
            out.real(230, n.z);
        }
    }
    // The entity's extended data; that of the file format's own
    // application left out when the kind writes it itself.
    void xdata(const ZcDbEntity& entity, bool skipAcad);
    // The handle of a record following the entity: `file`, the file's
    // own, where the writer set it aside (see EntityWriter::Context).
    std::uint64_t nextSeqendHandle(std::uint64_t file = 0);
    // The file's handle of this 3D polyline's SEQEND, or 0.
    std::uint64_t seqendOf() const;

    GroupWriter& out;
    EntityWriter& writer;
    std::uint64_t handle;
    const EntityExtras* extras;
};

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// The entity's kind as a class of this file: `E` is its database class.
template <class E>
class KindOf : public EntityKind {
public:
    const ZcRxClass* entityClass() const override { return E::desc(); }
    void list(const ZcDbEntity& entity, Listing& out) const override { listAs(*E::cast(&entity), out); }
    void draw(const ZcDbEntity& entity, Sketch& sketch) const override { drawAs(*E::cast(&entity), sketch); }
    void write(const ZcDbEntity& entity, KindWriting& w) const override { writeAs(*E::cast(&entity), w); }

protected:
    virtual void listAs(const E& entity, Listing& out) const { EntityKind::list(entity, out); }
    virtual void drawAs(const E& entity, Sketch& sketch) const = 0;
    virtual void writeAs(const E& entity, KindWriting& w) const = 0;
};

// The length of a curve for LIST.
void listCurveLength(const ZcDbEntity& curve, Listing& out);

} // namespace dxf
