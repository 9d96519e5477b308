#pragma once
// For benchmarks of shown pages: the shipped theme and style sheets as the window
// applies them, and the event loop run turn by turn with the longest turn measured (the
// longest the GUI thread kept the user waiting).

#include <korvores/korvores.h>
#include <korvoutils/theme.h>
#include <korvowidgets/theming.h>
#include <zelkutils/filereader.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>

#include <algorithm>
#include <functional>

namespace benchpage {

inline void applyShippedTheme(QApplication& app)
{
    Korvo::Resources::initialize();
    auto* theme = new Korvo::Utils::Theme(QStringLiteral("dark"));
    QSettings ini(Korvo::Utils::Theme::defaultThemeFile(), QSettings::IniFormat);
    theme->readSettings(ini);
    Korvo::Utils::Theme::setKorvoTheme(theme);
    const QString sheet = QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/global.css")))
        + QString::fromUtf8(Zelk::Utils::FileReader::fetchQrc(QStringLiteral(":/darkstyle/defaultfont.css")));
    app.setStyleSheet(Korvo::Widgets::Theming::replaceCssImages(Korvo::Widgets::Theming::replaceCssColors(sheet)));
}

// Runs the event loop turn by turn until done() holds or the time is up; the longest
// turn in ms.
inline double longestTurnUntil(const std::function<bool()>& done, qint64 timeoutMs)
{
    QElapsedTimer total;
    total.start();
    double longest = 0;
    while (!done() && total.elapsed() < timeoutMs) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, turn.nsecsElapsed() / 1e6);
    }
    return longest;
}

} // namespace benchpage
