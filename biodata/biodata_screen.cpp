#include "biodata/biodata_screen.h"

#include "platform/drives.h"
#include "platform/messagebox.h"
#include "platform/recordfile.h"
#include "platform/runtime.h"
#include "platform/screen.h"

#include <QImageReader>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zib {

ScreenLayout BiodataLayout;

namespace {

namespace D = BiodataDesign;

constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Red = 0xFF;
const QString NotFound = QStringLiteral(" Not Found:");

// Text as it is kept: an accented letter typed as a letter and a combining
// accent is the one character of the accented letter.
QString composed(const QString& text) { return text.normalized(QString::NormalizationForm_C); }

// A biodata box's text as it is stored.
QString typedText(const QLineEdit* box) { return composed(Trim(box->text())); }

// The path a picture's text box holds: its text without the " Not Found:"
// that a missing picture put after it, so that a save does not add the mark
// again and again.
QString picturePath(const QLineEdit* box)
{
    QString path = typedText(box);
    while (path.endsWith(NotFound))
        path = Trim(path.chopped(NotFound.size()));
    return path;
}
const QString NewMark = QStringLiteral("New");

// The columns as messages name them.
const char* const ColumnNames[9] = {"day (DD)",   "month (MM)",   "year (YYYY)", "item name", "price per item",
                                    "total items", "amount",      "pocket money", "balance"};

void setBack(QWidget* w, uint32_t bgr) { SetColors(w, 0, bgr); }

// A text read from the record as the screen shows it: the toolkit's text
// boxes and lists end a text at a NUL character (as the old ones did; a
// record read past the end of the file holds only zeros), and readers trim
// the padding blanks.
QString shown(const QString& stored)
{
    const qsizetype nul = stored.indexOf(QChar(u'\0'));
    return Trim(nul < 0 ? stored : stored.left(nul));
}

// The picture at a path, or a null image when there is none the program can
// show: a missing file and a file that is no picture are alike to the
// screen. Only pictures are read from the path: the file is decoded as an
// image and nothing else is done with it.
QImage readPicture(const QString& path)
{
    if (IsFileMissing(path))
        return {};
    const QString native = Drives::ToNative(Trim(path));
    if (native.isEmpty())
        return {};
    QImageReader reader(native);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// The characters of a text that nameOf names (an empty name lets the
// character pass), each name once, in the order the characters stand.
QStringList namedCharacters(const QString& text, QString (*nameOf)(char32_t))
{
    QStringList out;
    for (const char32_t c : text.toUcs4()) {
        const QString name = nameOf(c);
        if (!name.isEmpty() && !out.contains(name))
            out << name;
    }
    return out;
}

// A character the record's code page cannot hold, as itself.
QString unstorable(char32_t c) { return Cp1252Holds(c) ? QString() : QString::fromUcs4(&c, 1); }

// A control character (a line break, a tab, pasted into a box of one line)
// by name: it shows as nothing.
QString control(char32_t c)
{
    if (QChar::category(c) != QChar::Other_Control)
        return {};
    if (c == U'\n')
        return QStringLiteral("line break");
    if (c == U'\r')
        return QStringLiteral("carriage return");
    if (c == U'\t')
        return QStringLiteral("tab");
    return QStringLiteral("control character U+%1").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
}

// Why a text cannot be stored in a field of the given width, or nothing
// when it can.
QString textFault(const QString& field, const QString& text, int width)
{
    const QStringList chars = namedCharacters(text, unstorable);
    if (!chars.isEmpty())
        return QStringLiteral("%1 cannot store these characters: %2 (the student file holds Western European "
                              "letters only)")
            .arg(field, chars.join(u' '));
    if (const QStringList named = namedCharacters(text, control); !named.isEmpty())
        return QStringLiteral("%1 cannot store these characters: %2 (a box holds one line of text)")
            .arg(field, named.join(QStringLiteral(", ")));
    // Every character left is one byte of the field.
    if (text.size() > width)
        return QStringLiteral("%1 holds at most %2 characters; %3 were typed")
            .arg(field, QString::number(width), QString::number(text.size()));
    return {};
}

// The item name is stored as typed, not trimmed; blanks at its end are the
// field's padding and take no room in it.
QString withoutTrailingBlanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

// The diary's lock while a reload hands it from the closing screen to the
// new one: the diary stays locked throughout.
StudentFileLock& lockInHandover()
{
    static StudentFileLock lock;
    return lock;
}

// A column total: summed in 64 bits, which no file can overflow (fewer than
// 2^31 records of 32-bit values), so that a large total never stops the load.
void addTotal(int64_t& total, int32_t value) { total += value; }

} // namespace

bool WheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && !w->hasFocus()) {
            event->ignore();
            return true;
        }
    }
    return false;
}

