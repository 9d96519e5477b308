#include "appstartup.h"

#include "appconstants.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace App {

QString shareFolder(const QString &applicationDirPath)
{
    return applicationDirPath + QLatin1String(kShareFolder);
}

QString defaultPluginPath(const QString &applicationDirPath)
{
    const QString parent = QFileInfo(applicationDirPath + QLatin1String("/..")).canonicalFilePath();
    return parent + QLatin1String(kPluginFolderWord) + QLatin1String(kApplicationName);
}

TranslationChoice chooseTranslation(QTranslator &translator, const QStringList &languages,
                                    const QString &translationsFolder)
{
    const QString prefix = QLatin1String(kApplicationName) + QLatin1Char('_');
    auto tryLoad = [&](const QString &language) {
        return translator.load(prefix + QLocale(language).name(), translationsFolder);
    };

    TranslationChoice choice;
    choice.locale = languages.value(0);
    for (const QString &language : languages) {
        if (tryLoad(language)) {
            choice.installed = true;
            return choice;
        }
    }
    if (tryLoad(QStringLiteral("en"))) {
        choice.installed = true;
        choice.locale = QLocale(QStringLiteral("en")).name();
        return choice;
    }
    if (tryLoad(QLatin1String(kFallbackLocale))) {
        choice.installed = true;
        choice.locale = QLatin1String(kFallbackLocale);
    }
    return choice;
}

} // namespace App
