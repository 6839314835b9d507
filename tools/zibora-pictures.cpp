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
#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

namespace {

// How a picture looks: a lesson banner (gradient, bold text), a letter tile
// (the letter's ink centred), a note card (a line of text on a light card),
// or a button (the text in an oval).
enum class Look { Banner, Tile, Card, Oval };

// Marks that no font draws on their own, added to a tile's text.
enum class Extra {
    None,
    HeadTick, // the head tick of Telugu letters, on top of the text
    AddedMark // the mark that the letter markOf adds to markBase, set on the text's last glyph
};

struct Picture {
    QString file;    // relative to the assets folder
    QString window;  // the window that shows it
    QString control; // the control, e.g. pic(3)
    QString text;    // what it shows
    QString family;  // the font it is drawn with
    QSize size;      // pixels
    QColor fore, back;
    Look look = Look::Tile;
    int pixelSize = 0; // the text's size in pixels; 0 = as large as fits
    QRect textBox;     // where the text goes; empty = the look's own box
    Extra extra = Extra::None;
    QString markOf, markBase;
    QString name; // what the index says it shows; empty: the text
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

// The width in picture pixels of the strip at the right end of an odd lesson
// banner that the even banner beside it covers on a 1024 x 768 screen (285
// twips, 19 pixels, and one for the picture's scaling).
constexpr int kCoveredStrip = 20;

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
        p.look = Look::Banner;
        p.textBox = bannerTextBox(p.size);
        // On a 1024 x 768 screen the home screen's layout sets each even
        // banner over the right end of the odd banner beside it (the two
        // banner widths add up to more than the header's width): the odd
        // banners keep their text clear of that strip.
        if (i % 2)
            p.textBox.setRight(p.size.width() - 1 - kCoveredStrip - 10);
        out.push_back(p);
    }
    // One text size for all banners: the largest at which every name fits.
    int px = 1000;
    for (const Picture& p : out) {
        QFont f(p.family);
        f.setBold(true);
        px = std::min(px, fittedSize(p.textBox, p.text, f));
    }
    for (Picture& p : out)
        p.pixelSize = px;
    return out;
}

// The letter tiles of the boards. Each board adds one set: its window, the
// tile size in pixels, the font that draws its script, and the text of each
// tile in Index order (pic(1) first; an empty text: no picture for that
// Index). Devanagari and Telugu need "Lohit Devanagari" and "Lohit Telugu"
// (Debian fonts-lohit-deva and fonts-lohit-telu), which shape them correctly.
// A mark that stands for a sign written with a letter (a vowel sign, a
// subscript consonant) is shown on a dotted circle, the usual way.
struct TileSet {
    QString window;
    QSize size;
    QString family;
    QStringList texts;
    int digits = 2;                       // the digits of NN in picNN.png
    std::map<int, QSize> sizes;           // tiles of another size, by Index
    std::map<int, Picture> extras;        // tiles with a mark no font draws alone, by Index
    QColor fore = QColor(0x10, 0x3a, 0x8c);
    QColor back = QColor(0xff, 0xfb, 0xe8);
};

// The outlines of the text's glyphs as the font shapes them, one path a
// glyph, in drawing order.
std::vector<QPainterPath> glyphPaths(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine().setLineWidth(1e6);
    layout.endLayout();
    std::vector<QPainterPath> out;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            out.push_back(raw.pathForGlyph(glyphs[i]).translated(at[i]));
    }
    return out;
}

QPainterPath united(const std::vector<QPainterPath>& paths)
{
    QPainterPath all;
    all.setFillRule(Qt::WindingFill); // as the glyph outlines are drawn
    for (const QPainterPath& p : paths)
        all.addPath(p);
    return all;
}

const QString kDottedCircle = QStringLiteral("\u25CC");

// Splits a blank-separated list of letters.
QStringList letters(const char* utf8) { return QString::fromUtf8(utf8).split(u' ', Qt::SkipEmptyParts); }

