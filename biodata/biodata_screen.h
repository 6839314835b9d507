#pragma once
// The biodata screen: one student's biodata (name, class, class
// teacher, the identity-card and school-logo pictures) and the pocket-money
// diary, one row per record of the student file, across nine editable
// drop-down columns with the totals of four of them. NEW starts an entry,
// SAVE saves the biodata and the row, REMOVE removes the row.

#include "biodata/student_file.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "shell/common.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRectF>
#include <array>

namespace zib {

// Keeps the mouse wheel away from a widget that has no focus.
class WheelGuard : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Alt with a key belongs to the menus: it never types into a box.
class AltKeyGuard : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class fzibinf1 : public Form {
    Q_OBJECT
public:
    fzibinf1();
    void Form_Load() override;
    void Form_Unload() override;
    void cmb_Click(int16_t Index);
    void lbl_Click(int16_t Index);
    void mnufile_Click(int16_t Index);

    // Procedures of the screen: 0 on success, 1 after a trapped failure.
    int16_t LayoutBiodataForm(ScreenLayout& L);
    int16_t ShowBiodata(StudentRecord& R);
    int16_t LoadStudentRecords(StudentRecord& R);
    int16_t SaveStudentRecord(int32_t& N, uint8_t Mode);
    int16_t CopyFormToRecord(int32_t& N, uint8_t Mode, StudentRecord& R);
    int16_t CopyEntryToRecord(StudentRecord& R);
    int16_t BeginNewEntry();
    int16_t ClearEntryFields();
    int16_t SelectRecordRow(int32_t N);

    PictureBox* pic;                 // school logo, centred at the top
    PictureBox* img;                 // identity card
    std::array<Label*, 15> lbl{};    // captions, column heads, NEW / SAVE / REMOVE
    std::array<QLineEdit*, 9> txt{}; // biodata 0..4, totals 5..8
    std::array<QComboBox*, 9> cmb{}; // the nine diary columns
    QMenu* mnufile1;
    std::array<QAction*, 3> mnufile{}; // [1] Back, [2] Exit
    QMenu* mnubio1;
    std::array<QAction*, 3> mnubio{}; // [1] New, [2] Save (disabled with their menu)
    QAction* mnuref;

private:
    // The save's check: true when every column but the item name holds a
    // number that fits its field and the three date columns a date that
    // exists; otherwise the first column that fails is painted red and a
    // message says why.
    bool checkColumns();
    // The save's text check: true when every biodata text and the item name
    // fits its field, in length and in the record's code page; otherwise
    // the first that does not is painted red and a box says why.
    bool checkTexts();
    // Says once, when the load could not read the student file (or could
    // not make it: notMade says why), why; SAVE and REMOVE are refused (with
    // that reason, after the given words) until a load has read it, so that
    // the design texts on the screen are never written over the stored
    // biodata.
    void reportUnreadStudentFile(const QString& notMade);
    bool refusedUnreadStudentFile(const QString& notDone);
    // True, after saying so after the given words, when the student file
    // (shown, as it may be read) cannot be written.
    bool refusedUnwritableStudentFile(const QString& notDone);
    // True when the student file holds what the load read. When another
    // copy has written to it since, says so after the given words, reloads
    // the screen to show the file as it is, and returns false; when it
    // cannot be read, says why and returns false.
    bool unchangedSinceRead(const QString& notDone, const QString& afterReload);
    // Shows a picture path in its text box and the picture in its picture
    // box; a path that names no picture the program can show is marked
    // " Not Found:" and the picture box keeps what it shows.
    void showPicture(QLineEdit* box, PictureBox* picture, const QString& path);
    // The path of a picture box for the record: a path that names no
    // picture is marked " Not Found:", painted red and not taken.
    void takePicturePath(QLineEdit* box, QString& stored);
    // Column k holds a number ("Enter Numeric") that fits its field.
    bool checkNumber(int k);
    // Day, month and year (numbers that fit) make a date of the calendar
    // with a four-digit year.
    bool checkDate();
    // Paints a box or column red, shows the message and returns false.
    bool refuse(QWidget* box, const QString& message);
    void reload(int32_t selectRow);
    // True when this screen holds the diary's lock, taking it when no copy
    // holds it, or when no lock can be made; when another copy holds it, or
    // may hold it, says so and returns false.
    bool holdDiary();
    StudentFileLock m_diaryLock;
    QByteArray m_readStamp; // the stamp of the file as the load read it
    // Tab goes as the screen reads: the biodata, the diary columns left to
    // right, then the totals.
    void orderTabs();
    WheelGuard m_wheelGuard;
    AltKeyGuard m_altKeyGuard;
    QString m_saveFailure; // why the last save failed
    bool m_biodataRead = false; // the biodata boxes hold record 1 as read
    QString m_unreadReason;     // why the load could not read (or make) the file, as a clause
};

// The screen's layout record, kept for the whole run (load fills it).
extern ScreenLayout BiodataLayout;

// Where LayoutBiodataForm puts the controls, in twips, for a window of the
// given width and height (rects with left, top, width, height).
struct BiodataPlaces {
    QRectF pic, img;
    std::array<QRectF, 15> lbl;
    std::array<QRectF, 9> txt;
    std::array<QRectF, 9> cmb;
};
BiodataPlaces BiodataLayoutFor(const ScreenLayout& L, double windowWidth, double windowHeight);

// The window's width: 0.7 x ScreenWidth, widened (up to the screen's width)
// when that is too narrow to hold the controls side by side without overlap.
double BiodataWindowWidth(const ScreenLayout& L);

// Background colour of a text box or list (0xBBGGRR).
uint32_t BackColor(const QWidget* w);

// Design values of the screen.
namespace BiodataDesign {
constexpr double LW = 1335;       // width of lbl(0)
constexpr double LH = 375;        // height of lbl(0), labels and text boxes
constexpr double ListHeight = 315;
constexpr double TextWidth = 3495; // txt(0) .. txt(4)
constexpr double PicWidth = 8055, PicHeight = 1725;
constexpr double ImgWidth = 3765, ImgHeight = 2400;
constexpr double ImgDesignLeft = 7440;
inline const QString BannerPicture = QStringLiteral(":/assets/biodata/school-logo.png");
inline const QString IdCardPicture = QStringLiteral(":/assets/biodata/idcard.png");
} // namespace BiodataDesign

} // namespace zib
