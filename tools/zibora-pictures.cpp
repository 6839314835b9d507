// Renders the windows' pictures (lesson banners, letter tiles) from real
// fonts into assets/, with an index.tsv in each picture folder that says
// which window and control shows which file. The build compiles every
// picture under assets/ into the program.
//
//   zibora-pictures ASSETS_FOLDER
//
// Run it again after changing a picture set below; commit what it writes.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Picture {
    QString file;    // relative to the assets folder
    QString window;  // the window that shows it
    QString control; // the control, e.g. pic(3)
    QString text;    // what it shows
    QString family;  // the font it is drawn with
    QSize size;      // pixels
    QColor fore, back;
    bool banner = false;
    int pixelSize = 0; // the text's size in pixels; 0 = as large as fits
};

// The largest text size in pixels at which the text fits the box.
int fittedSize(const QRect& box, const QString& text, QFont font)
{
    int px = box.height();
    for (; px > 6; --px) {
        font.setPixelSize(px);
        const QRect r = QFontMetrics(font).tightBoundingRect(text);
        if (r.width() <= box.width() && r.height() <= box.height())
            break;
    }
    return px;
}

// Draws the text centred, at the given size or as large as fits.
void drawFitted(QPainter& painter, const QRect& box, const QString& text, QFont font, int pixelSize = 0)
{
    font.setPixelSize(pixelSize > 0 ? pixelSize : fittedSize(box, text, font));
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, text);
}

QRect bannerTextBox(const QSize& size) { return QRect(QPoint(0, 0), size).adjusted(10, 8, -10, -8); }

// The home screen's seven lesson banners: odd lessons 304 x 59 pixels, even
// ones 328 x 60.
std::vector<Picture> lessonBanners()
{
    const char* names[7] = {"English Capital Letters", "English Small Letters", "Hindi Vowels",
                            "Hindi Consonants", "Telugu Vowels", "Telugu Consonants", "Numbers"};
    const QColor backs[7] = {QColor(0x1f, 0x6f, 0xc9), QColor(0x2e, 0x9e, 0x4f), QColor(0xe0, 0x6c, 0x1a),
                             QColor(0xc2, 0x2f, 0x5e), QColor(0x7b, 0x3f, 0xb8), QColor(0x0f, 0x8c, 0x8c),
                             QColor(0xb8, 0x86, 0x0b)};
    std::vector<Picture> out;
    for (int i = 1; i <= 7; ++i) {
        Picture p;
        p.file = QStringLiteral("banners/lesson%1.png").arg(i);
        p.window = QStringLiteral("fzibhom1");
        p.control = QStringLiteral("pic(%1)").arg(i);
        p.text = QString::fromLatin1(names[i - 1]);
        p.family = QStringLiteral("DejaVu Sans");
        p.size = (i % 2) ? QSize(304, 59) : QSize(328, 60);
        p.fore = Qt::white;
        p.back = backs[i - 1];
        p.banner = true;
        out.push_back(p);
    }
    // One text size for all banners: the largest at which every name fits.
    int px = 1000;
    for (const Picture& p : out) {
        QFont f(p.family);
        f.setBold(true);
        px = std::min(px, fittedSize(bannerTextBox(p.size), p.text, f));
    }
    for (Picture& p : out)
        p.pixelSize = px;
    return out;
}

// The letter tiles of the boards. Each board adds one set: its window, the
// tile size in pixels (twips / 15), the font that draws its script, and the
// text of each tile in Index order (pic(1) first). Devanagari and Telugu need
// "Lohit Devanagari" and "Lohit Telugu" (Debian fonts-lohit-deva and
// fonts-lohit-telu), which shape them correctly.
struct TileSet {
    QString window;
    QSize size;
    QString family;
    QStringList texts;
    QColor fore = QColor(0x10, 0x3a, 0x8c);
    QColor back = QColor(0xff, 0xfb, 0xe8);
};

std::vector<TileSet> tileSets()
{
    std::vector<TileSet> sets;

    TileSet capitals;
    capitals.window = QStringLiteral("fzibengc02");
    capitals.size = QSize(1215 / 15, 615 / 15);
    capitals.family = QStringLiteral("DejaVu Sans");
    for (char c = 'A'; c <= 'Z'; ++c)
        capitals.texts << QString(QChar(c));
    sets.push_back(capitals);

    TileSet small;
    small.window = QStringLiteral("fzibengs01");
    small.size = QSize(900 / 15, 825 / 15);
    small.family = QStringLiteral("DejaVu Sans");
    for (char c = 'a'; c <= 'z'; ++c)
        small.texts << QString(QChar(c));
    sets.push_back(small);

    return sets;
}

QRect tileTextBox(const QSize& size) { return QRect(QPoint(0, 0), size).adjusted(3, 3, -3, -3); }

// Draws the text with its ink centred in the box: marks below or above the
// line (Devanagari, Telugu) stay inside the tile.
void drawInkCentred(QPainter& painter, const QRect& box, const QString& text, QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    painter.drawText(QRectF(box).center() - ink.center(), text);
}

