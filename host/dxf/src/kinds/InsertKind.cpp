// INSERT: a reference to a block by name, at its position, scaled and
// turned.
#include "Kinds.h"
#include "KindIo.h"

#include "../WriterHelpers.h"
#include "AttributedReference.h"
#include "dbblkref.h"
#include "ui/CaselessText.h"
#include "dbblocktable.h"
#include "dbmain.h"

#include <algorithm>
#include <map>
#include <vector>

namespace dxf {

ZCRX_DEFINE_MEMBERS(AttributedReference, ZcDbBlockReference, "INSERT")

namespace {

// Blocks are nested no deeper than this; a deeper chain is read as a
// damaged file would be, by leaving the reference out.
constexpr int kDeepestNesting = 64;

// The blocks that a block references, each once.
std::vector<ZcDbObjectId> referencedBlocks(ZcDbObjectId block)
{
    std::vector<ZcDbObjectId> inner;
    ZcDbBlockTableRecord* record = nullptr;
    if (zcdbOpenObject(record, block, ZcDb::kForRead) != Zcad::eOk) return inner;
    std::vector<ZcDbObjectId> ids = record->entityIds();
    record->close();
    for (ZcDbObjectId id : ids) {
        ZcDbBlockReference* reference = nullptr;
        if (zcdbOpenObject(reference, id, ZcDb::kForRead) != Zcad::eOk) continue;
        inner.push_back(reference->blockTableRecord());
        reference->close();
    }
    std::sort(inner.begin(), inner.end());
    inner.erase(std::unique(inner.begin(), inner.end()), inner.end());
    return inner;
}

// How deep `block` nests references (0 for a block without any), and
// whether the block `owner` is among them: a reference that closed such a
// cycle would make every walk of the block (its extents, its picture)
// endless. Each block is looked at once, so that blocks which reference
// the one before them twice over, thirty deep, take thirty steps and not
// a billion.
class Nesting {
public:
    explicit Nesting(ZcDbObjectId owner) : owner_(owner) {}

