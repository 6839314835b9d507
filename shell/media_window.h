#pragma once
// The media window: it hosts the player the letter sounds play through. It
// is never shown: playing a sound touches the player, which loads the window
// hidden, and a period countdown unloads it again after five minutes (the
// next sound loads it afresh). Its clip list and its File, ScreenSize, Speed
// and CountDown menus act on the player.

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <array>

namespace zib {

class f1207vid : public Form {
    Q_OBJECT
public:
    f1207vid();
    void Form_Load() override;
    void Form_Unload() override;

    void cmbavi_Click();
    void mnuback_Click();
    void mnulist_Click();
    void mnuplay_Click();
    void mnustop_Click();
    void mnudsize_Click(int16_t Index);
    void mnuspd_Click(int16_t Index);
    void mnucdown_Click(int16_t Index);
    void Timer1_Timer();
    void Timerete_Timer();

    MediaPlayerControl* WindowsMediaPlayer1;
    QComboBox* cmbavi;
    Label* lblremtime;
    QLineEdit* txtete;
    Label* lblmin;
    QTimer* Timerete;
    QTimer* Timer1;
    std::array<QLineEdit*, 4> txtssize{}; // the player's default height, left, top, width
    QLineEdit* txtcnt;
    // No role.
    QLineEdit* txtformno;
    QLineEdit* txtpath;
    QLineEdit* txtpcnt;
    QComboBox* cmbindx;
    PictureBox* pictmp;

    QMenu* mnufile;
    QAction* mnuback;
    QAction* mnulist;
    QAction* mnuplay;
    QAction* mnustop;
    QMenu* mnudissize;
    std::array<QAction*, 5> mnudsize{};  // [0..4]
    QMenu* mnuspeed;
    std::array<QAction*, 21> mnuspd{};   // [1..20]; there is no [4]
    QMenu* mnucdown1;
    std::array<QAction*, 3> mnucdown{};  // [1] On, [2] Off

    // The period countdown belongs to the window class, not to one load: it
    // outlives the unload and a new load does not reset it.
    struct PeriodState {
        bool PeriodStarted = false;
        double PeriodTotalSeconds = 0;
        double PeriodElapsedSeconds = 0;
    };
    static PeriodState Period;
};

} // namespace zib
