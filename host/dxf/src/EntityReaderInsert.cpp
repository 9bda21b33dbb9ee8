// Block references (INSERT records): a reference to a block the file
// defines, at its position, turned and scaled.
#include "EntityReader.h"

#include "DxfText.h"
#include "Ocs.h"
#include "kinds/AttributedReference.h"
#include "RecordSpan.h"
#include "dbblkref.h"
#include "dbblocktable.h"
#include "dbmain.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace dxf {

using namespace reading;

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

} // namespace

ZcDbEntity* EntityReader::insert(const Record& r, std::size_t body, ZcDbObjectId ownerBlock, std::string& why, bool& damaged)
{
    Span s{r, body, r.groups.size()};
    ZcDbObjectId block = names_.block(text(s.find(2) != nullptr ? s.find(2)->value : ""));
    // A block the file does not define leaves the reference out, counted
    // under its type as every record the drawing cannot hold.
    if (block.isNull()) return nullptr;
    Nesting nesting(ownerBlock);
    int depth = nesting.depth(block);
    if (nesting.cycle()) {
        why = "INSERT of a block that holds the reference";
        damaged = true;
        return nullptr;
    }
    if (depth >= kDeepestNesting) {
        why = "INSERT of blocks nested deeper than " + std::to_string(kDeepestNesting);
        damaged = true;
        return nullptr;
    }
    Ocs ocs(s.vector(210, ZcGeVector3d::kZAxis));
    // The position is a point of the reference's own plane.
    ZcGePoint3d position = ocs.toWorld(s.point(10));
    long long columns = s.integer(70, 1), rows = s.integer(71, 1);
    if (columns < 1 || rows < 1 || columns > 32767 || rows > 32767) {
        why = "INSERT in " + std::to_string(rows) + " rows and " + std::to_string(columns) + " columns";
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
        if (s.integer(66) == 1) reference = new AttributedReference(position, block);
        else reference = new ZcDbBlockReference(position, block);
    }
    reference->setNormal(ocs.normal);
    reference->setRotation(s.real(50) * kRadians);
    reference->setScaleFactors(ZcGeScale3d(s.real(41, 1.0), s.real(42, 1.0), s.real(43, 1.0)));
    return reference;
}

} // namespace dxf
