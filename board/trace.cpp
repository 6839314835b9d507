/*
 * Drives a board without a visible screen for the trace tool. UseOffscreenScreen must run before
 * the QApplication exists, and ParseTraceArgs turns the arguments into TraceOptions. RunTrace
 * opens the named board, applies the options in a fixed order and clicks the tiles with pacing
 * off, then WriteTrace saves what RunTrace collected. Points come from a RecordingSurface that is
 * attached to the board only around the clicks and the number choice. The picture is a grab of the
 * board's canvas, so guides drawn by menu choices appear in the picture but not among the points.
 */
#include "board/trace.h"

#include "board/letterboard.h"
#include "platform/forms.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QFile>

namespace zib {

bool UseOffscreenScreen(QTemporaryFile& config)
{
    if (!config.open())
        return false;
    // Describes one screen, 1280 by 1024 at 96 dpi with device pixel ratio 1.
    config.write(R"({"synchronousWindowSystemEvents":false,"windowFrameMargins":false,)"
                 R"("screens":[{"name":"S","x":0,"y":0,"width":1280,"height":1024,)"
                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    // Flushed so the contents are on disk before the platform plugin opens the file by name. The
    // QTemporaryFile must stay alive until then, since destroying it removes the file.
    config.flush();
    // Replaces any platform already named in QT_QPA_PLATFORM; the variable is read when the
    // application object is created.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    return true;
}

QString TraceUsage()
{
    return QStringLiteral(
        "usage: zibora-trace --board WINDOW --tiles I,J,... [--speed 1..6 | --step X] [--grid] [--ruled 1..5]\n"
        "                    [--alt] [--set N] [--number TEXT] [--png FILE] [--csv FILE]\n"
        "  Opens the board offscreen, clicks the tiles in order (unpaced) and writes the board as a PNG\n"
        "  and the points the clicks plotted as CSV (x,y,color; color = 0xBBGGRR in decimal).\n"
        "  --alt checks Draw Alternatives and --set N presses tile set button N before the clicks;\n"
        "  --number TEXT chooses TEXT in the whole-number box after them (--tiles may then be left out).\n");
}

namespace {
bool wholeNumber(const QString& text, int lo, int hi, int16_t& out)
{
    // Both bounds are inclusive. Text that is not an integer fails toInt and is rejected the same
    // way as an out-of-range value, such as "7" for 1..6.
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < lo || n > hi)
        return false;
    out = static_cast<int16_t>(n);
    return true;
}
} // namespace

bool ParseTraceArgs(const QStringList& args, TraceOptions& o, QString& error)
{
    // Starts from the defaults, so a failed parse can leave the options partly filled. Repeated
    // flags overwrite earlier ones, except --tiles, which appends.
    o = TraceOptions();
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Consumes the argument after a flag by advancing i, so the loop skips it. A flag that is
        // last on the line fails with "needs a value".
        auto value = [&](QString& out) {
            if (i + 1 >= args.size()) {
                error = a + QStringLiteral(" needs a value");
                return false;
            }
            out = args[++i];
            return true;
        };
        QString v;
        if (a == QLatin1String("--grid")) {
            o.grid = true;
        } else if (a == QLatin1String("--alt")) {
            o.alt = true;
        } else if (a == QLatin1String("--set")) {
            if (!value(v))
                return false;
            if (!wholeNumber(v, 1, 3, o.set)) {
                error = QStringLiteral("--set takes 1 to 3");
                return false;
            }
        } else if (a == QLatin1String("--number")) {
            if (!value(o.number))
                return false;
        } else if (a == QLatin1String("--board")) {
            if (!value(o.board))
                return false;
        } else if (a == QLatin1String("--tiles")) {
            if (!value(v))
                return false;
            // SkipEmptyParts turns "3,,5" into 3 and 5. A " " part survives the split, becomes
            // empty after trimming and is rejected as not a tile number.
            for (const QString& t : v.split(u',', Qt::SkipEmptyParts)) {
                int16_t n = 0;
                if (!wholeNumber(t.trimmed(), 0, 32767, n)) {
                    error = QStringLiteral("not a tile number: ") + t;
                    return false;
                }
                o.tiles.push_back(n);
            }
        } else if (a == QLatin1String("--speed")) {
            if (!value(v))
                return false;
            if (!wholeNumber(v, 1, 6, o.speed)) {
                error = QStringLiteral("--speed takes 1 to 6");
                return false;
            }
        } else if (a == QLatin1String("--step")) {
            if (!value(v))
                return false;
            bool ok = false;
            const double step = v.toDouble(&ok);
            // !(step > 0) also rejects NaN, which compares false with everything.
            if (!ok || !(step > 0) || step > 1000) {
                error = QStringLiteral("--step takes a number above 0");
                return false;
            }
            o.step = step;
        } else if (a == QLatin1String("--ruled")) {
            if (!value(v))
                return false;
            if (!wholeNumber(v, 1, 5, o.ruled)) {
                error = QStringLiteral("--ruled takes 1 to 5");
                return false;
            }
        } else if (a == QLatin1String("--png")) {
            if (!value(o.png))
                return false;
        } else if (a == QLatin1String("--csv")) {
            if (!value(o.csv))
                return false;
        } else {
            error = QStringLiteral("unknown argument: ") + a;
            return false;
        }
    }
    if (o.board.isEmpty()) {
        error = QStringLiteral("--board is missing");
        return false;
    }
    // A number choice alone is enough; tiles may be left out when --number is given.
    if (o.tiles.empty() && o.number.isEmpty()) {
        error = QStringLiteral("--tiles is missing");
        return false;
    }
    // o.step tests whether a step was given at all, not what its value is.
    if (o.speed != 0 && o.step) {
        error = QStringLiteral("give --speed or --step, not both");
        return false;
    }
    return true;
}