// Tile Index shows text (what its name stands for now) with the mark added
// that markOf carries beyond markBase: for letters the font draws no form of.
void addMark(TileSet& set, int index, const QString& text, const QString& markOf, const QString& markBase)
{
    Picture p;
    p.extra = Extra::AddedMark;
    p.name = set.texts[index - 1];
    p.markOf = markOf;
    p.markBase = markBase;
    set.texts[index - 1] = text;
    set.extras[index] = p;
}

// The Hindi vowels and vowel signs, tiles 1 to 28; tile 14 stands for the
// vowel a, which has no sign, and has no picture. Tile 27 is the candra, the
// arc alone as its stroke draws it (candrabindu without its dot): the font
// draws that arc as the sign U+0945.
TileSet hindiVowels()
{
    TileSet set;
    set.window = QStringLiteral("fzibhinv01");
    set.size = QSize(57, 57);
    set.family = QStringLiteral("Lohit Devanagari");
    set.texts = letters("अ आ इ ई उ ऊ ऋ ए ऐ ओ औ अं अः");
    set.texts << QString();
    for (const QString& sign : letters("ा ि ी ु ू ृ े ै ो ौ ं ः ॅ ्"))
        set.texts << kDottedCircle + sign;
    return set;
}

// The Hindi consonants in three sets of 37 (tiles k, k + 37, k + 74): the
// full letter, its half form and the letter with a halant. Halant + ZWJ asks
// the font for the half form; a letter without one keeps its visible halant
// (the font shows it by itself, but draws chha and La with halant + ZWJ as
// the full letters), and so does every letter of the third set (halant +
// ZWNJ). The half form of ra is the stroke it leaves under the letter it
// joins. The font always joins tra and a halant into half tra: tra with a
// halant is tra with the halant that ka takes.
TileSet hindiConsonants()
{
    const QStringList full = letters("क ख ग घ ङ च छ ज झ ञ ट ठ ड ढ ण त थ द ध न प फ ब भ म य र ल व श ष स ह ळ क्ष त्र ज्ञ");
    const QString halant = QStringLiteral("\u094D");
    const QChar zwj(0x200D), zwnj(0x200C);
    const QStringList noHalfForm = letters("छ ळ");
    TileSet set;
    set.window = QStringLiteral("fzibhinc01");
    set.size = QSize(57, 57);
    set.family = QStringLiteral("Lohit Devanagari");
    set.digits = 3;
    set.texts = full;
    for (const QString& c : full) {
        if (c == QStringLiteral("र"))
            set.texts << kDottedCircle + halant + c;
        else if (noHalfForm.contains(c))
            set.texts << c + halant + zwnj;
        else
            set.texts << c + halant + zwj;
    }
    for (const QString& c : full)
        set.texts << c + halant + zwnj;
    const int traHalant = 2 * 37 + full.indexOf(QStringLiteral("त्र")) + 1;
    addMark(set, traHalant, QStringLiteral("त्र"), QStringLiteral("क") + halant, QStringLiteral("क"));
    return set;
}

// The Telugu vowels, the head tick, the vowel signs, the marks written after
// the vowel a, and the virama, tiles 1 to 36. Tiles 7 and 8 (vocalic r and
// rr) are wider than the others.
TileSet teluguVowels()
{
    TileSet set;
    set.window = QStringLiteral("fzibtelv01");
    set.size = QSize(900 / 15, 825 / 15);
    set.family = QStringLiteral("Lohit Telugu");
    set.sizes = {{7, QSize(1100 / 15, 825 / 15)}, {8, QSize(1300 / 15, 825 / 15)}};
    set.texts = letters("అ ఆ ఇ ఈ ఉ ఊ ఋ ౠ ఎ ఏ ఐ ఒ ఓ ఔ");
    set.texts << kDottedCircle;
    Picture tick;
    tick.extra = Extra::HeadTick;
    tick.name = QStringLiteral("head tick (talakattu) on ") + kDottedCircle;
    set.extras[15] = tick;
    for (const QString& sign : letters("ా ి ీ ు ూ ృ ౄ ె ే ై ొ ో ౌ ౢ ౣ"))
        set.texts << kDottedCircle + sign;
    set.texts << letters("ఌ ౡ అం అఁ అః") << kDottedCircle + QStringLiteral("\u0C4D");
    return set;
}

