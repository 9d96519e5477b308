// The take and T-bar on the PGM canvas, the switch settings, PGM editing, follow
// preset, PGM capture and the resource labels.
#include "screenoperatewidget.h"

#include "livecapturedialog.h"
#include "screenoperatewidgetform.h"

#include <coreplugin/icore.h>
#include <fenwald/cutstompropertyanimation.h>
#include <fenwald/effectbase.h>
#include <fenwald/imageitem.h>
#include <fenwald/layeritemwidget.h>
#include <fenwald/makeeffect.h>
#include <fenwald/panel.h>
#include <gulvar/commandmanager.h>
#include <gulvar/qzobject.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <orvane/orvaner.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/materialcontrol.h>
#include <tarvik/resourcechecks.h>
#include <tarvik/screencontrol.h>

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <algorithm>

using Fenwald::ImageItem;
using Fenwald::LayerItemWidget;
using Model::Layer;
namespace Helpers = Programming::Internal::CanvasHelpers;

namespace {

// createMaterail refuses a background at this count, so the last one is accepted when 255 are
// stored. Logos are not held to it.
constexpr int kMaxBKGCount = 256;
constexpr int kMaxBKGSide = 65536;
// Inclusive, like the background side limit: a side of 512 passes and 513 is refused.
constexpr int kMaxLogoSide = 512;

// The vector is taken by value, so sorting leaves the caller's list as it was. Layers with equal z
// keep their order, and background layers get no special place, unlike in moveSelectedZ.
std::vector<std::shared_ptr<Layer>> byZ(std::vector<std::shared_ptr<Layer>> layers)
{
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a->getZOrder() < b->getZOrder(); });
    return layers;
}

// Drops entries whose layer is empty, so callers can dereference the results without a test.
std::vector<std::shared_ptr<Layer>> pgmLayersOf(const std::shared_ptr<Model::Screen>& s)
{
    std::vector<std::shared_ptr<Layer>> layers;
    for (const auto& entry : s->getPGMLayers())
        if (entry.first)
            layers.push_back(entry.first);
    return layers;
}

} // namespace

// Without a screen it returns before m_switchEffect changes, whereas setSwitchSettings stores its
// values first.
void ScreenOperateWidget::setSwitchEffect(int effect)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    m_switchEffect = effect;
    Tarvik::ScreenParameters map;
    map[Model::Screen::EffectType] = Model::ScreenswitchEffect::Type(effect);
    Tarvik::ScreenControl(s).updateModelData(map, true);
}

void ScreenOperateWidget::setSwitchSpeed(int ms)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    m_switchTime = ms;
    Tarvik::ScreenParameters map;
    // The model holds seconds: 1500 ms is sent as 1.5. Dividing by 1000.0 rather than 1000 keeps
    // the fraction, and playTakeEffect multiplies it back.
    map[Model::Screen::SwitchSpeed] = ms / 1000.0;
    Tarvik::ScreenControl(s).updateModelData(map, true);
}

void ScreenOperateWidget::setSwitchTimeLine(int timeLine)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    m_switchTimeLine = timeLine;
    Tarvik::ScreenParameters map;
    map[Model::Screen::TimeLine] = Model::ScreenswitchEffect::TimeLine(timeLine);
    Tarvik::ScreenControl(s).updateModelData(map, true);
}

// The members are stored in every case, so a call with send false, or without a screen, changes
// this widget alone. Otherwise the three values travel in a single update.
void ScreenOperateWidget::setSwitchSettings(int effect, int ms, int timeLine, bool send)
{
    m_switchEffect = effect;
    m_switchTime = ms;
    m_switchTimeLine = timeLine;
    const auto s = m_screen.lock();
    if (!send || !s)
        return;
    Tarvik::ScreenParameters map;
    map[Model::Screen::EffectType] = Model::ScreenswitchEffect::Type(effect);
    map[Model::Screen::SwitchSpeed] = ms / 1000.0;
    map[Model::Screen::TimeLine] = Model::ScreenswitchEffect::TimeLine(timeLine);
    Tarvik::ScreenControl(s).updateModelData(map, true);
}

QList<QPair<int, QString>> ScreenOperateWidget::timeLines()
{
    return {qMakePair(int(Model::ScreenswitchEffect::Linear), tr("Linear"))};
}

