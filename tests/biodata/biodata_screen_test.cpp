// The biodata screen and the pocket-money diary.

#include "biodata/biodata_screen.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include "platform/messagebox.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "app/registry.h"
#include "shell/home_screen.h"
#include "tests/biodata/fixtures.h"
#include "tests/biodata/other_copy.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QImage>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <vector>

using namespace zib;
using namespace biofix;

namespace {

// Drives the biodata screen as a user would and checks the student file byte for byte. A SAVE or
// REMOVE that succeeds reloads the screen as a new fzibinf1, so a reference kept from Open()
// points to the old one. Tests compare that reference with Screen() to tell whether a reload
// happened.
class BiodataScreen : public StudentClean {
protected:
    void TearDown() override
    {
        // A data folder a test left read-only cannot be emptied for the
        // next test by a user other than root.
        QFile::setPermissions(QFileInfo(StudentNative()).path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The base teardown empties the data folder, which needs the owner's rights put back
        // first.
        StudentClean::TearDown();
    }
    // Show creates the screen when none is loaded; Get returns the one that is loaded now, which
    // after a reload is a different object.
    static fzibinf1& Open() { return Forms::Show<fzibinf1>(); }
    static fzibinf1& Screen() { return Forms::Get<fzibinf1>(); }

    // The nine columns come in order: DD, MM, YYYY, item name, price per item, total items,
    // amount, pocket money and balance.
    static QStringList Columns(const fzibinf1& f)
    {
        QStringList out;
        for (const QComboBox* c : f.cmb)
            out << c->currentText();
        return out;
    }
    // txt(5..8) hold the sums over all rows of total items, amount, pocket money and balance. With
    // the single default row they read 1, 100, 100, 0.
    static QStringList Totals(const fzibinf1& f)
    {
        return {f.txt[5]->text(), f.txt[6]->text(), f.txt[7]->text(), f.txt[8]->text()};
    }
    // Gives the texts the nine columns should show for a record. The price goes through
    // NumberText, which writes prices such as 1E+20 and 1E-05 in exponent form.
    static QStringList Row(const Rec& r)
    {
        return {QString::number(r.day), QString::number(r.month), QString::number(r.year),
                QString::fromLatin1(r.item.c_str()), NumberText(r.price), QString::number(r.items),
                QString::number(r.amount), QString::number(r.pocket), QString::number(r.balance)};
    }
    // Picks row p (from 0) in column k as a user does: F4 opens the list,
    // a click on the row picks it.
    static void Pick(fzibinf1& f, int k, int p)
    {
        // ASSERTs inside this helper end only the helper, not the calling test, so a failed pick
        // is reported but the test goes on.
        QComboBox* c = f.cmb[k];
        QTest::keyClick(c, Qt::Key_F4);
        ASSERT_TRUE(c->view()->isVisible()) << "the list did not open";
        QAbstractItemView* rows = c->view();
        // Takes the row's rectangle inside the open list and clicks its centre, as a mouse would.
        const QRect row = rows->visualRect(c->model()->index(p, 0));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, row.center());
        // Picking a row closes the list, so a list that stays open means the click missed the row.
        ASSERT_FALSE(rows->isVisible()) << "the list did not close";
    }
    // An entry a user types, one text per column.
    static inline const QStringList Entry = {"8", "3", "2026", "Pencils", "2", "4", "8", "50", "42"};
    static void Type(fzibinf1& f, const QStringList& texts)
    {
        // texts needs at least nine entries. Only the edit text is set; no row is picked from the
        // list, so the shown record number does not change.
        for (int k = 0; k < 9; ++k)
            f.cmb[k]->setEditText(texts[k]);
    }
    static void MakeFile(const QString& programPath, const QByteArray& bytes)
    {
        // Paths are written Windows style; zibtest::Native maps them into the test's own drive
        // folder.
        const QString native = zibtest::Native(programPath);
        // Missing parent folders are made first, so a path deep under C: can be written.
        QDir().mkpath(QFileInfo(native).path());
        QFile f(native);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    }
    // Every refusal: one box, the file as it was, the same screen with what
    // was typed still on it.
    static void ExpectRefused(const fzibinf1& f, const QString& message, const QByteArray& before,
                              const std::string& why)
    {
        // Each check carries why, so in a loop over cases the failing case is named.
        EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{message}) << why;
        EXPECT_EQ(StudentBytes(), before) << why;
        // The address stays the same only when no reload has replaced the screen.
        EXPECT_EQ(&Screen(), &f) << why; // not reloaded
    }
    static void MakePicture(const QString& programPath, const QSize& size, const char* format)
    {
        const QString native = zibtest::Native(programPath);
        QDir().mkpath(QFileInfo(native).path());
        QImage image(size, QImage::Format_RGB32);
        // A solid fill gives a valid picture of the asked size, which is what the screen reports
        // back.
        image.fill(QColor(200, 30, 30));
        // The format is forced, so a file named .jpg can hold PNG bytes.
        ASSERT_TRUE(image.save(native, format));
    }
};

} // namespace

TEST_F(BiodataScreen, FirstOpeningCreatesTheFileWithTheDefaultRecordAndShowsIt)
{
    // The fixture leaves no student file, so Open takes the path that makes one.
    ASSERT_FALSE(QFileInfo::exists(StudentNative()));
    fzibinf1& f = Open();
    // The new file holds exactly the default record dated kToday: one record of 600 bytes.
    EXPECT_EQ(StudentBytes(), Bytes(Default(kToday)));

    EXPECT_EQ(f.txt[0]->text(), QStringLiteral("Enter Your Name"));
    EXPECT_EQ(f.txt[1]->text(), QStringLiteral("ZIB"));
    EXPECT_EQ(f.txt[2]->text(), QStringLiteral("Enter Your Class Teacher Name"));
    // A missing picture shows as its path followed by " Not Found:".
    EXPECT_EQ(f.txt[3]->text(), QStringLiteral("C:\\zibora\\idcard.jpg Not Found:"));
    EXPECT_EQ(f.txt[4]->text(), QStringLiteral("C:\\zibora\\school.jpg Not Found:"));
    EXPECT_EQ(Columns(f), (QStringList{"7", "3", "2026", "I Bought ZIB Cd", "100", "1", "100", "100", "0"}));
    EXPECT_EQ(Totals(f), (QStringList{"1", "100", "100", "0"}));
    EXPECT_EQ(f.lbl[13]->toolTip(), QStringLiteral("1"));
    // One record in the file gives one row in each of the nine lists.
    for (const QComboBox* c : f.cmb)
        EXPECT_EQ(c->count(), 1);
    // The design pictures stay.
    EXPECT_TRUE(f.img->HasPicture());
    // With neither picture found, the design pictures of 180 x 135 and 531 x 111 stay in place.
    EXPECT_EQ(f.img->Picture().size(), QSize(180, 135));
    EXPECT_EQ(f.pic->Picture().size(), QSize(531, 111));
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
}

TEST_F(BiodataScreen, TheHomeScreensBioDataMenuOpensIt)
{
    RegisterWindows();
    Forms::Get<fzibhom1>().mnubiodata_Click();
    ASSERT_TRUE(Forms::IsLoaded<fzibinf1>());
    EXPECT_TRUE(Screen().isVisible());
    EXPECT_FALSE(Screen().IsFrameChild()); // a top-level window
    // 600 bytes is exactly one record, the default one written on first opening.
    EXPECT_EQ(StudentBytes().size(), 600);
}

TEST_F(BiodataScreen, EveryControlHasItsDesignCaptionTooltipAndColour)
{
    fzibinf1& f = Open();
    const char* captions[15] = {" Name:", "Class:", "Class Teacher:", "ID-Card:", "School Logo:", "EnterDate:",
                                "Item Name", "Price / Item", "Total Items", "Total Amt.", "P.Money", "Balance",
                                "NEW", "SAVE", "REMOVE"};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(f.lbl[i]->text(), QString::fromLatin1(captions[i])) << i;
    // Colours compare as BGR values: 0xFF is red, 0xFF0000 is blue and 0x8000 is green.
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(Foreground(f.lbl[i]), 0xFFu) << i;
    for (int i = 5; i <= 11; ++i) {
        EXPECT_EQ(Foreground(f.lbl[i]), 0xFF0000u) << i;
        EXPECT_TRUE(f.lbl[i]->font().bold());
        EXPECT_EQ(f.lbl[i]->font().pointSizeF(), 12.0);
    }
    for (int i = 6; i <= 14; ++i)
        EXPECT_TRUE(f.lbl[i]->alignment() & Qt::AlignHCenter) << i;
    EXPECT_EQ(Foreground(f.lbl[12]), 0x8000u);
    EXPECT_EQ(Foreground(f.lbl[13]), 0x8000u);
    EXPECT_EQ(Foreground(f.lbl[14]), 0xFFu);
    for (int i = 12; i <= 14; ++i) {
        EXPECT_EQ(f.lbl[i]->frameShape(), QFrame::Box) << i;
        EXPECT_EQ(f.lbl[i]->font().family(), QStringLiteral("Times New Roman"));
    }

    EXPECT_EQ(f.lbl[9]->toolTip(), QStringLiteral("Total Amount"));
    EXPECT_EQ(f.lbl[10]->toolTip(), QStringLiteral("Pocket Money"));
    EXPECT_EQ(f.lbl[11]->toolTip(), QStringLiteral("Total Amount"));
    EXPECT_EQ(f.lbl[12]->toolTip(), QStringLiteral("New Date"));
    EXPECT_EQ(f.lbl[14]->toolTip(), QStringLiteral("Remove Date"));
    const char* tips[9] = {"DD", "MM", "YYYY", "Item Name", "Price Per Item", "Total Intems ",
                           "Amount For Total Items", "Pocket Money", "Balance"};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(f.cmb[k]->toolTip(), QString::fromLatin1(tips[k])) << k;
        EXPECT_TRUE(f.cmb[k]->isEditable());
        EXPECT_EQ(BackColor(f.cmb[k]), 0xFFFFFFu);
    }
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(BackColor(f.txt[k]), 0xFFFFFFu);
    // ToBgr turns the palette colour into the same BGR form, so 0xE0E0E0 is the light grey
    // background.
    EXPECT_EQ(ToBgr(f.Client()->palette().color(QPalette::Window)), 0xE0E0E0u);

    // Menus: File with Back and Exit; BioData and Refresh shown greyed.
    const QList<QAction*> bar = f.menuBar()->actions();
    // The three menus are File, BioData and Refresh; only File is enabled.
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&File"));
    EXPECT_TRUE(bar[0]->isEnabled());
    EXPECT_EQ(f.mnufile[1]->text(), QStringLiteral("&Back"));
    EXPECT_EQ(f.mnufile[2]->text(), QStringLiteral("&Exit"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&BioData"));
    EXPECT_FALSE(bar[1]->isEnabled());
    EXPECT_EQ(f.mnubio[1]->text(), QStringLiteral("&New"));
    EXPECT_EQ(f.mnubio[2]->text(), QStringLiteral("&Save"));
    EXPECT_EQ(bar[2]->text(), QStringLiteral("&Refresh"));
    EXPECT_FALSE(bar[2]->isEnabled());
}

TEST_F(BiodataScreen, LayoutAtTheReferenceScreen)
{
    // 1024 x 768: ScreenWidth 15345, ScreenHeight 11508, u = 77.
    fzibinf1& f = Open();
    EXPECT_EQ(BiodataLayout.UnitX, 77);
    EXPECT_DOUBLE_EQ(f.Height(), 0.8 * 11508);
    // 0.7 x 15345 = 10741.5 is too narrow for the controls: the window is
    // widened so that the identity card clears the text boxes.
    EXPECT_DOUBLE_EQ(f.Width(), 12215);
    // The window is centred in a width of 15360: (15360 − 12215) / 2 = 1572.5.
    EXPECT_DOUBLE_EQ(f.Left(), (15360 - 12215) / 2.0);
    EXPECT_DOUBLE_EQ(f.Top(), (11520 - 0.8 * 11508) / 2.0);

    auto at = [](QWidget* w) {
        return QRectF(Twips::Left(w), Twips::Top(w), Twips::Width(w), Twips::Height(w));
    };
    EXPECT_EQ(at(f.pic), QRectF(2080, 92, 8055, 1725));
    // Y0 = 92 + 1725 + 154 = 1971, P = 375 + 154 = 529.
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(at(f.lbl[k]), QRectF(1078, 1971 + 529 * k, 1335, 375)) << k;
    for (int k = 0; k <= 4; ++k)
        EXPECT_EQ(at(f.txt[k]), QRectF(2721, 1971 + 529 * k, 3495, 375)) << k;
    // The date row is the sixth row: 1971 + 5 x 529 = 4616. Day and month are 668 wide, year 1335.
    EXPECT_EQ(at(f.cmb[0]), QRectF(2721, 4616, 668, 315));
    EXPECT_EQ(at(f.cmb[1]), QRectF(3696, 4616, 668, 315));
    EXPECT_EQ(at(f.cmb[2]), QRectF(4672, 4616, 1335, 315));
    // NEW, SAVE and REMOVE share the date row, each 1135 wide and 1278 apart.
    EXPECT_EQ(at(f.lbl[12]), QRectF(7440, 4616, 1135, 375));
    EXPECT_EQ(at(f.lbl[13]), QRectF(8718, 4616, 1135, 375));
    EXPECT_EQ(at(f.lbl[14]), QRectF(9996, 4616, 1135, 375));
    // Each column from 3825 on starts 1335 + 77 = 1412 right of the one before. The item name is
    // 2670 wide, twice the others, and 1078 + 2670 + 77 = 3825.
    const double lefts[9] = {0, 0, 0, 1078, 3825, 5237, 6649, 8061, 9473};
    EXPECT_EQ(at(f.cmb[3]), QRectF(1078, 5674, 2670, 315));
    for (int k = 4; k <= 8; ++k)
        EXPECT_EQ(at(f.cmb[k]), QRectF(lefts[k], 5674, 1335, 315)) << k;
    // Captions sit one row pitch above the columns: 5145 + 529 = 5674.
    for (int k = 6; k <= 11; ++k)
        EXPECT_EQ(at(f.lbl[k]), QRectF(lefts[k - 3], 5145, 1335, 375)) << k;
    // Each total sits under the column it sums: total items, amount, pocket money and balance.
    for (int k = 5; k <= 8; ++k)
        EXPECT_EQ(at(f.txt[k]), QRectF(lefts[k], 6357, 1335, 375)) << k;
    // The card's right edge, 6370 + 3765 = 10135, meets the banner's right edge, 2080 + 8055.
    EXPECT_EQ(at(f.img), QRectF(6370, 1971, 3765, 2400));

    // Nothing overlaps the identity card, nothing leaves the window.
    const QRectF card = at(f.img);
    for (QWidget* w : {static_cast<QWidget*>(f.txt[0]), static_cast<QWidget*>(f.lbl[12])})
        EXPECT_FALSE(card.intersects(at(w)));
    // Only visible direct children of the client area are checked against its width.
    for (QWidget* w : f.Client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isVisible())
            EXPECT_LE(w->geometry().right(), f.Client()->width()) << w->objectName().toStdString();
    }
}

