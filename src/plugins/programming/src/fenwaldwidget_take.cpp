// The take controls: take, cut, T-bar, the switch effect and speed, and the bus functions
// FTB, PGM freeze and swap.
#include "fenwaldwidget.h"

#include "fenwaldwidgetform.h"
#include "fenwaldwidgetparts.h"
#include "layerlayoutwidget.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <gulvar/qzobject.h>
#include <korvowidgets/tbar.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <model/slot.h>
#include <model/layerlayout.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace Programming {
namespace Internal {

using FenwaldParts::isBusy;
using FenwaldParts::showEffect;

void FenwaldWidget::initTakeButtonStatus()
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub->activeDevice();
    if (!device)
        return;
    for (const auto& s : device->getScreens()) {
        if (isBusy(s->getState())) {
            qDebug() << "Find a screen state is not normal, set Take Cut disable." << s->getName() << s->getState();
            for (QWidget* w : {static_cast<QWidget*>(ui->buttonTake), static_cast<QWidget*>(ui->buttonCut),
                               static_cast<QWidget*>(ui->tbar), static_cast<QWidget*>(ui->frameScreens),
                               static_cast<QWidget*>(ui->cboxMulti)})
                w->setEnabled(false);
            return;
        }
    }
    ui->frameScreens->setEnabled(true);
    ui->cboxMulti->setEnabled(true);
    const auto selected = hub->selectedScreen();
    const bool any = std::any_of(selected.begin(), selected.end(), [](const auto& s) { return !s->isPGMFrozen(); });
    ui->buttonTake->setEnabled(any);
    ui->buttonCut->setEnabled(any);
    ui->tbar->setEnabled(any);
}

void FenwaldWidget::setTakeControlsLocked(bool locked)
{
    if (!locked) {
        const auto device = Model::object_brige::instance()->activeDevice();
        if (device)
            for (const auto& s : device->getScreens())
                if (isBusy(s->getState()))
                    return;
    }
    ui->buttonTake->setEnabled(!locked);
    ui->buttonCut->setEnabled(!locked);
    ui->tbar->setEnabled(!locked);
}

void FenwaldWidget::syncFtbButton()
{
    const auto selected = Model::object_brige::instance()->selectedScreen();
    const bool on =
        !selected.empty() && std::all_of(selected.begin(), selected.end(), [](const auto& s) { return s->getFtbEnable(); });
    const QSignalBlocker block(ui->buttonFTB);
    ui->buttonFTB->setChecked(on);
}

void FenwaldWidget::syncPGMFreezeButton()
{
    const auto selected = Model::object_brige::instance()->selectedScreen();
    const bool on =
        !selected.empty() && std::all_of(selected.begin(), selected.end(), [](const auto& s) { return s->isPGMFrozen(); });
    {
        const QSignalBlocker block(ui->buttonPGMFreeze);
        ui->buttonPGMFreeze->setChecked(on);
    }
    setTakeControlsLocked(on);
    for (const auto& w : m_screenWidgets)
        w->updatePGMFrozenMask();
}

void FenwaldWidget::setEditButtonsEnabled(bool enabled)
{
    for (QWidget* w : {ui->buttonVExpand, ui->buttonHExpand, ui->buttonExpand, ui->buttonAlignLeft, ui->buttonAlignRight,
                       ui->buttonAlignTop, ui->buttonAlignBottom, ui->buttonAlignHCenter, ui->buttonAlignVCenter,
                       ui->buttonAlignCenter, ui->buttonRatio, ui->buttonRemove, ui->buttonReset})
        w->setEnabled(enabled);
}

void FenwaldWidget::setPositionControlsEnabled(bool enabled)
{
    for (auto* e : {ui->xPosWidget, ui->yPosWidget}) {
        e->setEnabled(enabled);
        if (!enabled) {
            disconnect(e, nullptr, this, nullptr);
            e->setCurValue(0);
        }
    }
}

void FenwaldWidget::setSizeControlsEnabled(bool enabled)
{
    for (auto* e : {ui->widthWidget, ui->heightWidget}) {
        e->setEnabled(enabled);
        if (!enabled) {
            disconnect(e, nullptr, this, nullptr);
            e->setCurValue(0);
        }
    }
}

void FenwaldWidget::setZOrderButtonsEnabled(bool enabled)
{
    for (QWidget* w : {ui->buttonZUp, ui->buttoZDown, ui->buttonZTop, ui->buttonZBottom})
        w->setEnabled(enabled);
}

std::vector<std::shared_ptr<Model::Screen>> FenwaldWidget::allScreens() const
{
    const auto device = Model::object_brige::instance()->activeDevice();
    return device ? device->getScreens() : std::vector<std::shared_ptr<Model::Screen>>();
}

