// Every test program starts here: a QApplication on the offscreen platform
// with a 1024 x 768 screen.

#include "app/registry.h"
#include "tests/common/testenv.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZIBORA_TEST_SCREEN_CONFIG);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    zib::InitAssets();
    return RUN_ALL_TESTS();
}