TEST_F(BiodataScreen, TheScreenHasNoFrame)
{
    // Under a window manager's frame the window would be smaller inside
    // than its width and height; without one it is its whole size.
    zib::Screen::SetFrameMargins(QMargins(1, 20, 1, 5));
    fzibinf1& f = Open();
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    // At 15 twips to the pixel, 12215 / 15 rounds to 814 and 9206.4 / 15 (that is, 0.8 x 11508)
    // rounds to 614.
    EXPECT_EQ(f.size(), QSize(814, 614)); // 12215 x 9206.4 twips
    EXPECT_TRUE(f.isVisible());
    // Its File menu is how it closes: Back and Exit.
    EXPECT_TRUE(f.mnufile[1]->isEnabled());
    EXPECT_TRUE(f.mnufile[2]->isEnabled());
}

TEST_F(BiodataScreen, OnAWideScreenTheWindowIsSevenTenthsOfIt)
{
    zib::Screen::SetSizePixels(QSize(1280, 1024));
    fzibinf1& f = Open();
    EXPECT_EQ(BiodataLayout.ScreenWidth, 19181);
    EXPECT_EQ(BiodataLayout.UnitX, 96);
    // Here 0.7 x 19181 = 13426.7 is wide enough, so the width is not raised.
    EXPECT_DOUBLE_EQ(f.Width(), 0.7 * 19181);
    EXPECT_DOUBLE_EQ(f.Height(), 0.8 * 15345);
    EXPECT_DOUBLE_EQ(Twips::Left(f.pic), 2686); // (13426.7 - 8055) / 2 rounded
    // The card is aligned right with the banner: its left is the banner's right edge minus the
    // card's own width.
    EXPECT_DOUBLE_EQ(Twips::Left(f.img), 2686 + 8055 - 3765);
}

TEST_F(BiodataScreen, PickingRowThreeShowsRecordThree)
{
    const auto d = Diary(4);
    WriteStudent(FileOf(d));
    fzibinf1& f = Open();
    EXPECT_EQ(Columns(f), Row(d[0]));
    // Diary(4) holds 1 + 2 + 3 + 4 = 10 items in all.
    EXPECT_EQ(Totals(f), (QStringList{"10", "110", "410", "300"}));
    // Column 4 is the price, and p counts from 0, so 2 picks record 3.
    Pick(f, 4, 2);
    EXPECT_EQ(Columns(f), Row(d[2]));
    // lbl(13)'s tooltip holds the number of the record shown, counting from 1, or "New" for a
    // pending entry.
    EXPECT_EQ(f.lbl[13]->toolTip(), QStringLiteral("3"));
    EXPECT_EQ(f.cmb[4]->currentText(), QStringLiteral("30.5"));
    // Any column picks a row.
    Pick(f, 0, 3);
    EXPECT_EQ(Columns(f), Row(d[3]));
    EXPECT_EQ(f.lbl[13]->toolTip(), QStringLiteral("4"));
}

TEST_F(BiodataScreen, TypingATextThatMatchesAnotherRowDoesNotSwitchRows)
{
    WriteStudent(FileOf(Diary(3)));
    fzibinf1& f = Open();
    Pick(f, 0, 1);
    // Row 3's total items, typed and confirmed with Enter.
    QLineEdit* typing = f.cmb[5]->lineEdit();
    typing->selectAll();
    // Row 3's total items is 3. Typing it and pressing Return must neither select row 3 nor add an
    // entry to the list.
    QTest::keyClicks(typing, QStringLiteral("3"));
    QTest::keyClick(typing, Qt::Key_Return);
    EXPECT_EQ(f.lbl[13]->toolTip(), QStringLiteral("2"));
    EXPECT_EQ(f.cmb[5]->currentText(), QStringLiteral("3"));
    EXPECT_EQ(f.cmb[0]->currentText(), QStringLiteral("2"));
    EXPECT_EQ(f.cmb[5]->count(), 3); // nothing added to the list
}

TEST_F(BiodataScreen, NewThenSaveWithoutNumbersPaintsThePriceRedAndWritesNothing)
{
    fzibinf1& f = Open();
    const QByteArray before = StudentBytes();
    f.lbl_Click(12);
    // NEW keeps the date columns, puts placeholders in the others and blanks the totals.
    EXPECT_EQ(Columns(f), (QStringList{"7", "3", "2026", "Item Name...", "?...", "?...", "?...", "?...", "?..."}));
    EXPECT_EQ(Totals(f), (QStringList{"", "", "", ""}));
    EXPECT_EQ(f.lbl[13]->toolTip(), QStringLiteral("New"));

    f.lbl_Click(13);
    // The checks go column by column. The price is the first column that is not a number, so only
    // it turns red and nothing is written.
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Enter Numeric"});
    EXPECT_EQ(BackColor(f.cmb[4]), 0xFFu);
    for (int k : {0, 1, 2, 3})
        EXPECT_EQ(BackColor(f.cmb[k]), 0xFFFFFFu) << k;
    EXPECT_EQ(StudentBytes(), before);
    EXPECT_EQ(&Screen(), &f); // no reload
    EXPECT_EQ(f.lbl[13]->toolTip(), QStringLiteral("New"));

    // Mending the price moves the check on to the next column; the price
    // turns white again.
    f.cmb[4]->setEditText(QStringLiteral("5"));
    f.lbl_Click(13);
    EXPECT_EQ(BackColor(f.cmb[4]), 0xFFFFFFu);
    // Once the price is a number, total items is the first bad column and takes the red.
    EXPECT_EQ(BackColor(f.cmb[5]), 0xFFu);
    EXPECT_EQ(StudentBytes(), before);
}

TEST_F(BiodataScreen, NewEntryWithFourRecordsBecomesRecordFive)
{
    const auto d = Diary(4);
    WriteStudent(FileOf(d));
    fzibinf1* f = &Open();
    QTest::mouseClick(f->lbl[12], Qt::LeftButton); // NEW
    // The price 2.5 is not a whole number; it is stored unrounded, as record 5 below shows.
    Type(*f, {"8", "3", "2026", "Pencils", "2.5", "4", "10", "50", "40"});
    QTest::mouseClick(f->lbl[13], Qt::LeftButton); // SAVE
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"});

    const QByteArray file = StudentBytes();
    // The file now holds five records of 600 bytes each.
    ASSERT_EQ(file.size(), 3000);
    Rec master = d[0];
    // Of the old records, only the count in record 1 changes.
    master.count = 5;
    EXPECT_EQ(RecordOf(file, 1), Bytes(master));
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(RecordOf(file, i), Bytes(d[i - 1])) << i;
    // Record 5: a copy of record 1 at that moment with the typed entry.
    Rec five = master;
    SetEntry(five, {.day = 8, .month = 3, .year = 2026, .item = "Pencils", .price = 2.5, .items = 4, .amount = 10,
                    .pocket = 50, .balance = 40});
    EXPECT_EQ(RecordOf(file, 5), Bytes(five));

    // The screen reloaded and shows row 5.
    fzibinf1& g = Screen();
    EXPECT_NE(&g, f);
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(g.lbl[13]->toolTip(), QStringLiteral("5"));
    EXPECT_EQ(Columns(g), Row(five));
    // All five rows are listed after the reload.
    EXPECT_EQ(g.cmb[0]->count(), 5);
    EXPECT_EQ(g.txt[5]->text(), QStringLiteral("14")); // 1+2+3+4 + 4
}

TEST_F(BiodataScreen, SavingRowOneWritesBiodataAndEntryOneIntoRecordOneOnly)
{
    const auto d = Diary(3);
    WriteStudent(FileOf(d));
    fzibinf1& f = Open();
    // Blanks around the name are dropped on save, as the reloaded text shows.
    f.txt[0]->setText(QStringLiteral("  Ravi Kumar  "));
    f.txt[1]->setText(QStringLiteral("LKG A"));
    f.txt[2]->setText(QStringLiteral("Mr Das"));
    Type(f, {"1", "2", "2025", " Book", "45.75", "2", "90", "200", "110"});
    f.lbl_Click(13);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"});

    const QByteArray file = StudentBytes();
    Rec one = d[0];
    one.name = "Ravi Kumar";
    one.cls = "LKG A";
    one.teacher = "Mr Das";
    // The item name is not trimmed.
    SetEntry(one, {.day = 1, .month = 2, .year = 2025, .item = " Book", .price = 45.75, .items = 2, .amount = 90,
                   .pocket = 200, .balance = 110});
    EXPECT_EQ(RecordOf(file, 1), Bytes(one));
    // Everything from byte 600 on, records 2 and 3, stays as it was.
    EXPECT_EQ(file.mid(600), FileOf(d).mid(600));
    EXPECT_EQ(Screen().lbl[13]->toolTip(), QStringLiteral("1"));
    EXPECT_EQ(Screen().txt[0]->text(), QStringLiteral("Ravi Kumar"));
}

TEST_F(BiodataScreen, SavingRowThreeWritesBiodataIntoRecordOneAndTheEntryIntoRecordThree)
{
    const auto d = Diary(4);
    WriteStudent(FileOf(d));
    fzibinf1& f = Open();
    // Picking in the item name column selects row 3 just as column 0 would.
    Pick(f, 3, 2);
    f.txt[0]->setText(QStringLiteral("Meera"));
    f.cmb[3]->setEditText(QStringLiteral("Chocolate"));
    // A negative balance is taken as it is.
    f.cmb[8]->setEditText(QStringLiteral("-12"));
    f.lbl_Click(13);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"});

    const QByteArray file = StudentBytes();
    Rec one = d[0];
    one.name = "Meera";
    EXPECT_EQ(RecordOf(file, 1), Bytes(one));
    EXPECT_EQ(RecordOf(file, 2), Bytes(d[1]));
    Rec three = d[2]; // its other fields stay the old copy
    three.item = "Chocolate";
    three.balance = -12;
    EXPECT_EQ(RecordOf(file, 3), Bytes(three));
    EXPECT_EQ(RecordOf(file, 4), Bytes(d[3]));
    // Four records remain; saving an existing row adds none.
    EXPECT_EQ(file.size(), 2400);
    EXPECT_EQ(Screen().lbl[13]->toolTip(), QStringLiteral("3"));
    EXPECT_EQ(Screen().cmb[3]->currentText(), QStringLiteral("Chocolate"));
}

