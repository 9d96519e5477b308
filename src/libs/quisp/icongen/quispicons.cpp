// Draws the device panel's pictures at build time: the connector icons of the two icon
// folders at their layout sizes and colours (with their "_2x" twins), the panel's
// button and status pictures and the sub-card menu style sheet, then writes the .qrc
// that compiles them into the library. Only shapes are drawn, so no display is needed.
//
// Usage: quispicons <output folder>, or quispicons --resource <output folder> for the
// slot resource view's picture alone.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

// Output folder, set once in main() before anything is drawn. g_files collects the paths written
// below it, relative to it, and main() turns that list into the .qrc entries.
QString g_root;
QStringList g_files;

// Compares the whole word, so a compound such as "green_signalorange" falls through to white here;
// drawFace() replaces both of its colours itself.
QColor colourOf(const QString& word)
{
    if (word == QLatin1String("green"))
        return QColor(6, 175, 46);
    if (word == QLatin1String("red"))
        return QColor(255, 66, 66);
    if (word == QLatin1String("gray"))
        return QColor(110, 112, 120);
    if (word == QLatin1String("yellow"))
        return QColor(235, 200, 20);
    if (word == QLatin1String("orange"))
        return QColor(230, 112, 7);
    if (word == QLatin1String("whitel") || word == QLatin1String("white_border"))
        return QColor(235, 235, 235);
    return QColor(222, 222, 222); // white
}

// A connector face: a rounded outline in the state colour with a few pins; the
// "green_signalorange" face is green with an orange frame, a bordered face white on dark.
void drawFace(QImage& image, const QString& colour)
{
    // A new QImage has undefined pixels, so it must be cleared before the antialiased edges blend
    // with it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Line width, inset and corner radius double once a side exceeds 60 pixels. A 52 x 18 icon
    // uses 1 and its 104 x 36 twin 2, so the two look alike; a 74 x 32 icon already uses 2.
    const qreal s = image.width() > 60 || image.height() > 60 ? 2.0 : 1.0;
    // The inset of s leaves room for the outline, which reaches half its width, 0.75 * s, beyond
    // the rectangle.
    const QRectF r = QRectF(image.rect()).adjusted(s, s, -s, -s);
    QColor body = colourOf(colour);
    QColor frame = body;
    if (colour == QLatin1String("green_signalorange")) {
        body = colourOf(QStringLiteral("green"));
        frame = colourOf(QStringLiteral("orange"));
    }
    // Matches "white_border", whose body stays the slightly greyer white from colourOf() while the
    // frame is pure white.
    if (colour.contains(QLatin1String("border")))
        frame = Qt::white;
    p.setPen(QPen(frame, 1.5 * s));
    // The fill is a much darker shade of the body colour, so the pins drawn later in the full
    // colour stand out against it.
    p.setBrush(body.darker(260));
    p.drawRoundedRect(r, 3 * s, 3 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    // Pins line up along the longer side, and a square counts as wide. This is what lets the same
    // function draw the turned icons of the vertical folder.
    const bool wide = image.width() >= image.height();
    const int pins = 4;
    for (int i = 0; i < pins; ++i) {
        if (wide) {
            // Four pins and the five gaps around them make nine equal slots, with pins in slots 1,
            // 3, 5 and 7. For a 52 x 18 icon the inner width is 50, so each slot is about 5.6
            // pixels wide.
            const qreal w = r.width() / (pins * 2 + 1);
            p.drawRect(QRectF(r.left() + w * (1 + 2 * i), r.center().y() - r.height() / 6, w, r.height() / 3));
        } else {
            const qreal h = r.height() / (pins * 2 + 1);
            p.drawRect(QRectF(r.center().x() - r.width() / 6, r.top() + h * (1 + 2 * i), r.width() / 3, h));
        }
    }
}

// Draws one picture, writes it under g_root and records its relative path for the .qrc. With
// `twin` set it does the same for a "_2x" picture; callers pass false where only the exact name is
// wanted.
void save(const QString& folder, const QString& base, const QSize& size, const QString& colour, bool twin = true)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    drawFace(image, colour);
    const QString rel = folder.isEmpty() ? base + QStringLiteral(".png") : folder + QLatin1Char('/') + base + QStringLiteral(".png");
    // QImage::save() does not create folders, so the path has to exist first.
    QDir().mkpath(QFileInfo(g_root + QLatin1Char('/') + rel).path());
    image.save(g_root + QLatin1Char('/') + rel);
    g_files << rel;
    if (twin) {
        // The twin is drawn afresh at double size instead of being enlarged, which keeps its edges
        // sharp: 52 x 18 gives 104 x 36.
        QImage big(size * 2, QImage::Format_ARGB32_Premultiplied);
        drawFace(big, colour);
        const QString rel2 = folder.isEmpty() ? base + QStringLiteral("_2x.png")
                                              : folder + QLatin1Char('/') + base + QStringLiteral("_2x.png");
        big.save(g_root + QLatin1Char('/') + rel2);
        g_files << rel2;
    }
}

