// Draws letters of a board offscreen and writes what was drawn, so that
// anyone can look at a letter or compare its points with its strokes:
//
//   zibora-trace --board fzibengc02 --tiles 1,2,3,4 [--speed 1..6 | --step X]
//                [--grid] [--ruled N] [--png FILE] [--csv FILE]
//
// It draws on a screen of its own, offscreen and 1280 x 1024 (room for the
// whole board), whatever QT_QPA_PLATFORM names.

#include "board/trace.h"
#include "app/registry.h"

#include <QApplication>
#include <QTemporaryFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QTemporaryFile screenConfig;
    if (!zib::UseOffscreenScreen(screenConfig)) {
        std::fprintf(stderr, "zibora-trace: cannot write a temporary file\n");
        return 1;
    }
    QApplication app(argc, argv);

    zib::TraceOptions options;
    QString error;
    if (!zib::ParseTraceArgs(app.arguments().mid(1), options, error)) {
        std::fprintf(stderr, "zibora-trace: %s\n%s", qPrintable(error), qPrintable(zib::TraceUsage()));
        return 2;
    }
    zib::InitAssets();
    zib::RegisterWindows();
    zib::TraceResult result;
    if (!zib::RunTrace(options, result, error) || !zib::WriteTrace(options, result, error)) {
        std::fprintf(stderr, "zibora-trace: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%zu points\n", result.points.size());
    return 0;
}