TEST_F(BiodataScreen, HalvesRoundToEven)
{
    WriteStudent(FileOf(Diary(1)));
    fzibinf1& f = Open();
    f.cmb[5]->setEditText(QStringLiteral("12.5"));
    f.lbl_Click(13);
    // Offset 534 holds total items as 32 bits. 12.5 rounds to the even 12, and 13.5 to the even
    // 14.
    EXPECT_EQ(get32(StudentBytes(), 534), 12);
    Screen().cmb[5]->setEditText(QStringLiteral("13.5"));
    Screen().cmb[0]->setEditText(QStringLiteral(" 2.5 "));
    Screen().lbl_Click(13);
    EXPECT_EQ(get32(StudentBytes(), 534), 14);
    // Byte 516 holds the day. The blanks around " 2.5 " are ignored, and 2.5 rounds to the even 2.
    EXPECT_EQ(StudentBytes()[516], 2);
}

TEST_F(BiodataScreen, ATextLongerThanItsFieldIsRefusedAndNothingIsWritten)
{
    const QByteArray before = FileOf(Diary(3));
    const struct {
        int box; // txt(0) .. txt(4), or -1 for the item name
        const char* field;
        int width;
    } cases[] = {{0, "Name", 100}, {1, "Class", 100}, {2, "Class Teacher", 100}, {3, "ID-Card", 50},
                 {4, "School Logo", 50}, {-1, "Item Name", 100}};
    const QStringList& typed = Entry;
    for (const auto& c : cases) {
        WriteStudent(before);
        MessageBoxes::ClearShown();
        // A path one character too long that names a real picture: cut, it
        // would name another file.
        const QString tooLong = c.width == 50 ? QStringLiteral("C:\\zibora\\pictures\\") + QString(28, u'k') +
                                                    QStringLiteral(".png")
                                              : QString(c.width + 1, u'N');
        // The path is 19 + 28 + 4 = 51 characters, one over the field's 50.
        ASSERT_EQ(tooLong.size(), c.width + 1);
        if (c.width == 50)
            MakePicture(tooLong, QSize(20, 10), "PNG");
        fzibinf1& f = Open();
        Pick(f, 0, 1); // row 2
        Type(f, typed);
        // The item name is edited in a combo; the other fields are text boxes.
        QWidget* box = c.box < 0 ? static_cast<QWidget*>(f.cmb[3]) : f.txt[c.box];
        // Blanks around a text box's entry are not counted: the message reports width + 1, the
        // length of the trimmed text.
        if (c.box < 0)
            f.cmb[3]->setEditText(tooLong);
        else
            f.txt[c.box]->setText(QStringLiteral(" ") + tooLong + QStringLiteral(" "));
        f.lbl_Click(13);
        ExpectRefused(f, QStringLiteral("%1 holds at most %2 characters; %3 were typed")
                          .arg(c.field)
                          .arg(c.width)
                          .arg(c.width + 1),
                      before, c.field);
        EXPECT_EQ(BackColor(box), 0xFFu) << c.field;
        for (int k = 0; k < 5; ++k) {
            if (k != c.box)
                EXPECT_EQ(BackColor(f.txt[k]), 0xFFFFFFu) << c.field << k;
        }
        // After a refusal every column keeps what was typed, including the too-long item name.
        QStringList stays = typed;
        if (c.box < 0)
            stays[3] = tooLong;
        EXPECT_EQ(Columns(f), stays) << c.field;
        if (c.box >= 0)
            EXPECT_EQ(Trim(f.txt[c.box]->text()), tooLong) << c.field;
        EXPECT_EQ(f.lbl[13]->toolTip(), QStringLiteral("2")) << c.field;
        // Each case unloads its screen and runs the event loop, so the next Open builds a fresh
        // one.
        Forms::Unload(&f);
        zibtest::ProcessEvents();
    }
}

TEST_F(BiodataScreen, TextsThatFillTheirFieldsExactlyAreSavedByteForByte)
{
    const auto d = Diary(3);
    WriteStudent(FileOf(d));
    // Characters of the code page are one byte each; blanks after the item
    // name are its padding.
    const QString name = QStringLiteral("Jos\u00e9 M\u00fcller \u2013 \u20ac ") + QString(84, u'x');
    // 19 + 27 + 4 = 50 characters, exactly the field's width.
    const QString idCard = QStringLiteral("C:\\zibora\\pictures\\") + QString(27, u'c') + QStringLiteral(".png");
    const QString logo = QStringLiteral("C:\\zibora\\pictures\\") + QString(27, u'l') + QStringLiteral(".png");
    ASSERT_EQ(name.size(), 100);
    ASSERT_EQ(idCard.size(), 50);
    MakePicture(idCard, QSize(20, 10), "PNG");
    MakePicture(logo, QSize(30, 10), "PNG");
    fzibinf1& f = Open();
    f.txt[0]->setText(name);
    f.txt[1]->setText(QString(100, u'C'));
    f.txt[2]->setText(QString(100, u'T'));
    f.txt[3]->setText(idCard);
    f.txt[4]->setText(logo);
    // The item is 103 characters with its trailing blanks; it is stored as the 100 I's.
    f.cmb[3]->setEditText(QString(100, u'I') + QStringLiteral("   "));
    f.lbl_Click(13);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"});

    Rec one = d[0];
    // é, ü, – and € each take one byte in the Windows-1252 code page: 0xE9, 0xFC, 0x96 and 0x80.
    one.name = "Jos\xe9 M\xfcller \x96 \x80 " + std::string(84, 'x');
    one.cls = std::string(100, 'C');
    one.teacher = std::string(100, 'T');
    one.idcard = idCard.toStdString();
    one.logo = logo.toStdString();
    one.item = std::string(100, 'I');
    EXPECT_EQ(RecordOf(StudentBytes(), 1), Bytes(one));
    // Only record 1 changes.
    EXPECT_EQ(StudentBytes().mid(600), FileOf(d).mid(600));
    EXPECT_EQ(Screen().txt[0]->text(), name);
    // After the reload, the saved card path shows its 20 x 10 picture.
    EXPECT_EQ(Screen().img->Picture().size(), QSize(20, 10));
}

TEST_F(BiodataScreen, CharactersTheRecordCannotHoldAreRefusedAndNothingIsWritten)
{
    const QByteArray before = FileOf(Diary(3));
    // A path to a real picture: the check comes before the picture's.
    const QString hindiPath = QStringLiteral("C:\\pics\\\u0906.png");
    MakePicture(hindiPath, QSize(10, 10), "PNG");
    const QString westernOnly = QStringLiteral("the student file holds Western European letters only");
    // Control characters show as nothing: they are named.
    const QString oneLine = QStringLiteral("a box holds one line of text");
    const struct {
        int box; // txt(0) .. txt(4), or -1 for the item name
        const char* field;
        QString pasted;
        QString characters;
        const QString& why;
    } cases[] = {
        {0, "Name", QStringLiteral("Asha \u0906\u0936\u093e"), QStringLiteral("\u0906 \u0936 \u093e"), westernOnly},
        {1, "Class", QStringLiteral("\u0c24\u0c30\u0c17\u0c24\u0c3f 1"), QStringLiteral("\u0c24 \u0c30 \u0c17 \u0c3f"),
         westernOnly},
        {2, "Class Teacher", QStringLiteral("Mrs \U0001F600 Rao"), QStringLiteral("\U0001F600"), westernOnly},
        {3, "ID-Card", hindiPath, QStringLiteral("\u0906"), westernOnly},
        {-1, "Item Name", QStringLiteral("Pen \u20b95"), QStringLiteral("\u20b9"), westernOnly},
        {0, "Name", QStringLiteral("Asha\nRao"), QStringLiteral("line break"), oneLine},
        {2, "Class Teacher", QStringLiteral("Mrs\tMehta"), QStringLiteral("tab"), oneLine},
        {-1, "Item Name", QStringLiteral("Glue\r\n"), QStringLiteral("carriage return, line break"), oneLine},
        {1, "Class", QStringLiteral("UKG\x1b B"), QStringLiteral("control character U+001B"), oneLine},
    };
    const QStringList& typed = Entry;
    for (const auto& c : cases) {
        // Each case runs once on row 1 and once on a pending new entry.
        for (bool fresh : {false, true}) {
            WriteStudent(before);
            MessageBoxes::ClearShown();
            fzibinf1& f = Open();
            if (fresh)
                f.lbl_Click(12); // NEW
            Type(f, typed);
            QWidget* box = c.box < 0 ? static_cast<QWidget*>(f.cmb[3]) : f.txt[c.box];
            QLineEdit* line = c.box < 0 ? f.cmb[3]->lineEdit() : f.txt[c.box];
            // The text is pasted through the clipboard with Ctrl+A then Ctrl+V, as a user could,
            // to get characters the keyboard would not type.
            QApplication::clipboard()->setText(c.pasted);
            line->setFocus();
            QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            // The box takes the text as pasted, so the refusal comes from SAVE and not from the
            // box.
            ASSERT_EQ(line->text(), c.pasted) << c.field;
            f.lbl_Click(13);
            // The message names the field, the refused characters and the reason.
            ExpectRefused(f, QStringLiteral("%1 cannot store these characters: %2 (%3)").arg(c.field, c.characters, c.why),
                          before, c.field);
            EXPECT_EQ(BackColor(box), 0xFFu) << c.field;
            EXPECT_EQ(line->text(), c.pasted) << c.field;
            // The screen still shows row 1 or the pending entry, because nothing was reloaded.
            EXPECT_EQ(f.lbl[13]->toolTip(), fresh ? QStringLiteral("New") : QStringLiteral("1")) << c.field;
            Forms::Unload(&f);
            zibtest::ProcessEvents();
        }
    }
}

TEST_F(BiodataScreen, AnAccentTypedAsALetterAndAMarkIsStoredAsTheAccentedLetter)
{
    const auto d = Diary(3);
    WriteStudent(FileOf(d));
    fzibinf1& f = Open();
    // 100 letters once composed (101 characters as typed).
    f.txt[0]->setText(QStringLiteral("Rene\u0301e ") + QString(94, u'x'));
    f.cmb[3]->setEditText(QStringLiteral("Cafe\u0301 cre\u0300me"));
    f.lbl_Click(13);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"});
    Rec one = d[0];
    // The literal is split after \xe9 because "\xe9e" would be read as one hex escape.
    one.name = "Ren\xe9" "e " + std::string(94, 'x');
    // The composed é and è each become one byte.
    one.item = "Caf\xe9 cr\xe8me";
    EXPECT_EQ(RecordOf(StudentBytes(), 1), Bytes(one));
}

TEST_F(BiodataScreen, AnUnreadableStudentFileIsReportedAndNothingIsWrittenOverIt)
{
    const QString file = StudentNative();
    const struct {
        const char* what;
        // breakIt makes the file unreadable before the screen opens; mendIt makes it readable
        // again.
        std::function<void()> breakIt, mendIt;
        QString why;
    } cases[] = {
        {"student file a folder", [&] { QDir().mkpath(file); }, [&] { QDir(file).removeRecursively(); },
         QStringLiteral("Cannot open C:\\zibora\\dba\\zibstu1.dat: ")},
        {"data folder a plain file", [] { MakeFile(QStringLiteral("C:\\zibora\\dba"), "x"); },
         [] { QFile::remove(zibtest::Native(QStringLiteral("C:\\zibora\\dba"))); },
         QStringLiteral("there is no data folder C:\\zibora\\dba\\ and it cannot be made")},
        {"drive C: not ready", [] { QDir(zibtest::DriveRoot() + QStringLiteral("/C")).removeRecursively(); },
         [] { QDir().mkpath(zibtest::DriveRoot() + QStringLiteral("/C")); },
         QStringLiteral("drive C: is not ready")},
    };
    const QByteArray before = FileOf(Diary(3));
    const QStringList& typed = Entry;
    for (const auto& c : cases) {
        // One box, whose text starts with the given words and the reason.
        auto saidOnce = [&c](const QString& words) {
            const QStringList shown = MessageBoxes::ShownTexts();
            EXPECT_EQ(shown.size(), 1) << c.what;
            EXPECT_TRUE(!shown.isEmpty() && shown.first().startsWith(words + c.why))
                << c.what << ": " << shown.join(u'|').toStdString();
            MessageBoxes::ClearShown();
        };
        // Each case starts with no C:\zibora, so no case inherits what the one before left.
        QDir(zibtest::Native(QStringLiteral("C:\\zibora"))).removeRecursively();
        c.breakIt();
        MessageBoxes::ClearShown();
        fzibinf1& f = Open();
        saidOnce(QStringLiteral("The student file cannot be read: ")); // at once
        // When the read fails, the screen shows "MyName" and not the file's biodata.
        EXPECT_EQ(f.txt[0]->text(), QStringLiteral("MyName")) << c.what;

        // The file can be opened again while the screen is open: its biodata
        // is still not on the screen, so nothing is written.
        c.mendIt();
        // The file can now be read, but this screen never read it. Writing would put the screen's
        // placeholder biodata over the file's.
        WriteStudent(before);
        for (bool fresh : {true, false}) {
            if (fresh)
                f.lbl_Click(12); // NEW
            Type(f, typed);
            f.lbl_Click(13);
            // Both SAVE and REMOVE refuse, and each names the failed read.
            saidOnce(QStringLiteral("The entry was not saved: the student file was not read ("));
            EXPECT_EQ(StudentBytes(), before) << c.what;
            EXPECT_EQ(&Screen(), &f) << c.what;
            EXPECT_EQ(Columns(f), typed) << c.what;
            f.lbl_Click(14);
            saidOnce(QStringLiteral("The row was not removed: the student file was not read ("));
            EXPECT_EQ(StudentBytes(), before) << c.what;
            f.lbl[13]->setToolTip(QStringLiteral("2")); // as if row 2 were shown
        }

        // Opened again, the screen reads the file and saves as always.
        Forms::Unload(&f);
        zibtest::ProcessEvents();
        MessageBoxes::ClearShown();
        fzibinf1& g = Open();
        EXPECT_TRUE(MessageBoxes::Shown().isEmpty()) << c.what;
        // Opened again, the screen reads Diary(3)'s name.
        EXPECT_EQ(g.txt[0]->text(), QStringLiteral("Asha Rao")) << c.what;
        g.lbl_Click(13);
        EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"}) << c.what;
        // Saving values that did not change writes back the same bytes.
        EXPECT_EQ(StudentBytes(), before) << c.what;
        Forms::Unload(&Screen());
        zibtest::ProcessEvents();
    }
}

