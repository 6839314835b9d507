#pragma once
// The home screen: the lesson menu with seven lesson banners, and the File,
// BioData and Drive menus. Its hidden txtdrv holds the content drive that
// every board copies when it loads.

#include "platform/controls.h"
#include "platform/forms.h"
#include "shell/common.h"

#include <QLineEdit>
#include <array>

namespace zib {

class fzibhom1 : public Form {
    Q_OBJECT
public:
    fzibhom1();
    void Form_Load() override;
    void pic_Click(int16_t Index);
    void mnudrv_Click(int16_t Index);
    void mnuback_Click();
    void mnubiodata_Click();
    void mnuexit_Click();

    QLineEdit* txtdrv;
    QLineEdit* txtfrmno;
    std::array<Label*, 3> lblsol{};
    std::array<PictureBox*, 8> pic{};  // pic[1..7]
    std::array<Label*, 9> lbl1{};      // lbl1[1..8], never shown
    QMenu* mnufile;
    QAction* mnuback;
    QAction* mnuexit;
    QAction* mnubiodata;
    QMenu* mnudrvs;
    std::array<QAction*, 27> mnudrv{}; // mnudrv[1..26] = "A:" .. "Z:"
};

// Lays out the home screen's labels and banners.
int16_t LayoutHomeForm(ScreenLayout& L);

// The windows the lesson banners open, banner 1 to 7.
extern const std::array<const char*, 8> LessonBoards;

} // namespace zib
