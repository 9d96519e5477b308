// Removing screens and clearing their contents, with the confirmations.
#include "createscreenwidget.h"
#include "fenwaldwidget.h"
#include "fenwaldwidgetparts.h"

#include "flickrscreenitem.h"

#include <configuration/configurationmodemanager.h>
#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <fenwald/panel.h>
#include <gulvar/qzobject.h>
#include <korvowidgets/navisliderframe.h>
#include <model/auxscreen.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/screencontrol.h>
#include <zelkactionmanager/actionmanager.h>
#include <zelkwidgets/framelessmessagebox.h>
#include <korvowidgets/waitingdialog.h>

#include <QDebug>

#include <algorithm>

namespace Destination {
namespace Internal {

namespace {

// After a removal the echo-video reader runs again unless a take, a T-bar move or a cut
// is still under way on one of the device's screens.
void resumePixmapReader(const std::shared_ptr<Model::Device>& device)
{
    const auto screens = device->getScreens();
    const bool busy = std::any_of(screens.begin(), screens.end(), [](const std::shared_ptr<Model::Screen>& screen) {
        // A null entry counts as idle, so it cannot hold the reader back.
        const int state = screen ? screen->getState() : Model::Screen::Idle;
        return state == Model::Screen::Take || state == Model::Screen::TBar || state == Model::Screen::Cut;
    });
    // The reader is only switched on here. When a screen is busy, its present state is left as it
    // is.
    if (!busy)
        QzObject::instance()->setPixmapReaderEnable(true);
}

} // namespace

// Picks the question from where the screen is used, asks it if wanted, and then has the controller
// clear the screen behind a waiting dialog. The locked pointer keeps the screen alive while the
// question is open.
bool FenwaldWidget::clearScreenContents(std::weak_ptr<Model::ScreenBase> weak, bool ask)
{
    const auto screen = weak.lock();
    if (!screen) {
        qWarning() << "screen model is nullptr";
        return false;
    }
    const auto device = screen->getParent();
    if (!device) {
        qWarning() << "device model is nullptr";
        return false;
    }
    Tarvik::DeviceControler controller(device);
    QString text;
    bool inUse = false;
    // An AUX screen counts as in use when it has layers of its own, a normal screen when the
    // controller finds it in a layer, an MVR or an AUX screen. Being in use changes only the
    // wording of the question, not whether the clearing may go on.
    if (screen->getScreenType() == Model::ScreenBase::AuxScreenType) {
        auto aux = std::dynamic_pointer_cast<Model::AuxScreen>(screen);
        // The type value and the real class have to agree; a failed cast ends the call before
        // anything is asked or changed.
        if (!aux)
            return false;
        if (!aux->getLayers().empty()) {
            text = tr("Screeen is used in ") + tr("AUX Layer") + tr(". Are you sure to delete it?");
            inUse = true;
        }
    } else if (screen->getScreenType() == Model::ScreenBase::NormalScreen) {
        auto regular = std::dynamic_pointer_cast<Model::Screen>(screen);
        if (!regular)
            return false;
        const bool inLayer = controller.isScreenUsedInLayer(regular);
        const bool inMvr = controller.isScreenUsedInMvr(regular);
        const bool inAux = controller.isScreenUsedInAux(regular);
        if (inLayer || inMvr || inAux) {
            text = tr("Screeen is used in ");
            if (inLayer)
                text += tr("Layer");
            if (inLayer && inMvr)
                text += QStringLiteral(",");
            if (inMvr)
                text += tr("MVR");
            // The commas depend on what is already in the text. With inLayer and inAux set and
            // inMvr not, the untranslated text becomes "Screeen is used in Layer,AUX Layer. Are
            // you sure to delete it?".
            if (inAux && (inLayer || inMvr))
                text += QStringLiteral(",");
            if (inAux)
                text += tr("AUX Layer");
            text += tr(". Are you sure to delete it?");
            inUse = true;
        }
    } else {
        // Other screen types are refused here, before the question.
        return false;
    }
    qDebug() << "remove screen,cleaning screen data";
    if (!inUse)
        text = tr("Are you sure to remove %1?").arg(screen->getName());
    // With ask false the box is not opened at all. With ask true, any answer but Yes, closing the
    // box included, counts as a refusal.
    if (ask
        && Zelk::Widgets::FramelessMessageBox::question(Core::ICore::mainWindow(), tr("Remind"), text,
                                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
               != QMessageBox::Yes) {
        qDebug() << "remove screen canceled";
        return false;
    }
    // The deleter uses deleteLater, so on each way out the dialog is destroyed only once control
    // is back in the event loop.
    std::shared_ptr<Korvo::Widgets::WaitingDialog> waiting(new Korvo::Widgets::WaitingDialog(this),
                                                          [](QObject* o) { o->deleteLater(); });
    // The dialog appears only for an online device, while the call that hides it runs in both
    // cases.
    if (device->getDeviceOnlineFlag())
        waiting->showWaitingDialog(tr("Cleaning the data of SCREEN , please wait."));
    const bool ok = controller.clearScreenContents(screen);
    if (!ok)
        qWarning().noquote() << "Clear screen data failed, screen name is " << screen->getName();
    waiting->hideWaitingDialog();
    return ok;
}

// Finds the list entry with sender(), so it has to be reached through a signal of that entry. It
// does not touch the list or the canvas itself: slot_screenRemoved does that when the device
// reports the removal.
void FenwaldWidget::slot_flickrItemClosed()
{
    qDebug() << "remove screen.";
    auto* entry = qobject_cast<FlickrScreenItem*>(sender());
    if (!entry) {
        qWarning() << "screen ui is nullptr";
        return;
    }
    // Holding the shared pointer keeps the screen usable after the removal, where its name and key
    // number are still read for the log.
    const auto screen = entry->getScreen().lock();
    if (!screen) {
        qWarning() << "screen model is nullptr";
        return;
    }
    const auto device = screen->getParent();
    if (!device) {
        qWarning() << "device model is nullptr";
        return;
    }
    // A failed clearing stops here just like a refusal, so a screen is removed only after its
    // contents are gone.
    if (!clearScreenContents(screen, true)) {
        qDebug() << "remove screen canceled";
        return;
    }
    // clearScreenContents has hidden its own waiting dialog by now, so the removal gets a second
    // one.
    std::shared_ptr<Korvo::Widgets::WaitingDialog> waiting(new Korvo::Widgets::WaitingDialog(this),
                                                          [](QObject* o) { o->deleteLater(); });
    if (device->getDeviceOnlineFlag())
        waiting->showWaitingDialog(tr("Cleaning the data of SCREEN , please wait."));
    const bool ok = Tarvik::DeviceControler(device).removeScreen(screen);
    if (ok)
        resumePixmapReader(device);
    // The dialog is hidden before the warning below, so that the two do not stand on the page
    // together.
    waiting->hideWaitingDialog();
    if (!ok) {
        qWarning().noquote() << "Fail to remove screen." << screen->getName() << screen->getKeyNo();
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), tr("Fail to remove screen."), QMessageBox::Ok,
                                                    QMessageBox::NoButton);
    }
}

// One question covers all screens, so the contents are cleared with ask false. Normal screens go
// first, then AUX screens, then the hub's selection. Unlike in slot_flickrItemClosed, the removal
// is tried whatever the clearing returned, and a failure does not stop the loop but adds the name
// to kept.
void FenwaldWidget::on_buttonClear_clicked()
{
    qDebug() << "delete all screens.";
    if (Zelk::Widgets::FramelessMessageBox::question(this, tr("Remind"), tr("Are you sure to delete all screens?"),
                                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes) {
        qDebug() << "delete all screens canceled.";
        return;
    }
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    const QString waitText = tr("Deleting all screens from device, please wait.");
    std::shared_ptr<Korvo::Widgets::WaitingDialog> waiting(new Korvo::Widgets::WaitingDialog(this),
                                                          [](QObject* o) { o->deleteLater(); });
    if (device->getDeviceOnlineFlag())
        waiting->showWaitingDialog(waitText);
    Tarvik::DeviceControler controller(device);
    QStringList kept;
    // A toggle raised while the entries go would run selectScreen and could make a screen active
    // that is about to be removed. The loop has no early return, so the connection is always
    // restored after it.
    disconnect(m_screenList, &Korvo::Widgets::NaviSliderFrame::itemToggled, this, &FenwaldWidget::slot_flickrItemToggled);
    for (const auto& screen : device->getScreens()) {
        if (!screen) {
            qWarning() << "clear all screen,cur remove screen is nullptr";
            continue;
        }
        clearScreenContents(screen, false);
        // clearScreenContents shows and hides a dialog of its own, so this one is shown again for
        // the removal.
        if (device->getDeviceOnlineFlag())
            waiting->showWaitingDialog(waitText);
        const bool ok = controller.removeScreen(screen);
        qDebug() << Q_FUNC_INFO << "clear all screen,cur remove screen" << screen->getName() << "isSuccess: " << int(ok);
        if (!ok)
            kept << screen->getName();
    }
    connect(m_screenList, &Korvo::Widgets::NaviSliderFrame::itemToggled, this, &FenwaldWidget::slot_flickrItemToggled);
    for (const auto& aux : device->getAuxScreens()) {
        clearScreenContents(aux, false);
        if (device->getDeviceOnlineFlag())
            waiting->showWaitingDialog(waitText);
        const bool ok = controller.removeAuxScreen(aux);
        qDebug() << Q_FUNC_INFO << "clear all screen,cur remove screen" << aux->getName() << "isSuccess: " << int(ok);
        if (!ok)
            kept << aux->getName();
    }
    // The lists and both active pointers could still refer to screens that are gone, so they are
    // emptied, even when some screens were kept.
    auto* hub = Model::object_brige::instance();
    hub->clearAuxScreenList(true);
    hub->clearScreenList(true);
    hub->clearOutputList(true);
    hub->setActivedScreen(std::weak_ptr<Model::Screen>());
    hub->setActivedAuxScreen(std::weak_ptr<Model::AuxScreen>());
    waiting->hideWaitingDialog();
    resumePixmapReader(device);
    // One box names every screen that could not be removed.
    if (!kept.isEmpty())
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"),
                                                    tr("Fail to remove screen.") + QLatin1Char(' ')
                                                        + kept.join(QStringLiteral(", ")),
                                                    QMessageBox::Ok, QMessageBox::NoButton);
}

} // namespace Internal
} // namespace Destination
