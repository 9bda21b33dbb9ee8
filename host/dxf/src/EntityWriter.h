#pragma once

#include "EntityExtrasTable.h"
#include "GroupWriter.h"
#include "dbid.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class ZcDbEntity;

namespace dxf {

// Writes one entity of the database: its common properties, then what its
// kind writes (dxf/EntityKind.h), then its extended data.
class EntityWriter {
public:
    struct Context {
        // Hatches that keep each boundary entity, for its reactors.
        std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> reactors;
        // Hands out the handle of each record that follows an entity (a
        // SEQEND, an attribute): the file's one where it was set aside for
        // it, else the next handle set aside for such records.
        std::function<std::uint64_t(std::uint64_t file)> nextSeqendHandle;
        // What modelled entities of the file held that their models do not.
        const EntityExtrasTable* extras = nullptr;
        // The SEQEND handles of 3D polylines of the file, by polyline.
        const std::map<std::uint64_t, std::uint64_t>* seqends = nullptr;
    };

    EntityWriter(GroupWriter& out, Context& context) : out_(out), context_(context) {}
    // Why the entity cannot go into a file ("LEADER with fewer than two
    // vertices", or its type when this writer does not know the kind);
    // empty when it can.
    static std::string whyNot(const ZcDbEntity& entity);
    // False for a kind of entity this writer does not know.
    // `paperSpace`: the owner is the active layout's block.
    bool write(const ZcDbEntity& entity, std::uint64_t ownerHandle, bool paperSpace = false);

    // For the kinds (kinds/KindIo.h).
    void xdata(const ZcDbEntity& entity, bool skipAcad);
    std::uint64_t nextSeqendHandle(std::uint64_t file) { return context_.nextSeqendHandle(file); }
    // The file's SEQEND handle of a 3D polyline, or 0.
    std::uint64_t seqendOf(std::uint64_t polyline) const
    {
        if (context_.seqends == nullptr) return 0;
        auto found = context_.seqends->find(polyline);
        return found != context_.seqends->end() ? found->second : 0;
    }

private:
    void common(const char* type, const ZcDbEntity& entity, std::uint64_t handle, std::uint64_t ownerHandle, bool paperSpace,
                const EntityExtras* extras);

    GroupWriter& out_;
    Context& context_;
};

} // namespace dxf
