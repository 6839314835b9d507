// Telugu consonant tiles 18 to 34: a click on each tile plots exactly the
// points of its strokes, at speed 6 and at the design step. The strokes are
// written with the letters' own figures; Px(k, d) / Py(k, d) stand for the
// end point of the k-th stroke of the list plus d.

#include "tests/telugu/consonant_tile_check.h"

using namespace telcon;

namespace {

constexpr int Ccw = 1, Cw = -1;

const std::vector<TileCase> Tiles = {
    {18, {A(Cw, 180, -90, 225, 448, 25), A(Ccw, -270, 45, 225, 505, 30), Rt(Py(2), Px(2), 325)}},
    // Each arc from the end of the one before; the stem from 6 right of P4.
    {19,
     {A(Cw, 95, -270, 432.5, 497.5, 10.5),
      A(Cw, 110, -108, Px(1, 6.6), Py(1, 33), 33),
      A(Cw, 270, 120, Px(2), Py(2, -15), 15),
      A(Cw, 130, 0, Px(3, 12), Py(3, 21.6), 24),
      A(Ccw, 210, 347, Px(4, 26.4), Py(4, -14.4), 24),
      A(Ccw, -20, 75, Px(5, -39), Py(5, -7.8), 39),
      D(Px(4, 6), Py(4), Py(4, 12))}},
    {20, {A(Cw, 220, 98, 737.5, 512.5, 37.5), A(Cw, 90, -40, 737.5, 512.5, 37.5)}},
    {21,
     {A(Ccw, 0, 360, 920, 518.75, 18.75),
      A(Ccw, 190, 346, 957.5, 518.75, 18.75),
      A(Ccw, 332, 410, Px(2, -31.875), Py(2, -18.75), 37.5),
      A(Ccw, 190, 346, 995, 518.75, 18.75),
      A(Ccw, 332, 410, Px(4, -31.875), Py(4, -18.75), 37.5),
      D(Px(1), Py(1), 547.375)}},
    // Stem and bar.
    {22,
     {A(Cw, 180, -90, 143.75, 493.75, 18.75),
      A(Ccw, 90, 360, Px(1), Py(1, 18.75), 18.75),
      A(Ccw, 190, 380, 181.25, Py(1, 18.75), 18.75),
      D(181.25, 475, 493.75),
      Rt(493.75, 162.5, 200)}},
    {23,
     {Rt(500.05, 218.5, 238.6),
      A(Ccw, 100, 360, 238.6, 520.15, 20.1),
      A(Ccw, 180, 370, 278.8, 520.15, 20.1),
      A(Ccw, 0, 90, 239.8, 520.15, 60)}},
    // A loop with a tail above.
    {24,
     {Rt(500.05, 468.5, 488.6),
      A(Ccw, 100, 360, 488.6, 520.15, 20.1),
      A(Ccw, 180, 370, 528.8, 520.15, 20.1),
      A(Ccw, 0, 90, 489.8, 520.15, 60),
      LoopL(488.6, 445, 15)}},
    // A stem.
    {25,
     {Rt(500.05, 718.5, 738.6),
      A(Ccw, 100, 360, 738.6, 520.15, 20.1),
      A(Ccw, 180, 370, 778.8, 520.15, 20.1),
      A(Ccw, 0, 90, 739.8, 520.15, 60),
      D(759.9, 520.15, 542.65)}},
    // A closing fourth arc in place of the stem and bar.
    {26,
     {A(Cw, 180, -90, 211.25, 517.75, 11.25),
      A(Ccw, 90, 360, Px(1), Py(1, 11.25), 11.25),
      A(Ccw, 190, 380, 233.75, Py(1, 11.25), 11.25),
      A(Ccw, 180, 440, 233.75, 517.75, 11.25)}},
    // ... and a small loop with a tail above.
    {27,
     {A(Cw, 180, -90, 461.25, 517.75, 11.25),
      A(Ccw, 90, 360, Px(1), Py(1, 11.25), 11.25),
      A(Ccw, 190, 380, 483.75, Py(1, 11.25), 11.25),
      A(Ccw, 180, 440, 483.75, 517.75, 11.25),
      LoopL(464.625, 495.7, 6.75)}},
    // Closing arcs at the height of P2; the stem 2 right of it.
    {28,
     {A(Ccw, -25, 335, 690, 512.5, 30),
      A(Ccw, 180, 346, 735, 527.5, 15),
      A(Ccw, 335, 420, 717, Py(2, -14.52), 36.3),
      A(Ccw, 190, 346, 765, 527.5, 15),
      A(Ccw, 335, 420, 747, Py(2, -14.52), 36.3),
      D(Px(2, 2), Py(2), Py(2, 20))}},
    {29,
     {A(Cw, 200, 5, 200.125, 500.125, 25.125),
      A(Cw, 175, -10, 250.375, 500.125, 25.125),
      A(Cw, -5, -130, 225.125, 497.625, 50),
      A(Cw, -120, -255, 200.125, 528.125, 10),
      A(Cw, -240, -345, 225.125, 560.125, 50),
      D(291.625, 492.625, 507.625),
      Rt(507.625, 282.25, 304.75)}},
    {30,
     {A(Ccw, 90, 450, 191.5, 498.75, 12.5),
      A(Ccw, -220, -150, 208.375, 516.25, 37.5),
      A(Ccw, 190, 360, 197.125, 526.09375, 23.4375),
      A(Ccw, 190, 345, 244.234375, 525.625, 23.4375),
      A(Ccw, -25, 50, 233.5, 517.5, 37.5)}},
    {31, {A(Ccw, 90, 450, 475, 505, 18.75), A(Ccw, 90, 450, 475, 505, 1.875)}},
    {32,
     {A(Ccw, 40, 185, 737.325, 521.575, 37.575),
      A(Ccw, 180, 360, 718.5375, 521.575, 18.7875),
      A(Ccw, 180, 370, 756.1125, 521.575, 18.7875)}},
    // From the column line itself, with a stem from P2.
    {33,
     {A(Ccw, 40, 185, 962.575, 521.575, 37.575),
      A(Ccw, 180, 360, 943.7875, 521.575, 18.7875),
      A(Ccw, 180, 370, 981.3625, 521.575, 18.7875),
      D(Px(2), Py(2), Py(2, 25))}},
    {34,
     {A(Cw, 300, 90, 205, 520, 15),
      A(Cw, 270, 0, 205, 490, 15),
      A(Cw, 180, 30, 235, 490, 15),
      A(Cw, 30, -30, 219.4, 504.88, 36),
      A(Cw, 330, -30, 235, 520, 15)}},
};

class Consonants18To34 : public ::testing::TestWithParam<double> {};

TEST_P(Consonants18To34, EachTilePlotsItsStrokes)
{
    for (const TileCase& c : Tiles)
        ExpectTilePlots(c, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Steps, Consonants18To34, ::testing::Values(1.0, 0.01));

} // namespace
