#include <korvowidgets/theming.h>

#include <korvowidgets/waitingdialog.h>

#include <korvoutils/icon.h>
#include <korvoutils/theme.h>
#include <zelkutils/filereader.h>
#include <zelkwidgets/framelessdialog.h>

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QtDebug>

namespace Korvo {
namespace Widgets {

namespace {

QMap<QString, QVariant>& cache()
{
    static QMap<QString, QVariant> map;
    return map;
}

// The placeholders are found by a plain scan (the sheets are long and a regular
// expression was most of the cost of applying one): "tivenTheme", any one character,
// "color.", a name and ";" for a colour (the ";" stays); "tivenTheme.image." and a name
// for a picture. A name is the longest run of word characters (letters, digits, marks
// and "_") and is not empty.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

int wordEnd(const QString& sheet, int from)
{
    int end = from;
    while (end < sheet.size() && isWordCharacter(sheet.at(end)))
        ++end;
    return end;
}

// A placeholder: the anchor, skip characters of any kind, the part, a name and, when
// closed, the ";" after it. Gives the next one at or after from: its start and its name.
struct Placeholder
{
    QLatin1String anchor;
    int skip;
    QLatin1String part;
    bool closed;

    bool next(const QString& sheet, int from, int& start, int& nameStart, int& nameEnd) const
    {
        for (int at = sheet.indexOf(anchor, from); at != -1; at = sheet.indexOf(anchor, at + 1)) {
            const int partAt = at + anchor.size() + skip;
            if (partAt > sheet.size() || !QStringRef(&sheet, partAt, sheet.size() - partAt).startsWith(part))
                continue;
            const int name = partAt + part.size();
            const int end = wordEnd(sheet, name);
            if (end == name || (closed && (end >= sheet.size() || sheet.at(end) != QLatin1Char(';'))))
                continue;
            start = at;
            nameStart = name;
            nameEnd = end;
            return true;
        }
        return false;
    }
};

const Placeholder kColour{QLatin1String("tivenTheme"), 1, QLatin1String("color."), true};
const Placeholder kImage{QLatin1String("tivenTheme.image."), 0, QLatin1String(""), false};

// One pass over the sheet: the text between placeholders is copied and each placeholder
// (up to the end of its name) is replaced by the value of its name.
template<class Value>
QString replaceAll(const QString& sheet, const Placeholder& placeholder, Value value)
{
    QString out;
    out.reserve(sheet.size());
    int copied = 0;
    int start = 0;
    int nameStart = 0;
    int nameEnd = 0;
    while (placeholder.next(sheet, copied, start, nameStart, nameEnd)) {
        out.append(sheet.midRef(copied, start - copied));
        out.append(value(sheet.mid(nameStart, nameEnd - nameStart)));
        copied = nameEnd;
    }
    out.append(sheet.midRef(copied));
    return out;
}

// The next url() whose unquoted target holds "@": from "url(" up to the first quote
// or ")", which must be the ")".
bool nextBareAtUrl(const QString& sheet, int from, int& start, int& targetStart, int& targetEnd)
{
    static const QLatin1String open("url(");
    for (int at = sheet.indexOf(open, from); at != -1; at = sheet.indexOf(open, at + 1)) {
        const int target = at + open.size();
        int end = target;
        bool hasAt = false;
        while (end < sheet.size()) {
            const QChar c = sheet.at(end);
            if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char(')'))
                break;
            hasAt = hasAt || c == QLatin1Char('@');
            ++end;
        }
        if (end >= sheet.size() || sheet.at(end) != QLatin1Char(')') || !hasAt)
            continue;
        start = at;
        targetStart = target;
        targetEnd = end;
        return true;
    }
    return false;
}

} // namespace

const QMap<QString, QVariant>& Theming::theme()
{
    QMap<QString, QVariant>& map = cache();
    if (map.isEmpty()) {
        if (Utils::Theme* t = Utils::Theme::instance())
            map = t->values();
    }
    return map;
}

QString Theming::replaceCssColors(const QString& sheet)
{
    const auto& map = theme();
    return replaceAll(sheet, kColour, [&map](const QString& name) { return map.value(name).toString(); });
}

QString Theming::replaceCssImages(const QString& sheet)
{
    const auto& map = theme();
    // A sheet names the same pictures many times: each is looked up once.
    QHash<QString, QString> paths;
    const QString replaced = replaceAll(sheet, kImage, [&map, &paths](const QString& name) {
        const auto known = paths.constFind(name);
        if (known != paths.constEnd())
            return *known;
        const QString path = Utils::StyleHelper::dpiSpecificImageFile(map.value(name).toString());
        if (!QFileInfo::exists(path))
            qDebug() << name << "\t" << path << " is not exist!";
        paths.insert(name, path);
        return path;
    });
    // The style-sheet parser refuses an unquoted url() holding "@" (the "@2x" pictures of
    // screens of ratio 1.5 and more) and with it the whole sheet: such urls are quoted.
    QString out;
    int copied = 0;
    int start = 0;
    int targetStart = 0;
    int targetEnd = 0;
    while (nextBareAtUrl(replaced, copied, start, targetStart, targetEnd)) {
        if (out.isEmpty())
            out.reserve(replaced.size() + 64);
        out.append(replaced.midRef(copied, start - copied));
        out.append(QLatin1String("url(\"")).append(replaced.midRef(targetStart, targetEnd - targetStart)).append(QLatin1String("\")"));
        copied = targetEnd + 1;
    }
    if (copied == 0)
        return replaced;
    out.append(replaced.midRef(copied));
    return out;
}

QString Theming::themedStyleSheet(const QString& resourcePath)
{
    const QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(resourcePath));
    return replaceCssImages(replaceCssColors(sheet));
}

void Theming::applyTheme(Utils::Theme* theme)
{
    Utils::Theme::setKorvoTheme(theme);
    cache().clear();
    if (theme) {
        Zelk::Widgets::FramelessDialog::m_defaultBackgroundColor = theme->color(63);
        Zelk::Widgets::FramelessDialog::m_defaultBorderColor = theme->color(64);
        WaitingDialog::DEFAULT_BACKGROUND = theme->color(65);
        WaitingDialog::DEFAULT_BORDER_COLOR = theme->color(64);
        WaitingDialog::DEFAULT_SHADOW_COLOR = theme->color(65);
    }
    applyStyleSheet();
}

void Theming::applyStyleSheet()
{
    const QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/global.css")))
                          + QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/defaultfont.css")));
    qApp->setStyleSheet(replaceCssImages(replaceCssColors(sheet)));
}

} // namespace Widgets
} // namespace Korvo
