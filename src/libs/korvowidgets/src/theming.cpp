#include <korvowidgets/theming.h>

#include <korvowidgets/waitingdialog.h>

#include <korvoutils/icon.h>
#include <korvoutils/theme.h>
#include <zelkutils/filereader.h>
#include <zelkwidgets/framelessdialog.h>

#include <QApplication>
#include <QFileInfo>
#include <QRegExp>
#include <QtDebug>

namespace Korvo {
namespace Widgets {

namespace {

QMap<QString, QVariant>& cache()
{
    static QMap<QString, QVariant> map;
    return map;
}

// One pass over the sheet: the text between matches is copied, each match is replaced
// by the value of its name, and the search goes on in the sheet after the replaced span.
template<class Value>
QString replaceAll(const QString& sheet, const QRegExp& pattern, int prefixLength, bool keepTail, Value value)
{
    QString out;
    out.reserve(sheet.size());
    QRegExp rx(pattern);
    int pos = 0;
    int copied = 0;
    while ((pos = rx.indexIn(sheet, pos)) != -1) {
        const QString name = rx.cap(1);
        const int span = keepTail ? prefixLength + name.size() : rx.matchedLength();
        out.append(sheet.midRef(copied, pos - copied));
        out.append(value(name));
        copied = pos + span;
        pos = copied;
    }
    out.append(sheet.midRef(copied));
    return out;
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
    static const QRegExp pattern(QStringLiteral("tivenTheme.color\\.(\\w+);"));
    static const int prefix = QStringLiteral("tivenTheme.color.").size();
    const auto& map = theme();
    return replaceAll(sheet, pattern, prefix, true, [&map](const QString& name) { return map.value(name).toString(); });
}

QString Theming::replaceCssImages(const QString& sheet)
{
    static const QRegExp pattern(QStringLiteral("tivenTheme\\.image\\.(\\w+)"));
    static const int prefix = QStringLiteral("tivenTheme.image.").size();
    const auto& map = theme();
    const QString replaced = replaceAll(sheet, pattern, prefix, false, [&map](const QString& name) {
        const QString path = Utils::StyleHelper::dpiSpecificImageFile(map.value(name).toString());
        if (!QFileInfo::exists(path))
            qDebug() << name << "\t" << path << " is not exist!";
        return path;
    });
    // The style-sheet parser refuses an unquoted url() holding "@" (the "@2x" pictures of
    // screens of ratio 1.5 and more) and with it the whole sheet: such urls are quoted.
    static const QRegExp bare(QStringLiteral("url\\(([^\"')]*@[^\"')]*)\\)"));
    QString out;
    out.reserve(replaced.size() + 64);
    int copied = 0;
    for (int pos = 0; (pos = bare.indexIn(replaced, pos)) != -1; pos += bare.matchedLength()) {
        out.append(replaced.midRef(copied, pos - copied));
        out.append(QStringLiteral("url(\"%1\")").arg(bare.cap(1)));
        copied = pos + bare.matchedLength();
    }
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
