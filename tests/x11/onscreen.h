#pragma once
// Boards shown on the X server as a child sees them: maximised on the trace
// tool's screen size, so that their pictures can be compared with the trace
// tool's, and paced as on a real screen.

#include "app/registry.h"
#include "board/letterboard.h"
#include "board/pace.h"
#include "platform/forms.h"
#include "platform/screen.h"
#include "tests/common/testenv.h"

#include <QGuiApplication>
#include <QTest>

namespace zibtest {

struct BoardsOnScreen : Clean {
    void SetUp() override
    {
        Clean::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        zib::RegisterWindows();
        zib::Screen::SetSizePixels(QSize(1280, 1024));
        zib::Pacer::SetEnabled(true); // frames while the letter is drawn
    }
    void TearDown() override
    {
        zib::Pacer::SetEnabled(false);
        Clean::TearDown();
    }

    // Shows a board as the home screen does (maximised), or at a place of
    // its own, at the given speed.
    template <class B>
    B& Open(QRect place = {}, int16_t speed = 3)
    {
        B& b = zib::Forms::Get<B>();
        if (place.isNull()) {
            b.ShowForm();
        } else {
            b.setGeometry(place);
            b.show();
        }
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&b));
        b.activateWindow();
        QTest::qWait(200);
        b.mnuspd_Click(speed);
        return b;
    }
};

} // namespace zibtest
