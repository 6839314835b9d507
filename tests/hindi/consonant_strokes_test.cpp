// Every tile of the Hindi consonants board, as full letter, half form and
// letter with halant, in both forms: the points it plots must be the points
// of its strokes written out with the stroke rows' own values (centres,
// radii, angles, line and ray ends in board pixels), at speed 6 (step 1)
// and at the design step 0.01. Where a stroke starts from an earlier
// stroke's end, the expected stroke starts from the end its own arc left,
// as the letter's does.

#include "board/letter_area.h"
#include "hindi/consonant_tiles.h"
#include "tests/common/penrecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace zib;

namespace {

// A plain point in board pixels, used to carry an arc's end into the next stroke.
struct Pt {
    double x, y;
};

// The expected strokes of one tile, plotted through the primitives from
// literal values.
class Strokes {
public:
    // Every stroke of this object is plotted at one fixed step, which decides how many points each
    // stroke yields.
    explicit Strokes(double step) : m_rp(step) {}
    // Arc about (cx, cy) of radius r from a0 to a1: dir +1 counter-clockwise, -1 clockwise.
    void arc(int16_t dir, double cx, double cy, double r, double a0, double a1)
    {
        // Only the direction, angles, centre and radius vary here; the second argument of DrawArc
        // is always 0 in these scripts.
        m_rp.pen.DrawArc(dir, 0, a0, a1, cx, cy, r);
    }
    void down(double x, double from, double to) { m_rp.pen.DrawLineDown(x, from, to); }
    void up(double x, double from, double to) { m_rp.pen.DrawLineUp(x, from, to); }
    void right(double y, double from, double to) { m_rp.pen.DrawLineRight(from, y, to); }
    // DrawLineLeft takes the left end first, so left(347.5, 250, 221.5) calls DrawLineLeft(221.5,
    // 347.5, 250): a line at y 347.5 running from x 250 to x 221.5.
    void left(double y, double from, double to) { m_rp.pen.DrawLineLeft(to, y, from); }
    // The ray runs from (x, y) at angle theta until it reaches y toY; the fourth argument is
    // always 0 here.
    void rayRight(double theta, double x, double y, double toY) { m_rp.pen.DrawRayDownRight(theta, x, y, 0, toY); }
    void rayLeft(double theta, double x, double y, double toY) { m_rp.pen.DrawRayDownLeft(theta, x, y, 0, toY); }
    // The end of the last arc.
    Pt end() const { return {PenLastX, PenLastY}; }
    // The expected points accumulate in the recorder in plotting order, and firstDifference
    // compares them one by one against the tile's plot.
    const std::vector<std::pair<float, float>>& points() const { return m_rp.rec.points; }

private:
    // Every stroke method forwards to this recorder's primitives, so expected points are produced
    // by the same code paths that the letters use.
    zibtest::RecordingPen m_rp;
};

using Script = void (*)(Strokes& e, int t, int alt);

struct Letter {
    const char* name;
    double halantX; // where the halant ray starts, at y 486.25
    // Each script receives the tile number so that it can test for its own half-form tile (37 +
    // k). Set-3 tiles never match any of these tests, so they draw as the full letter.
    Script strokes; // t: the tile, alt: Draw Alternatives
};

// Tiles k, k + 37, k + 74 (k = 1..37). Set-2 tiles are 38..74.
const Letter letters[37] = {
    {"ka", 225, [](Strokes& e, int t, int) {
         e.arc(+1, 181.5, 397, 45, 45, 360);
         const Pt E1 = e.end();
         // This second arc is centred 45 to the right of the first arc's end; in the half form
         // (tile 38) it stops at 70 degrees rather than -100.
         e.arc(-1, E1.x + 45, 397, 45, 180, t == 38 ? 70 : -100);
         e.down(E1.x, 325, 475);
         e.right(325, 136.5, E1.x + 90);
     }},
    {"kha", 475, [](Strokes& e, int t, int) {
         e.down(445, 325, 400);
         e.arc(-1, 430, 400, 15, 0, -160);
         const Pt E2 = e.end();
         // The radius is reused as the x offset of the centre, so this arc is centred exactly one
         // radius to the right of the hook's end.
         e.arc(+1, E2.x + 66.75, E2.y, 66.75, 180, 340);
         e.arc(+1, 517.5, 400, 30, 60, 360);
         // The half form (tile 39) leaves out the stem; the top bar is still drawn in every form.
         if (t != 39)
             e.down(547.5, 325, 475);
         e.right(325, 420, 572.5);
     }},
    {"ga", 775, [](Strokes& e, int t, int alt) {
         // With alternatives on, the foot is an arc with its stem starting at y 430. Otherwise it
         // is a 45-degree ray with its stem starting at y 437.5.
         if (alt) {
             e.arc(+1, 673.75, 430, 26.25, 180, 360);
             e.up(700, 430, 325);
         } else {
             e.rayRight(45, 662.5, 400, 436.75);
             e.up(700, 437.5, 325);
         }
         if (t != 40)
             e.down(777.5, 325, 475);
         // Without its stem, the half form's bar stops at 737.5 rather than 800.
         e.right(325, 650, t == 40 ? 737.5 : 800);
     }},
    {"gha", 1025, [](Strokes& e, int t, int) {
         e.arc(+1, 941.25, 358.75, 33.75, 90, 270);
         e.arc(+1, 941.25, 426.25, 33.75, 90, 272);
         const Pt E2 = e.end();
         // This arc is centred at a fixed offset from where the lower bowl ended, (4.4625,
         // -62.475), so it stays joined to the bowl.
         e.arc(+1, E2.x + 4.4625, E2.y - 62.475, 63.75, 270, 345);
         // In gha's half form the bar alone is drawn, shorter than the full letter's bar, and the
         // stem is left out.
         if (t == 41) {
             e.right(325, 887.5, 1000);
         } else {
             e.down(1008.75, 325, 475);
             e.right(325, 887.5, 1037.5);
         }
     }},
    {"nga", 275, [](Strokes& e, int, int) {
         e.down(250, 325, 347.5);
         e.left(347.5, 250, 221.5);
         e.arc(+1, 221.5, 375.25, 27.75, 90, 270);
         e.arc(-1, 221.5, 440.05, 36, 90, -150);
         e.arc(+1, 275, 373.75, 5.25, 90, 450);
         e.right(325, 186.175, 281.9125);
     }},
    {"ca", 275, [](Strokes& e, int t, int) {
         e.right(373.75, 155, 207.5);
         e.arc(+1, 206.25, 409.375, 33.75, 90, 270);
         const Pt E2 = e.end();
         e.arc(+1, E2.x + 4.4625, E2.y - 62.475, 63.75, 270, 345);
         if (t != 43) {
             e.down(273.75, 325, 475);
             e.right(325, 157.5, 307.5);
         }
     }},
    {"cha", 525, [](Strokes& e, int t, int alt) {
         e.arc(+1, 448.75, 373.5625, 26.25, 65, 270);
         e.arc(+1, 451.375, 435.625, 33.75, 90, 272);
         const Pt E2 = e.end();
         e.arc(+1, E2.x + 5.25, E2.y - 74.25, 75, 270, 370);
         e.arc(+1, 504.325, 378.55, 25.5, 0, 360);
         if (alt)
             e.arc(-1, 551.825, 385, 18.75, 160, 0);
         e.down(508.75, 325, 352);
         if (t != 44)
             e.right(325, 420, 545);
     }},
    {"ja", 775, [](Strokes& e, int t, int) {
         e.arc(+1, 717.5, 377.5, 63.75, 180, 270);
         const Pt E1 = e.end();
         e.arc(+1, E1.x, E1.y - 33.75, 33.75, 270, 450);
         const Pt E2 = e.end();
         // The tail starts at the loop's end and runs 52.5 to the right of it.
         e.right(E2.y, E2.x, E2.x + 52.5);
         if (t != 45) {
             e.down(775, 325, 475);
             e.right(325, 657.5, 807.5);
         }
     }},
    {"jha", 1025, [](Strokes& e, int t, int) {
         e.down(975, 325, 347.5);
         e.left(347.5, 975, 946.5);
         e.arc(+1, 946.5, 375.25, 27.75, 90, 270);
         const Pt E3 = e.end();
         e.arc(-1, 946.5, 440.05, 36, 90, -150);
         const Pt E4 = e.end();
         e.rayRight(60, E4.x, E4.y, E4.y + 37.5);
         // Both this bar's y and its start x are scaled from the first arc's end, by 1.015 and
         // 1.02, so it moves whenever that arc's end moves.
         e.right(1.015 * E3.y, 1.02 * E3.x, 1.02 * E3.x + 51.3375);
         if (t == 46) {
             e.right(325, 907.5, 1032.5);
         } else {
             e.down(1025, 325, 475);
             e.right(325, 907.5, 1057.5);
         }
     }},
    {"nya", 275, [](Strokes& e, int t, int) {
         e.arc(-1, 187.5, 400, 37.5, 90, -90);
         e.right(400, 225, 262.5);
         if (t != 47) {
             e.down(262.5, 325, 475);
             e.right(325, 162.5, 312.5);
         }
     }},
    {"Tta", 275, [](Strokes& e, int, int) {
         e.down(225, 325, 355);
         e.arc(+1, 225, 411.25, 56.25, 90, 310);
         e.right(325, 165, 285);
     }},
    {"Ttha", 525, [](Strokes& e, int, int) {
         e.down(475, 325, 355);
         e.arc(+1, 475, 411.25, 56.25, 90, 450);
         e.right(325, 415, 535);
     }},
    {"Dda", 775, [](Strokes& e, int, int) {
         e.down(750, 325, 347.5);
         e.left(347.5, 750, 721.5);
         e.arc(+1, 721.5, 375.25, 27.75, 90, 270);
         e.arc(-1, 721.5, 440.05, 36, 90, -150);
         e.right(325, 686.175, 781.9125);
     }},
    {"Ddha", 1025, [](Strokes& e, int, int) {
         e.down(975, 325, 355);
         e.arc(+1, 975, 411.25, 56.25, 90, 310);
         const Pt E2 = e.end();
         e.arc(+1, E2.x - 15.525, 437.125, 22.5, -36, 325);
         e.right(325, 915, 1035);
     }},
    {"Nna", 275, [](Strokes& e, int t, int) {
         e.down(162.5, 325, 430);
         e.arc(+1, 192.5, 430, 30, 180, 360);
         const Pt E2 = e.end();
         // The stem rises from wherever the arc ended, up to the top bar at y 325.
         e.up(E2.x, E2.y, 325);
         if (t != 52)
             e.down(277.5, 325, 475);
         e.right(325, 135, t == 52 ? 252.5 : 302.5);
     }},
    {"ta", 275, [](Strokes& e, int t, int alt) {
         e.left(388.75, 262.5, 200);
         // The arc stops at 180 degrees only in the half form (tile 53) with alternatives on;
         // every other case stops at 210.
         e.arc(+1, 200, 416.5, 27.75, 90, t == 53 && alt ? 180 : 210);
         const Pt E2 = e.end();
         e.rayRight(30, E2.x, E2.y, E2.y + 45);
         if (t != 53) {
             e.down(262.5, 325, 475);
             e.right(325, 175, 300);
         }
     }},
    {"tha", 525, [](Strokes& e, int t, int) {
         e.arc(-1, 453.75, 347.5, 22.5, 360, 0);
         const Pt E1 = e.end();
         e.arc(-1, E1.x - 67.5, E1.y, 67.5, 360, 290);
         const Pt E2 = e.end();
         e.arc(+1, E2.x + 60, E2.y - 45, 75, 220, 290);
         if (t != 54) {
             e.down(525, 325, 475);
             e.right(325, 490, 565);
         }
     }},
    {"da", 775, [](Strokes& e, int t, int alt) {
         e.down(750, 325, 355);
         e.left(355, 750, 721.5);
         e.arc(+1, 725, 407.5, 52.5, 85, 313);
         const Pt E3 = e.end();
         // The two forms differ only after the bowl: alternatives draw a small loop and two nested
         // arcs, otherwise a small loop and a clockwise tail, all placed from the bowl's end.
         if (alt) {
             e.arc(+1, E3.x - 9, 437.5, 11.25, -35, 325);
             e.arc(+1, E3.x + 17.5, 449.5, 30, 150, 230);
             e.arc(+1, E3.x + 17.5, 449.5, 26.25, 150, 241);
         } else {
             e.arc(+1, E3.x - 6.1875, 436, 11.25, -35, 325);
             e.arc(-1, E3.x, 464.125, 18.75, 90, -50);
         }
         if (t != 55)
             e.right(325, 675, 795);
     }},
    {"dha", 1025, [](Strokes& e, int t, int) {
         e.arc(+1, 929.85, 343.9, 21, 180, 540);
         e.arc(+1, 941.25, 352, 33.75, 170, 270);
         e.arc(+1, 941.25, 419.5, 33.75, 90, 272);
         const Pt E3 = e.end();
         e.arc(+1, E3.x + 4.4625, E3.y - 62.475, 63.75, 270, 345);
         if (t != 56) {
             e.down(1008.75, 325, 475);
             e.right(325, 970, 1057.5);
         }
     }},
    {"na", 275, [](Strokes& e, int t, int) {
         e.arc(-1, 180, 400, 26.25, 90, -270);
         const Pt E1 = e.end();
         e.right(E1.y, E1.x, E1.x + 87.5);
         if (t != 57) {
             e.down(272.5, 325, 475);
             e.right(325, 157.5, 307.5);
         }
     }},
    {"pa", 275, [](Strokes& e, int t, int) {
         e.down(182.5, 325, 381.25);
         if (t == 58) {
             e.arc(+1, 223.75, 381.25, 41.25, 180, 310);
             e.right(325, 150, 262.5);
         } else {
             e.arc(+1, 223.75, 381.25, 41.25, 180, 360);
             // The stem drops from the x where the arc ended, not from a fixed x.
             e.down(e.end().x, 325, 475);
             e.right(325, 150, 300);
         }
     }},
    {"pha", 525, [](Strokes& e, int t, int) {
         e.down(400, 325, 381.25);
         e.arc(+1, 441.25, 381.25, 41.25, 180, 360);
         const Pt E2 = e.end();
         e.down(E2.x, 325, 475);
         // In the half form (tile 59) the tail arc stops at 30 degrees instead of -70.
         e.arc(-1, E2.x + 39.25, E2.y + 30, 41.25, 163, t == 59 ? 30 : -70);
         e.right(325, 367.5, 567.5);
     }},
    {"ba", 775, [](Strokes& e, int t, int) {
         e.arc(+1, 712.5, 400, 37.5, 60, 335);
         e.rayRight(40, 686.25, 370, 424.375);
         if (t != 60) {
             e.down(747.5, 325, 475);
             e.right(325, 662.5, 787.5);
         }
     }},
    {"bha", 1025, [](Strokes& e, int t, int) {
         e.arc(-1, 925, 340, 18.75, 360, 0);
         const Pt E1 = e.end();
         e.down(E1.x, E1.y, E1.y + 75);
         e.arc(-1, E1.x - 15, E1.y + 75, 15, 360, 90);
         const Pt E3 = e.end();
         e.right(E3.y, E3.x, E3.x + 80);
         if (t != 61) {
             e.down(1015, 325, 475);
             e.right(325, 965, 1052.5);
         }
     }},
    {"ma", 275, [](Strokes& e, int t, int) {
         e.down(193.75, 325, 415);
         e.arc(-1, 178.75, 415, 15, 360, 90);
         const Pt E2 = e.end();
         e.right(E2.y, E2.x, E2.x + 80); // from the loop's top, at y 400
         if (t == 62) {
             e.right(325, 150, 262.5);
         } else {
             e.down(262.5, 325, 475);
             e.right(325, 160, 297.5);
         }
     }},
    {"ya", 275, [](Strokes& e, int t, int) {
         e.arc(-1, 203.75, 343.75, 22.5, 55, 0);
         const Pt E1 = e.end();
         e.arc(-1, E1.x - 67.5, E1.y, 67.5, 360, 290);
         const Pt E2 = e.end();
         e.arc(+1, E2.x + 60, E2.y - 45, 75, 220, 290);
         if (t == 63) {
             e.right(325, 175, 275);
         } else {
             e.down(275, 325, 475);
             e.right(325, 175, 300);
         }
     }},
    {"ra", 525, [](Strokes& e, int t, int alt) {
         // The half ra (tile 64) is a single stroke, an arc or a ray depending on alternatives,
         // and it returns before any stem or bar. Tile 101 still draws the full ra.
         if (t == 64) { // half ra
             if (alt)
                 e.arc(+1, 470, 306.25, 30, 60, 210);
             else
                 e.rayLeft(50, 462.5, 407.5, 437.5);
             return;
         }
         e.down(495, 325, 381.25);
         e.arc(-1, 465, 381.25, 30, 0, -130);
         const Pt E2 = e.end();
         e.rayRight(40, E2.x, E2.y, 475);
         e.right(325, 437.5, 550);
     }},
    {"la", 775, [](Strokes& e, int t, int) {
         e.arc(-1, 690.75, 430, 37.125, 260, 0);
         e.arc(-1, 765, 430, 37.125, 180, 40);
         if (t != 65) {
             e.down(795, 325, 475);
             e.right(325, 637.5, 827.5);
         }
     }},
    {"va", 1025, [](Strokes& e, int t, int) {
         e.arc(+1, 962.5, 400, 37.5, 60, 335);
         if (t != 66) {
             e.down(997.5, 325, 475);
             e.right(325, 912.5, 1037.5);
         }
     }},
    {"sha", 275, [](Strokes& e, int t, int) {
         e.arc(-1, 203.75, 347.5, 22.5, 360, 0);
         const Pt E1 = e.end();
         e.arc(-1, E1.x - 67.5, E1.y, 67.5, 360, 290);
         const Pt E2 = e.end();
         e.rayRight(40, E2.x, E2.y, 475);
         if (t != 67) {
             e.down(275, 325, 475);
             e.right(325, 240, 315);
         }
     }},
    {"Ssa", 525, [](Strokes& e, int t, int) {
         e.down(400, 325, 381.25);
         if (t == 68) {
             e.arc(+1, 441.25, 381.25, 41.25, 180, 310);
         } else {
             e.arc(+1, 441.25, 381.25, 41.25, 180, 360);
             e.down(e.end().x, 325, 475);
         }
         e.rayRight(40, 405.625, 328.75, 403.75);
         e.right(325, 367.5, t == 68 ? 480 : 517.5);
     }},
    {"sa", 775, [](Strokes& e, int t, int) {
         e.down(700, 325, 381.25);
         e.arc(-1, 670, 381.25, 30, 0, -130);
         const Pt E2 = e.end();
         e.rayRight(40, E2.x, E2.y, 475);
         // The bar at y 400 is drawn in every form, separately from the top bar at y 325.
         e.right(400, 697.5, 755); // the bar
         if (t == 69) {
             e.right(325, 650, 762.5);
         } else {
             e.down(762.5, 325, 475);
             e.right(325, 624.75, 789.75);
         }
     }},
    {"ha", 1025, [](Strokes& e, int t, int) {
         e.down(1000, 325, 347.5);
         e.left(347.5, 1000, 971.5);
         e.arc(+1, 971.5, 375.25, 27.75, 90, 260);
         e.arc(+1, 1000.5, 418.75, 15, 280, 400);
         e.arc(+1, 984, 435.25, 37.5, 40, 270);
         if (t != 70)
             e.right(325, 934.7875, 1031.9125);
     }},
    {"Lla", 275, [](Strokes& e, int t, int) {
         e.arc(+1, 181.5, 397, 45, 0, 360);
         const Pt E1 = e.end();
         // This clockwise arc sweeps from 180 to -180, a full turn, starting where the first
         // circle ended.
         e.arc(-1, E1.x + 45, 397, 45, 180, -180);
         e.down(E1.x + 50, 325, 351.25);
         if (t != 71)
             e.right(325, 136.5, E1.x + 90);
     }},
    {"ksha", 525, [](Strokes& e, int t, int alt) {
         e.left(374.5, 512.5, 425);
         e.arc(-1, 425, 344.5, 30, 270, -90);
         const Pt E2 = e.end();
         e.arc(+1, E2.x, E2.y + 37.5, 37.5, 90, 340);
         const Pt E3 = e.end();
         e.arc(+1, E3.x - 11.25, E3.y, 11.25, -35, 325);
         if (alt) {
             e.arc(+1, E3.x + 17.5, E3.y + 4.5, 30, 150, 230);
             e.arc(+1, E3.x + 17.5, E3.y + 4.5, 26.25, 150, 241);
         } else {
             e.arc(-1, E3.x, E3.y + 32.8125, 18.75, 90, -50);
         }
         if (t != 72) {
             e.down(515, 325, 475);
             e.right(325, 465, 552.5);
         }
     }},
    {"tra", 775, [](Strokes& e, int t, int) {
         e.arc(-1, 700, 381.25, 26.25, 160, 45);
         const Pt E1 = e.end();
         e.rayRight(50, E1.x, E1.y, E1.y + 37.5);
         e.rayLeft(50, E1.x + 45, E1.y + 37.5, E1.y + 97.5);
         if (t != 73) {
             e.down(762.5, 325, 475);
             e.right(325, 662.5, 812.5);
         }
     }},
    {"jnya", 1025, [](Strokes& e, int t, int) {
         e.left(373.75, 1030, 955);
         e.arc(-1, 955, 407.5, 33.75, 90, -140);
         e.rayRight(40, 927.6625, 426.25, 475.1875);
         if (t != 74) {
             e.down(1032.5, 325, 475);
             e.right(325, 907.5, 1057.5);
         }
     }},
};

// Draws a tile as the board does: a fresh record, the board's measures, the
// tile, the alternatives flag, and the tile's own set as the current set.
std::vector<std::pair<float, float>> drawTile(int tile, int alt, double step, int16_t setNo, bool* drawn = nullptr)
{
    zibtest::RecordingPen rp(step);
    // The record is zeroed before the board's measures are filled in, so every field that
    // FillLetterArea leaves alone is 0.
    GlyphRec g{};
    FillLetterArea(g);
    g.Index = static_cast<int16_t>(tile);
    g.AltFlag = static_cast<int16_t>(alt);
    // The set is passed separately from the tile, which lets a test draw a tile under a set other
    // than its own.
    const bool ok = HinConDrawTile(rp.pen, g, setNo);
    if (drawn)
        *drawn = ok;
    return rp.rec.points;
}

// The first point where two plots differ, or "" when they are the same.
std::string firstDifference(const std::vector<std::pair<float, float>>& got,
                            const std::vector<std::pair<float, float>>& want)
{
    // Lengths are compared first; a differing count would make an index-by-index report
    // misleading.
    if (got.size() != want.size())
        return "plots " + std::to_string(got.size()) + " points, expected " + std::to_string(want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        // Each coordinate may differ by at most 0.001 pixel before the point is reported.
        if (std::abs(got[i].first - want[i].first) > 1e-3 || std::abs(got[i].second - want[i].second) > 1e-3)
            return "point " + std::to_string(i) + " at (" + std::to_string(got[i].first) + ", " +
                   std::to_string(got[i].second) + "), expected (" + std::to_string(want[i].first) + ", " +
                   std::to_string(want[i].second) + ")";
    }
    return "";
}

TEST(HinConStrokes, EveryTileInBothFormsAtBothSteps)
{
    // That makes 2 steps × 111 tiles × 2 alternatives flags, 444 comparisons in all.
    for (double step : {1.0, 0.01}) {
        for (int tile = 1; tile <= 111; ++tile) {
            for (int alt = 0; alt <= 1; ++alt) {
                // Tile 40 gives k = 39 % 37 + 1 = 3 (ga) and set = 39 / 37 + 1 = 2, so it is ga's
                // half form.
                const int k = (tile - 1) % 37 + 1;
                const int16_t set = static_cast<int16_t>((tile - 1) / 37 + 1);
                Strokes want(step);
                letters[k - 1].strokes(want, tile, alt);
                // Set-3 tiles add the halant after the letter: a 45-degree ray from the letter's
                // halantX at y 486.25 down to y 520.
                if (set == 3)
                    want.rayRight(45, letters[k - 1].halantX, 486.25, 520);
                const auto got = drawTile(tile, alt, step, set);
                EXPECT_EQ(firstDifference(got, want.points()), "")
                    << "tile " << tile << " (" << letters[k - 1].name << "), alternatives " << alt << ", step "
                    << step;
            }
        }
    }
}

TEST(HinConStrokes, HalantFollowsTheCurrentSet)
{
    // Tile 1 while set 3 is current gets ka's halant; tile 75 while set 1 is
    // current gets none.
    Strokes ka(1), kaHalant(1);
    // Tile 75 matches none of ka's half-form tests, so its script draws the full letter, the same
    // as tile 1.
    letters[0].strokes(ka, 75, 0);
    letters[0].strokes(kaHalant, 1, 0);
    kaHalant.rayRight(45, 225, 486.25, 520);
    EXPECT_EQ(firstDifference(drawTile(1, 0, 1, 3), kaHalant.points()), "");
    EXPECT_EQ(firstDifference(drawTile(75, 0, 1, 1), ka.points()), "");
}

TEST(HinConStrokes, IndexWithoutLetterDrawsNothing)
{
    for (int tile : {0, 112, 200, -5}) {
        for (int16_t setNo : {1, 3}) {
            // drawn starts true so the check shows HinConDrawTile really reported false, under set
            // 1 and also under set 3, where a halant would otherwise be added.
            bool drawn = true;
            EXPECT_TRUE(drawTile(tile, 0, 1, setNo, &drawn).empty()) << tile;
            EXPECT_FALSE(drawn) << tile;
        }
    }
}

} // namespace