QSize turn(const QSize& s) { return QSize(s.height(), s.width()); }
// Two thirds in whole numbers, rounded down: 52 x 18 becomes 34 x 12 and 74 x 32 becomes 49 x 21.
// The lower bound of 1 keeps a tiny size from becoming empty.
QSize smallOf(const QSize& s) { return QSize(qMax(1, s.width() * 2 / 3), qMax(1, s.height() * 2 / 3)); }

// The words in these lists serve twice, as the colour given to drawFace() and as part of the file
// name, so changing one renames pictures.
const QStringList kAll = {QStringLiteral("white"), QStringLiteral("green"), QStringLiteral("red"),
                          QStringLiteral("gray"), QStringLiteral("yellow"), QStringLiteral("orange"),
                          QStringLiteral("green_signalorange")};
const QStringList kSmall4 = {QStringLiteral("white"), QStringLiteral("green"), QStringLiteral("gray"),
                             QStringLiteral("orange")};
const QStringList kFive = {QStringLiteral("white"), QStringLiteral("green"), QStringLiteral("red"),
                           QStringLiteral("gray"), QStringLiteral("yellow")};

// One connector kind in both folders: its horizontal size per colour, turned upright for
// the vertical folder.
template<class SizeOf>
void connectorKind(const QString& name, const QStringList& colours, const QStringList& smallColours, SizeOf sizeOf,
                   bool hori = true, bool vert = true)
{
    // `sizeOf` maps a colour word to the horizontal size, and `hori` and `vert` switch the folders
    // on. For "hdmi", seven colours and four small ones make 11 pictures, 22 with their twins and
    // 44 over both folders.
    for (const QString& folder : {QStringLiteral("icons/hori"), QStringLiteral("icons/vert")}) {
        const bool isVert = folder.endsWith(QLatin1String("vert"));
        if ((isVert && !vert) || (!isVert && !hori))
            continue;
        for (const QString& c : colours) {
            const QSize s = isVert ? turn(sizeOf(c)) : sizeOf(c);
            save(folder, QStringLiteral("icon_%1_%2").arg(name, c), s, c);
        }
        // The small list is independent of the full one: a colour may appear here alone, so
        // `sizeOf` must answer for the words of both lists.
        for (const QString& c : smallColours) {
            const QSize s = smallOf(isVert ? turn(sizeOf(c)) : sizeOf(c));
            save(folder, QStringLiteral("icon_%1_%2_small").arg(name, c), s, c);
        }
    }
}