bool AltKeyGuard::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Ctrl+Alt is how some keyboards type their AltGr characters: those stay.
    const bool alt = (key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier);
    return alt && !text.isEmpty() && text.at(0).category() != QChar::Other_Control;
}

uint32_t BackColor(const QWidget* w) { return ToBgr(w->palette().color(QPalette::Base)); }

fzibinf1::fzibinf1() : Form(QStringLiteral("fzibinf1"))
{
    setWindowTitle(QStringLiteral("ZIBORA: Student BioData"));
    SetColors(Client(), 0, 0xE0E0E0);

    // Pictures first: like the old image controls they lie under the
    // windowed controls.
    pic = new PictureBox(Client());
    pic->setObjectName(QStringLiteral("pic"));
    pic->setCursor(Qt::ArrowCursor);
    pic->SetPicture(D::BannerPicture);
    Twips::Move(pic, 0, 0, D::PicWidth, D::PicHeight);

    img = new PictureBox(Client());
    img->setObjectName(QStringLiteral("img"));
    img->setCursor(Qt::ArrowCursor);
    img->SetPicture(D::IdCardPicture);
    Twips::Move(img, D::ImgDesignLeft, 0, D::ImgWidth, D::ImgHeight);

    static const char* captions[15] = {" Name:", "Class:", "Class Teacher:", "ID-Card:", "School Logo:",
                                       "EnterDate:", "Item Name", "Price / Item", "Total Items", "Total Amt.",
                                       "P.Money", "Balance", "NEW", "SAVE", "REMOVE"};
    for (int16_t i = 0; i < 15; ++i) {
        auto* l = new Label(Client());
        l->setObjectName(QStringLiteral("lbl%1").arg(i));
        l->setText(QString::fromLatin1(captions[i]));
        if (i <= 4) {
            SetForeground(l, 0xFF);
        } else if (i <= 11) {
            l->setFont(MakeFont(QStringLiteral("Times New Roman"), 12, true));
            SetForeground(l, 0xFF0000);
            if (i >= 6)
                l->setAlignment(Qt::AlignCenter);
        } else {
            l->setFont(MakeFont(QStringLiteral("Times New Roman"), 12, true));
            SetForeground(l, i == 14 ? 0xFF : 0x8000);
            l->setAlignment(Qt::AlignCenter);
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(1);
            l->setCursor(Qt::PointingHandCursor);
            connect(l, &Label::clicked, this, [this, i] { lbl_Click(i); });
        }
        Twips::Move(l, 0, 0, D::LW, D::LH);
        lbl[i] = l;
    }
    lbl[9]->setToolTip(QStringLiteral("Total Amount"));
    lbl[10]->setToolTip(QStringLiteral("Pocket Money"));
    lbl[11]->setToolTip(QStringLiteral("Total Amount"));
    lbl[12]->setToolTip(QStringLiteral("New Date"));
    lbl[13]->setToolTip(QStringLiteral("Save Date"));
    lbl[14]->setToolTip(QStringLiteral("Remove Date"));

    static const char* texts[5] = {"MyName", "ZIB", "Teacher Name", "C:\\zibora\\xxxxxxxx.jpg",
                                   "C:\\zibora\\xxxxxxxx.jpg"};
    for (int i = 0; i < 9; ++i) {
        auto* t = new QLineEdit(Client());
        t->setObjectName(QStringLiteral("txt%1").arg(i));
        if (i < 5)
            t->setText(QString::fromLatin1(texts[i]));
        else
            t->setReadOnly(true); // the totals are computed; SAVE ignores them
        t->installEventFilter(&m_altKeyGuard);
        setBack(t, White);
        Twips::Move(t, 0, 0, i < 5 ? D::TextWidth : D::LW, D::LH);
        txt[i] = t;
    }

    static const char* tips[9] = {"DD", "MM", "YYYY", "Item Name", "Price Per Item", "Total Intems ",
                                  "Amount For Total Items", "Pocket Money", "Balance"};
    for (int16_t k = 0; k < 9; ++k) {
        auto* c = new QComboBox(Client());
        c->setObjectName(QStringLiteral("cmb%1").arg(k));
        c->setEditable(true);
        // The old lists neither added typed texts nor completed them, and a
        // row changed only when one was picked: typing a text that matches
        // another row must not switch rows.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
        c->setEditText(QStringLiteral("Combo1"));
        c->setToolTip(QString::fromLatin1(tips[k]));
        setBack(c, White);
        Twips::Move(c, 0, 0, D::LW, D::ListHeight);
        connect(c, &QComboBox::activated, this, [this, k](int) { cmb_Click(k); });
        // The wheel over a list that is not being edited would switch rows
        // and throw away what was typed: only a list with focus takes it.
        c->setFocusPolicy(Qt::StrongFocus);
        c->installEventFilter(&m_wheelGuard);
        c->lineEdit()->installEventFilter(&m_altKeyGuard);
        cmb[k] = c;
    }
    orderTabs();

    mnufile1 = AddMenu(menuBar(), QStringLiteral("&File"));
    mnufile[1] = AddItem(mnufile1, QStringLiteral("&Back"), [this] { mnufile_Click(1); });
    mnufile[2] = AddItem(mnufile1, QStringLiteral("&Exit"), [this] { mnufile_Click(2); });
    mnufile[1]->setCheckable(false);
    mnufile[2]->setCheckable(false);
    mnubio1 = AddMenu(menuBar(), QStringLiteral("&BioData"));
    mnubio[1] = AddItem(mnubio1, QStringLiteral("&New"));
    mnubio[2] = AddItem(mnubio1, QStringLiteral("&Save"));
    mnubio[1]->setCheckable(false);
    mnubio[2]->setCheckable(false);
    mnubio1->menuAction()->setEnabled(false);
    mnuref = AddCommand(menuBar(), QStringLiteral("&Refresh"));
    mnuref->setEnabled(false);
}

