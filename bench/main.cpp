// The benchmarks run on the offscreen platform with a 1280 x 1024 screen, so
// that a board's whole drawing area is on its surface.

#include "shell/app.h"

#include <QApplication>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QTemporaryFile screenConfig;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screenConfig.open()) {
        screenConfig.write(R"({"synchronousWindowSystemEvents":false,"windowFrameMargins":false,)"
                           R"("screens":[{"name":"S","x":0,"y":0,"width":1280,"height":1024,)"
                           R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
        screenConfig.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screenConfig.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    zib::InitAssets();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