    int depth(ZcDbObjectId block)
    {
        if (block == owner_) cycle_ = true;
        auto known = depth_.find(block);
        if (known != depth_.end()) return known->second;
        // A block being walked that comes round again is a cycle the file
        // itself holds; it counts as one more than any limit.
        depth_[block] = kDeepestNesting + 1;
        int deepest = 0;
        for (ZcDbObjectId inner : referencedBlocks(block)) {
            deepest = std::max(deepest, 1 + depth(inner));
            if (cycle_ || deepest > kDeepestNesting) break;
        }
        depth_[block] = deepest;
        return deepest;
    }
    bool cycle() const { return cycle_; }

private:
    ZcDbObjectId owner_;
    std::map<ZcDbObjectId, int> depth_;
    bool cycle_ = false;
};

class InsertKind : public KindOf<ZcDbBlockReference> {
public:
    const char* dxfName() const override { return "INSERT"; }
    // Its attributes, up to an SEQEND.
    const char* followedBy() const override { return "ATTRIB"; }
    // The block, position, scale, rotation, rows and columns, normal and
    // whether attributes follow.
    const std::set<int>* heldGroups(const Record&, std::size_t) const override
    {
        static const std::set<int> codes = {66, 2, 10, 20, 30, 41, 42, 43, 50, 70, 71, 44, 45, 210, 220, 230};
        return &codes;
    }
    // A reference that closes a cycle of blocks or nests them too deep is
    // damaged, and not kept either.
    ZcDbEntity* read(KindReading& r) const override
    {
        reading::Span s{r.record, r.body, r.record.groups.size()};
        std::string name = r.text(s.find(2) != nullptr ? s.find(2)->value : "");
        ZcDbObjectId block = r.reader.block(name);
        // A block the file does not define leaves the reference out, counted
        // under its type as every record the drawing cannot hold, and not
        // kept either; one of a layout's block is kept as its groups.
        if (block.isNull()) {
            r.damaged = !r.reader.blockDefined(name);
            return nullptr;
        }
        Nesting nesting(r.ownerBlock);
        int depth = nesting.depth(block);
        if (nesting.cycle()) {
            r.why = "INSERT of a block that holds the reference";
            r.damaged = true;
            return nullptr;
        }
        if (depth >= kDeepestNesting) {
            r.why = "INSERT of blocks nested deeper than " + std::to_string(kDeepestNesting);
            r.damaged = true;
            return nullptr;
        }
        Ocs ocs(s.vector(210, ZcGeVector3d::kZAxis));
        // The position is a point of the reference's own plane.
        ZcGePoint3d position = ocs.toWorld(s.point(10));
        long long columns = s.integer(70, 1), rows = s.integer(71, 1);
        if (columns < 1 || rows < 1 || columns > 32767 || rows > 32767) {
            r.why = "INSERT in " + std::to_string(rows) + " rows and " + std::to_string(columns) + " columns";
            return nullptr;
        }
        ZcDbBlockReference* reference = nullptr;
        if (columns > 1 || rows > 1) {
            auto* grid = new ZcDbMInsertBlock(position, block);
            grid->setColumns(static_cast<std::uint16_t>(columns));
            grid->setRows(static_cast<std::uint16_t>(rows));
            grid->setColumnSpacing(s.real(44));
            grid->setRowSpacing(s.real(45));
            reference = grid;
        } else {
            // Attributes follow the reference (group 66); the reader gives them
            // to it.
            if (s.integer(66) == 1) {
                auto* attributed = new AttributedReference(position, block);
                attributed->setAttributes(std::move(r.followers));
                r.followers.clear();
                reference = attributed;
            } else {
                reference = new ZcDbBlockReference(position, block);
            }
        }
        reference->setNormal(ocs.normal);
        reference->setRotation(s.real(50) * reading::kRadians);
        reference->setScaleFactors(ZcGeScale3d(s.real(41, 1.0), s.real(42, 1.0), s.real(43, 1.0)));
        return reference;
    }
    // A reference is written by the name of its block; one whose block
    // cannot be read would name nothing, and a layout's block
    // ("*Model_Space") is no block a reader lets a reference name.
    std::string whyNot(const ZcDbEntity& e) const override
    {
        std::string block = writing::recordName(ZcDbBlockReference::cast(&e)->blockTableRecord(), "");
        if (block.empty()) return "INSERT of a block that cannot be read";
        std::string key = ui::upperCase(block);
        return key == "*MODEL_SPACE" || key.starts_with("*PAPER_SPACE") ? "INSERT of a layout block" : "";
    }

protected:
    void writeAs(const ZcDbBlockReference& reference, KindWriting& w) const override
    {
        GroupWriter& out = w.out;
        out.text(100, "AcDbBlockReference");
        auto* attributed = AttributedReference::cast(&reference);
        if ((attributed != nullptr && !attributed->attributes().empty()) || (w.extras != nullptr && !w.extras->attributes.empty()))
            out.integer(66, 1);
        out.text(2, encodeText(writing::recordName(reference.blockTableRecord(), "")));
        Ocs ocs(reference.normal());
        out.point(10, ocs.toOcs(reference.position()));
        ZcGeScale3d scale = reference.scaleFactors();
        out.real(41, scale.sx);
        out.real(42, scale.sy);
        out.real(43, scale.sz);
        out.real(50, reference.rotation() * kDegrees);
        if (auto* grid = ZcDbMInsertBlock::cast(&reference)) {
            out.integer(70, grid->columns());
            out.integer(71, grid->rows());
            out.real(44, grid->columnSpacing());
            out.real(45, grid->rowSpacing());
        }
        w.normal(reference.normal());
    }
    void drawAs(const ZcDbBlockReference& reference, Sketch& sketch) const override
    {
        sketch.blockReference(reference);
        // Its attributes where they stand, but those flagged invisible.
        if (auto* attributed = AttributedReference::cast(&reference)) {
            for (const KeptEntity::Follower& f : attributed->attributes()) {
                if (f.type != "ATTRIB") continue;
                KeptEntity groups(f.type, f.groups);
                if ((groups.integer(70, 0, 0, 255) & 1) != 0) continue;
                sketch.singleLineText(attributeText(f.groups, reference.database()));
            }
        }
    }

public:
    // After its extended data, its attributes and their SEQEND.
    void writeTail(const ZcDbEntity& entity, KindWriting& w) const override
    {
        EntityKind::writeTail(entity, w);
        auto* attributed = AttributedReference::cast(&entity);
        // A reference in rows and columns keeps its attributes beside it.
        const std::vector<KeptEntity::Follower>* attributes = nullptr;
        if (attributed != nullptr) attributes = &attributed->attributes();
        else if (w.extras != nullptr) attributes = &w.extras->attributes;
        if (attributes == nullptr) return;
        for (const KeptEntity::Follower& f : *attributes) {
            w.out.text(0, f.type);
            w.out.handle(5, w.nextSeqendHandle(f.handle));
            w.out.handle(330, w.handle);
            for (const KeptEntity::Group& g : f.groups)
                w.out.text(g.code, groupType(g.code) == GroupType::Text ? encodeText(g.value) : g.value);
        }
    }
};

const InsertKind insertKind;
const KindRegistration insertKindRegistered(insertKind);

} // namespace

} // namespace dxf