// Knows the ids 0, 1 to 22 and 30. Another id, such as 23, gives null, which playTakeEffect
// answers by ending the take. The animation is passed on for id 1, the id slot_tbarStart uses, and
// is ignored for the rest.
Fenwald::EffectBase* ScreenOperateWidget::createEffect(int id, int timeLine, int durationMs,
                                                       Fenwald::CutstomPropertyAnimation* animation)
{
    const auto line = Model::ScreenswitchEffect::TimeLine(timeLine);
    if (id == 0)
        return Fenwald::MakeEffect<0>(line, durationMs, nullptr);
    if ((id >= 1 && id <= 22) || id == 30)
        return Fenwald::Internal::createTransitionEffect(id, line, durationMs, id == 1 ? animation : nullptr);
    return nullptr;
}

// Does nothing when PVW has no logo. The full picture is loaded just for its size, while the
// thumbnail is what gets drawn, resized to the mapped area.
void ScreenOperateWidget::placeTakeLogo(const std::shared_ptr<Model::Screen>& s)
{
    const auto material = s->getPVWLogo().lock();
    if (!material)
        return;
    const QImage full = Orvaner::instance()->load(material->imageKey(), QImage::Format_ARGB32).toImage();
    const QImage shown = Orvaner::instance()->load(material->thumbKey(), QImage::Format_ARGB32).toImage();
    ImageItem* item = m_pgmPanel->createImageItem(shown);
    item->setZValue(32);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Placed on the PGM canvas the way the PVW logo is placed on its own.
    Tarvik::ScreenControl control(s);
    const QRectF physical = control.mosaicRect2PhysicalRect(QRectF(QPointF(s->getPVWLogoPos()), QSizeF(full.size())));
    const QRectF mosaic = control.getScreenMosaicRect();
    const QRectF area = m_pgmPanel->getBoundingRect();
    // Subtracting the mosaic's corner makes the position relative to the screen before it is
    // scaled. A logo at physical (1000, 200) on a mosaic that starts at (800, 0) is mapped from
    // (200, 200) and then shifted by the canvas's own corner.
    item->setPos(area.topLeft() + m_pgmTranslation.map2Panel(physical.topLeft() - mosaic.topLeft()));
    item->resize(m_pgmTranslation.map2Panel(physical.size()).toSize());
}

// Fills the PGM canvas with the PVW content and runs the switch effect on it. The take ends in one
// of three ways: by a timer when the widget is hidden, at once when no effect can be made, or from
// the effect's finish handler. A new return path must end it too, or the take stays open.
void ScreenOperateWidget::playTakeEffect(Fenwald::CutstomPropertyAnimation* animation)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    const Model::ScreenswitchEffect effect = s->getSwitchEffect();
    const int duration = int(effect.getSpeed() * 1000.0);
    const int id = int(effect.getType());
    if (id == 0) {
        Tarvik::ScreenParameters map;
        map[Model::Screen::RestoreEffectType] = effect.getType();
        Tarvik::ScreenControl(s).updateModelData(map, true);
    }
    if (!isVisible()) {
        // A hidden canvas has nothing to animate, so a timer of the same length ends the take. The
        // weak pointer does not keep the screen alive; if it is gone by then, the timer does
        // nothing.
        const std::weak_ptr<Model::Screen> weak = s;
        QTimer::singleShot(duration, this, [weak] {
            if (const auto screen = weak.lock())
                Tarvik::ScreenControl(screen).endTake();
        });
        return;
    }
    // The layer connections and the drop target may refer to items on this canvas, so they are
    // released before it is cleared.
    disconnectAllLayerSlots(Layer::PGMScene);
    clearDropTarget();
    m_pgmPanel->clear(false);
    for (const auto& layer : byZ(s->getPVWLayers()))
        addLayer(m_pgmPanel, layer);
    if (const auto bkg = s->getPVWBKG().lock()) {
        const QImage picture = Orvaner::instance()->load(bkg->thumbKey(), QImage::Format_RGB32).toImage();
        ImageItem* item = m_pgmPanel->createImageItem(picture);
        const QRectF area = m_pgmPanel->getBoundingRect();
        item->setZValue(8);
        // Leaves one pixel free on each side: a canvas of 402 by 302 gets a picture of 400 by 300
        // at offset (1, 1).
        item->setPos(area.topLeft() + QPointF(1, 1));
        item->resize(QSizeF(area.width() - 2, area.height() - 2).toSize());
        const QRect r = s->getScreenRealRect();
        // QRect::right() is left + width - 1, so the added 1 restores the width: 0 to 1919 gives
        // 1920.
        item->setVisualAreaSize(QSize(r.right() - r.left() + 1, r.bottom() - r.top() + 1), bkg->size());
    }
    placeTakeLogo(s);
    Fenwald::EffectBase* made = createEffect(id, m_switchTimeLine, duration, animation);
    if (!made) {
        Tarvik::ScreenControl(s).endTake();
        return;
    }
    // A take of exactly 1000 ms shows no waiting dialog, one of 1001 ms does. The finish handler
    // sends the hide signal either way.
    if (duration > 1000 && !animation)
        emit Gulvar::CommandManager::instance()->signalShowWaitingDialog(
            QCoreApplication::translate("Model", "Please wait..."));
    const QPointer<ScreenOperateWidget> self(this);
    const std::shared_ptr<Model::Screen> held = s;
    // Connected before addEffect so that an early finish is not missed. The captured shared
    // pointer keeps the screen alive for the handler, which takes the effect off the panel before
    // it ends the take.
    connect(made, &Fenwald::EffectBase::effectFinished, this, [self, held] {
        Tarvik::ScreenControl control(held);
        if (self) {
            self->m_pgmPanel->removeEffect();
            Helpers::repaintPanel(self->m_pgmPanel);
        }
        control.endTake();
        emit Gulvar::CommandManager::instance()->signalHideWaitingDialog();
    });
    m_pgmPanel->addEffect(made);
}

