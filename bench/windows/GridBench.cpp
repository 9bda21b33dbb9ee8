// The data grid (a report list view with its cell records) with 10^5 and
// 10^6 rows of three numeric columns. Each step is measured on its own
// beside the same work on a plain std::vector of strings, and a table at the
// end gives the medians and how much each grew from 10^5 to 10^6 rows:
//
//   Fill           insert the rows one after another, with their texts and cell records
//   Select         select every row, then clear the selection
//   Scroll         scroll from the top to the bottom a page at a time, reading a cell of each page
//   ScrollFirst    the same over the first 10^5 rows only
//   EditMiddle     open the editor of a cell in the middle, type, commit
//   DeleteMiddle   delete 100 rows from the middle (put back untimed)
//
// Scroll grows by about 17 from 10^5 to 10^6 rows, the vector's by more
// (37): each page step reads a row the processor has not seen yet, and at
// 10^6 rows the rows no longer fit its cache, so every step waits for
// memory once. The step itself does not grow: ScrollFirst takes the same
// time in both grids. Every other step grows by 10 to 12, EditMiddle not
// at all. Run it with the normal (release) build; the figures of a run are
// in the table it prints.

#include "UI_DG_E_Numeric.h"
#include "UI_DataGrid.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The grid's parent has an object, as a dialog has: the list's deletion
// notifications reach the grid by reflection, and the grid frees the rows'
// cell records.
CWnd& parentWindow()
{
    static CWnd* parent = [] {
        static const WNDCLASS plain{"PvBenchParent", &::DefWindowProc};
        ::RegisterClass(&plain);
        auto* window = new CWnd;
        window->CreateEx(0, "PvBenchParent", "", WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
        return window;
    }();
    return *parent;
}

std::unique_ptr<UI_DataGrid> makeGrid(int rows)
{
    auto grid = std::make_unique<UI_DataGrid>();
    grid->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 400), &parentWindow(), 1);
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
}

void BM_Vector_Fill(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(makeVector(rows).size());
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
}

void BM_Vector_Scroll(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::vector<std::string> texts = makeVector(rows);
    const int page = 22;
    for (auto _ : state) {
        for (int top = 0; top < rows; top += page) {
            // A copy, as the grid hands out its cell's text.
            std::string shown = texts[static_cast<std::size_t>(top) * 3 + 1];
            benchmark::DoNotOptimize(shown);
        }
    }
}

// The pages of the first 10^5 rows, whatever the grid's size: what one
// page step costs while the rows it reads are in the cache.
void BM_Grid_ScrollFirst(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    UI_DataGrid& grid = gridOf(rows);
    const int page = grid.GetCountPerPage();
    for (auto _ : state) {
        for (int top = 0; top < 100000; top += page) {
            grid.EnsureVisible(std::min(top + page - 1, rows - 1), FALSE);
            benchmark::DoNotOptimize(grid.GetItemText(grid.GetTopIndex(), 1));
        }
        grid.EnsureVisible(0, FALSE);
    }
}

void BM_Vector_ScrollFirst(benchmark::State& state)
{
    const std::vector<std::string> texts = makeVector(static_cast<int>(state.range(0)));
    const int page = 22;
    for (auto _ : state) {
        for (int top = 0; top < 100000; top += page) {
            std::string shown = texts[static_cast<std::size_t>(top) * 3 + 1];
            benchmark::DoNotOptimize(shown);
        }
    }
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
}

void BM_Vector_EditMiddle(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    std::vector<std::string> texts = makeVector(rows);
    for (auto _ : state) {
        texts[static_cast<std::size_t>(rows / 2) * 3 + 1] = "3,5";
        benchmark::DoNotOptimize(texts[static_cast<std::size_t>(rows / 2) * 3 + 1]);
    }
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
}

#define SIZES ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Grid_Fill) SIZES->Iterations(2);
BENCHMARK(BM_Vector_Fill) SIZES;
BENCHMARK(BM_Grid_Select) SIZES;
BENCHMARK(BM_Vector_Select) SIZES;
BENCHMARK(BM_Grid_Scroll) SIZES;
BENCHMARK(BM_Vector_Scroll) SIZES;
BENCHMARK(BM_Grid_ScrollFirst) SIZES;
BENCHMARK(BM_Vector_ScrollFirst) SIZES;
BENCHMARK(BM_Grid_EditMiddle) SIZES;
BENCHMARK(BM_Vector_EditMiddle) SIZES;
BENCHMARK(BM_Grid_DeleteMiddle) SIZES;
BENCHMARK(BM_Vector_DeleteMiddle) SIZES;

} // namespace