void fzibinf1::orderTabs()
{
    QWidget* previous = txt[0];
    auto next = [&previous](QWidget* w) {
        setTabOrder(previous, w);
        previous = w;
    };
    for (int k = 1; k <= 4; ++k)
        next(txt[k]);
    for (QComboBox* c : cmb)
        next(c);
    for (int k = 5; k <= 8; ++k)
        next(txt[k]);
}

BiodataPlaces BiodataLayoutFor(const ScreenLayout& L, double windowWidth, double windowHeight)
{
    BiodataPlaces p;
    const double u = L.UnitX;
    const double g = 2 * u;
    const double LW = D::LW, LH = D::LH;

    p.pic = QRectF(Rounded((windowWidth - D::PicWidth) / 2), Rounded(windowHeight / 100), D::PicWidth, D::PicHeight);
    const double Y0 = p.pic.top() + p.pic.height() + g;
    const double P = LH + g;

    for (int k = 0; k <= 5; ++k)
        p.lbl[k] = QRectF(Rounded(14 * u), Rounded(Y0 + k * P), LW, LH);
    for (int k = 0; k <= 4; ++k)
        p.txt[k] = QRectF(Rounded(LW + 18 * u), Rounded(Y0 + k * P), D::TextWidth, LH);

    const double dateTop = Rounded(Y0 + 5 * P);
    p.cmb[0] = QRectF(Rounded(LW + 18 * u), dateTop, Rounded(LW / 2), D::ListHeight);
    p.cmb[1] = QRectF(Rounded(p.cmb[0].left() + LW / 2 + 4 * u), dateTop, Rounded(LW / 2), D::ListHeight);
    p.cmb[2] = QRectF(Rounded(p.cmb[1].left() + LW / 2 + 4 * u), dateTop, LW, D::ListHeight);

    const double buttonWidth = Rounded(0.85 * LW);
    p.lbl[12] = QRectF(D::ImgDesignLeft, dateTop, buttonWidth, LH);
    p.lbl[13] = QRectF(Rounded(p.lbl[12].left() + 0.9 * LW + u), dateTop, buttonWidth, LH);
    p.lbl[14] = QRectF(Rounded(p.lbl[13].left() + 0.9 * LW + u), dateTop, buttonWidth, LH);

    const double listTop = Rounded(Y0 + 7 * P);
    p.cmb[3] = QRectF(Rounded(14 * u), listTop, 2 * LW, D::ListHeight);
    for (int k = 4; k <= 8; ++k)
        p.cmb[k] = QRectF(Rounded(p.cmb[k - 1].left() + p.cmb[k - 1].width() + u), listTop, LW, D::ListHeight);

    const double headTop = Rounded(p.lbl[5].top() + LH + g);
    for (int k = 6; k <= 11; ++k)
        p.lbl[k] = QRectF(p.cmb[k - 3].left(), headTop, LW, LH);

    const double totalTop = Rounded(Y0 + 8 * P + g);
    for (int k = 5; k <= 8; ++k)
        p.txt[k] = QRectF(p.cmb[k].left(), totalTop, LW, LH);

    p.img = QRectF(Rounded(p.pic.left() + p.pic.width() - D::ImgWidth), p.lbl[0].top(), D::ImgWidth, D::ImgHeight);
    return p;
}