void ScreenOperateWidget::slot_tbarPercentChanged(double percent, double prev)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    // A T-bar that a freeze caught half-way can still be ended.
    if (s->isPGMFrozen() && s->getState() != Model::Screen::TBar)
        return;
    if (Fenwald::EffectBase* effect = m_pgmPanel ? m_pgmPanel->getEffect() : nullptr)
        if (Fenwald::CutstomPropertyAnimation* animation = effect->getAnimation())
            animation->setCurrentPercent(percent);
    if (percent != 0.0 && prev == 0.0 && s->getState() != Model::Screen::TBar)
        slot_tbarStart();
    if (percent == 1.0)
        slot_tbarStop();
}

// Puts the PVW layers on the PGM canvas under an effect whose progress is set by the handle. In
// swap mode the PGM layers go to the PVW canvas as well, so both canvases show the exchange.
void ScreenOperateWidget::slot_tbarStart()
{
    QzObject::instance()->setPixmapReaderEnable(false);
    const auto s = m_screen.lock();
    if (!s || !s->getParent() || s->isPGMFrozen())
        return;
    // Only an idle screen with no transition on its canvas starts a T-bar: replacing a
    // running take's effect would leave the take without an end.
    if (s->getState() != Model::Screen::Idle || (m_pgmPanel && m_pgmPanel->getEffect())) {
        qWarning() << "T-bar: the screen is busy, state is" << s->getStateString();
        return;
    }
    for (const auto& layer : pgmLayersOf(s))
        QObject::disconnect(layer.get(), nullptr, this, nullptr);
    disconnectAllLayerConnections(1);
    clearDropTarget();
    m_pgmPanel->clear(false);
    for (const auto& layer : byZ(s->getPVWLayers()))
        addLayer(m_pgmPanel, layer);
    const auto device = s->getParent();
    if (device->isSwapPgmPvw()) {
        for (const auto& layer : s->getPVWLayers())
            QObject::disconnect(layer.get(), nullptr, this, nullptr);
        disconnectAllLayerConnections(0);
        m_pvwPanel->clear(false);
        for (const auto& layer : byZ(pgmLayersOf(s))) {
            QObject::disconnect(layer.get(), nullptr, this, nullptr);
            addLayer(m_pvwPanel, layer);
        }
    }
    // This widget owns the animation and hands the effect a raw pointer, so slot_tbarStop has to
    // remove the effect before it resets this member.
    m_tbarAnimation = std::make_unique<Fenwald::CutstomPropertyAnimation>();
    // Id 1 is the one for which createEffect passes the animation on, which lets
    // slot_tbarPercentChanged reach it through getAnimation(). The duration is 0 because the
    // handle sets the progress, not time.
    m_pgmPanel->addEffect(createEffect(1, 0, 0, m_tbarAnimation.get()));
    Tarvik::ScreenControl(s).startTBar();
}

