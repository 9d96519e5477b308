#include "mordanetheme.h"

#include <mordane/takebuttonlook.h>

#include <QFile>

static void initMordaneThemeResource()
{
    Q_INIT_RESOURCE(mordane);
}

namespace {

QString readSheet(const QString& path)
{
    initMordaneThemeResource();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

namespace Mordane {

QString takeButtonSheet()
{
    static const QString sheet = readSheet(QStringLiteral(":/mordane/takebuttons.css"));
    return sheet;
}

namespace Internal {

QString themeSheet()
{
    static const QString sheet = readSheet(QStringLiteral(":/mordane/mordane.css")) + takeButtonSheet();
    return sheet;
}

} // namespace Internal
} // namespace Mordane