double BiodataWindowWidth(const ScreenLayout& L)
{
    const double width = 0.7 * L.ScreenWidth;
    const double g = 2.0 * L.UnitX;
    const BiodataPlaces p = BiodataLayoutFor(L, width, 0.8 * L.ScreenHeight);
    // Every control but the two pictures stands where it stands whatever the
    // window's width; the pictures are centred in it.
    double right = 0;
    for (const QRectF& r : p.lbl)
        right = std::max(right, r.right());
    for (const QRectF& r : p.txt)
        right = std::max(right, r.right());
    for (const QRectF& r : p.cmb)
        right = std::max(right, r.right());
    const double holdControls = right + g;
    // The identity card, right-aligned with the logo, clear of the text boxes.
    const double clearTextBoxes = 2 * (p.txt[0].right() + g - (D::PicWidth - D::ImgWidth)) + D::PicWidth;
    const double needed = std::max(holdControls, clearTextBoxes);
    if (width >= needed)
        return width;
    return std::min(needed, static_cast<double>(L.ScreenWidth));
}

void fzibinf1::Form_Load()
{
    m_diaryLock = std::move(lockInHandover());
    if (!holdDiary()) {
        Forms::Unload(this);
        return;
    }
    ErrContext ctx;
    ctx.Location = QStringLiteral("biodata:load");
    QString notMade; // why the missing student file could not be made
    try {
        InitScreenLayout(BiodataLayout);
        SetScaleValue(BiodataLayout.ScaleModeValue);
        SetHeight(0.8 * BiodataLayout.ScreenHeight);
        SetWidth(BiodataWindowWidth(BiodataLayout));
        CentreOnScreen();
        LayoutBiodataForm(BiodataLayout);
        SetBorderless();

        if (StudentFileNeedsDefault()) {
            StudentRecord fresh;
            const bool missingFromFolder = StudentFileMissingFromItsFolder();
            if (CreateDefaultStudentFile(fresh) != 0 && missingFromFolder)
                notMade = StudentFileFailure();
        }
        StudentRecord R;
        LoadStudentRecords(R);
    } catch (const RuntimeError&) {
        // The screen shows whatever was filled before the failure.
    }
    reportUnreadStudentFile(notMade);
}

void fzibinf1::reportUnreadStudentFile(const QString& notMade)
{
    if (!notMade.isEmpty()) {
        // What a load may have shown of a file that could not be made is
        // no student's data: nothing is saved over it.
        m_biodataRead = false;
        m_unreadReason = QStringLiteral("the student file could not be made (%1)").arg(notMade);
        MsgBox(QStringLiteral("The student file cannot be made: %1\nClose the screen and open it again once the "
                              "file can be made; until then nothing is saved or removed.")
                   .arg(notMade));
        return;
    }
    if (m_biodataRead)
        return;
    StudentRecord R;
    int32_t unused = 0;
    const QString why = ReadMasterAndAllocate(unused, 0, R) != 0 ? StudentFileFailure()
                                                                 : QStringLiteral("the screen could not show it");
    m_unreadReason = QStringLiteral("the student file was not read (%1)").arg(why);
    MsgBox(QStringLiteral("The student file cannot be read: %1\nClose the screen and open it again once the file "
                          "can be read; until then nothing is saved or removed.")
               .arg(why));
}