void ScreenOperateWidget::slot_tbarStop()
{
    QzObject::instance()->setPixmapReaderEnable(true);
    const auto s = m_screen.lock();
    // The overlay and the T-bar state always end, whatever froze meanwhile.
    if (m_pgmPanel && m_tbarAnimation)
        m_pgmPanel->removeEffect();
    // Read before the reset, because the test below needs to know whether this widget had a T-bar
    // going. If neither the widget nor the screen was in one, no canvas is reloaded and endTBar()
    // is not called.
    const bool running = bool(m_tbarAnimation);
    m_tbarAnimation.reset();
    if (!s || !s->getParent())
        return;
    if (!running && s->getState() != Model::Screen::TBar)
        return;
    updatePGM();
    if (s->getParent()->isSwapPgmPvw())
        updatePVW();
    Tarvik::ScreenControl(s).endTBar();
    // After updatePGM the items take their selected flag from the hub again, with the signal cut
    // around setSelected as in slot_selectedLayerChanged.
    if (s->getPGMEditEnable()) {
        const auto selection = Model::object_brige::instance()->selectedLayer(s);
        for (LayerItemWidget* item : m_pgmPanel->getItems()) {
            const auto layer = item->property("DataPtr").value<std::shared_ptr<Layer>>();
            disconnect(item, &LayerItemWidget::selected, this, &ScreenOperateWidget::slot_layerSelected);
            item->setSelected(layer && std::find(selection.begin(), selection.end(), layer) != selection.end());
            connect(item, &LayerItemWidget::selected, this, &ScreenOperateWidget::slot_layerSelected);
        }
    }
}

// Reloads the PGM canvas from the model, and the PVW canvas too when the take swapped the buses.
// Without a screen both canvases are just emptied.
void ScreenOperateWidget::slot_takeFinished(bool bIsSwapMode)
{
    clearDropTarget();
    const auto s = m_screen.lock();
    if (!s) {
        if (m_pvwPanel)
            m_pvwPanel->clear(false);
        if (m_pgmPanel)
            m_pgmPanel->clear(false);
        return;
    }
    m_pgmPanel->clear(false);
    loadPGMLayers();
    updatePGMBKG();
    updatePGMLogo();
    if (bIsSwapMode) {
        m_pvwPanel->clear(false);
        loadPVWLayers();
        updatePVWBKG();
        updatePVWLogo();
    }
}

// Progress text is dropped when no waiting dialog is on screen. Text that is shown also brings up
// the Cancel button.
void ScreenOperateWidget::slotUpdateOperatorProcess(const QString& process)
{
    if (!m_waitingDialog || !m_waitingDialog->isVisible())
        return;
    m_waitingDialog->setButtonText(tr("Cancel"));
    m_waitingDialog->setCanelVisible(true);
    m_waitingDialog->setInformativeText(process, Korvo::Widgets::WaitingDialog::InfoLevel);
}

// --- PGM editing, follow preset, capture and resource state -------------------------------

void ScreenOperateWidget::slot_PGMEditToggled(bool checked)
{
    // The signal is cut because the setChecked() that takes back a refused change would otherwise
    // run this slot again. Each path on which the widget still exists connects it again.
    disconnect(ui->toolButton_pgmEdit, &QToolButton::toggled, this, &ScreenOperateWidget::slot_PGMEditToggled);
    const auto s = m_screen.lock();
    if (s && Model::object_brige::instance()->activeDevice()) {
        Tarvik::ScreenParameters map;
        map[Model::Screen::PGMEditEnable] = checked;
        const QPointer<ScreenOperateWidget> self(this);
        const bool sent = Tarvik::ScreenControl(s).updateModelData(map, true);
        if (!self)
            return;
        // A refused change shows what the model still holds.
        if (!sent)
            ui->toolButton_pgmEdit->setChecked(s->getPGMEditEnable());
        connect(ui->toolButton_pgmEdit, &QToolButton::toggled, this, &ScreenOperateWidget::slot_PGMEditToggled);
        emit QzObject::instance()->signal_softwarePGMEditEnableChanged();
        return;
    }
    connect(ui->toolButton_pgmEdit, &QToolButton::toggled, this, &ScreenOperateWidget::slot_PGMEditToggled);
}

void ScreenOperateWidget::slot_followPresetClicked(bool checked)
{
    const auto s = m_screen.lock();
    if (!s)
        return;
    Tarvik::ScreenParameters map;
    map[Model::Screen::FollowPreset] = checked;
    Tarvik::ScreenControl(s).updateModelData(map, true);
}