void connectorIcons()
{
    const auto redYellow = [](QSize normal, QSize ry) {
        // The inner function outlives this call, so it must capture the two sizes by value;
        // references would dangle.
        return [=](const QString& c) {
            return (c == QLatin1String("red") || c == QLatin1String("yellow")) ? ry : normal;
        };
    };
    connectorKind(QStringLiteral("hdmi"), kAll, kSmall4, redYellow(QSize(52, 18), QSize(30, 12)));
    connectorKind(QStringLiteral("dp"), kAll, kSmall4, redYellow(QSize(52, 18), QSize(30, 12)));
    // The orange faces are a pixel wider than the 52 x 18 default, and plain orange is also
    // taller. In the vertical folder orange therefore comes out as 20 x 53.
    connectorKind(QStringLiteral("dvi"), kAll, kSmall4, [](const QString& c) {
        if (c == QLatin1String("orange"))
            return QSize(53, 20);
        if (c == QLatin1String("green_signalorange"))
            return QSize(53, 18);
        if (c == QLatin1String("red") || c == QLatin1String("yellow"))
            return QSize(44, 15);
        return QSize(52, 18);
    });
    for (const QString& name : {QStringLiteral("sdi"), QStringLiteral("vga")})
        connectorKind(name, kAll, kSmall4, [](const QString& c) {
            if (c == QLatin1String("orange") || c == QLatin1String("green_signalorange"))
                return QSize(52, 20);
            if (c == QLatin1String("red") || c == QLatin1String("yellow"))
                return QSize(44, 15);
            return QSize(52, 18);
        });
    // Full-size orange is left out for this kind, yet kSmall4 still asks for the small one. That
    // is why the size function handles orange: 52 x 20 gives a small picture of 34 x 13.
    QStringList cvbsColours = kAll;
    cvbsColours.removeAll(QStringLiteral("orange"));
    connectorKind(QStringLiteral("cvbs"), cvbsColours, kSmall4, [](const QString& c) {
        if (c == QLatin1String("green"))
            return QSize(52, 18);
        if (c == QLatin1String("green_signalorange") || c == QLatin1String("orange"))
            return QSize(52, 20);
        // White, red, gray and yellow are nearly square here, so the small white one is only 12 x
        // 10.
        return QSize(18, 16);
    });
    // These three kinds have one size for all colours and no small pictures, hence the empty list.
    connectorKind(QStringLiteral("ypbpr"), kFive, {}, [](const QString&) { return QSize(54, 18); });
    connectorKind(QStringLiteral("usb"), kFive, {}, [](const QString&) { return QSize(30, 11); });
    connectorKind(QStringLiteral("sdi02"), kFive, {}, [](const QString&) { return QSize(36, 16); });
    connectorKind(QStringLiteral("cvbssdi"), {QStringLiteral("white"), QStringLiteral("gray"), QStringLiteral("orange")},
                  {}, [](const QString& c) { return c == QLatin1String("orange") ? QSize(52, 20) : QSize(52, 18); });
    const auto fiber = [](const QString& c) {
        if (c == QLatin1String("orange") || c == QLatin1String("green_signalorange"))
            return QSize(27, 20);
        if (c == QLatin1String("green"))
            return QSize(24, 16);
        return QSize(22, 14);
    };
    // The two folders differ in colours, small colours and sizes for this kind, so each gets its
    // own call with the other folder switched off. Horizontal green is 24 x 16, and its small
    // picture 16 x 10.
    connectorKind(QStringLiteral("fiber"),
                  {QStringLiteral("white"), QStringLiteral("green"), QStringLiteral("gray"), QStringLiteral("orange"),
                   QStringLiteral("green_signalorange")},
                  {QStringLiteral("green"), QStringLiteral("green_signalorange")}, fiber, true, false);
    // Sizes are still given lying down, because connectorKind() turns them: 27 x 20 is written as
    // 20 x 27 and gray as 18 x 25.
    connectorKind(QStringLiteral("fiber"),
                  {QStringLiteral("green"), QStringLiteral("gray"), QStringLiteral("orange"),
                   QStringLiteral("green_signalorange")},
                  {QStringLiteral("green"), QStringLiteral("orange"), QStringLiteral("green_signalorange")},
                  [](const QString& c) { return c == QLatin1String("gray") ? QSize(25, 18) : QSize(27, 20); }, false,
                  true);
    connectorKind(QStringLiteral("exp"), {QStringLiteral("white")}, {}, [](const QString&) { return QSize(44, 17); },
                  true, false);
    // Turned on writing, so these are 19 x 46 pixels.
    connectorKind(QStringLiteral("exp"), {QStringLiteral("white"), QStringLiteral("green"), QStringLiteral("gray")}, {},
                  [](const QString&) { return QSize(46, 19); }, false, true);
    // Optical ports: plain names (which the panel asks for) next to the "_1x" ones.
    connectorKind(QStringLiteral("opticalport"), {QStringLiteral("white"), QStringLiteral("green"), QStringLiteral("gray")},
                  {QStringLiteral("white"), QStringLiteral("green"), QStringLiteral("gray")},
                  [](const QString&) { return QSize(74, 32); }, true, false);
    // Same size as the plain names, but without a twin, so no name ending in "_1x_2x" arises.
    for (const QString& c : {QStringLiteral("green"), QStringLiteral("gray")})
        save(QStringLiteral("icons/hori"), QStringLiteral("icon_opticalport_%1_1x").arg(c), QSize(74, 32), c, false);
    save(QStringLiteral("icons/hori"), QStringLiteral("icon_opticalport_whitel"), QSize(74, 32), QStringLiteral("whitel"));
    // The size is final: this name ends in "_small" but does not pass through smallOf().
    save(QStringLiteral("icons/hori"), QStringLiteral("icon_opt_orange_small"), QSize(27, 20), QStringLiteral("orange"));

    // Chassis indicators (upright pictures).
    for (const QString& c : {QStringLiteral("white"), QStringLiteral("green"), QStringLiteral("gray")}) {
        // These calls go straight to save(), which turns nothing, so the sizes are width by height
        // as written, even in the vertical folder.
        save(QStringLiteral("icons/vert"), QStringLiteral("icon_genlock_%1").arg(c), QSize(69, 46), c);
        save(QStringLiteral("icons/vert"), QStringLiteral("icon_power_%1").arg(c), QSize(26, 17), c);
        save(QStringLiteral("icons/vert"), QStringLiteral("icon_fastethernet_%1").arg(c), QSize(24, 24), c);
    }
    // Both folders receive the same 69 x 46 picture, neither turned nor twinned.
    for (const QString& folder : {QStringLiteral("icons/hori"), QStringLiteral("icons/vert")})
        for (const QString& name : {QStringLiteral("genlock_In"), QStringLiteral("genlock_Loop")})
            save(folder, QStringLiteral("icon_%1_green").arg(name), QSize(69, 46), QStringLiteral("green"), false);
    save(QStringLiteral("icons/vert"), QStringLiteral("icon_gigabitethernet_white"), QSize(23, 17), QStringLiteral("white"));

    // Bordered faces share one size whatever the kind's usual one: the "usb" face is 52 x 18 here
    // but 30 x 11 without a border. The upright size is spelled out because save() does not turn
    // it.
    for (const QString& name : {QStringLiteral("cvbs"), QStringLiteral("dp"), QStringLiteral("dvi"), QStringLiteral("hdmi"),
                                QStringLiteral("sdi"), QStringLiteral("sdi02"), QStringLiteral("usb"), QStringLiteral("vga"),
                                QStringLiteral("ypbpr")}) {
        save(QStringLiteral("icons/hori"), QStringLiteral("icon_%1_white_border").arg(name), QSize(52, 18),
             QStringLiteral("white_border"));
        save(QStringLiteral("icons/vert"), QStringLiteral("icon_%1_white_border").arg(name), QSize(18, 52),
             QStringLiteral("white_border"));
    }
    // The prefix picks the colour: names starting with "aux" are yellow, the others green.
    for (const QString& name : {QStringLiteral("aux"), QStringLiteral("aux_01"), QStringLiteral("aux_02"),
                                QStringLiteral("mvr"), QStringLiteral("mvr_01"), QStringLiteral("mvr_02")})
        save(QStringLiteral("icons/hori"), QStringLiteral("icon_device_%1").arg(name), QSize(52, 18),
             name.startsWith(QLatin1String("aux")) ? QStringLiteral("yellow") : QStringLiteral("green"), false);
    save(QStringLiteral("icons/hori"), QStringLiteral("icon_power_cue"), QSize(10, 10), QStringLiteral("red"));
}