TEST_F(BiodataScreen, RemoveOnRowOneIsRefused)
{
    const QByteArray before = FileOf(Diary(3));
    WriteStudent(before);
    fzibinf1& f = Open();
    f.lbl_Click(14);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"First Record Cannot be Removed"});
    EXPECT_EQ(StudentBytes(), before);
    EXPECT_EQ(&Screen(), &f);
}

TEST_F(BiodataScreen, RemoveOnRowTwoOfThree)
{
    const auto d = Diary(3);
    WriteStudent(FileOf(d));
    fzibinf1* f = &Open();
    // Column 5, row 2.
    Pick(*f, 5, 1);
    QTest::mouseClick(f->lbl[14], Qt::LeftButton); // REMOVE
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Removed Successfully"});
    Rec master = d[0];
    master.count = 2;
    // The file keeps three records' length. Record 2 now holds the old record 3, and record 3 is
    // left as it was, beyond the count of 2.
    EXPECT_EQ(StudentBytes(), Bytes(master) + Bytes(d[2]) + Bytes(d[2]));

    fzibinf1& g = Screen();
    EXPECT_NE(&g, f);
    EXPECT_EQ(g.cmb[0]->count(), 2);
    // After a removal the screen shows row 1.
    EXPECT_EQ(g.lbl[13]->toolTip(), QStringLiteral("1"));
    EXPECT_EQ(Columns(g), Row(d[0]));
    Pick(g, 3, 1);
    EXPECT_EQ(Columns(g), Row(d[2])); // the old row 3 is now row 2
}

TEST_F(BiodataScreen, TheWheelOverAListWithoutFocusDoesNotSwitchRows)
{
    WriteStudent(FileOf(Diary(3)));
    fzibinf1& f = Open();
    f.lbl_Click(12); // NEW
    Type(f, {"1", "2", "2026", "pen", "5", "2", "10", "50", "40"});
    const QPointF at(5, 5);
    // This is one notch down (angleDelta −120) with no pixel delta, sent straight to a combo that
    // does not have the focus.
    QWheelEvent wheel(at, f.cmb[5]->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.cmb[5], &wheel);
    // The tooltip still reads "New" and the typed texts stay.
    EXPECT_EQ(f.lbl[13]->toolTip(), QStringLiteral("New"));
    EXPECT_EQ(Columns(f), (QStringList{"1", "2", "2026", "pen", "5", "2", "10", "50", "40"}));
}

TEST_F(BiodataScreen, ARemoveThatFailsHalfWayLeavesTheFileAsItWas)
{
    const QByteArray before = FileOf(Diary(4));
    WriteStudent(before);
    fzibinf1& f = Open();
    Pick(f, 0, 1); // row 2
    // The hook is called at named steps of the file code. Throwing at the count step stops the
    // removal there.
    SetStudentFileFaultHook([](const QString& name) {
        if (name == QStringLiteral("RemoveStudentRecord:count"))
            throw RuntimeError("disk full");
    });
    f.lbl_Click(14);
    // The whole file matches its old bytes, so nothing written before that step remains.
    EXPECT_EQ(StudentBytes(), before);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"The row was not removed: disk full"});
    // The screen still lists the four rows the file holds.
    EXPECT_EQ(f.cmb[0]->count(), 4); // the screen shows the file as it is
}

TEST_F(BiodataScreen, ASaveOrRemoveThatFailsOnTheFileSaysSoAndKeepsTheScreen)
{
    const QString file = StudentNative();
    const QString folder = QFileInfo(file).path();
    const struct {
        const char* what;
        std::function<void()> breakIt;
        QString why;
    } cases[] = {
        {"data folder a plain file",
         [&] {
             QDir(folder).removeRecursively();
             MakeFile(QStringLiteral("C:\\zibora\\dba"), "x");
         },
         QStringLiteral("there is no data folder C:\\zibora\\dba\\ and it cannot be made")},
        {"drive C: gone", [] { QDir(zibtest::DriveRoot() + QStringLiteral("/C")).removeRecursively(); },
         QStringLiteral("drive C: is not ready")},
        {"student file a folder",
         [&] {
             QFile::remove(file);
             QDir().mkpath(file);
         },
         QStringLiteral("Cannot open C:\\zibora\\dba\\zibstu1.dat")},
        {"disk full",
         [] {
             SetStudentFileFaultHook([](const QString& op) {
                 if (op.startsWith(QStringLiteral("Write")) || op.startsWith(QStringLiteral("Remove")))
                     throw RuntimeError("the disk is full");
             });
         },
         QStringLiteral("the disk is full")},
    };
    const QStringList& typed = Entry;
    for (const auto& c : cases) {
        for (bool remove : {false, true}) {
            // The hook, drive and folder are set back at each pass, because the pass before broke
            // them.
            SetStudentFileFaultHook({});
            QDir().mkpath(zibtest::DriveRoot() + QStringLiteral("/C"));
            QDir(zibtest::Native(QStringLiteral("C:\\zibora"))).removeRecursively();
            WriteStudent(FileOf(Diary(3)));
            MessageBoxes::ClearShown();
            fzibinf1& f = Open();
            Pick(f, 0, 1); // row 2
            Type(f, typed);
            // The file is broken after opening, so the failure meets SAVE or REMOVE and not the
            // load.
            c.breakIt();
            f.lbl_Click(remove ? 14 : 13);
            ASSERT_EQ(MessageBoxes::ShownTexts().size(), 1) << c.what;
            const QString shown = MessageBoxes::ShownTexts().first();
            const QString prefix = remove ? QStringLiteral("The row was not removed: ")
                                          : QStringLiteral("The entry was not saved: ");
            EXPECT_TRUE(shown.startsWith(prefix + c.why)) << c.what << ": " << shown.toStdString();
            // The box carries the program's title.
            EXPECT_EQ(MessageBoxes::Shown().first().title, AppTitle);
            // Nothing typed is lost.
            EXPECT_EQ(&Screen(), &f) << c.what;
            EXPECT_EQ(Columns(f), typed) << c.what;
            EXPECT_EQ(f.lbl[13]->toolTip(), QStringLiteral("2")) << c.what;
            Forms::Unload(&f);
            zibtest::ProcessEvents();
        }
    }
}

TEST_F(BiodataScreen, RemoveWhileANewEntryIsPendingOnlyEmptiesTheColumns)
{
    const QByteArray before = FileOf(Diary(3));
    WriteStudent(before);
    fzibinf1& f = Open();
    f.lbl_Click(12);
    // REMOVE during a pending new entry only clears the columns: no box, no write, no change of
    // row.
    f.lbl_Click(14);
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
    EXPECT_EQ(Columns(f), QStringList(9, QString()));
    EXPECT_EQ(Totals(f), QStringList(4, QString()));
    EXPECT_EQ(f.lbl[13]->toolTip(), QStringLiteral("New"));
    EXPECT_EQ(f.cmb[0]->count(), 3);
    EXPECT_EQ(StudentBytes(), before);
}

TEST_F(BiodataScreen, AValueTooLargeForItsColumnIsRefusedAsTooLarge)
{
    const QByteArray before = FileOf(Diary(3));
    WriteStudent(before);
    // 40000 and −32769 lie just past the 16-bit range, 1e9 is too large for the year, and
    // 3000000000 is past 32 bits. 1e400 overflows a double. 2147483647.5 rounds to the even
    // 2147483648, one past INT32_MAX.
    const struct {
        int column;
        const char* text;
        const char* message;
    } cases[] = {
        {0, "40000", "The value is too large for the day (DD) column"},
        {1, "-32769", "The value is too large for the month (MM) column"},
        {2, "1e9", "The value is too large for the year (YYYY) column"},
        {4, "1e400", "The value is too large for the price per item column"},
        {5, "3000000000", "The value is too large for the total items column"},
        {6, "2147483647.5", "The value is too large for the amount column"},
        {7, "-2147483649", "The value is too large for the pocket money column"},
        {8, "9e99", "The value is too large for the balance column"},
    };
    for (const auto& c : cases) {
        MessageBoxes::ClearShown();
        fzibinf1& f = Open();
        // The refusal is checked on row 3, then on row 1 and on a new entry.
        Pick(f, 0, 2); // a row other than row 1
        f.cmb[c.column]->setEditText(QString::fromLatin1(c.text));
        f.lbl_Click(13);
        EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{c.message}) << c.text;
        EXPECT_EQ(BackColor(f.cmb[c.column]), 0xFFu) << c.text;
        EXPECT_EQ(StudentBytes(), before) << c.text;
        // Also on row 1 and for a new entry.
        for (bool fresh : {false, true}) {
            MessageBoxes::ClearShown();
            if (fresh) {
                f.lbl_Click(12);
                Type(f, {"1", "1", "2026", "x", "1", "1", "1", "1", "1"});
            } else {
                Pick(f, 0, 0);
            }
            f.cmb[c.column]->setEditText(QString::fromLatin1(c.text));
            f.lbl_Click(13);
            EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{c.message}) << c.text;
            EXPECT_EQ(StudentBytes(), before) << c.text;
        }
        Forms::Unload(&f);
        zibtest::ProcessEvents();
    }
    // What is no number at all is still asked for as a number.
    fzibinf1& f = Open();
    // "1e400x" is no number at all, so it gets Enter Numeric and not the too-large message.
    f.cmb[6]->setEditText(QStringLiteral("1e400x"));
    f.lbl_Click(13);
    EXPECT_EQ(MessageBoxes::ShownTexts().last(), QStringLiteral("Enter Numeric"));
    // The largest values that fit are taken.
    Pick(f, 0, 2);
    // The day, month and year here still form a real date. The price 1e300 fits a double, and
    // items and amount take the largest and smallest 32-bit values.
    Type(f, {"31", "12", "9999", "x", "1e300", "2147483647", "-2147483648", "0", "0"});
    f.lbl_Click(13);
    EXPECT_EQ(MessageBoxes::ShownTexts().last(), QStringLiteral("Saved Successfully"));
    const QByteArray three = RecordOf(StudentBytes(), 3);
    // Offset 534 holds total items and offset 508 holds the amount.
    EXPECT_EQ(get32(three, 534), INT32_MAX);
    EXPECT_EQ(get32(three, 508), INT32_MIN);
}

TEST_F(BiodataScreen, ASaveThatFailsAfterTheAllocationLeavesTheFileAsItWas)
{
    for (const char* failing : {"WriteMasterRecord", "WriteStudentRecord"}) {
        // A file that keeps a removed record behind its count: the new entry
        // would take its place.
        auto d = Diary(4);
        // The count says 3 while the file holds four records.
        d[0].count = 3;
        const QByteArray before = FileOf(d);
        WriteStudent(before);
        MessageBoxes::ClearShown();
        fzibinf1& f = Open();
        // Only the count's three rows are listed.
        ASSERT_EQ(f.cmb[0]->count(), 3);
        const QString op = QString::fromLatin1(failing);
        // The write that fails is either the master record or the new record, one per pass.
        SetStudentFileFaultHook([op](const QString& name) {
            if (name == op)
                throw RuntimeError("disk full");
        });
        f.lbl_Click(12);
        Type(f, Entry);
        // A change to the biodata rides along, so the save would touch record 1 as well.
        f.txt[0]->setText(QStringLiteral("Changed"));
        f.lbl_Click(13);
        SetStudentFileFaultHook({});
        EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"The entry was not saved: disk full"}) << failing;
        EXPECT_EQ(StudentBytes(), before) << failing; // the count went back
        EXPECT_EQ(&Screen(), &f);
        Forms::Unload(&f);
        zibtest::ProcessEvents();
        // No phantom row.
        EXPECT_EQ(Open().cmb[0]->count(), 3);
        Forms::Unload(&Screen());
        zibtest::ProcessEvents();
    }
}

