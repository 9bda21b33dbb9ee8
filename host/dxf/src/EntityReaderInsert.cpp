// Block references (INSERT records): a reference to a block the file
// defines, at its position, turned and scaled.
#include "EntityReader.h"

#include "DxfText.h"
#include "RecordSpan.h"
#include "dbblkref.h"
#include "dbblocktable.h"
#include "dbmain.h"

#include <cmath>
#include <vector>

namespace dxf {

using namespace reading;

namespace {

// Blocks are nested no deeper than this; a deeper chain is read as a
// damaged file would be, by leaving the reference out.
constexpr int kDeepestNesting = 64;

// Whether the block `from`, or a block it references at any depth, is
// `to`. A reference that closed such a cycle would make every walk of the
// block (its extents, its picture) endless.
bool reaches(ZcDbObjectId from, ZcDbObjectId to, int depth)
{
    if (from == to || depth > kDeepestNesting) return true;
    ZcDbBlockTableRecord* block = nullptr;
    if (zcdbOpenObject(block, from, ZcDb::kForRead) != Zcad::eOk) return false;
    std::vector<ZcDbObjectId> ids = block->entityIds();
    block->close();
    for (ZcDbObjectId id : ids) {
        ZcDbBlockReference* reference = nullptr;
        if (zcdbOpenObject(reference, id, ZcDb::kForRead) != Zcad::eOk) continue;
        ZcDbObjectId inner = reference->blockTableRecord();
        reference->close();
        if (reaches(inner, to, depth + 1)) return true;
    }
    return false;
}

} // namespace

ZcDbEntity* EntityReader::insert(const Record& r, std::size_t body, ZcDbObjectId ownerBlock, std::string& why)
{
    Span s{r, body, r.groups.size()};
    ZcDbObjectId block = names_.block(text(s.find(2) != nullptr ? s.find(2)->value : ""));
    // A block the file does not define leaves the reference out, counted
    // under its type as every record the drawing cannot hold.
    if (block.isNull()) return nullptr;
    if (reaches(block, ownerBlock, 0)) {
        why = "INSERT of a block that holds the reference";
        return nullptr;
    }
    ZcGeVector3d normal = s.vector(210, ZcGeVector3d::kZAxis);
    if (std::fabs(normal.x) > 1e-12 || std::fabs(normal.y) > 1e-12 || normal.z <= 0.0) {
        why = "INSERT out of the XY plane";
        return nullptr;
    }
    if (s.integer(70, 1) > 1 || s.integer(71, 1) > 1) {
        why = "INSERT in rows and columns";
        return nullptr;
    }
    auto* reference = new ZcDbBlockReference(s.point(10), block);
    reference->setRotation(s.real(50) * kRadians);
    if (reference->setScaleFactors(ZcGeScale3d(s.real(41, 1.0), s.real(42, 1.0), s.real(43, 1.0))) != Zcad::eOk) {
        why = "INSERT with a scale of 0";
        delete reference;
        return nullptr;
    }
    return reference;
}

} // namespace dxf
