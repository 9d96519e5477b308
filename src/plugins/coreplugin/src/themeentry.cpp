#include "themeentry.h"

#include <coreplugin/icore.h>

#include <korvoutils/theme.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QtDebug>

using Zelk::Utils::Id;

namespace Core {
namespace Internal {

namespace {

const char kThemeSetting[] = "Core/TivenTheme";
const char kDefaultTheme[] = "dark";

void addThemesFromPath(const QString& path, QList<ThemeEntry>& themes)
{
    const QDir folder(path);
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*.tiventheme")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
        themes.append(ThemeEntry(Id::fromString(file.completeBaseName()), file.absoluteFilePath()));
}

} // namespace

ThemeEntry::ThemeEntry(Id id, const QString& filePath)
    : m_id(id)
    , m_filePath(filePath)
{
}

QString ThemeEntry::displayName() const
{
    if (m_displayName.isEmpty() && !m_filePath.isEmpty()) {
        QSettings file(m_filePath, QSettings::IniFormat);
        m_displayName = file.value(QStringLiteral("ThemeName"), tr("unnamed")).toString();
    }
    return m_displayName;
}

QString ThemeEntry::installationThemesPath()
{
    static const QString path = ICore::resourcePath() + QLatin1String("/themes");
    return path;
}

QString ThemeEntry::userThemesPath()
{
    static const QString path = ICore::userResourcePath() + QLatin1String("/themes");
    return path;
}

QList<ThemeEntry> ThemeEntry::availableThemes()
{
    QList<ThemeEntry> themes;
    const QString installed = installationThemesPath();
    addThemesFromPath(installed, themes);
    if (themes.isEmpty())
        qWarning() << "Warning: No themes found in installation: " << QDir::toNativeSeparators(installed);
    for (int i = 1; i < themes.size(); ++i) {
        if (themes.at(i).id() == kDefaultTheme) {
            themes.prepend(themes.takeAt(i));
            break;
        }
    }
    addThemesFromPath(userThemesPath(), themes);
    return themes;
}

Korvo::Utils::Theme* ThemeEntry::createTheme(Id id)
{
    if (!id.isValid())
        return nullptr;
    for (const ThemeEntry& entry : availableThemes()) {
        if (entry.id() != id)
            continue;
        auto* theme = new Korvo::Utils::Theme(id.toString());
        QSettings file(entry.filePath(), QSettings::IniFormat);
        theme->readSettings(file);
        return theme;
    }
    return nullptr;
}

Id ThemeEntry::themeSetting()
{
    QSettings* user = ICore::settings();
    const QVariant stored = user ? user->value(QLatin1String(kThemeSetting)) : QVariant();
    return stored.isValid() ? Id::fromSetting(stored) : Id(kDefaultTheme);
}

Korvo::Utils::Theme* ThemeEntry::createStartupTheme(Id requested)
{
    // A current theme must exist before its colours are read, so the chain ends with the
    // first installed theme.
    Korvo::Utils::Theme* theme = createTheme(requested);
    if (!theme)
        theme = createTheme(themeSetting());
    if (!theme)
        theme = createTheme(Id(kDefaultTheme));
    if (!theme) {
        const QList<ThemeEntry> themes = availableThemes();
        if (!themes.isEmpty())
            theme = createTheme(themes.first().id());
    }
    return theme;
}

ThemeListModel::ThemeListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ThemeListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_themes.size();
}

QVariant ThemeListModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole && index.row() >= 0 && index.row() < m_themes.size())
        return m_themes.at(index.row()).displayName();
    return QVariant();
}

void ThemeListModel::setThemes(const QList<ThemeEntry>& themes)
{
    beginResetModel();
    m_themes = themes;
    endResetModel();
}

ThemeChooser::ThemeChooser(QWidget* parent)
    : QWidget(parent)
    , m_model(new ThemeListModel(this))
    , m_box(new QComboBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_box->setItemDelegate(new QStyledItemDelegate(m_box));
    layout->addWidget(m_box);
    Korvo::Utils::Theme* current = Korvo::Utils::Theme::instance();
    auto* label = new QLabel(tr("Current theme: %1").arg(current ? current->displayName() : QString()), this);
    layout->addWidget(label);
    layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const QList<ThemeEntry> themes = ThemeEntry::availableThemes();
    m_model->setThemes(themes);
    m_box->setModel(m_model);
    const Id stored = ThemeEntry::themeSetting();
    for (int i = 0; i < themes.size(); ++i) {
        if (themes.at(i).id() == stored) {
            m_box->setCurrentIndex(i);
            break;
        }
    }
}

void ThemeChooser::apply()
{
    const int row = m_box->currentIndex();
    if (row < 0)
        return;
    const ThemeEntry entry = m_model->themeAt(row);
    if (entry.id() == ThemeEntry::themeSetting())
        return;
    Zelk::Widgets::FramelessMessageBox::information(ICore::mainWindow(), tr("Restart Required"),
                                                    tr("The theme change will take effect after a restart of software."));
    if (QSettings* user = ICore::settings())
        user->setValue(QLatin1String(kThemeSetting), entry.id().toSetting());
}

} // namespace Internal
} // namespace Core