TEST_F(BiodataScreen, ASaveOfAnExistingRowThatFailsWritesNothing)
{
    const QByteArray before = FileOf(Diary(3));
    WriteStudent(before);
    fzibinf1& f = Open();
    Pick(f, 0, 1);
    // Both record 1 and row 2 change, and the row's write fails.
    f.txt[0]->setText(QStringLiteral("Changed"));
    f.cmb[3]->setEditText(QStringLiteral("Changed"));
    SetStudentFileFaultHook([](const QString& name) {
        if (name == QStringLiteral("WriteStudentRecord"))
            throw RuntimeError("disk full");
    });
    f.lbl_Click(13);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"The entry was not saved: disk full"});
    // Record 1's new name is not left behind either.
    EXPECT_EQ(StudentBytes(), before);
}

TEST_F(BiodataScreen, TotalsAndPriceTexts)
{
    auto d = Diary(3);
    d[1].price = 1e20;
    d[2].price = 0.00001;
    WriteStudent(FileOf(d));
    fzibinf1& f = Open();
    // Very large and very small prices show in exponent form: 1E+20 and 1E-05.
    EXPECT_EQ(f.cmb[4]->itemText(0), QStringLiteral("10.5"));
    EXPECT_EQ(f.cmb[4]->itemText(1), QStringLiteral("1E+20"));
    EXPECT_EQ(f.cmb[4]->itemText(2), QStringLiteral("1E-05"));
    EXPECT_EQ(Totals(f), (QStringList{"6", "66", "306", "240"}));
}

TEST_F(BiodataScreen, TotalsBeyondThirtyTwoBitsStillListEveryRowAndItsTotals)
{
    auto d = Diary(3);
    d[1].pocket = 2147483600; // with row 3's 100 the pocket money passes 2147483647
    d[2].pocket = 100;
    d[1].amount = INT32_MAX;
    d[1].balance = INT32_MIN;
    d[2].balance = -1;
    const QByteArray before = FileOf(d);
    WriteStudent(before);
    fzibinf1* f = &Open();
    EXPECT_EQ(f->cmb[0]->count(), 3);
    EXPECT_EQ(Columns(*f), Row(d[0]));
    // The totals are summed in 64 bits. For example, 11 + INT32_MAX + 33 passes 2^31 − 1 and still
    // shows whole.
    EXPECT_EQ(Totals(*f), (QStringList{"6", QString::number(int64_t(11) + INT32_MAX + 33),
                                       QString::number(int64_t(101) + 2147483600 + 100),
                                       QString::number(int64_t(90) + INT32_MIN - 1)}));
    EXPECT_EQ(StudentBytes(), before); // no stored value changes
    Pick(*f, 7, 2);
    EXPECT_EQ(Columns(*f), Row(d[2]));

    // A new entry is listed after a save, and its row is shown.
    f->lbl_Click(12);
    Type(*f, Entry);
    f->lbl_Click(13);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"});
    f = &Screen();
    EXPECT_EQ(f->cmb[0]->count(), 4);
    EXPECT_EQ(f->lbl[13]->toolTip(), QStringLiteral("4"));
    EXPECT_EQ(Columns(*f), Entry);
    // The pocket money total grows by the new entry's 50.
    EXPECT_EQ(f->txt[7]->text(), QString::number(int64_t(101) + 2147483600 + 100 + 50));

    // Row 3 can be removed.
    Pick(*f, 0, 2);
    f->lbl_Click(14);
    EXPECT_EQ(MessageBoxes::ShownTexts().last(), QStringLiteral("Removed Successfully"));
    EXPECT_EQ(Screen().cmb[0]->count(), 3);
    // After one of four rows is removed, the count at offset 522 is 3.
    EXPECT_EQ(get32(StudentBytes(), 522), 3);
}

TEST_F(BiodataScreen, DamagedCountsShowTheRecordsTheFileHolds)
{
    // A count of zero or below shows one row, and a count above the three records held shows
    // three; a count of 2 shows two.
    const struct {
        int32_t count;
        int rows;
    } cases[] = {{0, 1}, {-5, 1}, {INT32_MIN, 1}, {2, 2}, {99, 3}, {INT32_MAX, 3}};
    for (const auto& c : cases) {
        auto d = Diary(3);
        d[0].count = c.count;
        const QByteArray before = FileOf(d);
        WriteStudent(before);
        fzibinf1& f = Open();
        EXPECT_EQ(f.cmb[0]->count(), c.rows) << c.count;
        EXPECT_EQ(StudentBytes(), before) << c.count; // loading writes nothing
        Forms::Unload(&f);
        zibtest::ProcessEvents();
    }
}

TEST_F(BiodataScreen, AnEmptyFileIsTreatedLikeAMissingOne)
{
    WriteStudent(QByteArray());
    fzibinf1& f = Open();
    // An empty file is replaced by the default record, just as when there is no file.
    EXPECT_EQ(StudentBytes(), Bytes(Default(kToday)));
    EXPECT_EQ(f.txt[0]->text(), QStringLiteral("Enter Your Name"));
}

TEST_F(BiodataScreen, AFileShorterThanARecordShowsZerosForItsMissingBytes)
{
    // The first 300 of the record's 600 bytes.
    const QByteArray half = Bytes(Diary(1)[0]).left(300);
    WriteStudent(half);
    fzibinf1& f = Open();
    // Opening leaves the short file as it is.
    EXPECT_EQ(StudentBytes(), half);
    EXPECT_EQ(f.txt[0]->text(), QStringLiteral("Asha Rao"));
    EXPECT_EQ(f.txt[2]->text(), QString()); // the teacher's name lay past the end
    // The missing bytes read as zeros: every number is 0 and the item name is empty.
    EXPECT_EQ(Columns(f), (QStringList{"0", "0", "0", "", "0", "0", "0", "0", "0"}));
    // Saving it makes a whole record.
    Type(f, {"1", "1", "2026", "x", "1", "1", "1", "1", "1"});
    f.lbl_Click(13);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"});
    // Saving writes the whole 600 bytes, with the count 1 at offset 522.
    EXPECT_EQ(StudentBytes().size(), 600);
    EXPECT_EQ(get32(StudentBytes(), 522), 1);
}

TEST_F(BiodataScreen, RealPicturesAreShown)
{
    MakePicture(QStringLiteral("C:\\zibora\\idcard.jpg"), QSize(64, 48), "JPEG");
    MakePicture(QStringLiteral("C:\\zibora\\school.jpg"), QSize(300, 60), "PNG"); // a PNG by its content
    fzibinf1& f = Open();
    EXPECT_EQ(f.txt[3]->text(), QStringLiteral("C:\\zibora\\idcard.jpg"));
    EXPECT_EQ(f.txt[4]->text(), QStringLiteral("C:\\zibora\\school.jpg"));
    EXPECT_EQ(f.img->Picture().size(), QSize(64, 48));
    EXPECT_EQ(f.pic->Picture().size(), QSize(300, 60));
}

TEST_F(BiodataScreen, AFileThatIsNoPictureIsShownAsMissingAndTheOtherPictureStillLoads)
{
    // Both orders are run: first the card is the text file, then the logo is.
    for (bool cardIsText : {true, false}) {
        QDir(zibtest::Native(QStringLiteral("C:\\zibora"))).removeRecursively();
        const QString card = QStringLiteral("C:\\zibora\\idcard.jpg");
        const QString logo = QStringLiteral("C:\\zibora\\school.jpg");
        const QString text = cardIsText ? card : logo;
        const QString picture = cardIsText ? logo : card;
        MakeFile(text, QByteArray("this is no picture"));
        MakePicture(picture, QSize(30, 20), "PNG");
        fzibinf1& f = Open();
        QLineEdit* textBox = cardIsText ? f.txt[3] : f.txt[4];
        QLineEdit* pictureBox = cardIsText ? f.txt[4] : f.txt[3];
        PictureBox* textPicture = cardIsText ? f.img : f.pic;
        PictureBox* shownPicture = cardIsText ? f.pic : f.img;
        const QSize design = cardIsText ? QSize(180, 135) : QSize(531, 111);
        EXPECT_EQ(textBox->text(), text + QStringLiteral(" Not Found:")) << cardIsText;
        EXPECT_EQ(textPicture->Picture().size(), design) << cardIsText;
        EXPECT_EQ(pictureBox->text(), picture) << cardIsText;
        EXPECT_EQ(shownPicture->Picture().size(), QSize(30, 20)) << cardIsText;
        // The bad picture does not stop the load: one row, the default totals and no box.
        EXPECT_EQ(f.cmb[0]->count(), 1);
        EXPECT_EQ(Totals(f), (QStringList{"1", "100", "100", "0"}));
        EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
        Forms::Unload(&f);
        zibtest::ProcessEvents();
    }
}

TEST_F(BiodataScreen, SavingAPathThatNamesNoPictureMarksItAndKeepsTheStoredOne)
{
    MakePicture(QStringLiteral("C:\\zibora\\idcard.jpg"), QSize(64, 48), "JPEG");
    MakePicture(QStringLiteral("C:\\pics\\logo.png"), QSize(10, 10), "PNG");
    MakeFile(QStringLiteral("C:\\zibora\\notes.txt"), QByteArray("this is no picture"));
    const QByteArray before = FileOf(Diary(1));
    Rec saved = Diary(1)[0];
    saved.logo = "C:\\pics\\logo.png";
    // A missing file, and a file that is no picture.
    for (const QString& path : {QStringLiteral("C:\\nowhere\\card.jpg"), QStringLiteral("C:\\zibora\\notes.txt")}) {
        // why names the path in every failure of the pass.
        const std::string why = path.toStdString();
        WriteStudent(before);
        MessageBoxes::ClearShown();
        fzibinf1& f = Open();
        f.txt[3]->setText(path);
        f.txt[4]->setText(QStringLiteral(" C:\\pics\\logo.png "));
        int32_t n = 1;
        // R is record 1 as stored, so it holds the card path that CopyFormToRecord keeps.
        StudentRecord R;
        ReadStudentRecord(n, R);
        // The copy succeeds even with a bad path: the path is marked and the stored one kept, not
        // refused.
        ASSERT_EQ(f.CopyFormToRecord(n, 0, R), 0);
        EXPECT_EQ(f.txt[3]->text(), path + QStringLiteral(" Not Found:")) << why;
        EXPECT_EQ(BackColor(f.txt[3]), 0xFFu) << why;
        EXPECT_EQ(BackColor(f.txt[4]), 0xFFFFFFu) << why;
        EXPECT_EQ(Trim(R.IdCardPath), QStringLiteral("C:\\zibora\\idcard.jpg")) << why;
        // The logo path is trimmed and taken, because it names a picture.
        EXPECT_EQ(R.SchoolLogoPath, QStringLiteral("C:\\pics\\logo.png")) << why;

        // The save goes on with the stored path; both pictures are shown.
        f.lbl_Click(13);
        EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"}) << why;
        // The saved record is Diary(1)'s, with only the new logo path changed.
        EXPECT_EQ(StudentBytes(), Bytes(saved)) << why;
        EXPECT_EQ(Screen().txt[3]->text(), QStringLiteral("C:\\zibora\\idcard.jpg")) << why;
        EXPECT_EQ(Screen().img->Picture().size(), QSize(64, 48)) << why;
        EXPECT_EQ(Screen().pic->Picture().size(), QSize(10, 10)) << why;
        Forms::Unload(&Screen());
        zibtest::ProcessEvents();
    }
}

TEST_F(BiodataScreen, APathMarkedNotFoundIsMarkedOnceAndTakenWhenThePictureArrives)
{
    // The default pictures are missing: the screen opens with both marked.
    WriteStudent(FileOf(Diary(1)));
    fzibinf1& f = Open();
    ASSERT_EQ(f.txt[3]->text(), QStringLiteral("C:\\zibora\\idcard.jpg Not Found:"));
    int32_t n = 1;
    StudentRecord R;
    ReadStudentRecord(n, R);
    ASSERT_EQ(f.CopyFormToRecord(n, 0, R), 0);
    // The mark is added once only: no second " Not Found:" is appended.
    EXPECT_EQ(f.txt[3]->text(), QStringLiteral("C:\\zibora\\idcard.jpg Not Found:"));
    EXPECT_EQ(BackColor(f.txt[3]), 0xFFu);
    // Once the picture is there, the marked path is the picture's path.
    MakePicture(QStringLiteral("C:\\zibora\\idcard.jpg"), QSize(10, 10), "PNG");
    // Once the picture exists, CopyFormToRecord strips the mark and takes the path.
    ASSERT_EQ(f.CopyFormToRecord(n, 0, R), 0);
    EXPECT_EQ(BackColor(f.txt[3]), 0xFFFFFFu);
    EXPECT_EQ(R.IdCardPath, QStringLiteral("C:\\zibora\\idcard.jpg"));
}