// The Telugu consonants: the letters of the first row (ka to Nna, with tsa
// and dza) and their subscript forms, the letters ta to sa and their
// subscript forms, then ha, La, ksha and rra with the subscript forms of ha,
// La and rra. The font has no subscript form of tsa and dza: theirs is the
// subscript ca or ja with the mark that makes tsa and dza of ca and ja.
TileSet teluguConsonants()
{
    const QString virama = QStringLiteral("\u0C4D");
    const QStringList first = letters("క ఖ గ ఘ ఙ చ ౘ ఛ జ ౙ ఝ ఞ ట ఠ డ ఢ ణ");
    const QStringList second = letters("త థ ద ధ న ప ఫ బ భ మ య ర ల వ శ ష స");
    TileSet set;
    set.window = QStringLiteral("fzibtelc01");
    set.size = QSize(57, 57);
    set.family = QStringLiteral("Lohit Telugu");
    auto subscripts = [&](const QStringList& row) {
        for (const QString& c : row)
            set.texts << kDottedCircle + virama + c;
    };
    set.texts << first;
    subscripts(first);
    set.texts << second;
    subscripts(second);
    for (const char* c : {"హ", "ళ"})
        set.texts << QString::fromUtf8(c) << kDottedCircle + virama + QString::fromUtf8(c);
    set.texts << letters("క్ష ఱ") << kDottedCircle + virama + QStringLiteral("ఱ");
    for (const auto& [index, letter, base] : {std::tuple{24, "ౘ", "చ"}, std::tuple{27, "ౙ", "జ"}}) {
        set.texts[index - 1] = kDottedCircle + virama + QString::fromUtf8(letter);
        addMark(set, index, kDottedCircle + virama + QString::fromUtf8(base), QString::fromUtf8(letter),
                QString::fromUtf8(base));
    }
    return set;
}

// The numbers board's symbol tiles: the digits 1 to 9 and 0, plus, minus,
// times (also the star), divide (also the slash), per cent, equals and the
// question mark.
TileSet numbers()
{
    TileSet set;
    set.window = QStringLiteral("fzibmat01");
    set.size = QSize(900 / 15, 825 / 15);
    set.family = QStringLiteral("DejaVu Sans");
    set.texts = letters("1 2 3 4 5 6 7 8 9 0 + − × ÷ % = ?");
    set.texts[12] = QStringLiteral("× *");
    set.texts[13] = QStringLiteral("÷ /");
    return set;
}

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

    sets.push_back(hindiVowels());
    sets.push_back(hindiConsonants());
    sets.push_back(teluguVowels());
    sets.push_back(teluguConsonants());
    sets.push_back(numbers());
    return sets;
}

QRect tileTextBox(const QSize& size) { return QRect(QPoint(0, 0), size).adjusted(3, 3, -3, -3); }