// Captures PGM, offers a free name in a dialog and, if that is accepted, lets createMaterail store
// the picture. A failed or canceled capture is logged and ends before the dialog opens.
void ScreenOperateWidget::on_toolButton_pgmCapture_clicked()
{
    qDebug() << "start capture pgm";
    const auto s = m_screen.lock();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!s || !device)
        return;
    Korvo::Widgets::WaitingDialog* busy = ensureWaitingDialog();
    if (device->getDeviceOnlineFlag())
        busy->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
    // Shared by the cancel handler and this function, so the flag stays valid for whichever of
    // them lives longer.
    auto canceled = std::make_shared<bool>(false);
    const QPointer<ScreenOperateWidget> self(this);
    connect(busy, &Korvo::Widgets::WaitingDialog::signal_canelLoad, this, [this, canceled] {
        Korvo::Widgets::WaitingDialog* dialog = ensureWaitingDialog();
        dialog->setCanelVisible(false);
        dialog->showWaitingDialog(tr("Please wait,canceling..."), Korvo::Widgets::WaitingDialog::InfoLevel);
        Tarvik::DeviceControler::cancelCurrentTask();
        qDebug() << "PGM capture is canceled.";
        *canceled = true;
    });
    QString error;
    const bool captured = Tarvik::ScreenControl(s).capturePGM(error);
    if (!self)
        return;
    // Has to happen before createMaterail connects its own handler to the same signal, or one
    // cancel there would run both.
    disconnect(m_waitingDialog, &Korvo::Widgets::WaitingDialog::signal_canelLoad, this, nullptr);
    m_waitingDialog->hide();
    if (!captured) {
        qWarning() << "PGM live capture error";
        return;
    }
    if (*canceled) {
        qDebug() << "PGM live capture canceled";
        return;
    }
    const QImage picture = s->getLiveCaptureImage();
    const QSize size = s->getLiveCaptureSize();
    auto* dialog = new LiveCaptureDialog(Core::ICore::mainWindow(), Qt::FramelessWindowHint);
    dialog->setCaptureScreen(s);
    dialog->setCaptureImage(QPixmap::fromImage(picture), size);
    const QString base = QStringLiteral("%1-%2").arg(QStringLiteral("PGM"), tr("Capture"));
    Tarvik::DeviceControler control(device);
    for (int i = 1;; ++i) {
        // Numbers below ten get a leading zero, so the untranslated names run from PGM-Capture01
        // to PGM-Capture09 and on to PGM-Capture10. The loop stops at the first name that
        // isBKGExist does not report.
        const QString candidate = base + (i < 10 ? QStringLiteral("0") : QString()) + QString::number(i);
        if (!control.isBKGExist(candidate)) {
            dialog->setCaptureName(candidate);
            break;
        }
    }
    // exec() runs its own event loop and the dialog is a child of the main window, so both the
    // dialog and this widget may be gone when it returns.
    const QPointer<LiveCaptureDialog> guard(dialog);
    const int result = dialog->exec();
    if (self && guard && result == QDialog::Accepted)
        createMaterail(dialog);
    if (guard)
        dialog->deleteLater();
}

