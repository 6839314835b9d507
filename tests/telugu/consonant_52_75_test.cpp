// Telugu consonant tiles 52 to 75: a click on each tile plots exactly the
// points of its strokes, at speed 6 and at the design step, glyph after glyph
// for the tiles that draw two. The strokes are written with the letters' own
// figures; Px(k, d) / Py(k, d) stand for the end point of the k-th stroke of
// the list plus d. Tiles 52, 69, 71, 73 and 74, drawn by the dispatch's own
// strokes and the glyphs of the first tile rows, are checked with those.

#include "tests/telugu/consonant_tile_check.h"

using namespace telcon;

namespace {

constexpr int Ccw = 1, Cw = -1;

const std::vector<TileCase> Tiles = {
    // Hook above P2, and a stem from P2.
    {53,
     {A(Ccw, 90, 185, 470.625, 513.125, 35),
      A(Ccw, 180, 360, 453.125, 513.125, 17.5),
      A(Ccw, 180, 370, 488.125, 513.125, 17.5),
      A(Ccw, 0, 90, 470.625, 513.125, 35),
      A(Ccw, 0, 90, Px(2), Py(2, -13.78125), 2.75625),
      D(Px(2), Py(2), Py(2, 25))}},
    {54,
     {A(Ccw, 90, 185, 720.625, 513.125, 35),
      A(Ccw, 180, 360, 703.125, 513.125, 17.5),
      A(Ccw, 180, 370, 738.125, 513.125, 17.5),
      A(Ccw, 0, 90, 720.625, 513.125, 35)}},
    {55,
     {A(Ccw, 90, 185, 970.625, 513.125, 35),
      A(Ccw, 180, 360, 953.125, 513.125, 17.5),
      A(Ccw, 180, 370, 988.125, 513.125, 17.5),
      A(Ccw, 0, 90, 970.625, 513.125, 35),
      D(Px(2), Py(2), Py(2, 25))}},
    // Two glyphs, each placing its later arcs from its first arc's end.
    {56,
     {A(Cw, 95, -90, 253, 482.5, 33.75),
      A(Cw, 260, 190, Px(1), Py(1, -9), 9),
      A(Cw, 180, 0, Px(1, 8.46), Py(1, -10.62), 18),
      A(Ccw, 180, 350, Px(1, 45), Py(1, -18), 18),
      A(Cw, 70, -50, 496.25, 463.75, 56.25),
      A(Cw, 310, 10, Px(5, -9.45), Py(5, -10.575), 13.5),
      A(Ccw, 225, 315, Px(5, 32.4), Py(5, -34.2), 36)}},
    {57,
     {A(Ccw, 0, 360, 257.5, 512.5, 18.75),
      A(Ccw, 190, 346, 295, 512.5, 18.75),
      A(Ccw, 332, 435, 261.25, 488.5, 60)}},
    // The stem from the end of the first loop.
    {58,
     {A(Ccw, 0, 360, 507.5, 512.5, 18.75),
      A(Ccw, 190, 346, 545, 512.5, 18.75),
      A(Ccw, 332, 435, 511.25, 488.5, 60),
      D(Px(1), Py(1), Py(1, 25))}},
    {59,
     {A(Cw, 180, -90, 791.875, 478.75, 18.75),
      A(Ccw, 90, 360, 791.875, 516.25, 18.75),
      A(Ccw, 190, 346, 829.375, 516.25, 18.75),
      A(Ccw, 332, 435, 791.875, 497.5, 60)}},
    // The stem from P2.
    {60,
     {A(Cw, 180, -90, 1041.875, 478.75, 18.75),
      A(Ccw, 90, 360, 1041.875, 516.25, 18.75),
      A(Ccw, 190, 346, 1079.375, 516.25, 18.75),
      A(Ccw, 332, 435, 1041.875, 497.5, 60),
      D(Px(2), Py(2), Py(2, 28.125))}},
    {61,
     {Rt(488.125, 205, 310),
      A(Cw, 90, -270, 310, 514.375, 26.25),
      A(Ccw, -90, 180, 310, 461.875, 26.25),
      A(Cw, 180, -90, 533.75, 435.625, 26.25),
      A(Ccw, 90, 450, 533.75, 488.125, 26.25),
      A(Ccw, 90, 360, 533.75, 499.9375, 39.375)}},
    // The second glyph chains its arcs from the third on.
    {62,
     {Rt(484, 199, 274),
      A(Ccw, 140, 450, 295, 505, 30),
      A(Cw, 270, 0, 304, 453.25, 22.5),
      A(Cw, 180, 90, 470.6, 497.2, 12),
      A(Cw, 90, -90, 476, 495.25, 10.5),
      A(Ccw, 90, 210, Px(5), Py(5, 16.5), 15),
      A(Ccw, 210, 360, Px(6, 27), Py(6, -12), 30),
      A(Ccw, 0, 63, Px(7, -39), Py(7), 39),
      A(Cw, 235, 180, Px(8, 21), Py(8, -37.8), 42),
      A(Cw, 180, 0, Px(9, 15), Py(9, 1.5), 15)}},
    {63,
     {A(Ccw, 210, 330, 225, 457, 60),
      D(388, 442, 468.7),
      A(Ccw, 180, 270, 418, 472, 30),
      Rt(502, 418, 478)}},
    // Centred on y = 525, between the row lines Y3 and Y4.
    {64, {A(Cw, 200, 0, 707.625, 525, 25.125), A(Cw, 180, -10, 757.875, 525, 25.125)}},
    {65,
     {A(Ccw, 0, 360, 1026.25, 512.5, 18.75),
      A(Ccw, 190, 346, 1063.75, 512.5, 18.75),
      A(Ccw, 325, 450, 1048, 494.125, 41.25),
      A(Cw, 270, 0, 1046.25, 433.75, 18.75)}},
    // The double arc placed from the first arc's end.
    {66,
     {A(Cw, 145, 25, 270.625, 501.25, 26.25),
      A(Cw, 40, -265, Px(1, -15), Py(1, 13.125), 18.75),
      A(Ccw, -90, 85, Px(1, -15), Py(1, -43.125), 37.5)}},
    // Two glyphs, each with a stem 5 right of the end of its second arc.
    {67,
     {A(Ccw, 0, 360, 268.75, 512.5, 18.75),
      A(Ccw, 190, 346, 306.25, 512.5, 18.75),
      A(Ccw, 332, 390, 302.125, 502, 26.25),
      D(Px(2, 5), Py(2), Py(2, 20)),
      A(Ccw, 140, 350, 424.25, 503.125, 22.5),
      A(Ccw, 190, 400, 469.25, 503.125, 22.5),
      D(Px(6, 5), Py(6, 5), Py(6, 47.25))}},
    // The first loop left open.
    {68,
     {A(Cw, 260, -10, 768.75, 493.75, 18.75),
      A(Ccw, 190, 346, 806.25, 493.75, 18.75),
      A(Ccw, 332, 435, 772.5, 469.75, 60)}},
    // A smaller third arc and a line with a hanging loop.
    {70,
     {A(Ccw, 0, 360, 970, 493.75, 18.75),
      A(Ccw, 190, 346, 1007.5, 493.75, 18.75),
      A(Ccw, 332, 400, 994, 478.75, 37.5),
      LineL(Px(3, 3.75), 452.5, 9.375)}},
    {72,
     {A(Ccw, 180, 540, 282, 469.5, 12.5),
      A(Ccw, -185, -90, 305.25, 473.25, 37.5),
      A(Cw, 90, -270, 305.25, 528.525, 16.75),
      A(Ccw, -90, 0, 305.25, 473.25, 37.5),
      A(Ccw, 332, 430, 285.45, 461.25, 60)}},
    {75,
     {A(Ccw, -180, 180, 700.2, 488.2, 13.2),
      A(Ccw, -195, -130, 723.741, 500.17, 39.9),
      A(Ccw, 220, 350, 708.9, 520.245, 14.5),
      A(Ccw, 190, 300, 737.9, 520.245, 14.5),
      A(Ccw, -60, 3, 729, 500.8, 36),
      A(Ccw, -2, 275, 748.875, 492.16, 16.5),
      Lf(Py(6), Px(6), Px(6, -41.25))}},
};

class Consonants52To75 : public ::testing::TestWithParam<double> {};

TEST_P(Consonants52To75, EachTilePlotsItsStrokes)
{
    for (const TileCase& c : Tiles)
        ExpectTilePlots(c, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Steps, Consonants52To75, ::testing::Values(1.0, 0.01));

} // namespace