// The outline of a tile's text: its glyphs and a mark that no font draws
// alone.
QPainterPath textPath(const Picture& p, const QFont& font)
{
    const std::vector<QPainterPath> glyphs = glyphPaths(p.text, font);
    QPainterPath all = united(glyphs);
    if (p.extra == Extra::HeadTick) {
        // The tick as the board writes it: a short stroke down to the right
        // and one twice as high up to the right, standing above the text, in
        // the width of the font's strokes.
        const QRectF under = all.boundingRect();
        const double r = 0.7 * under.width();
        const QPointF corner(under.center().x() - 0.1 * r, under.top() - 0.2 * r);
        QPainterPath tick(corner - QPointF(r / 4, r / 4));
        tick.lineTo(corner);
        tick.lineTo(corner + QPointF(r / 2, -r / 2));
        QPainterPathStroker pen;
        pen.setWidth(font.pixelSize() * 0.075);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        all = all.united(pen.createStroke(tick));
    } else if (p.extra == Extra::AddedMark) {
        // The mark is what the letter adds to its base; it goes on the text's
        // last glyph as it stands on the base, scaled as that glyph is.
        const QPainterPath base = united(glyphPaths(p.markBase, font));
        const QPainterPath mark = united(glyphPaths(p.markOf, font)).subtracted(base);
        const QRectF from = base.boundingRect();
        const QRectF to = glyphs.back().boundingRect();
        QTransform t;
        t.translate(to.left(), to.top());
        t.scale(to.width() / from.width(), to.height() / from.height());
        t.translate(-from.left(), -from.top());
        const QPainterPath placed = t.map(mark);
        // A mark that runs into the glyphs before it (the dotted circle over
        // or beside a subscript) moves them up or left, whichever is less.
        QPainterPath before = united({glyphs.begin(), glyphs.end() - 1});
        if (before.intersects(placed)) {
            const QRectF b = before.boundingRect(), m = placed.boundingRect();
            const double gap = font.pixelSize() * 0.05;
            const double up = b.bottom() - m.top() + gap, left = b.right() - m.left() + gap;
            before.translate(left < up ? -left : 0, left < up ? 0 : -up);
        }
        all = before.united(glyphs.back()).united(placed);
    }
    return all;
}

// Whether the tile is drawn from its glyphs' outlines: Qt's tight bounding
// box of a text leaves out marks that the font moves (ra's stroke under a
// dotted circle), so the Indian scripts and the added marks are.
bool fromOutlines(const Picture& p)
{
    return p.extra != Extra::None
        || std::any_of(p.text.begin(), p.text.end(), [](QChar c) {
               return (c.unicode() >= 0x0900 && c.unicode() < 0x0D80) || c == kDottedCircle.front();
           });
}

// The ink of the picture's text at the given size.
QRectF inkRect(const Picture& p, int pixelSize)
{
    QFont font(p.family);
    font.setPixelSize(pixelSize);
    if (fromOutlines(p))
        return textPath(p, font).boundingRect();
    return QFontMetricsF(font).tightBoundingRect(p.text);
}

// The largest text size at which the tile's ink fits its box.
int fittedTileSize(const Picture& p)
{
    const QRect box = tileTextBox(p.size);
    int px = box.height();
    for (; px > 6; --px) {
        const QRectF ink = inkRect(p, px);
        if (ink.width() <= box.width() && ink.height() <= box.height())
            break;
    }
    return px;
}

// Draws the text with its ink centred in the box: marks below or above the
// line (Devanagari, Telugu) stay inside the tile.
void drawInkCentred(QPainter& painter, const QRect& box, const Picture& p)
{
    QFont font(p.family);
    font.setPixelSize(p.pixelSize);
    const QPointF centre = QRectF(box).center();
    if (fromOutlines(p)) {
        const QPainterPath path = textPath(p, font);
        painter.fillPath(path.translated(centre - path.boundingRect().center()), p.fore);
        return;
    }
    painter.setFont(font);
    painter.drawText(centre - QFontMetricsF(font).tightBoundingRect(p.text).center(), p.text);
}