bool fzibinf1::refusedUnreadStudentFile(const QString& notDone)
{
    if (m_biodataRead)
        return false;
    MsgBox(notDone + m_unreadReason);
    return true;
}

bool fzibinf1::refusedUnwritableStudentFile(const QString& notDone)
{
    if (CheckStudentFileWritable() == 0)
        return false;
    MsgBox(notDone + QStringLiteral("the student file cannot be written (%1)").arg(StudentFileFailure()));
    return true;
}

void fzibinf1::Form_Unload() { m_diaryLock.reset(); }

bool fzibinf1::holdDiary()
{
    if (m_diaryLock)
        return true;
    QString refusal;
    m_diaryLock = LockStudentFile(refusal);
    if (!refusal.isEmpty()) {
        MsgBox(refusal);
        return false;
    }
    // Without the lock (none can be made) the screen still works: every
    // save and removal first makes sure the file is as the screen read it.
    return true;
}

bool fzibinf1::unchangedSinceRead(const QString& notDone, const QString& afterReload)
{
    QByteArray now;
    if (ReadStudentFileStamp(now) != 0) {
        MsgBox(notDone + StudentFileFailure());
        return false;
    }
    if (now == m_readStamp)
        return true;
    MsgBox(notDone + QStringLiteral("the diary was changed in another window after this screen showed it. ")
           + afterReload);
    reload(0);
    return false;
}

int16_t fzibinf1::LayoutBiodataForm(ScreenLayout& L)
{
    try {
        const BiodataPlaces p = BiodataLayoutFor(L, Width(), Height());
        auto place = [](QWidget* w, const QRectF& r) { Twips::Move(w, r.left(), r.top(), r.width(), r.height()); };
        place(pic, p.pic);
        for (int k = 0; k < 15; ++k)
            place(lbl[k], p.lbl[k]);
        for (int k = 0; k < 9; ++k)
            place(txt[k], p.txt[k]);
        for (int k = 0; k < 9; ++k)
            place(cmb[k], p.cmb[k]);
        place(img, p.img);
        return 0;
    } catch (const RuntimeError&) {
        return 1;
    }
}

int16_t fzibinf1::ShowBiodata(StudentRecord& R)
{
    try {
        txt[0]->setText(shown(R.StudentName));
        txt[1]->setText(shown(R.ClassName));
        txt[2]->setText(shown(R.TeacherName));

        showPicture(txt[3], img, shown(R.IdCardPath));
        showPicture(txt[4], pic, shown(R.SchoolLogoPath));
        return 0;
    } catch (const RuntimeError&) {
        return 1;
    }
}

void fzibinf1::showPicture(QLineEdit* box, PictureBox* picture, const QString& path)
{
    const QImage image = readPicture(path);
    if (image.isNull()) {
        box->setText(path + NotFound);
        return;
    }
    box->setText(path);
    picture->SetPicture(QPixmap::fromImage(image));
}

int16_t fzibinf1::LoadStudentRecords(StudentRecord& R)
{
    bool cleared = false;
    try {
        for (QComboBox* c : cmb)
            c->clear();
        cleared = true;
        int64_t totalItems = 0, amount = 0, pocketMoney = 0, balance = 0;

        lbl[13]->setToolTip(QStringLiteral("1"));
        m_readStamp.clear();
        // Showing the diary needs only the right to read it.
        RecordFile file = OpenStudentFile(RecordFile::ReadOnly);
        StudentFileStamp stamp(file.SizeBytes());
        R = DecodeStudentRecord(file.Read(1));
        const int32_t n = RecordsInUse(R.RecordCount, file.RecordsInFile());

        for (int32_t i = 1; i <= n; ++i) {
            const RecordBuffer record = file.Read(i);
            stamp.Add(record);
            R = DecodeStudentRecord(record);
            if (i == 1) {
                ShowBiodata(R);
                m_biodataRead = true;
            }
            cmb[0]->addItem(QString::number(R.EntryDay));
            cmb[1]->addItem(QString::number(R.EntryMonth));
            cmb[2]->addItem(QString::number(R.EntryYear));
            cmb[3]->addItem(shown(R.ItemName));
            cmb[4]->addItem(DoubleText(R.PricePerItem));
            cmb[5]->addItem(QString::number(R.TotalItems));
            cmb[6]->addItem(QString::number(R.Amount));
            cmb[7]->addItem(QString::number(R.PocketMoney));
            cmb[8]->addItem(QString::number(R.Balance));
            addTotal(totalItems, R.TotalItems);
            addTotal(amount, R.Amount);
            addTotal(pocketMoney, R.PocketMoney);
            addTotal(balance, R.Balance);
        }

        txt[5]->setText(QString::number(totalItems));
        txt[6]->setText(QString::number(amount));
        txt[7]->setText(QString::number(pocketMoney));
        txt[8]->setText(QString::number(balance));
        for (QComboBox* c : cmb)
            c->setCurrentIndex(0);
        file.Close();
        m_readStamp = stamp.Result();
        return 0;
    } catch (const RuntimeError&) {
        // The old lists kept their emptied texts while rows were added; a
        // load that stops early leaves the columns' texts empty.
        if (cleared) {
            for (QComboBox* c : cmb)
                c->setEditText(QString());
        }
        return 1;
    }
}