TEST_F(BiodataScreen, BackClosesTheScreenAndExitEndsTheProgram)
{
    fzibinf1& f = Open();
    // Back unloads the screen without asking the program to end.
    f.mnufile_Click(1);
    EXPECT_FALSE(Forms::IsLoaded<fzibinf1>());
    EXPECT_EQ(zibtest::EndRequests(), 0);
    zibtest::ProcessEvents();

    RegisterWindows();
    Forms::Get<fzibhom1>();
    fzibinf1& g = Open();
    // Exit unloads every window and asks once for the program to end.
    g.mnufile[2]->trigger();
    EXPECT_TRUE(Forms::Loaded().isEmpty());
    EXPECT_EQ(zibtest::EndRequests(), 1);
}

TEST_F(BiodataScreen, TheDisabledMenusCannotBeOpenedOrClicked)
{
    const QByteArray before = FileOf(Diary(2));
    WriteStudent(before);
    fzibinf1& f = Open();
    // The window is shown so the menu bar gives the menus a place to click.
    f.show();
    QMenuBar* bar = f.menuBar();
    for (QAction* a : {f.mnubio1->menuAction(), f.mnuref}) {
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
        const QRect r = bar->actionGeometry(a);
        ASSERT_TRUE(r.isValid()) << a->text().toStdString();
        QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
        zibtest::ProcessEvents();
        // No popup opened for a disabled menu.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << a->text().toStdString();
    }
    EXPECT_EQ(f.lbl[13]->toolTip(), QStringLiteral("1"));
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
    EXPECT_EQ(StudentBytes(), before);
}

TEST_F(BiodataScreen, SaveRefusesADateThatDoesNotExist)
{
    const auto d = Diary(3);
    const QByteArray before = FileOf(d);
    WriteStudent(before);
    // 31.5 rounds to 32 and is refused. 1900 is not a leap year but 2000 is, and 1000 has four
    // digits.
    const struct {
        const char *day, *month, *year;
        int red; // the column refused, or -1 when the date is taken
        const char* message;
    } cases[] = {
        {"32", "3", "2026", 0, "The day (DD) must be from 1 to 31"},
        {"31.5", "3", "2026", 0, "The day (DD) must be from 1 to 31"}, // rounds to 32
        {"0", "3", "2026", 0, "The day (DD) must be from 1 to 31"},
        {"7", "13", "2026", 1, "The month (MM) must be from 1 to 12"},
        {"7", "0", "2026", 1, "The month (MM) must be from 1 to 12"},
        {"7", "3", "26", 2, "The year (YYYY) must have four digits"},
        {"7", "3", "999", 2, "The year (YYYY) must have four digits"},
        {"7", "3", "10000", 2, "The year (YYYY) must have four digits"},
        {"29", "2", "2025", 0, "The day (DD) must be from 1 to 28 in that month"},
        {"29", "2", "1900", 0, "The day (DD) must be from 1 to 28 in that month"},
        {"31", "4", "2026", 0, "The day (DD) must be from 1 to 30 in that month"},
        {"29", "2", "2024", -1, nullptr},
        {"29", "2", "2000", -1, nullptr},
        {"31", "12", "1000", -1, nullptr},
    };
    for (const auto& c : cases) {
        for (bool fresh : {false, true}) {
            // SCOPED_TRACE names the date and the row in every failure inside the loop.
            SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year << (fresh ? " new" : " row 2"));
            WriteStudent(before);
            MessageBoxes::ClearShown();
            fzibinf1& f = Open();
            if (fresh)
                f.lbl_Click(12);
            else
                Pick(f, 0, 1);
            const QStringList typed = {c.day, c.month, c.year, "Pencils", "2", "4", "8", "50", "42"};
            Type(f, typed);
            f.lbl_Click(13);
            if (c.red < 0) {
                EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"});
                Forms::Unload(&Screen());
                zibtest::ProcessEvents();
                // A date that is taken reloads the screen, so the next case opens afresh.
                continue;
            }
            EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{c.message});
            for (int k = 0; k <= 2; ++k)
                EXPECT_EQ(BackColor(f.cmb[k]), k == c.red ? 0xFFu : 0xFFFFFFu) << k;
            EXPECT_EQ(StudentBytes(), before);
            EXPECT_EQ(&Screen(), &f); // no reload: what was typed stays
            EXPECT_EQ(Columns(f), typed);
            Forms::Unload(&f);
            zibtest::ProcessEvents();
        }
    }
}

TEST_F(BiodataScreen, StoredRowsWithImpossibleDatesLoadAsBefore)
{
    auto d = Diary(2);
    // SAVE would refuse these dates, but loading does not check them.
    d[1].day = 32;
    d[1].month = 13;
    d[1].year = 26;
    WriteStudent(FileOf(d));
    fzibinf1& f = Open();
    Pick(f, 0, 1);
    EXPECT_EQ(Columns(f), Row(d[1]));
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
}

TEST_F(BiodataScreen, AltWithAKeyNeverTypesIntoABox)
{
    WriteStudent(FileOf(Diary(2)));
    fzibinf1& f = Open();
    // The boxes checked are the text boxes and the combos' line edits.
    std::vector<QLineEdit*> boxes(f.txt.begin(), f.txt.end());
    for (QComboBox* c : f.cmb)
        boxes.push_back(c->lineEdit());
    for (QLineEdit* box : boxes) {
        const QString before = box->text();
        for (Qt::Key key : {Qt::Key_N, Qt::Key_S, Qt::Key_E, Qt::Key_X, Qt::Key_1})
            QTest::keyClick(box, key, Qt::AltModifier);
        // Alt+Shift+S is checked too.
        QTest::keyClick(box, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(box->text(), before) << box->objectName().toStdString();
    }
    // Without Alt the keys type as ever.
    f.txt[0]->setText(QStringLiteral("Asha"));
    QTest::keyClicks(f.txt[0], QStringLiteral("nS"));
    EXPECT_EQ(f.txt[0]->text(), QStringLiteral("AshanS"));
}

TEST_F(BiodataScreen, TheMenusAltKeysStillWorkFromABox)
{
    fzibinf1& f = Open();
    f.activateWindow();
    // Alt keys reach the menu bar only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.txt[0]->setFocus();
    const QString before = f.txt[0]->text();
    QTest::keyClick(f.txt[0], Qt::Key_F, Qt::AltModifier);
    // Alt+F from a focused box opens the File menu's popup and types nothing.
    EXPECT_EQ(QApplication::activePopupWidget(), f.mnufile1);
    EXPECT_EQ(f.txt[0]->text(), before);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

TEST_F(BiodataScreen, TabFollowsTheScreenFromTheBiodataThroughTheColumnsToTheTotals)
{
    fzibinf1& f = Open();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // The expected order is txt(0..4), then the nine columns, then txt(5..8).
    std::vector<QWidget*> order(f.txt.begin(), f.txt.begin() + 5);
    order.insert(order.end(), f.cmb.begin(), f.cmb.end());
    order.insert(order.end(), f.txt.begin() + 5, f.txt.end());
    f.txt[0]->setFocus();
    for (size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The ASSERT stops at the first wrong step and names both widgets.
        ASSERT_EQ(QApplication::focusWidget(), order[i])
            << "after " << order[i - 1]->objectName().toStdString() << " came "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    }
}

TEST_F(BiodataScreen, TheTotalsCannotBeTypedInto)
{
    WriteStudent(FileOf(Diary(2)));
    fzibinf1& f = Open();
    for (int k = 5; k <= 8; ++k) {
        const QString total = f.txt[k]->text();
        f.txt[k]->setFocus();
        // Neither typing nor Backspace changes a total.
        QTest::keyClicks(f.txt[k], QStringLiteral("9"));
        EXPECT_EQ(f.txt[k]->text(), total) << k;
        QTest::keyClick(f.txt[k], Qt::Key_End);
        QTest::keyClick(f.txt[k], Qt::Key_Backspace);
        EXPECT_EQ(f.txt[k]->text(), total) << k;
    }
}

namespace {
// This refusal is shown when another window or copy holds the diary's lock.
const QString OpenElsewhere = QStringLiteral("The diary is open in another window; close it there first.");
// The lock file sits beside the student file.
QString LockNative() { return StudentNative() + QStringLiteral(".lock"); }

// True when some process holds the diary's lock (a probe of this process
// cannot take it).
bool DiaryLocked()
{
    // The probe belongs to this process. When it gets the lock, the diary was free, and unlock
    // removes the probe's file again, so the check leaves no lock behind.
    QLockFile probe(LockNative());
    probe.setStaleLockTime(0);
    if (!probe.tryLock())
        return true;
    probe.unlock();
    return false;
}

// The bytes of a lock as this process makes one.
QByteArray LockOfThisProcess()
{
    // Takes a lock in a throwaway folder, so its bytes are what QLockFile writes for this process:
    // its process number first, as in ofIdle's format.
    QTemporaryDir dir;
    QLockFile lock(dir.filePath(QStringLiteral("x.lock")));
    EXPECT_TRUE(lock.tryLock());
    QFile made(dir.filePath(QStringLiteral("x.lock")));
    EXPECT_TRUE(made.open(QIODevice::ReadOnly));
    return made.readAll();
}

// Writes the lock file's bytes in place (the same file, whoever has it
// open) and dates it.
void WriteLock(const QByteArray& bytes, const QDateTime& when = QDateTime::currentDateTime())
{
    QFile lock(LockNative());
    // Truncate keeps the same file instead of making a new one.
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite | QIODevice::Truncate));
    lock.write(bytes);
    lock.flush();
    // The time is set after the flush, so no buffered write can move it later.
    ASSERT_TRUE(lock.setFileTime(when, QFileDevice::FileModificationTime));
}

// A user of the machine other than root, whose copy the data folder's
// rights bind (root's pass every check).
constexpr int Teacher = 65534;

// The student file (when there) may be written by the teacher, and the data
// folder takes new files from the teacher or from nobody; every folder
// above lets the teacher through.
void OpenDataFolderToTheTeacher(bool newFiles)
{
    const QString folder = QFileInfo(StudentNative()).path();
    QDir().mkpath(folder);
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                      | QFile::ReadOther | QFile::ExeOther;
    // Every folder from the data folder's parent up to the drive root's parent gets read and
    // search rights for all, so the teacher can reach the data folder.
    for (QDir up(folder); up.cdUp() && up.path().startsWith(QFileInfo(zibtest::DriveRoot()).path());)
        QFile::setPermissions(up.path(), open);
    QFile::setPermissions(StudentNative(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                               | QFile::ReadOther | QFile::WriteOther);
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                          | QFile::ExeOther;
    // Without write rights on the folder, no file can be made or removed in it, the lock file
    // included.
    QFile::setPermissions(folder, newFiles ? readOnly | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther
                                           : readOnly);
}

// The data folder allows no new file; the student file may be written.
void MakeDataFolderReadOnly() { OpenDataFolderToTheTeacher(false); }

const QString ChangedNotSaved = QStringLiteral(
    "The entry was not saved: the diary was changed in another window after this screen showed it. The screen now "
    "shows the diary as it is; enter the entry again.");
const QString ChangedNotRemoved = QStringLiteral(
    "The row was not removed: the diary was changed in another window after this screen showed it. The screen now "
    "shows the diary as it is.");

// Decodes record n, counting from 1, of the given bytes.
StudentRecord RecordIn(const QByteArray& file, int n) { return DecodeStudentRecord(RecordBuffer(RecordOf(file, n))); }

QByteArray LockBytes()
{
    QFile lock(LockNative());
    // "<missing>" tells a missing lock apart from an empty one.
    return lock.open(QIODevice::ReadOnly) ? lock.readAll() : QByteArray("<missing>");
}

// A copy opens the diary and is killed with it open, as by a power cut: its
// lock stays, naming a process that has gone. Returns the lock's bytes.
QByteArray LeaveACrashedCopysLock()
{
    OtherCopy crashed;
    EXPECT_EQ(crashed.Do(QStringLiteral("open")), QStringList{});
    // The process number is read before the crash, because the lock names it.
    const qint64 pid = crashed.Pid();
    crashed.Crash();
    const QByteArray lock = LockBytes();
    // QLockFile's first line is the holder's process number.
    EXPECT_TRUE(lock.startsWith(QByteArray::number(pid) + '\n')) << lock.toStdString();
    return lock;
}

// A small tmpfs mounted on the data folder while it lives, as a disk of its
// own that can be filled.
class SmallDisk {
public:
    SmallDisk() : m_folder(QFileInfo(StudentNative()).path())
    {
        QDir().mkpath(m_folder);
        // Mounts a 64 KiB tmpfs open to all over the data folder. Mounting needs privileges, so a
        // failure is kept with its strerror text for the skip.
        if (::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0, "size=64k,mode=0777") != 0)
            m_failure = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        if (m_failure.isEmpty())
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    // Empty when it is mounted.
    const QString& Failure() const { return m_failure; }
    // Writes a file of its own until the disk takes no more.
    void Fill()
    {
        QFile filler(m_folder + QStringLiteral("/filler"));
        // Unbuffered, so each page reaches the disk and the first short write ends the loop.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        // A full tmpfs reports ResourceError.
        ASSERT_EQ(filler.error(), QFileDevice::ResourceError) << filler.errorString().toStdString();
    }

private:
    QString m_folder;
    QString m_failure;
};
} // namespace

TEST_F(BiodataScreen, ADiaryOpenInAnotherCopyDoesNotOpenAgain)
{
    const QByteArray before = FileOf(Diary(3));
    WriteStudent(before);
    OtherCopy other;
    ASSERT_EQ(other.Do(QStringLiteral("open")), QStringList{});
    // A copy that has kept the diary open for an hour still holds it.
    QFile lockFile(LockNative());
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    // The lock is an hour old, but its process still runs, so it is not taken over.
    ASSERT_TRUE(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lockFile.close();

    RegisterWindows();
    Forms::Get<fzibhom1>().mnubiodata_Click();
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{OpenElsewhere});
    EXPECT_FALSE(Forms::IsLoaded<fzibinf1>());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<fzibinf1*>(w) && w->isVisible());
    zibtest::ProcessEvents();
    EXPECT_EQ(StudentBytes(), before);

    // Once the other copy has closed it, the diary opens, and the other copy
    // is now the one turned away.
    ASSERT_EQ(other.Do(QStringLiteral("back")), QStringList{});
    MessageBoxes::ClearShown();
    fzibinf1& f = Open();
    EXPECT_TRUE(MessageBoxes::Shown().isEmpty());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.cmb[0]->count(), 3);
    // Now the other copy is the one refused.
    EXPECT_EQ(other.Do(QStringLiteral("open")), QStringList{OpenElsewhere});
}