void FenwaldWidget::applySwitchSettings(const std::shared_ptr<Model::Screen>& screen, int effect, bool send)
{
    const auto widget = screenWidgetForScreen(screen);
    if (!widget)
        return;
    widget->setSwitchSettings(effect, int(ui->editSpeed->value() * 1000), screen->getSwitchEffect().getTimeLine(), send);
    ScreenOperateWidget::timeLines();
}

bool FenwaldWidget::switchScreens(std::vector<std::shared_ptr<Model::Screen>> screens, bool cut)
{
    auto* hub = Model::object_brige::instance();
    const auto device = hub->activeDevice();
    if (!device) {
        qWarning() << "Take operator ERROR: The device is empty.";
        return false;
    }
    if (device->isTaking()) {
        qWarning() << "Take operator ERROR: Please wait for the last operation to end.";
        return false;
    }
    // A T-bar move holds every take and cut of the device (All Take and All Cut stay
    // enabled beside it): a take would hold the device while the lever goes on, and the
    // T-bar's own end would never reach it.
    for (const auto& s : device->getScreens())
        if (s->getState() == Model::Screen::TBar) {
            qWarning() << "Take operator ERROR:taking or TbarTaking, current operation:taking  forbidden" << s->getName()
                       << s->getKeyNo() << s->getStateString();
            return false;
        }
    screens.erase(std::remove_if(screens.begin(), screens.end(),
                                 [](const auto& s) { return !s || s->isPGMFrozen() || isBusy(s->getState()); }),
                  screens.end());
    if (screens.empty())
        return false;
    const int effectType = cut ? int(Model::ScreenswitchEffect::Cut)
                               : (screens.size() > 1 ? int(Model::ScreenswitchEffect::Fade) : m_switchEffectType);
    const Model::ScreenswitchEffect effect(Model::ScreenswitchEffect::Type(effectType), ui->editSpeed->value());
    for (const auto& s : screens) {
        // A take carries its effect to the device itself, and the screen takes it once the
        // device accepted the take: nothing goes ahead of it. A cut carries the cut and
        // then gives the screen's effect back: the page's effect and speed go ahead of it
        // (where the screen holds others), never the cut itself, which would be the effect
        // put back.
        applySwitchSettings(s, cut ? m_switchEffectType : effectType, cut);
        if (const auto w = screenWidgetForScreen(s))
            w->setSkipResourceCheck(!cut);
    }
    auto* qz = QzObject::instance();
    if (qz)
        qz->setPixmapReaderEnable(false);
    // The device's take flag holds further takes, cuts and T-bar moves until the device
    // reports the end of this one; a send that fails clears it at once.
    device->startTake();
    beginBusy();
    const bool ok = cut ? Tarvik::ScreenControl::Cut(screens) : Tarvik::ScreenControl::take(screens, effect);
    endBusy();
    if (!ok)
        device->endTake();
    if (ok) {
        for (const auto& s : screens) {
            Tarvik::ScreenControl control(s);
            if (cut) {
                control.startCut();
                control.syncPGM();
                control.endCut();
            } else {
                // The take state draws PVW on the PGM canvas under the effect before the
                // model's PGM becomes PVW (in swap mode PVW is the former PGM afterwards).
                s->setSwitchEffect(effect);
                control.startTake(false);
                control.syncPGM();
                // Its canvas plays the effect and ends the take. A screen the device
                // reported after the page built its canvases has none: its take ends
                // after the effect's time, as a hidden canvas ends it, so that it does not
                // stay busy and hold the take controls.
                if (!screenWidgetForScreen(s)) {
                    const std::weak_ptr<Model::Screen> weak = s;
                    QTimer::singleShot(int(effect.getSpeed() * 1000.0), this, [weak] {
                        if (const auto screen = weak.lock())
                            Tarvik::ScreenControl(screen).endTake();
                    });
                }
            }
        }
        hub->appendUpdateType(1 | 2);
        hub->notifyUpdateLayerWidget(screens);
    }
    for (const auto& s : screens)
        if (const auto w = screenWidgetForScreen(s))
            w->setSkipResourceCheck(false);
    if (qz)
        qz->setPixmapReaderEnable(true);
    return ok;
}

void FenwaldWidget::on_buttonTake_clicked()
{
    switchScreens(Model::object_brige::instance()->selectedScreen(), false);
}

void FenwaldWidget::on_buttonCut_clicked()
{
    switchScreens(Model::object_brige::instance()->selectedScreen(), true);
}

void FenwaldWidget::on_buttonAllTake_clicked()
{
    switchScreens(allScreens(), false);
}

void FenwaldWidget::on_buttonAllCut_clicked()
{
    switchScreens(allScreens(), true);
}