void fzibinf1::cmb_Click(int16_t Index)
{
    try {
        if (Index < 0 || Index > 8)
            return;
        const int p = cmb[Index]->currentIndex();
        if (p < 0)
            return;
        SelectRecordRow(p + 1);
    } catch (const RuntimeError&) {
    }
}

int16_t fzibinf1::SelectRecordRow(int32_t N)
{
    try {
        lbl[13]->setToolTip(QString::number(N));
        const int p = N - 1;
        for (QComboBox* c : cmb) {
            if (p >= 0 && p < c->count())
                c->setCurrentIndex(p);
            else
                c->setEditText(QString());
        }
        return 0;
    } catch (const RuntimeError&) {
        return 1;
    }
}

int16_t fzibinf1::BeginNewEntry()
{
    try {
        const QDate today = Today();
        cmb[0]->setEditText(QString::number(today.day()));
        cmb[1]->setEditText(QString::number(today.month()));
        cmb[2]->setEditText(QString::number(today.year()));
        cmb[3]->setEditText(QStringLiteral("Item Name..."));
        for (int k = 4; k <= 8; ++k)
            cmb[k]->setEditText(QStringLiteral("?..."));
        for (int k = 5; k <= 8; ++k)
            txt[k]->clear();
        lbl[13]->setToolTip(NewMark);
        return 0;
    } catch (const RuntimeError&) {
        return 1;
    }
}

int16_t fzibinf1::ClearEntryFields()
{
    try {
        for (QComboBox* c : cmb)
            c->setEditText(QString());
        for (int k = 5; k <= 8; ++k)
            txt[k]->clear();
        return 0;
    } catch (const RuntimeError&) {
        return 1;
    }
}

bool fzibinf1::checkColumns()
{
    for (int k = 0; k <= 8; ++k) {
        setBack(cmb[k], White);
        if (k == 3)
            continue;
        if (!checkNumber(k))
            return false;
        if (k == 2 && !checkDate())
            return false;
    }
    return true;
}

bool fzibinf1::checkTexts()
{
    namespace F = StudentField;
    const struct {
        QWidget* box;
        QString field;
        QString text; // as it would be stored
        int width;
    } texts[] = {
        {txt[0], QStringLiteral("Name"), typedText(txt[0]), F::StudentNameWidth},
        {txt[1], QStringLiteral("Class"), typedText(txt[1]), F::ClassNameWidth},
        {txt[2], QStringLiteral("Class Teacher"), typedText(txt[2]), F::TeacherNameWidth},
        {txt[3], QStringLiteral("ID-Card"), picturePath(txt[3]), F::IdCardPathWidth},
        {txt[4], QStringLiteral("School Logo"), picturePath(txt[4]), F::SchoolLogoPathWidth},
        {cmb[3], QStringLiteral("Item Name"), withoutTrailingBlanks(composed(cmb[3]->currentText())),
         F::ItemNameWidth},
    };
    for (const auto& t : texts) {
        setBack(t.box, White);
        if (const QString fault = textFault(t.field, t.text, t.width); !fault.isEmpty())
            return refuse(t.box, fault);
    }
    return true;
}

