// Test plug-in for the real window with a device. With TIVEN_VANTREL_DRIVE set to an output
// folder it waits for the device the server reports, opens Settings -> Console, reports what
// the page shows, writes its picture, opens the pop-up with Ctrl+Q as a user presses it,
// reports and writes that picture too, and closes the window.
#include <demodevice.h>
#include <driverplugin.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <coreplugin/propertypopupplaceholder.h>
#include <custel/custelmodemanager.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <vantrel/consoledisplaywidget.h>
#include <vantrel/consolefloatwidget.h>
#include <vantrel/consolepanel.h>
#include <vantrel/keypad.h>
#include <vantrel/supplementfunctionmode.h>

#include <QApplication>

class VantrelDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "vantreldriver.json")
public:
    VantrelDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_VANTREL_DRIVE", tiventest::BoxLine::Text, {},
                                            &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(40000))
    {
    }

private:
    void drive(QWidget* window) override
    {
        const auto device = reportActiveDevice();
        waitUntilReady(device);
        reportRecords(QStringLiteral("ready"));

        // Click the way a user does: the settings tab, then the console's bar button.
        if (!tiventest::openMode(window, "Custel"))
            report(QStringLiteral("noCustelTab"));
        if (tiventest::openMode(window, "Custel", "Vantrel"))
            report(QStringLiteral("barButton=clicked"));
        // The console is shown when its panel and its keypad with its keys are.
        if (!tiventest::waitUntil([window] {
                auto* section = Custel::CustelModeManager::instance();
                bool panel = false, keypad = false;
                for (auto* p : window->findChildren<Vantrel::Internal::ConsolePanel*>())
                    panel = panel || p->isVisible();
                for (auto* pad : window->findChildren<Vantrel::Internal::keypad*>())
                    keypad = keypad || (pad->isVisible() && pad->keyButtonCount() > 0);
                return section && section->currentMode() == Zelk::Utils::Id("Vantrel") && panel && keypad;
            }))
            report(QStringLiteral("noConsole"));
        QCoreApplication::sendPostedEvents();
        if (Custel::CustelModeManager::instance())
            report(QStringLiteral("child=%1").arg(Custel::CustelModeManager::instance()->currentMode().toString()));
        int panels = 0;
        for (auto* panel : window->findChildren<Vantrel::Internal::ConsolePanel*>())
            panels += panel->isVisible();
        report(QStringLiteral("consolePanels=%1").arg(panels));
        int keys = 0;
        for (auto* pad : window->findChildren<Vantrel::Internal::keypad*>())
            if (pad->isVisible())
                keys = pad->keyButtonCount();
        report(QStringLiteral("keys=%1").arg(keys));
        savePicture(window, QStringLiteral("tiven-console.png"));

        // The pop-up may run its own event loop: look at it from a timer once it shows its
        // pages, then press Ctrl+Q on the window as the user does.
        tiventest::callWhen(this, &popupReady, [this] { grabPopup(); });
        if (!tiventest::pressShortcut(window, "Korvo.PropertyPopup"))
            report(QStringLiteral("noPopupKeys"));
        if (!tiventest::waitUntil([this] { return m_popupLooked; }, 20000))
            report(QStringLiteral("popupNotLooked"));
        reportRecords(QStringLiteral("viewed"));
        finish(window);
    }

    template <typename T>
    static int visibleCount(QWidget* popup)
    {
        int n = 0;
        for (auto* w : popup->findChildren<T*>())
            n += w->isVisible();
        return n;
    }

    static bool popupReady()
    {
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        return popup && popup->isVisible() && visibleCount<Vantrel::Internal::ConsoleDisplayWidget>(popup) > 0
            && visibleCount<Vantrel::Internal::SupplementFunctionMode>(popup) > 0
            && visibleCount<Vantrel::Internal::ConsoleFloatWidget>(popup) > 0;
    }

    void grabPopup()
    {
        m_popupLooked = true;
        QWidget* popup = Core::PropertyPopupPlaceHolder::getInstance();
        report(QStringLiteral("popup=%1").arg(popup && popup->isVisible() ? "visible" : "hidden"));
        if (!popup || !popup->isVisible())
            return;
        QCoreApplication::sendPostedEvents();
        report(QStringLiteral("statusViews=%1").arg(visibleCount<Vantrel::Internal::ConsoleDisplayWidget>(popup)));
        report(QStringLiteral("functionPages=%1").arg(visibleCount<Vantrel::Internal::SupplementFunctionMode>(popup)));
        report(QStringLiteral("settingsPanels=%1").arg(visibleCount<Vantrel::Internal::ConsoleFloatWidget>(popup)));
        report(QStringLiteral("popupSize=%1x%2").arg(popup->width()).arg(popup->height()));
        savePicture(popup, QStringLiteral("tiven-console-popup.png"));
        popup->close();
    }

    bool m_popupLooked = false;
};

#include "vantreldriverplugin.moc"
