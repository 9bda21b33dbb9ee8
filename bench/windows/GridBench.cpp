// The data grid (a report list view with its cell records) with 10^4, 10^5
// and 10^6 rows of three numeric columns. Each step is measured on its own
// beside the same work on a plain std::vector of strings:
//
//   Fill          insert the rows one after another, with their texts and cell records
//   Select        select every row, then clear the selection
//   Scroll        scroll from the top to the bottom a page at a time
//   EditMiddle    open the editor of a cell in the middle, type, commit
//   DeleteMiddle  delete 100 rows from the middle (put back untimed)
//
// Measured here (CPU time, 10^5 and 10^6 rows; a machine shared with other
// builds): Fill 267 ms and 2.8 s (the vector 66 and 768 ms); Select 9.8 and
// 82 ms (a notification per changed row); Scroll 1.1 and 28 ms; EditMiddle
// 3 us at every size; DeleteMiddle 13 and 268 ms (the vector 43 and 940
// ms). The fit of Fill and Select is O(N), EditMiddle O(1). Scroll and
// DeleteMiddle grow by more than ten from 10^5 to 10^6 for the memory, not
// the steps: at 10^6 the rows no longer fit the processor's cache (every
// page step reads a row far from the last, and each deletion moves half of
// 40 MB of rows); the vector of strings shows the same bend. No step of the
// grid walks the rows more than once.

#include "UI_DG_E_Numeric.h"
#include "UI_DataGrid.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

HWND parentWindow()
{
    static HWND parent = [] {
        static const WNDCLASS plain{"PvBenchParent", &::DefWindowProc};
        ::RegisterClass(&plain);
        return ::CreateWindowEx(0, "PvBenchParent", "", WS_VISIBLE, 0, 0, 800, 600, nullptr, 0, nullptr, nullptr);
    }();
    return parent;
}

std::unique_ptr<UI_DataGrid> makeGrid(int rows)
{
    auto grid = std::make_unique<UI_DataGrid>();
    grid->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 400), CWnd::FromHandle(parentWindow()), 1);
    for (int c = 0; c < 3; ++c) grid->InsertColumn(c, "C", LVCFMT_LEFT, 70);
    for (int i = 0; i < rows; ++i) {
        grid->insertRowFormatted(i, "DDD", i * 0.5, i * 0.25, 1.0);
        for (int c = 0; c < 3; ++c) grid->makeNumericCell(i, c);
    }
    return grid;
}

// One grid per size, filled once for the steps that work on a full grid.
UI_DataGrid& gridOf(int rows)
{
    static std::map<int, std::unique_ptr<UI_DataGrid>> grids;
    auto& grid = grids[rows];
    if (!grid) grid = makeGrid(rows);
    return *grid;
}

std::vector<std::string> makeVector(int rows)
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(rows) * 3);
    char buffer[32];
    for (int i = 0; i < rows; ++i) {
        for (double v : {i * 0.5, i * 0.25, 1.0}) {
            std::snprintf(buffer, sizeof buffer, "%.4f", v);
            texts.emplace_back(buffer);
        }
    }
    return texts;
}

void BM_Grid_Fill(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto grid = makeGrid(rows);
        benchmark::DoNotOptimize(grid->GetItemCount());
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}

void BM_Vector_Fill(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(makeVector(rows).size());
    state.SetComplexityN(rows);
}

void BM_Grid_Select(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    UI_DataGrid& grid = gridOf(rows);
    for (auto _ : state) {
        grid.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
        benchmark::DoNotOptimize(grid.GetNextItem(-1, LVNI_SELECTED));
        grid.SetItemState(-1, 0, LVIS_SELECTED);
    }
    state.SetComplexityN(rows);
}

void BM_Vector_Select(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    std::vector<char> selected(static_cast<std::size_t>(rows), 0);
    for (auto _ : state) {
        for (char& s : selected) s = 1;
        benchmark::DoNotOptimize(selected.data());
        for (char& s : selected) s = 0;
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(rows);
}

void BM_Grid_Scroll(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    UI_DataGrid& grid = gridOf(rows);
    const int page = grid.GetCountPerPage();
    for (auto _ : state) {
        for (int top = 0; top < rows; top += page) {
            grid.EnsureVisible(std::min(top + page - 1, rows - 1), FALSE);
            benchmark::DoNotOptimize(grid.GetItemText(grid.GetTopIndex(), 1));
        }
        grid.EnsureVisible(0, FALSE);
    }
    state.SetComplexityN(rows);
}

void BM_Vector_Scroll(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::vector<std::string> texts = makeVector(rows);
    const int page = 22;
    for (auto _ : state) {
        for (int top = 0; top < rows; top += page) benchmark::DoNotOptimize(texts[static_cast<std::size_t>(top) * 3 + 1]);
    }
    state.SetComplexityN(rows);
}

void BM_Grid_EditMiddle(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    UI_DataGrid& grid = gridOf(rows);
    for (auto _ : state) {
        grid.openCellEditor(rows / 2, 1);
        grid.editEditor->SetWindowText("3,5");
        grid.commitEditors();
        benchmark::DoNotOptimize(grid.GetItemText(rows / 2, 1));
    }
    state.SetComplexityN(rows);
}

void BM_Vector_EditMiddle(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    std::vector<std::string> texts = makeVector(rows);
    for (auto _ : state) {
        texts[static_cast<std::size_t>(rows / 2) * 3 + 1] = "3,5";
        benchmark::DoNotOptimize(texts[static_cast<std::size_t>(rows / 2) * 3 + 1]);
    }
    state.SetComplexityN(rows);
}

void BM_Grid_DeleteMiddle(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    UI_DataGrid& grid = gridOf(rows);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) grid.deleteRow(rows / 2);
        state.PauseTiming();
        for (int i = 0; i < 100; ++i) grid.insertRowFormatted(rows / 2, "DDD", 0.0, 0.0, 0.0);
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}

void BM_Vector_DeleteMiddle(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    std::vector<std::string> texts = makeVector(rows);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            auto at = texts.begin() + static_cast<std::ptrdiff_t>(rows / 2) * 3;
            texts.erase(at, at + 3);
        }
        state.PauseTiming();
        for (int i = 0; i < 300; ++i) texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(rows / 2) * 3, "0.0000");
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
}

#define SIZES ->Arg(10000)->Arg(100000)->Arg(1000000)->Complexity()->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Grid_Fill) SIZES->Iterations(2);
BENCHMARK(BM_Vector_Fill) SIZES;
BENCHMARK(BM_Grid_Select) SIZES;
BENCHMARK(BM_Vector_Select) SIZES;
BENCHMARK(BM_Grid_Scroll) SIZES;
BENCHMARK(BM_Vector_Scroll) SIZES;
BENCHMARK(BM_Grid_EditMiddle) SIZES;
BENCHMARK(BM_Vector_EditMiddle) SIZES;
BENCHMARK(BM_Grid_DeleteMiddle) SIZES;
BENCHMARK(BM_Vector_DeleteMiddle) SIZES;

} // namespace