bool fzibinf1::refuse(QWidget* box, const QString& message)
{
    setBack(box, Red);
    MsgBox(message);
    return false;
}

bool fzibinf1::checkNumber(int k)
{
    const QString text = cmb[k]->currentText();
    if (!HasNumberForm(text))
        return refuse(cmb[k], QStringLiteral("Enter Numeric"));
    try {
        const double v = ToDouble(text); // beyond the double range fails here
        if (k <= 2)
            Rounded16(v);
        else if (k >= 5)
            Rounded(v);
    } catch (const RuntimeError&) {
        return refuse(cmb[k], QStringLiteral("The value is too large for the %1 column").arg(ColumnNames[k]));
    }
    return true;
}

bool fzibinf1::checkDate()
{
    // The columns hold numbers that fit: the date is judged as it would be
    // stored, so a day of 31.5 is the day 32.
    const int day = Rounded16(ToDouble(cmb[0]->currentText()));
    const int month = Rounded16(ToDouble(cmb[1]->currentText()));
    const int year = Rounded16(ToDouble(cmb[2]->currentText()));
    if (day < 1 || day > 31)
        return refuse(cmb[0], QStringLiteral("The day (DD) must be from 1 to 31"));
    if (month < 1 || month > 12)
        return refuse(cmb[1], QStringLiteral("The month (MM) must be from 1 to 12"));
    if (year < 1000 || year > 9999)
        return refuse(cmb[2], QStringLiteral("The year (YYYY) must have four digits"));
    const int days = QDate(year, month, 1).daysInMonth();
    if (day > days)
        return refuse(cmb[0], QStringLiteral("The day (DD) must be from 1 to %1 in that month").arg(days));
    return true;
}

int16_t fzibinf1::CopyEntryToRecord(StudentRecord& R)
{
    try {
        R.EntryDay = Rounded16(ToDouble(cmb[0]->currentText()));
        R.EntryMonth = Rounded16(ToDouble(cmb[1]->currentText()));
        R.EntryYear = Rounded16(ToDouble(cmb[2]->currentText()));
        R.ItemName = composed(cmb[3]->currentText()).left(StudentField::ItemNameWidth);
        R.PricePerItem = ToDouble(cmb[4]->currentText());
        R.TotalItems = Rounded(ToDouble(cmb[5]->currentText()));
        R.Amount = Rounded(ToDouble(cmb[6]->currentText()));
        R.PocketMoney = Rounded(ToDouble(cmb[7]->currentText()));
        R.Balance = Rounded(ToDouble(cmb[8]->currentText()));
        return 0;
    } catch (const RuntimeError&) {
        return 1;
    }
}

int16_t fzibinf1::CopyFormToRecord(int32_t& N, uint8_t Mode, StudentRecord& R)
{
    try {
        R.StudentName = typedText(txt[0]);
        R.ClassName = typedText(txt[1]);
        R.TeacherName = typedText(txt[2]);
        takePicturePath(txt[3], R.IdCardPath);
        takePicturePath(txt[4], R.SchoolLogoPath);

        if (N == 1 && Mode == 0 && CopyEntryToRecord(R) != 0)
            return 1;
        return 0;
    } catch (const RuntimeError&) {
        return 1;
    }
}

void fzibinf1::takePicturePath(QLineEdit* box, QString& stored)
{
    setBack(box, White);
    const QString path = picturePath(box);
    if (readPicture(path).isNull()) {
        box->setText(path + NotFound);
        setBack(box, Red);
    } else {
        stored = path;
    }
}

