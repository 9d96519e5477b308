#pragma once
// The top-level modes in tab order (descending priority, a later mode before earlier ones
// of the same priority), the tab change with the old mode's right to refuse, and the
// static entry through which plug-ins place centre and navigation pages by id.

#include <coreplugin/core_global.h>

#include <zelkutils/id.h>

#include <QObject>

class QToolButton;
class QWidget;
class QMouseEvent;

namespace Core {

class IMode;
class ModeManagerPrivate;

namespace Internal {
class MainWindow;
class FancyTabWidget;
} // namespace Internal

CORE_EXPORT int indexOf(Zelk::Utils::Id id);

class CORE_EXPORT ModeManager : public QObject
{
    Q_OBJECT
public:
    ModeManager(Internal::MainWindow* mainWindow, Internal::FancyTabWidget* modeStack);
    ~ModeManager() override;

    static ModeManager* instance();
    // Takes the modes already in the object pool and follows the pool from now on.
    static void init();

    static Zelk::Utils::Id currentMode();
    static IMode* findMode(Zelk::Utils::Id id);
    static IMode* getMode(int index);
    static Zelk::Utils::Id getModeId(int index);
    static int modeCount();
    static void activateMode(Zelk::Utils::Id id);

    static void addCenterWidget(Zelk::Utils::Id id);
    static void removeCenterWidget(Zelk::Utils::Id id);
    static bool existCenterWidget(Zelk::Utils::Id id);
    static void setActivateCenterWidget(Zelk::Utils::Id id);
    static void addNavigationWidget(Zelk::Utils::Id id);
    static void removeNavigationWidget(Zelk::Utils::Id id);
    static bool existNavigationWidget(Zelk::Utils::Id id);
    static void setActivateNavigationWidget(Zelk::Utils::Id id);
    static void toggleNavigationFrameVisible(Zelk::Utils::Id id);
    void toggleDeviceToolBarVisible(Zelk::Utils::Id id);
    static void updateDeviceBar() {}

    static void addActionButton(QToolButton* button);
    static void insertActionButton(int index, QToolButton* button);
    static void addCornerWidget(QWidget* widget);
    static void insertCornerWidget(int index, QWidget* widget);

    void retranslateUi();
    void setModeEnabled(bool enabled);
    void exitTest(Zelk::Utils::Id id);

signals:
    void currentModeChanged(Zelk::Utils::Id mode, Zelk::Utils::Id oldMode = Zelk::Utils::Id());

private:
    void objectAdded(QObject* object);
    void aboutToRemoveObject(QObject* object);
    void currentTabChanged(Zelk::Utils::Id id);
    void enabledStateChanged(bool enabled);
    void showMenu(int index, QMouseEvent* event);
};

} // namespace Core
