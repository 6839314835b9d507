// The benchmarks run on the offscreen platform with a 1280 x 1024 screen, so
// that a board's whole drawing area is on its surface, unless
// QT_QPA_PLATFORM names a platform (the paced page on a real X server).

#include "board/trace.h"
#include "app/registry.h"

#include <QApplication>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QTemporaryFile screenConfig;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        zib::UseOffscreenScreen(screenConfig);
    QApplication app(argc, argv);
    zib::InitAssets();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
