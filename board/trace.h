#pragma once
// Tracing a board: open it by its window name, set speed and guides, click
// tiles unpaced, and keep what was drawn: every point the clicks plotted (in
// plotting order, also outside the window) and a picture of the board.
// The zibora-trace tool is a thin command line over this.

#include "board/surface.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <optional>
#include <vector>

namespace zib {

struct TraceOptions {
    QString board;                 // window name, e.g. fzibengc02
    std::vector<int16_t> tiles;    // clicked in this order
    bool alt = false;              // Draw Alternatives checked before the clicks
    int16_t set = 0;               // tile set button pressed first (0 = none)
    QString number;                // whole number chosen after the clicks ("" = none)
    int16_t speed = 0;             // Speed menu 1..6; 0 = not chosen
    std::optional<double> step;    // a step of one's own instead
    bool grid = false;
    int16_t ruled = 0;             // ruled-line option 1..5; 0 = none
    QString png;                   // where to write the picture ("" = nowhere)
    QString csv;                   // where to write the points ("" = nowhere)
};

struct TraceResult {
    std::vector<RecordingSurface::Point> points;
    QImage picture;
};

// Before the QApplication exists: the offscreen platform with a 1280 x 1024
// screen (room for the whole board), described in the given temporary file,
// whatever platform QT_QPA_PLATFORM named. False when the file cannot be
// written.
bool UseOffscreenScreen(QTemporaryFile& config);

// The tool's usage text.
QString TraceUsage();

// Reads the tool's arguments (without the program name). On a mistake,
// returns false with a message in error.
bool ParseTraceArgs(const QStringList& args, TraceOptions& options, QString& error);

// Opens the board through its registered opener (RegisterWindows must have
// run), applies speed or step, grid and ruled lines, clicks the tiles
// unpaced. The guides that the menus draw are in the picture; the points
// are those the tile clicks plotted (a page start redraws the guides).
bool RunTrace(const TraceOptions& options, TraceResult& result, QString& error);

// "x,y,color" and one line per point: x and y to 9 significant digits,
// color as the 0xBBGGRR value in decimal.
QString TraceCsv(const std::vector<RecordingSurface::Point>& points);

// Writes the CSV and the PNG that the options name.
bool WriteTrace(const TraceOptions& options, const TraceResult& result, QString& error);

} // namespace zib
