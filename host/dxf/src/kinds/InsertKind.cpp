// INSERT: a reference to a block by name, at its position, scaled and
// turned.
#include "Kinds.h"
#include "KindIo.h"

#include "../WriterHelpers.h"
#include "AttributedReference.h"
#include "dbblkref.h"
#include "ui/CaselessText.h"

namespace dxf {

ZCRX_DEFINE_MEMBERS(AttributedReference, ZcDbBlockReference, "INSERT")

namespace {

class InsertKind : public KindOf<ZcDbBlockReference> {
public:
    const char* dxfName() const override { return "INSERT"; }
    // The block, position, scale, rotation, rows and columns, normal and
    // whether attributes follow.
    const std::set<int>* heldGroups(const Record&, std::size_t) const override
    {
        static const std::set<int> codes = {66, 2, 10, 20, 30, 41, 42, 43, 50, 70, 71, 44, 45, 210, 220, 230};
        return &codes;
    }
    ZcDbEntity* read(KindReading& r) const override { return r.reader.insert(r.record, r.body, r.ownerBlock, r.why, r.damaged); }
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