// Button and status pictures the panel looks up by name (":/icons/<name>.png").
void panelPictures()
{
    // No twins here, so each picture exists only under the name given.
    const auto pic = [](const QString& name, QSize size, const QString& colour) {
        save(QStringLiteral("icons"), name, size, colour, false);
    };
    pic(QStringLiteral("device_status_online"), QSize(16, 16), QStringLiteral("green"));
    pic(QStringLiteral("device_status_offline"), QSize(16, 16), QStringLiteral("gray"));
    pic(QStringLiteral("btn_interface_add_normal"), QSize(24, 24), QStringLiteral("white"));
    pic(QStringLiteral("btn_interface_add_pressed"), QSize(24, 24), QStringLiteral("gray"));
    pic(QStringLiteral("btn_interface_add_hover"), QSize(24, 24), QStringLiteral("orange"));
    pic(QStringLiteral("btn_mvr_checked_normal"), QSize(20, 16), QStringLiteral("green"));
    pic(QStringLiteral("btn_mvr_normal"), QSize(20, 16), QStringLiteral("white"));
    pic(QStringLiteral("btn_mvr_disable"), QSize(20, 16), QStringLiteral("gray"));
    pic(QStringLiteral("backboard_refurbish"), QSize(40, 20), QStringLiteral("white"));
    pic(QStringLiteral("edit_normal"), QSize(16, 16), QStringLiteral("white"));
    // The "_2x" is part of the name passed in: this is a single 160 x 120 picture with no smaller
    // companion.
    pic(QStringLiteral("icon_null_device_2x"), QSize(160, 120), QStringLiteral("gray"));
}

