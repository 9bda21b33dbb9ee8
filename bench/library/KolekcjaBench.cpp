// UI_Kolekcja with the ids of a large graph. A graph with 100,000 labelled
// points lists 100,000 ids in one collection; adding each (with its
// duplicate check) and removing each again must take time proportional to
// the count. BM_Kolekcja_AddRemove reports a fit of O(N) with about the same
// time per id at 10^4 and 10^5. The baseline, BM_LinearArray_AddRemove, is
// the same work on an array searched from the front, as a collection without
// an index does it: its fit is O(N^2), and it is stopped at 3 * 10^4 ids
// because 10^5 already takes seconds.

#include "UI_Kolekcja.h"

#include "dbents.h"
#include "dbmain.h"
#include "zrx/Drawings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Ids of real drawing objects: only the database hands them out.
const std::vector<ZcDbObjectId>& pointIds()
{
    static const std::vector<ZcDbObjectId> ids = [] {
        ZcDbDatabase* db = zrx::newDrawing();
        std::vector<ZcDbObjectId> made;
        ZcDbBlockTableRecord* space = nullptr;
        zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite);
        for (int i = 0; i < 100000; ++i) {
            auto* point = new ZcDbPoint(ZcGePoint3d(i, 0, 0));
            ZcDbObjectId id;
            space->appendZcDbEntity(id, point);
            point->close();
            made.push_back(id);
        }
        space->close();
        return made;
    }();
    return ids;
}

// Removal in an order unrelated to insertion, the same for both runs.
std::vector<ZcDbObjectId> removalOrder(int count)
{
    std::vector<ZcDbObjectId> order(pointIds().begin(), pointIds().begin() + count);
    std::shuffle(order.begin(), order.end(), std::mt19937(42));
    return order;
}

void BM_Kolekcja_AddRemove(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<ZcDbObjectId>& ids = pointIds();
    std::vector<ZcDbObjectId> order = removalOrder(count);
    for (auto _ : state) {
        UI_Kolekcja collection;
        for (int i = 0; i < count; ++i) collection.add(ids[static_cast<size_t>(i)]);
        // Every id a second time: all refused as duplicates.
        for (int i = 0; i < count; ++i) collection.add(ids[static_cast<size_t>(i)]);
        benchmark::DoNotOptimize(collection.idAt(count / 2));
        for (ZcDbObjectId id : order) collection.remove(id);
        benchmark::DoNotOptimize(collection.count());
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Kolekcja_AddRemove)->Arg(10000)->Arg(30000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

// The baseline: the host's array, searched linearly for duplicates and for
// the id to remove.
void BM_LinearArray_AddRemove(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<ZcDbObjectId>& ids = pointIds();
    std::vector<ZcDbObjectId> order = removalOrder(count);
    for (auto _ : state) {
        ZcDbObjectIdArray array;
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < count; ++i) {
                if (!array.contains(ids[static_cast<size_t>(i)])) array.append(ids[static_cast<size_t>(i)]);
            }
        }
        for (ZcDbObjectId id : order) array.remove(id);
        benchmark::DoNotOptimize(array.length());
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LinearArray_AddRemove)->Arg(1000)->Arg(3000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