TEST_F(BiodataScreen, TheScreenHoldsTheDiaryUntilItClosesAcrossItsReloads)
{
    WriteStudent(FileOf(Diary(3)));
    fzibinf1& f = Open();
    EXPECT_TRUE(DiaryLocked());
    // The lock is never let go during a reload: its file is not made anew.
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3600);
    auto setLockTime = [](const QDateTime& t) {
        QFile lockFile(LockNative());
        return lockFile.open(QIODevice::ReadWrite) && lockFile.setFileTime(t, QFileDevice::FileModificationTime);
    };
    auto lockTime = [] { return QFileInfo(LockNative()).lastModified(); };
    // A lock file made anew would carry the current time, so an hour-old time that survives shows
    // the lock file was kept.
    ASSERT_TRUE(setLockTime(longAgo));
    const QDateTime marked = lockTime();
    f.lbl_Click(12);
    Type(f, Entry);
    f.lbl_Click(13); // SAVE reloads the screen
    ASSERT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"});
    EXPECT_TRUE(DiaryLocked());
    EXPECT_EQ(lockTime(), marked);
    Pick(Screen(), 0, 1);
    Screen().lbl_Click(14); // so does REMOVE
    ASSERT_EQ(MessageBoxes::ShownTexts().last(), QStringLiteral("Removed Successfully"));
    EXPECT_TRUE(DiaryLocked());
    EXPECT_EQ(lockTime(), marked);
    // A second screen of this same copy is turned away like another copy.
    QString refusal;
    // LockStudentFile from this same process is refused as well.
    EXPECT_FALSE(LockStudentFile(refusal));
    EXPECT_EQ(refusal, OpenElsewhere);
    Screen().mnufile_Click(1); // Back
    EXPECT_FALSE(DiaryLocked());
}

TEST_F(BiodataScreen, ALockThatNoCopyHoldsIsTakenOver)
{
    WriteStudent(FileOf(Diary(3)));
    const QByteArray ofThisProcess = LockOfThisProcess();
    const QDateTime aMinuteAgo = QDateTime::currentDateTime().addSecs(-60);
    // A copy that runs without the diary open.
    OtherCopy idle;
    // The lock's format, with the idle copy's process number: number, copy name and host, one per
    // line.
    const QByteArray ofIdle = QByteArray::number(idle.Pid()) + '\n' + QByteArray(ZIBORA_BIODATA_COPY) + '\n'
                              + QSysInfo::machineHostName().toUtf8() + '\n';
    const struct {
        const char* what;
        std::function<void()> leave;
    } cases[] = {
        {"left by a copy that crashed", [] { LeaveACrashedCopysLock(); }},
        // After a restart a crashed copy's process number may be another
        // copy's, which has no lock open.
        {"naming a running copy that does not hold it", [&] { WriteLock(ofIdle, aMinuteAgo); }},
        // Copies started in process namespaces of their own (container and
        // sandbox launchers) share process numbers: a crashed one's lock
        // names the process that every new copy is. Here the other copy's
        // lock is made to name this process, and then that copy crashes.
        {"naming this process, left by a copy that crashed",
         [&] {
             OtherCopy other;
             ASSERT_EQ(other.Do(QStringLiteral("open")), QStringList{});
             // Overwrites the lock with this process's bytes while the other copy holds the file
             // open.
             WriteLock(ofThisProcess);
             other.Crash();
         }},
        // A crash between making the lock and writing it.
        {"empty, a minute old", [&] { WriteLock({}, aMinuteAgo); }},
        {"unreadable, a minute old", [&] { WriteLock("\xff\xfe\x01 not a lock\n", aMinuteAgo); }},
    };
    for (const auto& c : cases) {
        c.leave();
        ASSERT_TRUE(QFileInfo::exists(LockNative())) << c.what;
        MessageBoxes::ClearShown();
        fzibinf1& f = Open();
        EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{}) << c.what;
        EXPECT_TRUE(f.isVisible()) << c.what;
        EXPECT_EQ(f.cmb[0]->count(), 3) << c.what;
        EXPECT_TRUE(DiaryLocked()) << c.what; // the screen holds it now
        Forms::Unload(&f);
        zibtest::ProcessEvents();
        // Unloading the screen removes its lock file.
        EXPECT_FALSE(QFileInfo::exists(LockNative())) << c.what;
        QFile::remove(LockNative()); // a case that failed leaves the next none
    }
}

TEST_F(BiodataScreen, ALockThatACopyMayHoldIsNotTakenOver)
{
    const QByteArray before = FileOf(Diary(3));
    WriteStudent(before);
    const QByteArray ofThisProcess = LockOfThisProcess();
    // fromAfar names the host from the lock's third line and gives the lock's path.
    const QString fromAfar = QStringLiteral(
        "The diary is open on another computer (office-pc); close it there first. If it is not open there, delete the "
        "file %1 and open the diary again.")
                                 .arg(LockNative());
    const struct {
        const char* what;
        std::function<void(OtherCopy&)> make;
        QString message;
    } cases[] = {
        // A copy writes its lock as it makes it: one caught in between holds.
        {"empty, just made", [](OtherCopy&) { WriteLock({}); }, OpenElsewhere},
        // Whether a copy on another computer still runs cannot be told.
        {"made on another computer a day ago",
         [](OtherCopy&) { WriteLock("4242\nzibora\noffice-pc\n", QDateTime::currentDateTime().addDays(-1)); },
         fromAfar},
        // A live copy in a process namespace of its own whose lock names this
        // process: it has the lock open.
        {"naming this process, held by a running copy",
         [&](OtherCopy& other) {
             ASSERT_EQ(other.Do(QStringLiteral("open")), QStringList{});
             WriteLock(ofThisProcess);
         },
         OpenElsewhere},
    };
    for (const auto& c : cases) {
        // A fresh OtherCopy is made for each case; only the third case opens the diary with it.
        OtherCopy other;
        c.make(other);
        QFile lockFile(LockNative());
        ASSERT_TRUE(lockFile.open(QIODevice::ReadOnly)) << c.what;
        const QByteArray made = lockFile.readAll();
        lockFile.close();
        MessageBoxes::ClearShown();
        Open();
        EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{c.message}) << c.what;
        EXPECT_FALSE(Forms::IsLoaded<fzibinf1>()) << c.what;
        lockFile.open(QIODevice::ReadOnly);
        EXPECT_EQ(lockFile.readAll(), made) << c.what; // left as it was
        lockFile.close();
        EXPECT_EQ(StudentBytes(), before) << c.what;
        QFile::remove(LockNative());
    }
}

TEST_F(BiodataScreen, AScreenThatCouldNotLockTheDiaryTakesTheLockBeforeItWrites)
{
    const QByteArray before = FileOf(Diary(3));
    WriteStudent(before);
    // The hook makes taking the lock fail while the screen opens, so the screen opens without it.
    SetStudentFileFaultHook([](const QString& op) {
        if (op == QStringLiteral("LockStudentFile"))
            throw RuntimeError("the disk is full");
    });
    fzibinf1& f = Open(); // opens on the file without the lock
    SetStudentFileFaultHook({});
    ASSERT_EQ(f.cmb[0]->count(), 3);
    ASSERT_TRUE(MessageBoxes::Shown().isEmpty());
    EXPECT_FALSE(DiaryLocked());

    // Another copy opens the diary meanwhile, and holds it.
    OtherCopy other;
    ASSERT_EQ(other.Do(QStringLiteral("open")), QStringList{});
    Pick(f, 0, 1);
    f.cmb[3]->setEditText(QStringLiteral("Crayons"));
    f.lbl_Click(13);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{OpenElsewhere});
    f.lbl_Click(14);
    // Both SAVE and REMOVE are refused while the other copy holds the lock, and nothing typed is
    // lost.
    EXPECT_EQ(MessageBoxes::ShownTexts(), (QStringList{OpenElsewhere, OpenElsewhere}));
    EXPECT_EQ(StudentBytes(), before);
    EXPECT_EQ(&Screen(), &f);
    EXPECT_EQ(f.cmb[3]->currentText(), QStringLiteral("Crayons"));

    // It saves an entry and closes: this screen now takes the lock, but what
    // it shows is no longer the file.
    other.Do(QStringLiteral("row 3"));
    other.Do(QStringLiteral("entry 9|3|2026|Glue|1|3|3|50|47"));
    ASSERT_EQ(other.Do(QStringLiteral("save")), QStringList{"Saved Successfully"});
    ASSERT_EQ(other.Do(QStringLiteral("back")), QStringList{});
    const QByteArray saved = StudentBytes();
    MessageBoxes::ClearShown();
    f.lbl_Click(13);
    // This screen now gets the lock but finds the file changed since it loaded. It refuses and
    // reloads.
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{ChangedNotSaved});
    EXPECT_EQ(StudentBytes(), saved);
    fzibinf1& g = Screen(); // reloaded: the file as it is
    EXPECT_NE(&g, &f);
    Pick(g, 3, 2);
    EXPECT_EQ(g.cmb[3]->currentText(), QStringLiteral("Glue"));
    EXPECT_TRUE(DiaryLocked());

    Pick(g, 3, 1);
    g.cmb[3]->setEditText(QStringLiteral("Crayons"));
    MessageBoxes::ClearShown();
    g.lbl_Click(13);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"});
    // Saving from the fresh screen keeps the other copy's Glue in row 3.
    EXPECT_EQ(Trim(RecordIn(StudentBytes(), 2).ItemName), QStringLiteral("Crayons"));
    EXPECT_EQ(Trim(RecordIn(StudentBytes(), 3).ItemName), QStringLiteral("Glue"));
}

