// Telugu consonant tiles 52 to 75: a click on each tile plots exactly the
// points of its strokes, at speed 6 and at the design step, glyph after glyph
// for the tiles that draw two. The strokes are written with the letters' own
// figures; Px(k, d) / Py(k, d) stand for the end point of the k-th stroke of
// the list plus d.

#include "tests/telugu/consonant_stroke_model.h"

using namespace zibtest;

namespace {

constexpr int Ccw = 1, Cw = -1;

const std::vector<TileCase> Tiles = {
    {52, {{LoopLine, {230, 523, 20}}}},
    // Hook above P2, and a stem from P2.
    {53,
     {{Arc, {Ccw, 90, 185, 470.625, 513.125, 35}},
      {Arc, {Ccw, 180, 360, 453.125, 513.125, 17.5}},
      {Arc, {Ccw, 180, 370, 488.125, 513.125, 17.5}},
      {Arc, {Ccw, 0, 90, 470.625, 513.125, 35}},
      {Arc, {Ccw, 0, 90, Px(2), Py(2, -13.78125), 2.75625}},
      {Down, {Px(2), Py(2), Py(2, 25)}}}},
    {54,
     {{Arc, {Ccw, 90, 185, 720.625, 513.125, 35}},
      {Arc, {Ccw, 180, 360, 703.125, 513.125, 17.5}},
      {Arc, {Ccw, 180, 370, 738.125, 513.125, 17.5}},
      {Arc, {Ccw, 0, 90, 720.625, 513.125, 35}}}},
    {55,
     {{Arc, {Ccw, 90, 185, 970.625, 513.125, 35}},
      {Arc, {Ccw, 180, 360, 953.125, 513.125, 17.5}},
      {Arc, {Ccw, 180, 370, 988.125, 513.125, 17.5}},
      {Arc, {Ccw, 0, 90, 970.625, 513.125, 35}},
      {Down, {Px(2), Py(2), Py(2, 25)}}}},
    // Two glyphs, each placing its later arcs from its first arc's end.
    {56,
     {{Arc, {Cw, 95, -90, 253, 482.5, 33.75}},
      {Arc, {Cw, 260, 190, Px(1), Py(1, -9), 9}},
      {Arc, {Cw, 180, 0, Px(1, 8.46), Py(1, -10.62), 18}},
      {Arc, {Ccw, 180, 350, Px(1, 45), Py(1, -18), 18}},
      {Arc, {Cw, 70, -50, 496.25, 463.75, 56.25}},
      {Arc, {Cw, 310, 10, Px(5, -9.45), Py(5, -10.575), 13.5}},
      {Arc, {Ccw, 225, 315, Px(5, 32.4), Py(5, -34.2), 36}}}},
    {57,
     {{Arc, {Ccw, 0, 360, 257.5, 512.5, 18.75}},
      {Arc, {Ccw, 190, 346, 295, 512.5, 18.75}},
      {Arc, {Ccw, 332, 435, 261.25, 488.5, 60}}}},
    // The stem from the end of the first loop.
    {58,
     {{Arc, {Ccw, 0, 360, 507.5, 512.5, 18.75}},
      {Arc, {Ccw, 190, 346, 545, 512.5, 18.75}},
      {Arc, {Ccw, 332, 435, 511.25, 488.5, 60}},
      {Down, {Px(1), Py(1), Py(1, 25)}}}},
    {59,
     {{Arc, {Cw, 180, -90, 791.875, 478.75, 18.75}},
      {Arc, {Ccw, 90, 360, 791.875, 516.25, 18.75}},
      {Arc, {Ccw, 190, 346, 829.375, 516.25, 18.75}},
      {Arc, {Ccw, 332, 435, 791.875, 497.5, 60}}}},
    // The stem from P2.
    {60,
     {{Arc, {Cw, 180, -90, 1041.875, 478.75, 18.75}},
      {Arc, {Ccw, 90, 360, 1041.875, 516.25, 18.75}},
      {Arc, {Ccw, 190, 346, 1079.375, 516.25, 18.75}},
      {Arc, {Ccw, 332, 435, 1041.875, 497.5, 60}},
      {Down, {Px(2), Py(2), Py(2, 28.125)}}}},
    {61,
     {{Right, {488.125, 205, 310}},
      {Arc, {Cw, 90, -270, 310, 514.375, 26.25}},
      {Arc, {Ccw, -90, 180, 310, 461.875, 26.25}},
      {Arc, {Cw, 180, -90, 533.75, 435.625, 26.25}},
      {Arc, {Ccw, 90, 450, 533.75, 488.125, 26.25}},
      {Arc, {Ccw, 90, 360, 533.75, 499.9375, 39.375}}}},
    // The second glyph chains its arcs from the third on.
    {62,
     {{Right, {484, 199, 274}},
      {Arc, {Ccw, 140, 450, 295, 505, 30}},
      {Arc, {Cw, 270, 0, 304, 453.25, 22.5}},
      {Arc, {Cw, 180, 90, 470.6, 497.2, 12}},
      {Arc, {Cw, 90, -90, 476, 495.25, 10.5}},
      {Arc, {Ccw, 90, 210, Px(5), Py(5, 16.5), 15}},
      {Arc, {Ccw, 210, 360, Px(6, 27), Py(6, -12), 30}},
      {Arc, {Ccw, 0, 63, Px(7, -39), Py(7), 39}},
      {Arc, {Cw, 235, 180, Px(8, 21), Py(8, -37.8), 42}},
      {Arc, {Cw, 180, 0, Px(9, 15), Py(9, 1.5), 15}}}},
    {63,
     {{Arc, {Ccw, 210, 330, 225, 457, 60}},
      {Down, {388, 442, 468.7}},
      {Arc, {Ccw, 180, 270, 418, 472, 30}},
      {Right, {502, 418, 478}}}},
    // Centred on y = 525, between the row lines Y3 and Y4.
    {64, {{Arc, {Cw, 200, 0, 707.625, 525, 25.125}}, {Arc, {Cw, 180, -10, 757.875, 525, 25.125}}}},
    {65,
     {{Arc, {Ccw, 0, 360, 1026.25, 512.5, 18.75}},
      {Arc, {Ccw, 190, 346, 1063.75, 512.5, 18.75}},
      {Arc, {Ccw, 325, 450, 1048, 494.125, 41.25}},
      {Arc, {Cw, 270, 0, 1046.25, 433.75, 18.75}}}},
    // The double arc placed from the first arc's end.
    {66,
     {{Arc, {Cw, 145, 25, 270.625, 501.25, 26.25}},
      {Arc, {Cw, 40, -265, Px(1, -15), Py(1, 13.125), 18.75}},
      {Arc, {Ccw, -90, 85, Px(1, -15), Py(1, -43.125), 37.5}}}},
    // Two glyphs, each with a stem 5 right of the end of its second arc.
    {67,
     {{Arc, {Ccw, 0, 360, 268.75, 512.5, 18.75}},
      {Arc, {Ccw, 190, 346, 306.25, 512.5, 18.75}},
      {Arc, {Ccw, 332, 390, 302.125, 502, 26.25}},
      {Down, {Px(2, 5), Py(2), Py(2, 20)}},
      {Arc, {Ccw, 140, 350, 424.25, 503.125, 22.5}},
      {Arc, {Ccw, 190, 400, 469.25, 503.125, 22.5}},
      {Down, {Px(6, 5), Py(6, 5), Py(6, 47.25)}}}},
    // The first loop left open.
    {68,
     {{Arc, {Cw, 260, -10, 768.75, 493.75, 18.75}},
      {Arc, {Ccw, 190, 346, 806.25, 493.75, 18.75}},
      {Arc, {Ccw, 332, 435, 772.5, 469.75, 60}}}},
    // A line with a hanging loop from the end of the third arc.
    {69,
     {{Arc, {Ccw, 0, 360, 905, 437.5, 37.5}},
      {Arc, {Ccw, 190, 346, 980, 437.5, 37.5}},
      {Arc, {Ccw, 332, 420, 938, 404, 89.25}},
      {LineLoop, {Px(3), 325, 18.75}},
      {Tick, {960, 315, 56.25}}}},
    // A smaller third arc and a line with a hanging loop.
    {70,
     {{Arc, {Ccw, 0, 360, 970, 493.75, 18.75}},
      {Arc, {Ccw, 190, 346, 1007.5, 493.75, 18.75}},
      {Arc, {Ccw, 332, 400, 994, 478.75, 37.5}},
      {LineLoop, {Px(3, 3.75), 452.5, 9.375}}}},
    {71,
     {{Arc, {Ccw, 180, 540, 189.5, 350, 25}},
      {Arc, {Ccw, -185, -90, 225, 365, 60}},
      {Arc, {Cw, 90, -270, 225, 450, 25}},
      {Arc, {Ccw, -90, 40, 225, 365, 60}},
      {Tick, {290, 325, 52.5}}}},
    {72,
     {{Arc, {Ccw, 180, 540, 282, 469.5, 12.5}},
      {Arc, {Ccw, -185, -90, 305.25, 473.25, 37.5}},
      {Arc, {Cw, 90, -270, 305.25, 528.525, 16.75}},
      {Arc, {Ccw, -90, 0, 305.25, 473.25, 37.5}},
      {Arc, {Ccw, 332, 430, 285.45, 461.25, 60}}}},
    // The stem from the end of the last arc.
    {73,
     {{Arc, {Ccw, 0, 270, 475, 362.5, 37.5}},
      {Arc, {Cw, 90, -180, 475, 437.5, 37.5}},
      {Tick, {500, 315, 45}},
      {Arc, {Ccw, 180, 350, 442.5, 485, 32.5}},
      {Arc, {Ccw, 190, 370, 507.5, 485, 32.5}},
      {Down, {Px(5), Py(5), 535}}}},
    {74,
     {{Arc, {Ccw, -180, 180, 657, 355, 30}},
      {Arc, {Ccw, -195, -130, 725, 372, 100}},
      {Arc, {Ccw, 220, 350, 688.75, 425, 36.25}},
      {Arc, {Ccw, 190, 300, 761.25, 425, 36.25}},
      {Arc, {Ccw, -60, 3, 725, 372, 100}},
      {Arc, {Ccw, -2, 270, 788, 363, 37}},
      {Left, {Py(6), Px(6), Px(6, -110)}}}},
    {75,
     {{Arc, {Ccw, -180, 180, 700.2, 488.2, 13.2}},
      {Arc, {Ccw, -195, -130, 723.741, 500.17, 39.9}},
      {Arc, {Ccw, 220, 350, 708.9, 520.245, 14.5}},
      {Arc, {Ccw, 190, 300, 737.9, 520.245, 14.5}},
      {Arc, {Ccw, -60, 3, 729, 500.8, 36}},
      {Arc, {Ccw, -2, 275, 748.875, 492.16, 16.5}},
      {Left, {Py(6), Px(6), Px(6, -41.25)}}}},
};

class Consonants52To75 : public ::testing::TestWithParam<double> {};

TEST_P(Consonants52To75, EachTilePlotsItsStrokes)
{
    for (const TileCase& c : Tiles)
        ExpectTilePlots(c, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Steps, Consonants52To75, ::testing::Values(1.0, 0.01));

} // namespace