int16_t fzibinf1::SaveStudentRecord(int32_t& N, uint8_t Mode)
{
    // Why the save failed, for the user; what went wrong, not the putting
    // back, is what they are told.
    const QString valueDoesNotFit = QStringLiteral("a value does not fit its column");
    auto failed = [this](const QString& why) {
        m_saveFailure = why;
        return int16_t(1);
    };
    // A save that fails part-way puts the file back as it was: the raised
    // count of a new entry goes back, so no phantom row is left.
    StudentFileSnapshot snapshot;
    if (TakeStudentFileSnapshot(Mode == 0 ? N : 0, snapshot) != 0)
        return failed(StudentFileFailure());
    auto fail = [&](const QString& why) {
        RestoreStudentFile(snapshot);
        return failed(why);
    };

    StudentRecord R;
    if (Mode == 1) {
        // The record the allocation will hand out may hold an entry removed
        // earlier: keep its bytes too.
        StudentRecord master;
        int32_t unused = 0;
        if (ReadMasterAndAllocate(unused, 0, master) != 0)
            return failed(StudentFileFailure());
        if (master.RecordCount == std::numeric_limits<int32_t>::max())
            return failed(QStringLiteral("the student file holds as many rows as it can"));
        StudentFileSnapshot next;
        if (TakeStudentFileSnapshot(master.RecordCount + 1, next) != 0)
            return failed(StudentFileFailure());
        snapshot.EntryNumber = next.EntryNumber;
        snapshot.Entry = next.Entry;
    }
    if (ReadMasterAndAllocate(N, Mode, R) != 0)
        return fail(StudentFileFailure());
    if (CopyFormToRecord(N, Mode, R) != 0)
        return fail(valueDoesNotFit);
    if (WriteMasterRecord(R) != 0)
        return fail(StudentFileFailure());
    if (N != 1) {
        if (Mode == 0 && ReadStudentRecord(N, R) != 0)
            return fail(StudentFileFailure());
        if (CopyEntryToRecord(R) != 0)
            return fail(valueDoesNotFit);
        if (WriteStudentRecord(N, R) != 0)
            return fail(StudentFileFailure());
    }
    return 0;
}

void fzibinf1::reload(int32_t selectRow)
{
    lockInHandover() = std::move(m_diaryLock);
    Forms::Unload(this);
    fzibinf1& fresh = Forms::Show<fzibinf1>();
    lockInHandover().reset(); // released should the new screen not have taken it
    if (selectRow > 0)
        fresh.SelectRecordRow(selectRow);
}

void fzibinf1::lbl_Click(int16_t Index)
{
    try {
        if (Index == 12) {
            BeginNewEntry();
            return;
        }
        if (Index == 13) {
            const QString notSaved = QStringLiteral("The entry was not saved: ");
            if (refusedUnreadStudentFile(notSaved))
                return;
            if (!checkColumns() || !checkTexts() || !holdDiary())
                return;
            if (!unchangedSinceRead(notSaved, QStringLiteral("The screen now shows the diary as it is; enter the "
                                                             "entry again."))
                || refusedUnwritableStudentFile(notSaved))
                return;
            const QString mark = Trim(lbl[13]->toolTip());
            uint8_t mode = 0;
            int32_t N = 0;
            if (mark == NewMark)
                mode = 1;
            else
                N = Rounded(ToDouble(mark));
            if (SaveStudentRecord(N, mode) != 0) {
                // What was typed stays on the screen, to be saved again.
                MsgBox(notSaved + m_saveFailure);
                return;
            }
            MsgBox(QStringLiteral("Saved Successfully"));
            reload(N);
            return;
        }
        if (Index == 14) {
            const QString notRemoved = QStringLiteral("The row was not removed: ");
            if (refusedUnreadStudentFile(notRemoved))
                return;
            const QString mark = Trim(lbl[13]->toolTip());
            if (mark == NewMark) {
                ClearEntryFields();
                return;
            }
            int32_t N = Rounded(ToDouble(mark));
            if (N == 1) {
                MsgBox(QStringLiteral("First Record Cannot be Removed"));
                return;
            }
            if (!holdDiary())
                return;
            if (!unchangedSinceRead(notRemoved, QStringLiteral("The screen now shows the diary as it is."))
                || refusedUnwritableStudentFile(notRemoved))
                return;
            if (RemoveStudentRecord(N) == 0) {
                MsgBox(QStringLiteral("Removed Successfully"));
                reload(0);
            } else {
                // A removal that fails puts the records back: the screen
                // still shows the file, and keeps what was typed.
                MsgBox(notRemoved + StudentFileFailure());
            }
        }
    } catch (const RuntimeError&) {
    }
}

void fzibinf1::mnufile_Click(int16_t Index)
{
    try {
        if (Index == 1) {
            Forms::Unload(this);
        } else if (Index == 2) {
            UnloadAllForms();
            Forms::EndProgram();
        }
    } catch (const RuntimeError&) {
    }
}

} // namespace zib