void styleSheet()
{
    const QString rel = QStringLiteral("darkstyle/subcard.css");
    // Opening a QFile does not create its folder, so this has to come first.
    QDir().mkpath(g_root + QStringLiteral("/darkstyle"));
    QFile f(g_root + QLatin1Char('/') + rel);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The attribute selector limits these rules to menus whose addSubcard property is true; other
    // menus keep their look.
    f.write("QMenu[addSubcard=\"true\"] { background-color: #23252a; color: #dedede; border: 1px solid #585b66; }\n"
            "QMenu[addSubcard=\"true\"]::item { padding: 4px 24px 4px 24px; }\n"
            "QMenu[addSubcard=\"true\"]::item:selected { background-color: #e67007; }\n"
            "QMenu[addSubcard=\"true\"]::item:disabled { color: #86868a; }\n"
            "QMenu[addSubcard=\"true\"]::separator { height: 1px; background: #585b66; }\n");
    // save() handles pictures only, so the sheet adds itself to the list; without this line it
    // would not be compiled in.
    g_files << rel;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: quispicons <output folder>\n");
        return 2;
    }
    // The option counts only when a folder follows it, which then sits in argv[2] instead of
    // argv[1].
    const bool resourceOnly = argc > 2 && QByteArray(argv[1]) == "--resource";
    g_root = QString::fromLocal8Bit(argv[resourceOnly ? 2 : 1]);
    QDir().mkpath(g_root);
    if (resourceOnly) {
        // The slot resource view's resource picture.
        save(QStringLiteral("darkstyle"), QStringLiteral("icon_resource_normal"), QSize(24, 24),
             QStringLiteral("orange"), false);
    } else {
        connectorIcons();
        panelPictures();
        styleSheet();
    }
    // Saving the same path twice overwrites the file but lists it twice, and the .qrc should name
    // it once.
    g_files.removeDuplicates();
    // Both modes write this same file name and list only what the current run drew, so a second
    // run into the same folder replaces the earlier list.
    QFile qrc(g_root + QStringLiteral("/quispicons.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    // Declared after `qrc`, so it is destroyed first and flushes its buffered text while the file
    // is still open.
    QTextStream out(&qrc);
    // The entries are relative to the folder of the .qrc, which is g_root. With the prefix "/",
    // icons/hori/icon_hdmi_green.png is reached as ":/icons/hori/icon_hdmi_green.png".
    out << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const QString& f : g_files)
        out << "    <file>" << f << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return 0;
}