bool RunTrace(const TraceOptions& o, TraceResult& result, QString& error)
{
    // Pacing is switched off so the clicks draw unpaced, as the usage text states.
    Pacer::SetEnabled(false);
    if (!Forms::ShowByName(o.board)) {
        error = QStringLiteral("no window is registered as ") + o.board;
        return false;
    }
    LetterBoard* board = nullptr;
    // If several loaded forms share the name, the last one wins. A matching form that is not a
    // LetterBoard leaves board null.
    for (Form* f : Forms::Loaded()) {
        if (f->Name() == o.board)
            board = dynamic_cast<LetterBoard*>(f);
    }
    if (!board) {
        error = o.board + QStringLiteral(" is not a letter board");
        return false;
    }
    // Lets the newly shown window handle its pending events before any click.
    QCoreApplication::processEvents();

    // Tile 0 is allowed only when pic is non-empty and its first entry is set; TileCount is the
    // inclusive top. Every tile is checked before any click, so a bad list leaves the board
    // untouched.
    const int16_t first = board->pic.empty() || board->pic[0] ? 0 : 1;
    for (int16_t t : o.tiles) {
        if (t < first || t > board->TileCount()) {
            error = QStringLiteral("%1 has tiles %2 to %3, not %4").arg(o.board).arg(first).arg(board->TileCount()).arg(t);
            return false;
        }
    }
    // The set and the mode first: each clears the board.
    if (o.set != 0 && !board->ChooseSet(o.set)) {
        error = o.board + QStringLiteral(" has no tile sets (--set)");
        return false;
    }
    if (o.alt) {
        if (!board->mnudrawalt) {
            error = o.board + QStringLiteral(" has no Draw Alternatives (--alt)");
            return false;
        }
        board->mnudrawalt->trigger();
    }
    // ParseTraceArgs makes speed and step exclusive, so at most one of these two runs.
    if (o.speed != 0)
        board->mnuspd_Click(o.speed);
    if (o.step)
        board->txtspd->setText(NumberText(*o.step));
    if (o.grid)
        board->mnugrid_Click();
    if (o.ruled != 0)
        board->mnurulled_Click(o.ruled);

    RecordingSurface recorder;
    // Attached after the menu choices, so the guides they draw are not recorded. It is detached
    // again before the number check can return an error.
    board->SetRecorder(&recorder);
    for (int16_t t : o.tiles)
        board->pic_Click(t);
    // An empty --number counts as chosen.
    const bool numberChosen = o.number.isEmpty() || board->ChooseNumber(o.number);
    board->SetRecorder(nullptr);
    if (!numberChosen) {
        error = o.board + QStringLiteral(" has no whole-number box (--number)");
        return false;
    }
    // Lets pending paints run so the grab shows every dot.
    QCoreApplication::processEvents();

    result.points = std::move(recorder.points);
    result.picture = board->Canvas()->grab().toImage();
    return true;
}

QString TraceCsv(const std::vector<RecordingSurface::Point>& points)
{
    QString out;
    // Reserves about 24 characters per point plus the header.
    out.reserve(static_cast<qsizetype>(points.size()) * 24 + 16);
    out += QStringLiteral("x,y,color\n");
    for (const auto& p : points) {
        // Nine significant digits are enough to give back the exact float when the text is read
        // again.
        out += QString::number(static_cast<double>(p.x), 'g', 9);
        out += u',';
        out += QString::number(static_cast<double>(p.y), 'g', 9);
        out += u',';
        // The colour is written as a decimal number, so 0x0000FF is written 255.
        out += QString::number(p.color);
        out += u'\n';
    }
    return out;
}

bool WriteTrace(const TraceOptions& o, const TraceResult& result, QString& error)
{
    // The CSV is written before the PNG, so a failed CSV leaves the PNG unwritten. An empty path
    // skips its file.
    if (!o.csv.isEmpty()) {
        QFile f(o.csv);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(TraceCsv(result.points).toUtf8()) < 0) {
            error = QStringLiteral("cannot write ") + o.csv;
            return false;
        }
    }
    if (!o.png.isEmpty() && !result.picture.save(o.png, "PNG")) {
        error = QStringLiteral("cannot write ") + o.png;
        return false;
    }
    return true;
}

} // namespace zib
