// How fast the pen draws: unpaced (every point at once, as tests and tools
// draw) and paced (as a child sees it, one pen rate for every speed).

#include "board/capitals_board.h"

#include <benchmark/benchmark.h>
#include <chrono>

using namespace zib;

namespace {

// Counts points without keeping them.
struct Counter : Surface {
    int64_t points = 0;
    void Dot(float, float, uint32_t, int) override { ++points; }
};

int64_t PointsOf(fzibengc02& board, std::initializer_list<int16_t> tiles)
{
    Counter c;
    board.SetRecorder(&c);
    for (int16_t t : tiles)
        board.pic_Click(t);
    board.SetRecorder(nullptr);
    return c.points;
}

// Page 1 (A, B, C, D) at speed 1 (step 0.001), about two million points.
void BM_UnpacedPageAtSpeedOne(benchmark::State& state)
{
    Pacer::SetEnabled(false);
    auto& board = Forms::Show<fzibengc02>();
    board.mnuspd_Click(1);
    const int64_t points = PointsOf(board, {1, 2, 3, 4});
    for (auto _ : state) {
        for (int16_t t = 1; t <= 4; ++t)
            board.pic_Click(t);
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["points/s"] =
        benchmark::Counter(static_cast<double>(points), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_UnpacedPageAtSpeedOne)->Unit(benchmark::kMillisecond)->UseRealTime();

// One letter (B, tile 2) at speed 3, paced: its time against points / pen
// rate, and how often the screen was updated while it was drawn.
void BM_PacedLetter(benchmark::State& state)
{
    auto& board = Forms::Show<fzibengc02>();
    board.mnuspd_Click(static_cast<int16_t>(state.range(0)));
    Pacer::SetEnabled(false);
    const int64_t points = PointsOf(board, {2});
    Pacer::SetEnabled(true);
    const double expected = static_cast<double>(points) / Pacer::PenRate;
    double seconds = 0, frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        board.pic_Click(2);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds += took.count();
        frames += static_cast<double>(board.Pace().Frames());
    }
    Pacer::SetEnabled(false);
    const double n = static_cast<double>(state.iterations());
    state.counters["points"] = static_cast<double>(points);
    state.counters["expected_s"] = expected;
    state.counters["took/expected"] = seconds / n / expected;
    state.counters["repaints/s"] = frames / seconds;
}
BENCHMARK(BM_PacedLetter)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

namespace {

// A whole page as a child draws it: page 1 (A to D, its page start wiping
// the board first) at the design step, paced. Run it on a real X server to
// see the pen keep its schedule against slow repaints and a busy server:
//   QT_QPA_PLATFORM=xcb xvfb-run -a build-rel/bench/zibora-bench --benchmark_filter=PacedPage
void BM_PacedPage(benchmark::State& state)
{
    auto& board = Forms::Show<fzibengc02>();
    board.mnuclear1_Click(); // the design step
    board.mnugrid_Click();   // a page start redraws the grid too
    Pacer::SetEnabled(false);
    const int64_t points = PointsOf(board, {1, 2, 3, 4});
    Pacer::SetEnabled(true);
    const double expected = static_cast<double>(points) / Pacer::PenRate;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            LetterBoard::Drawing page(board);
            for (int16_t t = 1; t <= 4; ++t)
                board.pic_Click(t);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds += took.count();
    }
    Pacer::SetEnabled(false);
    state.counters["points"] = static_cast<double>(points);
    state.counters["expected_s"] = expected;
    state.counters["took/expected"] = seconds / static_cast<double>(state.iterations()) / expected;
}
BENCHMARK(BM_PacedPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
