// Every dynamic property that the desktop's sources set by a literal name, for a style
// sheet to select on, has a selector in one of the shipped sheets. A property without one
// leaves its widget with the bare look of its class (a button without picture or text,
// a state that does not show). Properties that carry data, not looks, are listed below.

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Properties that hold data for the code (pointers, keys, indexes, paths, settings) or are
// Qt's own properties set by name; no sheet selects on them.
const char* const kDataProperties[] = {
    // Model objects and positions carried by widgets and items.
    "inputPtr", "shadowPtr", "DataPtr", "PGMPtr", "pointer", "page", "ptr", "index", "index_", "Index", "row", "col",
    "column", "rows", "cols", "rowIndex", "devicekey", "input", "presetIndex", "TabId", "SubWidgetType", "type",
    // Values that a control reports back when clicked.
    "ratio", "Ratio", "freshData", "frameRate", "FreshRate", "Mix", "showPicture", "colorPicker",
    // Console keys and commands: the key's command name, entry and key code; the press
    // marker of a command tile.
    "key", "entry", "Entry", "ECButtonKey", "Wipe", "Checked",
    // File browsing: the folders and files a widget stands for.
    "Path", "ScanPath", "PicturePath", "WatcherPath", "FullPath", "FilePath",
    // Settings and modes of a page kept on the widget or application.
    "netType", "WanType", "screenFrame", "connect", "ModelChange", "NaviWidgetType", "IsAuxMode", "IsProgrammingMode",
    "korvo_locale", "Strell", "Strell_VK", "WindowStateShow", "TouchMouse",
    // Qt's own properties, set by name in loops over several widget classes.
    "visible", "enabled", "sizeGripEnabled",
};

QString sourceRoot()
{
    return QStringLiteral(TIVEN_SOURCE_ROOT);
}

// Property name -> the first file that sets it.
QMap<QString, QString> propertiesSetBySources()
{
    static const QRegularExpression set(QStringLiteral("\\b(?:setProperty|setLabelProperty)\\(\\s*\"(\\w+)\""));
    QMap<QString, QString> found;
    QDirIterator it(sourceRoot() + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = set.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            if (!found.contains(name))
                found.insert(name, it.filePath().mid(sourceRoot().size() + 1));
        }
    }
    return found;
}

// The property names that the selectors of every shipped sheet test: the sheets of the
// source tree and those the build draws (the device panel's).
QSet<QString> propertiesSelected(int& sheets)
{
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression block(QStringLiteral("\\{[^}]*\\}"));
    static const QRegularExpression attribute(QStringLiteral("\\[\\s*(\\w+)\\s*(?:[~|^$*]?=|\\])"));
    QSet<QString> selected;
    sheets = 0;
    for (const QString& root : {sourceRoot() + QStringLiteral("/src"), QStringLiteral(TIVEN_BINARY_ROOT "/src")}) {
        QDirIterator it(root, {QStringLiteral("*.css")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            ++sheets;
            QString text = QString::fromUtf8(file.readAll());
            text.remove(comment);
            text.replace(block, QStringLiteral(","));
            for (auto m = attribute.globalMatch(text); m.hasNext();)
                selected.insert(m.next().captured(1));
        }
    }
    return selected;
}

TEST(StyleRules, everyStyledPropertyHasASelectorInAShippedSheet)
{
    int sheets = 0;
    const QSet<QString> selected = propertiesSelected(sheets);
    ASSERT_GE(sheets, 5);
    QSet<QString> data;
    for (const char* name : kDataProperties)
        data.insert(QLatin1String(name));
    const QMap<QString, QString> set = propertiesSetBySources();
    ASSERT_GT(set.size(), 100);
    QStringList missing;
    for (auto it = set.cbegin(); it != set.cend(); ++it)
        if (!selected.contains(it.key()) && !data.contains(it.key()))
            missing << it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')');
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " properties without a selector:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
    // A name listed as data that a sheet selects on after all belongs among the looks.
    QStringList styledData;
    for (const QString& name : data)
        if (selected.contains(name))
            styledData << name;
    EXPECT_TRUE(styledData.isEmpty()) << styledData.join(QLatin1Char(' ')).toStdString();
}

} // namespace
