#pragma once
// The body of the main window: top bar (logo and version, the mode tab bar, the title
// bar), the navigation and centre stacks and the status bar. Pages are found by id in
// the plug-in manager's object pool.

#include <coreplugin/core_global.h>

#include "loadingmask.h"

#include <korvowidgets/textbesideicon.h>
#include <zelkutils/id.h>

#include <QFrame>
#include <QVariant>

#include <utility>
#include <vector>

class QActionGroup;
class QMenu;
class QToolButton;
class QButtonGroup;
class QAbstractButton;
class QHBoxLayout;
class QMouseEvent;
class QStatusBar;

namespace Korvo {
namespace Widgets {
class ICenterWidget;
class INavigationSubWidget;
} // namespace Widgets
} // namespace Korvo

namespace Core {

class IMode;

namespace Internal {

class FancyTabWidgetPrivate;

class CORE_EXPORT FancyTabBar : public QWidget
{
    Q_OBJECT
public:
    using Button = Korvo::Widgets::TextBesideIcon;
    using Icons = std::vector<std::pair<Button::MouseState, QIcon>>;

    explicit FancyTabBar(QWidget* parent = nullptr);

    int insertTab(int index, const QVariant& key, const Icons& icons, const QString& label, bool hasMenu, bool visible);
    void removeTab(int index);
    int count() const { return int(m_tabs.size()); }
    int currentIndex() const;
    void setCurrentIndex(int index);
    bool isTabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    void setTabText(int index, const QString& text);
    void setTabToolTip(int index, const QString& tip);
    void setTabVisible(int index, bool visible);
    bool isTabVisible(int index) const;
    QVariant tabData(int index) const;
    void setTabData(int index, const QVariant& data);
    Zelk::Utils::Id tabId(int index) const;
    Button* tabButton(int index) const;

signals:
    void menuTriggered(int index, QMouseEvent* event);
    void currentChanged(int index);

protected slots:
    void slot_buttonTogled(QAbstractButton* pButton, bool checked);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool valid(int index) const { return index >= 0 && index < count(); }
    static void applyLook(Button* button, int state, const char* labelSheet);

    QButtonGroup* m_group;
    QHBoxLayout* m_layout;
    std::vector<Button*> m_tabs;
    Button* m_current = nullptr;

    static void fitWidthToText(Button* button);
};

class CORE_EXPORT FancyTabWidget : public QFrame
{
    Q_OBJECT
public:
    explicit FancyTabWidget(QWidget* parent = nullptr);
    ~FancyTabWidget() override;

    void setupNavigationAndCenter();

    int insertTab(int index, IMode* mode);
    void removeTab(int index);
    int currentIndex() const;
    void setTabEnabled(int index, bool enabled);
    bool isTabEnabled(int index) const;
    void setTabText(int index, const QString& text);
    void setTabToolTip(int index, const QString& tip);
    void setTabVisible(int index, bool visible);
    FancyTabBar* tabBar() const;

    void addCenterWidget(Zelk::Utils::Id id);
    void removeCenterWidget(Zelk::Utils::Id id);
    bool existCenterWidget(Zelk::Utils::Id id) const;
    void setActivateCenterWidget(Zelk::Utils::Id id);
    Korvo::Widgets::ICenterWidget* currentCenterWidget() const;
    void showEmptyCenterWidget();
    int centerWidgetCount() const;

    void addNavigationWidget(Zelk::Utils::Id id);
    void removeNavigationWidget(Zelk::Utils::Id id);
    bool existNavigationWidget(Zelk::Utils::Id id) const;
    void setActivateNavigationWidget(Zelk::Utils::Id id);
    Korvo::Widgets::INavigationSubWidget* currentNavigationWidget() const;

    void insertCornerWidget(int index, QWidget* widget);
    int cornerWidgetCount() const;
    void addCornerWidget(QWidget* widget);

    void toggleNavigationFrameVisible(Zelk::Utils::Id id);
    bool isNavigationFrameVisible() const;
    void setNavigationFrameEnabled(bool enabled);
    void setTabBarEnabled(bool enabled);
    void setSplitterHandleDisabled(bool disabled);

    void toggleDeviceToolBarVisible(Zelk::Utils::Id id);
    bool isDeviceToolBarVisible() const;
    void updateDeviceMenuText();
    void updateDeviceLoadStatus();
    void updateDeviceBar() {}
    void updateForMode(Zelk::Utils::Id id);

    void addToolBarContainer(QWidget* widget);
    void removeToolBarContainer(QWidget* widget);

    QStatusBar* statusBar() const;
    QRect statusBarRect() const;
    QRect topBarRect() const;
    void switchMaxMin();
    void setVersionText(const QString& text);
    QString versionText() const;
    LoadingMask* loadingMask() const;
    QMenu* deviceMenu() const;
    QToolButton* deviceMenuButton() const;
    QToolButton* saveButton() const;
    QActionGroup* deviceActionGroup() const;
    // The title bar's close check: true when the operator confirms closing.
    static bool confirmClose();

signals:
    void currentChanged(Zelk::Utils::Id modeId);
    void menuTriggered(int index, QMouseEvent* event);

public slots:
    void setCurrentIndex(int index);
    void setCurrentIndex(int index, bool bEmitToggled);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    FancyTabWidgetPrivate* d;
    friend class FancyTabWidgetPrivate;
};

} // namespace Internal
} // namespace Core
