#include "mordanetheme.h"

#include <QFile>

static void initMordaneThemeResource()
{
    Q_INIT_RESOURCE(mordane);
}

namespace Mordane {
namespace Internal {

QString themeSheet()
{
    static const QString sheet = [] {
        initMordaneThemeResource();
        QFile file(QStringLiteral(":/mordane/mordane.css"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return sheet;
}

} // namespace Internal
} // namespace Mordane