TEST_F(BiodataScreen, TwoCopiesInAFolderWhereNoLockCanBeMadeNeverWriteOverEachOther)
{
    auto d = Diary(3);
    d[0].name = "Enter Your Name";
    WriteStudent(FileOf(d));
    // A lock that no copy holds, which the folder does not let be removed.
    WriteLock({}, QDateTime::currentDateTime().addSecs(-60));
    // The read-only folder stops the empty lock from being removed or replaced.
    MakeDataFolderReadOnly();
    OtherCopy a(Teacher), b(Teacher);
    ASSERT_EQ(a.Do(QStringLiteral("open")), QStringList{});
    ASSERT_EQ(b.Do(QStringLiteral("open")), QStringList{}); // no lock can be made: both open
    // The lock stays empty: neither copy took it.
    ASSERT_EQ(QFileInfo(LockNative()).size(), 0);

    // One copy names the student and adds an entry; the other, opened
    // before, still shows the placeholder name and three rows.
    b.Do(QStringLiteral("name Asha Rao"));
    b.Do(QStringLiteral("new"));
    b.Do(QStringLiteral("entry 8|3|2026|Crayons|2|4|8|50|42"));
    ASSERT_EQ(b.Do(QStringLiteral("save")), QStringList{"Saved Successfully"});
    QByteArray now = StudentBytes();
    a.Do(QStringLiteral("row 2"));
    a.Do(QStringLiteral("entry 9|3|2026|Glue|1|3|3|50|47"));
    // a still shows three rows and the placeholder name, so its save is refused.
    EXPECT_EQ(a.Do(QStringLiteral("save")), QStringList{ChangedNotSaved});
    EXPECT_EQ(StudentBytes(), now);
    a.Do(QStringLiteral("show"));
    // After the refusal, a shows the file as it is: the new name and four rows.
    EXPECT_EQ(a.Shown().mid(0, 2), (QStringList{"name Asha Rao", "rows 4"}));

    // A removal goes by row number: after the other copy has removed a row,
    // a stale row 3 is another entry.
    b.Do(QStringLiteral("row 2"));
    ASSERT_EQ(b.Do(QStringLiteral("remove")), QStringList{"Removed Successfully"});
    now = StudentBytes();
    a.Do(QStringLiteral("row 3"));
    // a's row 3 now holds another entry, so the removal is refused.
    EXPECT_EQ(a.Do(QStringLiteral("remove")), QStringList{ChangedNotRemoved});
    EXPECT_EQ(StudentBytes(), now);

    // A copy that shows the file as it is saves, in such a folder as anywhere.
    a.Do(QStringLiteral("new"));
    a.Do(QStringLiteral("entry 9|3|2026|Glue|1|3|3|50|47"));
    EXPECT_EQ(a.Do(QStringLiteral("save")), QStringList{"Saved Successfully"});
    now = StudentBytes();
    EXPECT_EQ(Trim(RecordIn(now, 1).StudentName), QStringLiteral("Asha Rao"));
    EXPECT_EQ(RecordIn(now, 1).RecordCount, 4);
    QStringList items;
    for (int n = 1; n <= 4; ++n)
        items << Trim(RecordIn(now, n).ItemName);
    // Removing row 2 moved Item 3 up; then come b's Crayons and a's Glue.
    EXPECT_EQ(items, (QStringList{"Item 1", "Item 3", "Crayons", "Glue"}));
    EXPECT_EQ(QFileInfo(LockNative()).size(), 0);
}

// Where no lock can be made, the lock of a copy that was killed with the
// diary open no longer stands in the way: the diary opens without a lock
// (the check that the file is unchanged guards every save), while a copy
// that runs still holds it.
TEST_F(BiodataScreen, ACrashedCopysLockNeverBlocksAFolderThatAllowsNoNewFiles)
{
    WriteStudent(FileOf(Diary(3)));
    // The folder is open first, so the running copy can make its lock.
    OpenDataFolderToTheTeacher(true);
    OtherCopy running(Teacher);
    ASSERT_EQ(running.Do(QStringLiteral("open")), QStringList{});
    // Then the folder turns read-only, so that lock can no longer be removed.
    MakeDataFolderReadOnly();
    OtherCopy next(Teacher);
    EXPECT_EQ(next.Do(QStringLiteral("open")), QStringList{OpenElsewhere});
    EXPECT_EQ(next.Do(QStringLiteral("show")), QStringList{});
    // While the running copy lives, its lock holds and next stays closed.
    EXPECT_EQ(next.Shown(), QStringList{"closed"});

    running.Crash();
    const QByteArray lock = LockBytes();
    // After the crash, next opens without a lock.
    EXPECT_EQ(next.Do(QStringLiteral("open")), QStringList{});
    next.Do(QStringLiteral("show"));
    EXPECT_EQ(next.Shown().mid(0, 2), (QStringList{"name Asha Rao", "rows 3"}));
    next.Do(QStringLiteral("row 2"));
    next.Do(QStringLiteral("entry 9|3|2026|Glue|1|3|3|50|47"));
    EXPECT_EQ(next.Do(QStringLiteral("save")), QStringList{"Saved Successfully"});
    next.Do(QStringLiteral("new"));
    next.Do(QStringLiteral("entry 10|3|2026|Chalk|1|2|2|50|48"));
    EXPECT_EQ(next.Do(QStringLiteral("save")), QStringList{"Saved Successfully"});
    const QByteArray now = StudentBytes();
    // Four records: row 2 replaced and one added.
    ASSERT_EQ(now.size(), 4 * 600);
    EXPECT_EQ(RecordIn(now, 1).RecordCount, 4);
    EXPECT_EQ(Trim(RecordIn(now, 2).ItemName), QStringLiteral("Glue"));
    EXPECT_EQ(Trim(RecordIn(now, 4).ItemName), QStringLiteral("Chalk"));
    EXPECT_EQ(LockBytes(), lock); // the folder lets nobody remove it
}

namespace {
// Opens the diary past a crashed copy's lock while the disk is full (fill
// fills it and returns what lifts it, if anything), then saves row 2 as a
// user would.
fzibinf1* OpenPastACrashedCopysLockOnAFullDisk(const std::function<std::function<void()>()>& fill)
{
    LeaveACrashedCopysLock();
    // lift runs after Show, so the disk is full while the screen opens.
    const std::function<void()> lift = fill();
    MessageBoxes::ClearShown();
    Forms::Show<fzibinf1>();
    if (lift)
        lift();
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{}) << MessageBoxes::ShownTexts().join(u'|').toStdString();
    if (!Forms::IsLoaded<fzibinf1>()) {
        ADD_FAILURE() << "the diary did not open";
        return nullptr;
    }
    fzibinf1& f = Forms::Get<fzibinf1>();
    EXPECT_TRUE(f.isVisible());
    // setCurrentIndex then cmb_Click selects row 2, as a click on the list would.
    f.cmb[0]->setCurrentIndex(1);
    f.cmb_Click(0);
    f.cmb[3]->setEditText(QStringLiteral("Crayons"));
    MessageBoxes::ClearShown();
    f.lbl_Click(13);
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{"Saved Successfully"});
    EXPECT_EQ(Trim(RecordIn(StudentBytes(), 2).ItemName), QStringLiteral("Crayons"));
    // The save reloaded the screen, so the current one is returned.
    return &Forms::Get<fzibinf1>();
}
} // namespace

// A disk that takes no more bytes from this program (a limit on the size of
// the files it writes): neither a lock nor anything beside it can be
// written. The screen opens without a lock and takes one once it can.
TEST_F(BiodataScreen, ACrashedCopysLockNeverBlocksTheDiaryWhenTheDiskIsFull)
{
    WriteStudent(FileOf(Diary(3)));
    std::optional<zibtest::FileSizeLimit> full;
    fzibinf1* f = OpenPastACrashedCopysLockOnAFullDisk([&] {
        // A limit of 0 lets this process write no byte.
        full.emplace(0);
        return [&] {
            EXPECT_FALSE(QFileInfo::exists(LockNative())); // opened without one
            full.reset();
        };
    });
    ASSERT_TRUE(f);
    EXPECT_TRUE(DiaryLocked()); // taken for the save
}

// The same on a real disk that is full: a tmpfs of its own (where this
// runner may mount one).
TEST_F(BiodataScreen, ACrashedCopysLockNeverBlocksTheDiaryOnARealFullDisk)
{
    SmallDisk disk;
    if (!disk.Failure().isEmpty())
        GTEST_SKIP() << "no tmpfs can be mounted here: " << disk.Failure().toStdString();
    // Six rows leave too little of the file's last page for a seventh.
    WriteStudent(FileOf(Diary(6)));
    fzibinf1* f = OpenPastACrashedCopysLockOnAFullDisk([&] {
        disk.Fill();
        return std::function<void()>();
    });
    ASSERT_TRUE(f);
    const QByteArray before = StudentBytes();
    f->lbl_Click(12);
    Type(*f, Entry);
    MessageBoxes::ClearShown();
    f->lbl_Click(13);
    // The disk is still full, so the seventh record cannot be written.
    EXPECT_EQ(MessageBoxes::ShownTexts(),
              QStringList{"The entry was not saved: Cannot write C:\\zibora\\dba\\zibstu1.dat: the disk is full"});
    EXPECT_EQ(StudentBytes(), before);
    Forms::Unload(f);
    zibtest::ProcessEvents();
}

TEST_F(BiodataScreen, AStudentFileThatCannotBeMadeIsReportedSo)
{
    const QString retry = QStringLiteral(
        "\nClose the screen and open it again once the file can be made; until then nothing is saved or removed.");
    // A data folder without the right to create files.
    MakeDataFolderReadOnly();
    {
        // The teacher's copy cannot create the file in the read-only folder; root's copy could.
        OtherCopy teacher(Teacher);
        const QString why = QStringLiteral("Cannot create C:\\zibora\\dba\\zibstu1.dat: Permission denied");
        EXPECT_EQ(teacher.Do(QStringLiteral("open")), QStringList{"The student file cannot be made: " + why + retry});
        EXPECT_EQ(teacher.Do(QStringLiteral("save")),
                  QStringList{"The entry was not saved: the student file could not be made (" + why + ")"});
    }
    EXPECT_FALSE(QFileInfo::exists(StudentNative()));

    // A disk that fills while the default record is written (simulated with
    // a limit on the size of the files this process writes: the write is cut
    // short): the file is left empty, and the next opening makes it.
    QFile::setPermissions(QFileInfo(StudentNative()).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        // A limit of 100 bytes cuts the 600-byte default record short.
        zibtest::FileSizeLimit disk(100);
        Open();
    }
    EXPECT_EQ(MessageBoxes::ShownTexts(),
              QStringList{"The student file cannot be made: Cannot write C:\\zibora\\dba\\zibstu1.dat: File too large"
                          + retry});
    // Nothing of the cut write stays: the file is empty.
    EXPECT_EQ(StudentBytes(), QByteArray());
    Forms::Unload(&Screen());
    zibtest::ProcessEvents();
    MessageBoxes::ClearShown();
    // With no limit, this opening makes the default record.
    Open();
    EXPECT_EQ(MessageBoxes::ShownTexts(), QStringList{});
    EXPECT_EQ(StudentBytes(), Bytes(Default(kToday)));
}

// Reading needs only the right to read: a student file the teacher may read
// but not write is shown as it is, and SAVE and REMOVE say it cannot be
// written and change nothing, until it may be written.
TEST_F(BiodataScreen, AStudentFileThatCanBeReadButNotWrittenIsShownAndLeftAsItIs)
{
    const QByteArray before = FileOf(Diary(3));
    WriteStudent(before);
    OpenDataFolderToTheTeacher(true);
    // The file is read-only for all while the folder stays writable.
    QFile::setPermissions(StudentNative(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    OtherCopy teacher(Teacher);
    EXPECT_EQ(teacher.Do(QStringLiteral("open")), QStringList{});
    teacher.Do(QStringLiteral("show"));
    EXPECT_EQ(teacher.Shown().mid(0, 2), (QStringList{"name Asha Rao", "rows 3"}));

    const QString notWritten = QStringLiteral("the student file cannot be written (Permission denied)");
    const QString typed = QStringLiteral("9|3|2026|Glue|1|3|3|50|47");
    teacher.Do(QStringLiteral("row 2"));
    teacher.Do(QStringLiteral("entry ") + typed);
    EXPECT_EQ(teacher.Do(QStringLiteral("save")), QStringList{"The entry was not saved: " + notWritten});
    EXPECT_EQ(teacher.Do(QStringLiteral("remove")), QStringList{"The row was not removed: " + notWritten});
    teacher.Do(QStringLiteral("show"));
    // After the refusals, the columns still hold what was typed.
    EXPECT_EQ(teacher.Shown().last(), QStringLiteral("columns ") + typed); // nothing typed is lost
    teacher.Do(QStringLiteral("new"));
    teacher.Do(QStringLiteral("entry ") + typed);
    EXPECT_EQ(teacher.Do(QStringLiteral("save")), QStringList{"The entry was not saved: " + notWritten});
    EXPECT_EQ(StudentBytes(), before);

    // With write rights back, the pending new entry saves as record 4.
    OpenDataFolderToTheTeacher(true);
    EXPECT_EQ(teacher.Do(QStringLiteral("save")), QStringList{"Saved Successfully"});
    EXPECT_EQ(RecordIn(StudentBytes(), 1).RecordCount, 4);
}