// Tiles are stored as tiles/<window>/picNN.png, NN = the tile's Index. All
// tiles of a set share one text size: the largest at which every text fits.
std::vector<Picture> letterTiles(const TileSet& set)
{
    std::vector<Picture> out;
    int px = 1000;
    for (int i = 0; i < set.texts.size(); ++i) {
        Picture p;
        p.file = QStringLiteral("tiles/%1/pic%2.png").arg(set.window).arg(i + 1, 2, 10, QLatin1Char('0'));
        p.window = set.window;
        p.control = QStringLiteral("pic(%1)").arg(i + 1);
        p.text = set.texts[i];
        p.family = set.family;
        p.size = set.size;
        p.fore = set.fore;
        p.back = set.back;
        out.push_back(p);
        px = std::min(px, fittedSize(tileTextBox(set.size), p.text, QFont(set.family)));
    }
    for (Picture& p : out)
        p.pixelSize = px;
    return out;
}

// The biodata screen's design pictures: the school-logo banner of pic (531 x
// 111 pixels) and the identity-card placeholder of img (180 x 135), shown
// while the student record names no readable picture.
std::vector<Picture> biodataPictures()
{
    Picture logo;
    logo.file = QStringLiteral("biodata/school-logo.png");
    logo.window = QStringLiteral("fzibinf1");
    logo.control = QStringLiteral("pic");
    logo.text = QStringLiteral("ZIBORA School: Student BioData");
    logo.family = QStringLiteral("DejaVu Serif");
    logo.size = QSize(531, 111);
    logo.fore = Qt::white;
    logo.back = QColor(0x1f, 0x5f, 0x8f);
    logo.banner = true;

    Picture card;
    card.file = QStringLiteral("biodata/idcard.png");
    card.window = QStringLiteral("fzibinf1");
    card.control = QStringLiteral("img");
    card.text = QStringLiteral("ID Card");
    card.family = QStringLiteral("DejaVu Sans");
    card.size = QSize(180, 135);
    card.fore = QColor(0x50, 0x5a, 0x66);
    card.back = QColor(0xf4, 0xf6, 0xf8);
    card.pixelSize = 30;
    return {logo, card};
}

QImage render(const Picture& p)
{
    QImage img(p.size, QImage::Format_RGB32);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (p.banner) {
        QLinearGradient g(0, 0, 0, p.size.height());
        g.setColorAt(0, p.back.lighter(135));
        g.setColorAt(1, p.back.darker(115));
        painter.fillRect(img.rect(), g);
        painter.setPen(QPen(p.back.darker(160), 2));
        painter.drawRect(img.rect().adjusted(1, 1, -1, -1));
        QFont f(p.family);
        f.setBold(true);
        painter.setPen(p.fore);
        drawFitted(painter, bannerTextBox(p.size), p.text, f, p.pixelSize);
    } else {
        painter.fillRect(img.rect(), p.back);
        painter.setPen(QPen(p.back.darker(140), 1));
        painter.drawRect(img.rect().adjusted(0, 0, -1, -1));
        painter.setPen(p.fore);
        drawInkCentred(painter, tileTextBox(p.size), p.text, QFont(p.family), p.pixelSize);
    }
    painter.end();
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zibora-pictures ASSETS_FOLDER\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));

    std::vector<Picture> all = lessonBanners();
    for (const TileSet& set : tileSets()) {
        // A missing font would silently draw boxes or another script's glyphs.
        if (!QFontDatabase::hasFamily(set.family)) {
            std::fprintf(stderr, "the font \"%s\" of the %s tiles is not installed\n", qPrintable(set.family),
                         qPrintable(set.window));
            return 1;
        }
        const std::vector<Picture> tiles = letterTiles(set);
        all.insert(all.end(), tiles.begin(), tiles.end());
    }
    for (const Picture& p : biodataPictures()) all.push_back(p);

    // One index per picture folder.
    std::map<QString, QString> indexes;
    for (const Picture& p : all) {
        const QString path = assets.filePath(p.file);
        QDir().mkpath(QFileInfo(path).path());
        if (!render(p).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        QString& idx = indexes[QFileInfo(p.file).path()];
        if (idx.isEmpty())
            idx = QStringLiteral("window\tcontrol\tfile\tshows\n");
        idx += p.window + u'\t' + p.control + u'\t' + QFileInfo(p.file).fileName() + u'\t' + p.text + u'\n';
    }
    for (const auto& [folder, text] : indexes) {
        QFile index(assets.filePath(folder + QStringLiteral("/index.tsv")));
        if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate) || index.write(text.toUtf8()) < 0) {
            std::fprintf(stderr, "cannot write the index of %s\n", qPrintable(folder));
            return 1;
        }
    }
    std::printf("%zu pictures written to %s\n", all.size(), argv[1]);
    return 0;
}
