#pragma once
// A pen target that keeps every plotted point, for tests of stroke routines
// without a window: set the step, run a routine through a Primitives bound
// to it, then compare the points.

#include "board/primitives.h"

#include <utility>
#include <vector>

namespace zibtest {

struct PenRecorder : zib::PenTarget {
    double step = 1;
    std::vector<std::pair<float, float>> points;
    double PenStep() override { return step; }
    void PenPlot(float x, float y) override { points.push_back({x, y}); }
};

// A recorder with its primitive family.
struct RecordingPen {
    PenRecorder rec;
    zib::Primitives pen{rec};
    explicit RecordingPen(double step = 1) { rec.step = step; }
};

} // namespace zibtest
