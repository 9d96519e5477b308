// Test plug-in for the real window: with TIVEN_HARROWK_DRIVE set to an output folder it
// makes the demo device (its model supports project files) the active one, opens the
// settings section's "Project File" page, saves the device as a project, reports what
// it saw, draws the page and the property dialog, applies the project again from its
// row, and closes the window.
#include <demodevice.h>
#include <devicerig.h>
#include <driverplugin.h>

#include <coreplugin/icore.h>
#include <coreplugin/modemanager.h>
#include <custel/custelmodemanager.h>
#include <kestrin/ikestrinmode.h>
#include <model/devicelist.h>
#include <model/objectbrige.h>
#include <model/serailizer.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

class HarrowkDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "harrowkdriver.json")
public:
    HarrowkDriverPlugin() : DriverPlugin(tiventest::silent("TIVEN_HARROWK_DRIVE")) {}

private:
    void start() override
    {
        whenCoreOpened([this] { tiventest::callWhen(this, &tiventest::windowStarted, [this] { drive(); }, 60000); });
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    void drive()
    {
        Model::testing::installDemoCatalogues();
        m_device = Model::testing::makeDemoDevice();
        Model::DeviceList::instance()->append(m_device);
        // The offline device keeps its pictures in its folder.
        Model::Serailizer(Core::ICore::deviceConfigFilePath()).serailize();
        const QString folder = Core::ICore::deviceConfigFilePath() + "/" + m_device->getIPAddress() + "/";
        QImage picture(64, 36, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        for (const char* name : {"BKG/BKG_0.png", "LOGO/LOGO_0.png"}) {
            QDir().mkpath(QFileInfo(folder + name).absolutePath());
            picture.save(folder + name);
        }
        Model::object_brige::instance()->setActiveDevice(m_device);

        Custel::CustelModeManager* section = Custel::CustelModeManager::instance();
        Kestrin::IKestrinMode* mode = section ? section->findMode("Harrowk") : nullptr;
        report(QStringLiteral("mode=%1 priority=%2").arg(mode ? mode->displayName() : "none").arg(mode ? mode->priority() : 0));
        report(QStringLiteral("icon=%1").arg(mode && !mode->icon().isNull() ? "drawn" : "missing"));
        QWidget* window = Core::ICore::mainWindow();
        if (!tiventest::openMode(window, "Custel", "Harrowk"))
            report(QStringLiteral("noEngineeringEntry"));
        settle();
        QWidget* page = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->inherits("Harrowk::Internal::EngineerDocOperWidget"))
                page = w;
        report(QStringLiteral("page=%1").arg(page && page->isVisible() ? "visible" : "missing"));
        savePicture(window, QStringLiteral("page.png"));
        if (!page) {
            finish();
            return;
        }
        QTimer::singleShot(300, this, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog && dialog->inherits("EngineerPropertySettingWidget")) {
                savePicture(dialog, QStringLiteral("property.png"));
                report(QStringLiteral("dialog=shown"));
                static_cast<QDialog*>(dialog)->accept();
            }
        });
        QMetaObject::invokeMethod(page, "slot_saveProject");
        const QString project = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                + "/Bexwood/Tiven/ProjectFiles/Project1.korvopro";
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(project) && waited.elapsed() < tiventest::scaledMs(20000))
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        report(QStringLiteral("project=%1").arg(QFileInfo::exists(project) ? "written" : "missing"));
        applyFromItsRow(page, project);

        // A device without project files takes the page away; the demo device brings it back.
        Model::testing::installRigCatalogue();
        auto rig = Model::testing::makeRigDevice();
        rig->setIPAddress(QStringLiteral("192.168.0.11"));
        Model::DeviceList::instance()->append(rig);
        Model::object_brige::instance()->setActiveDevice(rig);
        settle();
        report(QStringLiteral("unsupported=%1 current=%2")
                   .arg(section->findMode("Harrowk") ? "listed" : "gone", section->currentMode().toString()));
        Model::object_brige::instance()->setActiveDevice(m_device);
        settle();
        Kestrin::IKestrinMode* back = section->findMode("Harrowk");
        report(QStringLiteral("back=%1 %2").arg(back ? back->displayName() : "none").arg(back ? back->priority() : 0));
        finish();
    }

    // Applies the saved project to the renamed offline device from the Apply button of
    // its row, without a backup: the checks run behind the waiting dialog, then the
    // device takes the project's model (its name back).
    void applyFromItsRow(QWidget* page, const QString& project)
    {
        const QString name = m_device->getName();
        m_device->setName(QStringLiteral("Renamed"));
        Zelk::Widgets::testing::setAutoAnswer([this](const tiventest::BoxInfo& box) {
            if (box.buttons.testFlag(QMessageBox::No))
                return int(QMessageBox::No);
            reportBox(tiventest::BoxLine::Text, box);
            return int(QMessageBox::Ok);
        });
        const QString applyText = QCoreApplication::translate("Harrowk::Internal::EngineerDocOperWidget", "Apply");
        QToolButton* apply = nullptr;
        QElapsedTimer waited;
        waited.start();
        while (!apply && waited.elapsed() < tiventest::scaledMs(20000)) {
            for (QToolButton* button : page->findChildren<QToolButton*>())
                if (button->property("FilePath").toString() == project && button->objectName() == applyText)
                    apply = button;
            if (!apply)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (!apply) {
            report(QStringLiteral("apply=missing"));
            return;
        }
        apply->click();
        auto* waiting = page->findChild<Korvo::Widgets::WaitingDialog*>();
        report(QStringLiteral("checking=%1").arg(waiting && waiting->isVisible() ? waiting->informativeText() : "none"));
        waited.restart();
        while ((m_device->getName() != name || (waiting && waiting->isVisible())) && waited.elapsed() < tiventest::scaledMs(30000))
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        report(QStringLiteral("imported=%1").arg(m_device->getName() == name ? "yes" : "no"));
        Zelk::Widgets::testing::setAutoAnswer({});
    }

    void finish()
    {
        DriverPlugin::finish(Core::ICore::mainWindow());
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

    std::shared_ptr<Model::Device> m_device;
};

#include "harrowkdriverplugin.moc"
