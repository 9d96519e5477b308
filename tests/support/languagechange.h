#pragma once
// A language change for a widget under test, as the application makes one: the widget gets
// the change event while the given catalogues (file base names in the build's
// translations folder, e.g. "model_zh_CN") are installed. With no catalogue the widget
// goes back to the source texts. Header only.

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <memory>
#include <vector>

namespace tiventest {

// False, with nothing sent, when a catalogue does not load.
inline bool changeLanguage(QWidget* widget, const QString& folder, const QStringList& catalogues = {})
{
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const QString& name : catalogues) {
        translators.push_back(std::make_unique<QTranslator>());
        if (!translators.back()->load(name, folder))
            return false;
    }
    for (const auto& translator : translators)
        QCoreApplication::installTranslator(translator.get());
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(widget, &change);
    for (const auto& translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    return true;
}

} // namespace tiventest
