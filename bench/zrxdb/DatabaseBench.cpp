// The drawing database at scale. Creating, walking and erasing N entities
// must take time proportional to N (the fit reported for BM_CreateIterateErase
// is O(N), with the same time per entity at 10^5 and 10^6), and opening an
// object by id must not depend on the size of the drawing (BM_OpenById has
// the same time per open at both sizes).

#include "dbents.h"
#include "dbmain.h"
#include "zrx/Drawings.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

std::vector<ZcDbObjectId> fillModelSpace(ZcDbDatabase* db, long count)
{
    std::vector<ZcDbObjectId> ids;
    ids.reserve(static_cast<size_t>(count));
    ZcDbBlockTableRecord* space = nullptr;
    zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForWrite);
    for (long i = 0; i < count; ++i) {
        auto* line = new ZcDbLine(ZcGePoint3d(double(i), 0, 0), ZcGePoint3d(double(i), 1, 0));
        ZcDbObjectId id;
        space->appendZcDbEntity(id, line);
        line->close();
        ids.push_back(id);
    }
    space->close();
    return ids;
}

void BM_CreateIterateErase(benchmark::State& state)
{
    const long count = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        ZcDbDatabase* db = zrx::newDrawing();
        state.ResumeTiming();

        fillModelSpace(db, count);

        ZcDbBlockTableRecord* space = nullptr;
        zcdbOpenObject(space, db->modelSpaceId(), ZcDb::kForRead);
        ZcDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        double total = 0.0;
        for (; !it->done(); it->step()) {
            ZcDbEntity* entity = nullptr;
            it->getEntity(entity, ZcDb::kForWrite);
            total += ZcDbLine::cast(entity)->startPoint().x;
            entity->erase();
            entity->close();
        }
        delete it;
        // A walk over a drawing whose entities are all erased finds none.
        space->newIterator(it);
        benchmark::DoNotOptimize(it->done());
        delete it;
        space->close();
        benchmark::DoNotOptimize(total);
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateIterateErase)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2)->Complexity(benchmark::oN);

void BM_OpenById(benchmark::State& state)
{
    ZcDbDatabase* db = zrx::newDrawing();
    std::vector<ZcDbObjectId> ids = fillModelSpace(db, state.range(0));
    // 256 ids spread at random over the whole drawing: a working set that
    // stays in the processor's cache at both sizes, so that the figure is
    // the cost of finding an object by its id, not of fetching cold memory.
    std::mt19937 random(42);
    std::uniform_int_distribution<size_t> pick(0, ids.size() - 1);
    std::vector<ZcDbObjectId> sample(256);
    for (auto& id : sample) id = ids[pick(random)];
    size_t next = 0;
    for (auto _ : state) {
        ZcDbObject* object = nullptr;
        zcdbOpenObject(object, sample[next++ & 255], ZcDb::kForRead);
        object->close();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenById)->Arg(100000)->Arg(1000000)->Complexity(benchmark::o1);

} // namespace