void FenwaldWidget::on_tbar_clicked()
{
    if (!m_tbar) {
        m_tbar = new Korvo::Widgets::tbar(Core::ICore::mainWindow());
        m_tbar->setWindowTitle(tr("T-Bar"));
        // Both ends of the lever are rest positions: turning the LEDs off leaves it there.
        m_tbar->setDirectionEnable(true);
        connect(m_tbar, &Korvo::Widgets::tbar::percentChanged, this, &FenwaldWidget::slot_tbarMoved);
        connect(m_tbar, &QDialog::finished, this, [this] {
            abandonTBarStroke();
            // The lever too goes back to the end its stroke left, where the device is, and
            // its next stroke runs afresh.
            m_tbar->setCurValue(m_tbarReversed ? 1.0 : 0.0);
            m_tbar->turnOffLed();
            m_tbarStrokeFailed = false;
        });
    }
    m_tbar->move(ui->tbar->mapToGlobal(QPoint(0, -m_tbar->sizeHint().height())));
    m_tbar->show();
}

void FenwaldWidget::abandonTBarStroke()
{
    // A lever left half-way goes back to the start on the device too.
    if (m_tbarPosition > 0.0 && m_tbarPosition < 1.0)
        QzObject::instance()->setTBarProcess(0.0);
    m_tbarPosition = 0.0;
    for (const auto& w : m_screenWidgets)
        w->slot_tbarStop();
}

void FenwaldWidget::slot_tbarMoved(double cur, double prev)
{
    // Both ends of the lever are rest positions: a stroke runs the transition from the end
    // it leaves to the other one, so once the far end is reached, taken or not, the way
    // back is the next transition.
    const double position = m_tbarReversed ? 1.0 - cur : cur;
    const double previous = m_tbarReversed ? 1.0 - prev : prev;
    const bool farEnd = position == 1.0;
    auto* hub = Model::object_brige::instance();
    if (!m_tbarStrokeFailed) {
        // The device first, once per move for all taken screens: at the end it has
        // switched and the model's PGM holds the former PVW before the canvases rebuild
        // from it. The console's refusals (a take running, an upgrade, ...) keep the
        // canvases still too.
        if (QzObject::instance()->setTBarProcess(position)) {
            m_tbarPosition = position;
            for (const auto& w : m_screenWidgets)
                w->slot_tbarPercentChanged(position, previous);
            const auto device = hub->activeDevice();
            const auto screens = hub->selectedScreen();
            if (farEnd && device && !screens.empty()) {
                hub->appendUpdateType(device->isSwapPgmPvw() ? (Model::object_brige::PGM | Model::object_brige::PVW)
                                                             : Model::object_brige::PGM);
                hub->notifyUpdateLayerWidget(screens);
            }
        } else {
            // A position the device did not take ends the stroke: the device goes back to
            // where it started, the canvases show what it holds, and the rest of the
            // stroke sends nothing (a device that stopped answering would otherwise hold
            // the window for every move of the lever).
            if (position == 0.0)
                m_tbarPosition = 0.0;
            abandonTBarStroke();
            m_tbarStrokeFailed = true;
        }
    }
    if (!farEnd) {
        // Back at the end it left: the next stroke may run again.
        if (position == 0.0)
            m_tbarStrokeFailed = false;
        return;
    }
    m_tbarStrokeFailed = false;
    m_tbarReversed = !m_tbarReversed;
    m_tbarPosition = 0.0;
    // The LEDs of the next stroke fill from the end the lever now rests at.
    if (m_tbar) {
        m_tbar->setTbarDirection(m_tbarReversed ? Korvo::Widgets::tbar::FromTop : Korvo::Widgets::tbar::FromBottom);
        m_tbar->turnOffLed();
    }
}

void FenwaldWidget::on_buttonLayout_clicked()
{
    if (!m_layoutSelector) {
        m_layoutSelector = new LayerLayoutWidget(Core::ICore::mainWindow(), Qt::Popup | Qt::FramelessWindowHint);
        connect(m_layoutSelector, &QDialog::accepted, this,
                [this] { setLayerLayout(m_layoutSelector->currentLayout()); });
    }
    const QPoint at = popupPosition(m_layoutSelector->size(), ui->buttonLayout,
                                    QApplication::desktop()->availableGeometry(ui->buttonLayout));
    m_layoutSelector->move(at);
    m_layoutSelector->show();
}

void FenwaldWidget::on_buttonEffect_clicked()
{
    if (!m_effectMenu) {
        m_effectMenu = new QMenu(this);
        for (int type : EffectWidget::takeEffects()) {
            QAction* action = m_effectMenu->addAction(EffectWidget::effectIcon(type), EffectWidget::effectName(type));
            action->setData(type);
            connect(action, &QAction::triggered, this, [this, type] { setSwitchEffectType(type); });
        }
    }
    for (QAction* action : m_effectMenu->actions())
        action->setText(EffectWidget::effectName(action->data().toInt()));
    m_effectMenu->popup(popupPosition(m_effectMenu->sizeHint(), ui->buttonEffect,
                                      QApplication::desktop()->availableGeometry(ui->buttonEffect)));
}

