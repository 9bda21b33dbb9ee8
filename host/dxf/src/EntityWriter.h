#pragma once

#include "GroupWriter.h"

#include <cstdint>
#include <functional>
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
        // Hands out the handle of each SEQEND record.
        std::function<std::uint64_t()> nextSeqendHandle;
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
    std::uint64_t nextSeqendHandle() { return context_.nextSeqendHandle(); }

private:
    void common(const char* type, const ZcDbEntity& entity, std::uint64_t handle, std::uint64_t ownerHandle, bool paperSpace);

    GroupWriter& out_;
    Context& context_;
};

} // namespace dxf
