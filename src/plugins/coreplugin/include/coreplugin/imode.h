#pragma once
// One tab of the main window (or one child of a section): identity, tab look, priority
// and the hooks through which the mode manager, the window body and the property pop-up
// ask the mode about itself.

#include <coreplugin/core_global.h>

#include <korvowidgets/textbesideicon.h>
#include <zelkutils/id.h>

#include <QIcon>
#include <QObject>

#include <utility>
#include <vector>

class QMenu;

namespace Core {

class PropertyPopupSubWidget;

class CORE_EXPORT IMode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabledProperty)
public:
    using MouseState = Korvo::Widgets::TextBesideIcon::MouseState;
    using Icons = std::vector<std::pair<MouseState, QIcon>>;

    explicit IMode(QObject* parent = nullptr);
    ~IMode() override;

    Zelk::Utils::Id id() const { return m_id; }
    void setId(Zelk::Utils::Id id) { m_id = id; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& name) { m_displayName = name; }
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon& icon) { m_icon = icon; }
    QString tooltip() const { return m_toolTip; }
    void setToolTip(const QString& tip) { m_toolTip = tip; }
    int priority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    QMenu* menu() const { return m_menu; }
    void setMenu(QMenu* menu) { m_menu = menu; }
    bool isEnabled() const { return m_enabled; }
    // Emits enabledStateChanged(enabled, second) when the value changes.
    void setEnabled(bool enabled, bool second = false);
    Icons& icons() { return m_icons; }
    const Icons& icons() const { return m_icons; }

public slots:
    virtual bool hasKestrin() const { return m_hasKestrin; }
    virtual bool hasDeviceToolBar() const { return m_hasDeviceToolBar; }
    virtual bool isVisible() const { return m_visible; }
    virtual void retranslateUi() {}
    virtual Core::PropertyPopupSubWidget* propertyPopupSubWidget() { return nullptr; }
    virtual void updateInputVideo() {}
    // false refuses to leave the mode; the reason goes into the argument.
    virtual bool toggleEnable(QString& reason)
    {
        Q_UNUSED(reason)
        return true;
    }
    virtual bool findChild(Zelk::Utils::Id id)
    {
        Q_UNUSED(id)
        return false;
    }
    virtual void setActivedChildMode(Zelk::Utils::Id id) { Q_UNUSED(id) }
    virtual Zelk::Utils::Id activedChildMode() { return Zelk::Utils::Id(); }

signals:
    void enabledStateChanged(bool enabled, bool second);

protected:
    bool m_hasKestrin = false;
    bool m_hasDeviceToolBar = true;
    bool m_visible = true;

private:
    void setEnabledProperty(bool enabled) { setEnabled(enabled, true); }

    Icons m_icons;
    QString m_displayName;
    QIcon m_icon;
    QMenu* m_menu = nullptr;
    int m_priority = 0;
    Zelk::Utils::Id m_id;
    bool m_enabled = true;
    QString m_toolTip;
};

} // namespace Core