// The limits are checked before anything is created, so a refusal leaves nothing to undo. A cancel
// that arrives too late to prevent the creation is handled by removing the new material. The
// dialog stays the caller's to delete.
void ScreenOperateWidget::createMaterail(LiveCaptureDialog* dialog)
{
    const auto s = m_screen.lock();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!dialog || !s || !device)
        return;
    Korvo::Widgets::WaitingDialog* busy = ensureWaitingDialog();
    if (device->getDeviceOnlineFlag())
        busy->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
    const QImage picture = dialog->getCaptureImage();
    if (picture.isNull()) {
        qWarning() << Q_FUNC_INFO << "The live capture is null!";
        busy->hide();
        return;
    }
    Tarvik::DeviceControler control(device);
    const int count = control.getBKGsCount();
    qDebug() << Q_FUNC_INFO << count;
    const int type = dialog->getMaterailType();
    const bool logo = type == Model::Materail::LOGO;
    // The limits of the chosen kind. The material stands for the screen area it was
    // captured from, which is what the libraries count; a logo's side limit holds for the
    // picture the device receives (a reduced copy of that area, which is far wider than a
    // logo may be).
    const QSize size = dialog->captureSize().isValid() ? dialog->captureSize() : picture.size();
    const QSize sides = logo ? picture.size() : size;
    // The waiting dialog is hidden first, because warnBox blocks until it is answered.
    const auto refuse = [&](const QString& title, const QString& text) {
        busy->hide();
        warnBox(text, title);
    };
    if (!logo && count >= kMaxBKGCount) {
        refuse(tr("Warning"), tr("The maximum number of pictures has been reached and cannot be added any more."));
        return;
    }
    if (control.isMaterailCapacityFull(logo ? Model::Materail::LOGO : Model::Materail::BKG)) {
        refuse(tr("Warning"), tr("The library capacity is full, can't be added yet"));
        return;
    }
    if (logo ? (sides.width() > kMaxLogoSide || sides.height() > kMaxLogoSide)
             : (sides.width() > kMaxBKGSide || sides.height() > kMaxBKGSide)) {
        refuse(tr("Remind"), logo ? tr("The picture you added exceeds the LOGO width-height limit.")
                                  : tr("The picture you added exceeds the BKG width-height limit."));
        return;
    }
    // Four bytes per pixel, counted in 64 bits: 3840 by 2160 needs 33,177,600 bytes, and the
    // largest sides allowed, 65536 by 65536, need 17,179,869,184, which 32 bits cannot hold. qMax
    // keeps a negative side from turning into a huge unsigned number.
    const quint64 bytes = quint64(qMax(0, size.width())) * quint64(qMax(0, size.height())) * 4u;
    if (logo ? !control.addLogoMaterailEnabled(picture.scaled(size), Model::Materail::LOGO)
             : !control.addBkgMaterailEnabled(bytes)) {
        refuse(tr("Remind"), tr("There is not enough space left to complete the operation!"));
        return;
    }
    auto canceled = std::make_shared<bool>(false);
    connect(busy, &Korvo::Widgets::WaitingDialog::signal_canelLoad, this, [this, canceled] {
        ensureWaitingDialog()->showWaitingDialog(tr("Please wait,canceling..."),
                                                 Korvo::Widgets::WaitingDialog::InfoLevel);
        Tarvik::DeviceControler::cancelCurrentTask();
        qDebug() << "Create BKG is canceled.";
        *canceled = true;
    });
    const QPointer<ScreenOperateWidget> self(this);
    const QPointer<LiveCaptureDialog> guard(dialog);
    const QString name = dialog->getCaptureName();
    QString error;
    const Model::weak_materail made = control.createMaterailFromImage(
        picture, Model::Materail::Type(type), error, 2, s->getLiveCaptureSize(), name, 255);
    if (!self)
        return;
    disconnect(m_waitingDialog, &Korvo::Widgets::WaitingDialog::signal_canelLoad, this, nullptr);
    const auto material = made.lock();
    if (!material) {
        m_waitingDialog->hide();
        // After a cancel a missing material is the expected result, so no failure box is shown.
        if (!*canceled)
            warnBox(tr("Fail to add BKG! %1").arg(error));
        return;
    }
    material->setSize(s->getLiveCaptureSize());
    if (!*canceled) {
        // The name now in the dialog wins, so an edit made during the creation is kept. If the
        // dialog is gone, the name read before the call is used.
        const QString wanted = guard ? guard->getCaptureName() : name;
        if (material->getName() != wanted) {
            Tarvik::MaterialParameters map;
            map[Model::Materail::Name] = wanted;
            Tarvik::MaterialControl(made).updateGeneralProperty(map);
        }
    } else {
        // The cancel came in although the material was still created, so it is taken out of the
        // library again.
        qDebug() << "cancel add picture.";
        control.removeMaterail(made);
    }
    m_waitingDialog->hide();
    // The bars made the material's tile when it was added, before it had its name and
    // picture: they are filled again now.
    if (!*canceled)
        emit signal_materialStored();
}

// Shows the side's warning label when the resource check fails. The result starts as true, so a
// side without layers, or a device without screens, hides the label without a check. With notify
// set the signal goes out even if the label did not change.
void ScreenOperateWidget::updateResourceState(WindowType side, bool notify)
{
    const auto s = m_screen.lock();
    const auto device = s ? s->getParent() : nullptr;
    if (!s || !device)
        return;
    std::vector<std::shared_ptr<Layer>> layers;
    if (side == PGM)
        layers = pgmLayersOf(s);
    else if (side == PVW)
        layers = s->getPVWLayers();
    else
        return;
    bool ok = true;
    const auto screens = device->getScreens();
    if (!screens.empty() && !layers.empty())
        ok = CheckPresetOperationResources(screens, {{s, layers}});
    (side == PGM ? ui->label_ResourceOutPGM : ui->label_ResourceOutPVW)->setVisible(!ok);
    if (notify)
        emit signal_resourceChanged(this);
}
