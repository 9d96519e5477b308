#include <coreplugin/modemanager.h>

#include "fancytabwidget.h"

#include <coreplugin/icore.h>
#include <coreplugin/imode.h>
#include <coreplugin/propertypopupplaceholder.h>

#include <zelkextensionsystem/pluginmanager.h>
#include <zelkutils/softassert.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QtDebug>

using Zelk::ExtensionSystem::PluginManager;
using Zelk::Utils::Id;

namespace Core {

class ModeManagerPrivate
{
public:
    Internal::MainWindow* m_mainWindow = nullptr;
    Internal::FancyTabWidget* m_modeStack = nullptr;
    QVector<IMode*> m_modes;
    int m_oldCurrent = -1;
};

namespace {
ModeManager* m_instance = nullptr;
ModeManagerPrivate* d = nullptr;
} // namespace

int indexOf(Id id)
{
    for (int i = 0; d && i < d->m_modes.size(); ++i) {
        if (d->m_modes.at(i)->id() == id)
            return i;
    }
    qDebug() << "Warning, no such mode:" << id.toString();
    return -1;
}

ModeManager::ModeManager(Internal::MainWindow* mainWindow, Internal::FancyTabWidget* modeStack)
{
    m_instance = this;
    d = new ModeManagerPrivate;
    d->m_mainWindow = mainWindow;
    d->m_modeStack = modeStack;
    connect(modeStack, &Internal::FancyTabWidget::currentChanged, this, &ModeManager::currentTabChanged);
    connect(modeStack, &Internal::FancyTabWidget::menuTriggered, this, &ModeManager::showMenu);
}

ModeManager::~ModeManager()
{
    delete d;
    d = nullptr;
    m_instance = nullptr;
}

ModeManager* ModeManager::instance()
{
    return m_instance;
}

void ModeManager::init()
{
    if (!m_instance)
        return;
    for (QObject* object : PluginManager::allObjects())
        m_instance->objectAdded(object);
    connect(PluginManager::instance(), &PluginManager::objectAdded, m_instance, &ModeManager::objectAdded);
    connect(PluginManager::instance(), &PluginManager::aboutToRemoveObject, m_instance,
            &ModeManager::aboutToRemoveObject);
}

Id ModeManager::currentMode()
{
    if (!d)
        return Id();
    const int index = d->m_modeStack->currentIndex();
    return index >= 0 && index < d->m_modes.size() ? d->m_modes.at(index)->id() : Id();
}

IMode* ModeManager::findMode(Id id)
{
    if (!d || !id.isValid())
        return nullptr;
    for (IMode* mode : qAsConst(d->m_modes)) {
        if (mode->id() == id)
            return mode;
    }
    return nullptr;
}

IMode* ModeManager::getMode(int index)
{
    return d && index >= 0 && index < d->m_modes.size() ? d->m_modes.at(index) : nullptr;
}

Id ModeManager::getModeId(int index)
{
    IMode* mode = getMode(index);
    return mode ? mode->id() : Id();
}

int ModeManager::modeCount()
{
    return d ? d->m_modes.size() : 0;
}

void ModeManager::activateMode(Id id)
{
    if (!d)
        return;
    const int index = indexOf(id);
    if (index >= 0) {
        if (d->m_modeStack->currentIndex() != index) {
            d->m_modeStack->setCurrentIndex(index);
        } else {
            d->m_modeStack->toggleNavigationFrameVisible(id);
            d->m_oldCurrent = index;
            emit m_instance->currentModeChanged(id, Id());
        }
        return;
    }
    const QVector<IMode*> modes = d->m_modes;
    for (int i = 0; i < modes.size(); ++i) {
        IMode* mode = modes.at(i);
        if (!mode->findChild(id))
            continue;
        d->m_modeStack->setCurrentIndex(i);
        if (mode->activedChildMode() != id)
            mode->setActivedChildMode(id);
    }
}

void ModeManager::objectAdded(QObject* object)
{
    auto* mode = qobject_cast<IMode*>(object);
    if (!mode || d->m_modes.contains(mode))
        return;
    int index = 0;
    for (IMode* other : qAsConst(d->m_modes)) {
        if (other->priority() > mode->priority())
            ++index;
    }
    d->m_modes.insert(index, mode);
    if (d->m_oldCurrent >= index)
        ++d->m_oldCurrent;
    d->m_modeStack->insertTab(index, mode);
    connect(mode, &IMode::enabledStateChanged, this, &ModeManager::enabledStateChanged);
}

void ModeManager::aboutToRemoveObject(QObject* object)
{
    auto* mode = qobject_cast<IMode*>(object);
    const int index = mode ? d->m_modes.indexOf(mode) : -1;
    if (index < 0)
        return;
    d->m_modes.remove(index);
    if (d->m_oldCurrent == index)
        d->m_oldCurrent = -1;
    else if (d->m_oldCurrent > index)
        --d->m_oldCurrent;
    d->m_modeStack->removeTab(index);
    disconnect(mode, nullptr, this, nullptr);
}

void ModeManager::currentTabChanged(Id id)
{
    if (!id.isValid())
        return;
    QElapsedTimer clock;
    clock.start();
    IMode* mode = findMode(id);
    IMode* oldMode = getMode(d->m_oldCurrent);
    if (oldMode) {
        QString reason;
        if (!oldMode->toggleEnable(reason)) {
            Zelk::Widgets::FramelessMessageBox::information(ICore::dialogParent(), tr("Tips"), reason,
                                                            QMessageBox::Ok, QMessageBox::NoButton);
            d->m_modeStack->setCurrentIndex(d->m_oldCurrent, false);
            return;
        }
    }
    d->m_oldCurrent = d->m_modes.indexOf(mode);
    d->m_modeStack->updateForMode(id);
    const Id oldId = oldMode ? oldMode->id() : Id();
    PropertyPopupPlaceHolder* popup = PropertyPopupPlaceHolder::getInstance();
    if (popup)
        popup->setEnabled(false);
    emit currentModeChanged(id, oldId);
    if ((popup = PropertyPopupPlaceHolder::getInstance()))
        popup->setEnabled(true);
    qDebug().noquote() << "switch to" << id.name() << " from " << oldId.name() << " consume time:" << clock.elapsed()
                       << "ms";
}

void ModeManager::enabledStateChanged(bool enabled)
{
    auto* mode = qobject_cast<IMode*>(sender());
    const int index = d->m_modes.indexOf(mode);
    if (index < 0) {
        Zelk::Utils::writeAssertLocation("\"index >= 0\" in ModeManager::enabledStateChanged");
        return;
    }
    d->m_modeStack->setTabEnabled(index, mode->isEnabled());
    Q_UNUSED(enabled)
}

void ModeManager::showMenu(int index, QMouseEvent* event)
{
    IMode* mode = getMode(index);
    if (!mode || !mode->menu()) {
        Zelk::Utils::writeAssertLocation("\"mode->menu()\" in ModeManager::showMenu");
        return;
    }
    mode->menu()->popup(event->globalPos());
}

void ModeManager::addCenterWidget(Id id) { if (d) d->m_modeStack->addCenterWidget(id); }
void ModeManager::removeCenterWidget(Id id) { if (d) d->m_modeStack->removeCenterWidget(id); }
bool ModeManager::existCenterWidget(Id id) { return d && d->m_modeStack->existCenterWidget(id); }
void ModeManager::setActivateCenterWidget(Id id) { if (d) d->m_modeStack->setActivateCenterWidget(id); }
void ModeManager::addNavigationWidget(Id id) { if (d) d->m_modeStack->addNavigationWidget(id); }
void ModeManager::removeNavigationWidget(Id id) { if (d) d->m_modeStack->removeNavigationWidget(id); }
bool ModeManager::existNavigationWidget(Id id) { return d && d->m_modeStack->existNavigationWidget(id); }
void ModeManager::setActivateNavigationWidget(Id id) { if (d) d->m_modeStack->setActivateNavigationWidget(id); }
void ModeManager::toggleNavigationFrameVisible(Id id) { if (d) d->m_modeStack->toggleNavigationFrameVisible(id); }
void ModeManager::toggleDeviceToolBarVisible(Id id) { d->m_modeStack->toggleDeviceToolBarVisible(id); }

void ModeManager::addActionButton(QToolButton* button)
{
    if (d)
        insertActionButton(d->m_modeStack->cornerWidgetCount(), button);
}

void ModeManager::insertActionButton(int index, QToolButton* button)
{
    if (!d || !button)
        return;
    button->setIconSize(QSize(27, 24));
    button->setAutoRaise(true);
    d->m_modeStack->insertCornerWidget(index, button);
}

void ModeManager::addCornerWidget(QWidget* widget)
{
    if (d)
        insertCornerWidget(d->m_modeStack->cornerWidgetCount(), widget);
}

void ModeManager::insertCornerWidget(int index, QWidget* widget)
{
    if (d && widget)
        d->m_modeStack->insertCornerWidget(index, widget);
}

void ModeManager::retranslateUi()
{
    for (int i = 0; i < d->m_modes.size(); ++i) {
        IMode* mode = d->m_modes.at(i);
        mode->retranslateUi();
        d->m_modeStack->setTabText(i, mode->displayName());
        d->m_modeStack->setTabToolTip(i, mode->tooltip());
    }
}

void ModeManager::setModeEnabled(bool enabled)
{
    const int current = d->m_modeStack->currentIndex();
    for (int i = 0; i < current; ++i)
        d->m_modeStack->setTabEnabled(i, enabled);
}

void ModeManager::exitTest(Id id)
{
    const int index = indexOf(id);
    if (index >= 0)
        d->m_modeStack->setTabVisible(index, false);
    if (!d->m_modes.isEmpty())
        activateMode(d->m_modes.first()->id());
}

} // namespace Core