void FenwaldWidget::setSwitchEffectType(int type)
{
    m_switchEffectType = type;
    showEffect(ui->buttonEffect, type);
    for (const auto& s : Model::object_brige::instance()->selectedScreen())
        if (const auto w = screenWidgetForScreen(s))
            w->setSwitchEffect(type);
}

void FenwaldWidget::updateSpeed(double seconds)
{
    seconds = qBound(0.1, seconds, 10.0);
    {
        const QSignalBlocker block(ui->editSpeed);
        ui->editSpeed->setValue(seconds);
    }
    // The screens get the time the editor shows: a step of 0.1 s lands a hair off the
    // tenth, which truncated to milliseconds would send 0.199 s for 0.2 s.
    const int ms = qRound(ui->editSpeed->value() * 1000);
    for (const auto& s : Model::object_brige::instance()->selectedScreen())
        if (const auto w = screenWidgetForScreen(s))
            w->setSwitchSpeed(ms);
}

void FenwaldWidget::on_editSpeed_editingFinished()
{
    updateSpeed(ui->editSpeed->value());
}

void FenwaldWidget::on_buttonDecr_clicked()
{
    updateSpeed(ui->editSpeed->value() - 0.1);
}

void FenwaldWidget::on_buttonIncr_clicked()
{
    updateSpeed(ui->editSpeed->value() + 0.1);
}

using ScreenBatch = std::vector<std::pair<Tarvik::ScreenParameters, std::shared_ptr<Model::Screen>>>;

void FenwaldWidget::slot_buttonFTB_toggled(bool checked)
{
    const auto selected = Model::object_brige::instance()->selectedScreen();
    if (selected.empty()) {
        syncFtbButton();
        return;
    }
    ScreenBatch ftb, unfreeze;
    for (const auto& s : selected) {
        Tarvik::ScreenParameters map;
        map[Model::Screen::FadeToBlack] = checked;
        ftb.emplace_back(map, s);
        if (checked && s->isPGMFrozen()) {
            Tarvik::ScreenParameters off;
            off[Model::Screen::PGMFrozen] = false;
            unfreeze.emplace_back(off, s);
        }
    }
    if (!unfreeze.empty())
        Tarvik::ScreenControl::updateModelData(unfreeze);
    Tarvik::ScreenControl::updateModelData(ftb);
    // The buttons and the lock show what the device accepted, not what was asked.
    syncFtbButton();
    syncPGMFreezeButton();
}

void FenwaldWidget::slot_buttonPGMFreeze_toggled(bool checked)
{
    const auto selected = Model::object_brige::instance()->selectedScreen();
    const auto busy = std::find_if(selected.begin(), selected.end(), [](const auto& s) { return s->getState() != 0; });
    if (selected.empty() || busy != selected.end()) {
        if (busy != selected.end())
            qWarning() << "Freeze PGM failed: screen state is " << (*busy)->getStateString() << (*busy)->getName();
        syncPGMFreezeButton();
        return;
    }
    ScreenBatch freeze, ftbOff;
    for (const auto& s : selected) {
        Tarvik::ScreenParameters map;
        map[Model::Screen::PGMFrozen] = checked;
        freeze.emplace_back(map, s);
        if (checked && s->getFtbEnable()) {
            Tarvik::ScreenParameters off;
            off[Model::Screen::FadeToBlack] = false;
            ftbOff.emplace_back(off, s);
        }
    }
    if (!ftbOff.empty())
        Tarvik::ScreenControl::updateModelData(ftbOff);
    Tarvik::ScreenControl::updateModelData(freeze);
    syncPGMFreezeButton();
    syncFtbButton();
}

void FenwaldWidget::slot_buttonSwapPgm_toggled(bool checked)
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    Tarvik::DeviceParameters map;
    map[Model::Device::SwapPgmPvw] = checked;
    if (Tarvik::DeviceControler(device).updateDeviceInfo(map))
        return;
    const QSignalBlocker block(ui->buttonSwapPgm);
    ui->buttonSwapPgm->setChecked(!checked);
    qWarning() << "swap set failed." << checked;
}

void FenwaldWidget::slot_qzFtbEnableChanged(bool enable)
{
    if (!isCurrentPage())
        return;
    {
        const QSignalBlocker block(ui->buttonFTB);
        ui->buttonFTB->setChecked(enable);
    }
    syncPGMFreezeButton();
}

void FenwaldWidget::slot_qzfreezePGMEnableChanged(bool enable)
{
    Q_UNUSED(enable)
    if (!isCurrentPage())
        return;
    syncPGMFreezeButton();
    syncFtbButton();
}

} // namespace Internal
} // namespace Programming