// Tiles are stored as tiles/<window>/picNN.png, NN = the tile's Index. All
// tiles of a set share one text size: the largest at which every text fits.
std::vector<Picture> letterTiles(const TileSet& set)
{
    std::vector<Picture> out;
    int px = 1000;
    for (int i = 0; i < set.texts.size(); ++i) {
        if (set.texts[i].isEmpty())
            continue;
        const int index = i + 1;
        Picture p;
        if (const auto e = set.extras.find(index); e != set.extras.end())
            p = e->second;
        p.file = QStringLiteral("tiles/%1/pic%2.png").arg(set.window).arg(index, set.digits, 10, QLatin1Char('0'));
        p.window = set.window;
        p.control = QStringLiteral("pic(%1)").arg(index);
        p.text = set.texts[i];
        p.family = set.family;
        const auto size = set.sizes.find(index);
        p.size = size != set.sizes.end() ? size->second : set.size;
        p.fore = set.fore;
        p.back = set.back;
        out.push_back(p);
        px = std::min(px, fittedTileSize(p));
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
    logo.look = Look::Banner;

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

// The pictures of the Hindi, Telugu and numbers boards that are no letter
// tiles: the intro banners, the Hindi vowels' note, the Hindi consonant set
// buttons and the numbers board's operator, equals and table pictures.
std::vector<Picture> boardPictures()
{
    std::vector<Picture> out;
    auto add = [&](const char* file, const char* window, const char* control, const char* text,
                   const char* family, QSize size, Look look) -> Picture& {
        Picture p;
        p.file = QString::fromLatin1(file);
        p.window = QString::fromLatin1(window);
        p.control = QString::fromLatin1(control);
        p.text = QString::fromUtf8(text);
        p.family = QString::fromLatin1(family);
        p.size = size;
        p.look = look;
        out.push_back(p);
        return out.back();
    };
    auto banner = [&](const char* file, const char* window, const char* control, const char* text,
                      const char* family, QSize size, QColor back) {
        Picture& p = add(file, window, control, text, family, size, Look::Banner);
        p.fore = Qt::white;
        p.back = back;
        p.textBox = bannerTextBox(size);
    };
    // The intro windows' banners, in the colours of the boards' lesson banners.
    banner("tiles/fzibhinv00/pic01.png", "fzibhinv00", "pic(1)", "हिंदी स्वर  Hindi Vowels", "Lohit Devanagari",
           QSize(304, 59), QColor(0xe0, 0x6c, 0x1a));
    banner("tiles/fzibhinc00/pic00.png", "fzibhinc00", "pic(0)", "हिंदी व्यंजन  Hindi Consonants",
           "Lohit Devanagari", QSize(328, 60), QColor(0xc2, 0x2f, 0x5e));
    banner("tiles/fzibtelv00/pic01.png", "fzibtelv00", "pic(1)", "తెలుగు అచ్చులు", "Lohit Telugu",
           QSize(304, 59), QColor(0x7b, 0x3f, 0xb8));
    banner("tiles/fzibtelc00/pic01.png", "fzibtelc00", "pic(1)", "తెలుగు హల్లులు", "Lohit Telugu", QSize(228, 59),
           QColor(0x0f, 0x8c, 0x8c));

    // Shown by tile 14 of the Hindi vowels: "a has no vowel sign".
    Picture& note = add("tiles/fzibhinv01/pic00.png", "fzibhinv01", "pic(0)", "अ की कोई मात्रा नहीं होती।",
                        "Lohit Devanagari", QSize(241, 42), Look::Card);
    note.fore = QColor(0x10, 0x3a, 0x8c);
    note.back = QColor(0xff, 0xfb, 0xe8);
    note.textBox = QRect(QPoint(0, 0), note.size).adjusted(6, 5, -6, -5);

    // The Hindi consonants' set buttons: consonants, sign 1 (half forms),
    // sign 2 (with halant), each in an oval on the board's grey.
    const struct {
        const char* file;
        const char* control;
        const char* text;
        QSize size;
        QColor oval;
    } sets[3] = {{"tiles/fzibhinc01/set1.png", "pic1(1)", "व्यंजन", QSize(147, 83), QColor(0xc2, 0x2f, 0x5e)},
                 {"tiles/fzibhinc01/set2.png", "pic1(2)", "मात्रा-१", QSize(158, 86), QColor(0x1f, 0x6f, 0xc9)},
                 {"tiles/fzibhinc01/set3.png", "pic1(3)", "मात्रा-२", QSize(154, 84), QColor(0x2e, 0x9e, 0x4f)}};
    for (const auto& b : sets) {
        Picture& p = add(b.file, "fzibhinc01", b.control, b.text, "Lohit Devanagari", b.size, Look::Oval);
        p.fore = Qt::white;
        p.back = b.oval;
        // The text stays inside the oval: the box of an ellipse's inner rectangle.
        const QRectF r(QPoint(0, 0), b.size);
        p.textBox = QRectF(r.center(), r.size() * 0.62).translated(-r.width() * 0.31, -r.height() * 0.31).toRect();
    }

    // The numbers board's exercise row: the operators pic1(11) .. pic1(15),
    // the equals sign and the table's "T".
    const char* ops[5] = {"+", "−", "×", "÷", "%"};
    for (int k = 11; k <= 15; ++k) {
        const QString file = QStringLiteral("tiles/fzibmat01/op%1.png").arg(k);
        const QString control = QStringLiteral("pic1(%1)").arg(k);
        add(qPrintable(file), "fzibmat01", qPrintable(control), ops[k - 11], "DejaVu Sans", QSize(900 / 15, 825 / 15),
            Look::Tile);
    }
    add("tiles/fzibmat01/equal.png", "fzibmat01", "picequal", "=", "DejaVu Sans", QSize(59, 55), Look::Tile);
    add("tiles/fzibmat01/tables.png", "fzibmat01", "pict", "T", "DejaVu Sans", QSize(59, 55), Look::Tile);
    // In the colours and the text size of the symbol tiles.
    const Picture symbol = letterTiles(numbers()).front();
    for (Picture& p : out)
        if (p.look == Look::Tile) {
            p.fore = symbol.fore;
            p.back = symbol.back;
            p.pixelSize = symbol.pixelSize;
        }
    return out;
}

// What the index says the picture shows.
QString shows(const Picture& p) { return p.name.isEmpty() ? p.text : p.name; }

QImage render(const Picture& p)
{
    QImage img(p.size, QImage::Format_RGB32);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect box = p.textBox.isEmpty() ? bannerTextBox(p.size) : p.textBox;
    switch (p.look) {
    case Look::Banner: {
        QLinearGradient g(0, 0, 0, p.size.height());
        g.setColorAt(0, p.back.lighter(135));
        g.setColorAt(1, p.back.darker(115));
        painter.fillRect(img.rect(), g);
        painter.setPen(QPen(p.back.darker(160), 2));
        painter.drawRect(img.rect().adjusted(1, 1, -1, -1));
        QFont f(p.family);
        f.setBold(true);
        painter.setPen(p.fore);
        drawFitted(painter, box, p.text, f, p.pixelSize);
        break;
    }
    case Look::Card:
        painter.fillRect(img.rect(), p.back);
        painter.setPen(QPen(p.back.darker(140), 1));
        painter.drawRect(img.rect().adjusted(0, 0, -1, -1));
        painter.setPen(p.fore);
        drawFitted(painter, box, p.text, QFont(p.family), p.pixelSize);
        break;
    case Look::Oval: {
        // Drawn on the grey of the board that shows it.
        painter.fillRect(img.rect(), QColor(0xe0, 0xe0, 0xe0));
        painter.setPen(QPen(p.back.darker(150), 2));
        painter.setBrush(p.back);
        painter.drawEllipse(QRectF(img.rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        QFont f(p.family);
        f.setBold(true);
        painter.setPen(p.fore);
        drawFitted(painter, box, p.text, f, p.pixelSize);
        break;
    }
    case Look::Tile:
        painter.fillRect(img.rect(), p.back);
        painter.setPen(QPen(p.back.darker(140), 1));
        painter.drawRect(img.rect().adjusted(0, 0, -1, -1));
        painter.setPen(p.fore);
        drawInkCentred(painter, tileTextBox(p.size), p);
        break;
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
        const std::vector<Picture> tiles = letterTiles(set);
        all.insert(all.end(), tiles.begin(), tiles.end());
    }
    for (const Picture& p : biodataPictures()) all.push_back(p);
    for (const Picture& p : boardPictures()) all.push_back(p);
    // A missing font would silently draw boxes or another script's glyphs.
    for (const Picture& p : all)
        if (!QFontDatabase::hasFamily(p.family)) {
            std::fprintf(stderr, "the font \"%s\" of %s is not installed\n", qPrintable(p.family),
                         qPrintable(p.file));
            return 1;
        }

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
        idx += p.window + u'\t' + p.control + u'\t' + QFileInfo(p.file).fileName() + u'\t' + shows(p) + u'\n';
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
