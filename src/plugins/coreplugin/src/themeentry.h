#pragma once
// The installed and user themes ("*.tiventheme" files), the stored choice
// "Core/TivenTheme" and the small chooser widget for a settings page.

#include <coreplugin/core_global.h>

#include <zelkutils/id.h>

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QList>
#include <QWidget>

class QComboBox;

namespace Korvo {
namespace Utils {
class Theme;
}
} // namespace Korvo

namespace Core {
namespace Internal {

class CORE_EXPORT ThemeEntry
{
    Q_DECLARE_TR_FUNCTIONS(Core::Internal::ThemeEntry)

public:
    ThemeEntry() = default;
    ThemeEntry(Zelk::Utils::Id id, const QString& filePath);

    Zelk::Utils::Id id() const { return m_id; }
    QString filePath() const { return m_filePath; }
    // "ThemeName" of the file, read once; "unnamed" when the file has none.
    QString displayName() const;

    // Installation themes first ("dark" moved to the front), then the user's.
    static QList<ThemeEntry> availableThemes();
    // Installation and user folders, fixed at the first call.
    static QString installationThemesPath();
    static QString userThemesPath();
    // A new theme for that id, or null for a null or unknown id.
    static Korvo::Utils::Theme* createTheme(Zelk::Utils::Id id);
    static Zelk::Utils::Id themeSetting();
    // The theme to run: the requested id, then the stored one, then "dark", then the
    // first installed theme. Null only when no theme is installed at all.
    static Korvo::Utils::Theme* createStartupTheme(Zelk::Utils::Id requested);

private:
    Zelk::Utils::Id m_id;
    QString m_filePath;
    mutable QString m_displayName;
};

class CORE_EXPORT ThemeListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ThemeListModel(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void setThemes(const QList<ThemeEntry>& themes);
    ThemeEntry themeAt(int row) const { return m_themes.value(row); }

private:
    QList<ThemeEntry> m_themes;
};

class CORE_EXPORT ThemeChooser : public QWidget
{
    Q_OBJECT
public:
    explicit ThemeChooser(QWidget* parent = nullptr);
    // Stores the selected theme for the next start (with a "Restart Required" box)
    // unless it is the stored one already.
    void apply();
    QComboBox* comboBox() const { return m_box; }

private:
    ThemeListModel* m_model;
    QComboBox* m_box;
};

} // namespace Internal
} // namespace Core
