#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace App {

// The executable's folder followed by "/../share".
QString shareFolder(const QString &applicationDirPath);
// Canonical parent of the executable's folder + "/plugins/" + application name.
QString defaultPluginPath(const QString &applicationDirPath);

struct TranslationChoice
{
    QString locale;         // value for the application property korvo_locale
    bool installed = false; // a translation file was loaded into the translator
};

// Tries "Tiven_<locale>" in the translations folder for each language in order, then the
// English and the fallback locale. The first language is the user's override.
TranslationChoice chooseTranslation(QTranslator &translator, const QStringList &languages,
                                    const QString &translationsFolder);

} // namespace App
