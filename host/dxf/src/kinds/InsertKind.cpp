// INSERT: a reference to a block by name, at its position, scaled and
// turned.
#include "Kinds.h"
#include "KindIo.h"

#include "../WriterHelpers.h"
#include "dbblkref.h"

namespace dxf {

namespace {

class InsertKind : public KindOf<ZcDbBlockReference> {
public:
    const char* dxfName() const override { return "INSERT"; }
    ZcDbEntity* read(KindReading& r) const override { return r.reader.insert(r.record, r.body, r.ownerBlock, r.why, r.damaged); }
    // A reference is written by the name of its block; one whose block
    // cannot be read would name nothing, and a layout's block
    // ("*Model_Space") is no block a reader lets a reference name.
    std::string whyNot(const ZcDbEntity& e) const override
    {
        std::string block = writing::recordName(ZcDbBlockReference::cast(&e)->blockTableRecord(), "");
        if (block.empty()) return "INSERT of a block that cannot be read";
        return block.front() == '*' ? "INSERT of a layout block" : "";
    }

protected:
    void writeAs(const ZcDbBlockReference& reference, KindWriting& w) const override
    {
        GroupWriter& out = w.out;
        out.text(100, "AcDbBlockReference");
        out.text(2, encodeText(writing::recordName(reference.blockTableRecord(), "")));
        out.point(10, reference.position());
        ZcGeScale3d scale = reference.scaleFactors();
        out.real(41, scale.sx);
        out.real(42, scale.sy);
        out.real(43, scale.sz);
        out.real(50, reference.rotation() * kDegrees);
    }
    void drawAs(const ZcDbBlockReference& reference, Sketch& sketch) const override { sketch.blockReference(reference); }
};

} // namespace

const EntityKind& insertKind()
{
    static const InsertKind kind;
    return kind;
}

} // namespace dxf
