// Test plug-in for the real window: installs the demo catalogues before the device files
// are read, and with TIVEN_HARROWK_DRIVE set to an output folder waits for the device the
// server lists and for the window to make it ready, opens Custel -> Harrowk ("Project
// File"), clicks Save Project and the OK of the property dialog, then the Apply of the
// saved project's row (No to the backup question), reports what it saw and the device's
// record counts after each step, draws the page, the dialog and the page after applying,
// and closes the window.
#include <demodevice.h>
#include <driverplugin.h>

#include <coreplugin/icore.h>
#include <custel/custelmodemanager.h>
#include <kestrin/ikestrinmode.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolButton>

#include <atomic>

class HarrowkDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "harrowkdriver.json")
public:
    HarrowkDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_HARROWK_DRIVE", tiventest::BoxLine::Text, {QMessageBox::No},
                                            &Model::testing::installDemoCatalogues)
                           .recordingWaits()
                           .whenDeviceListed(40000))
    {
    }

private:
    static QString pageText(const char* text)
    {
        return QCoreApplication::translate("Harrowk::Internal::EngineerDocOperWidget", text);
    }

    void drive(QWidget* window) override
    {
        const auto device = Model::object_brige::instance()->activeDevice();
        report(QStringLiteral("device=%1").arg(device ? device->getName() : QStringLiteral("none")));
        waitUntilReady(device);
        reportRecords(QStringLiteral("ready"));
        // The page's runs say when they start and end (the import thread says it too, as
        // the window's own receiver hears it: directly).
        connect(
            Core::ICore::instance(), &Core::ICore::signal_OperatorChanged, this,
            [this](Core::ICore::OperatorDeviceType type, const QString&) {
                if (type != Core::ICore::NoOperation)
                    m_ran = true;
                m_operation = type;
            },
            Qt::DirectConnection);

        if (!tiventest::openMode(window, "Custel", "Harrowk"))
            report(QStringLiteral("noProjectFileEntry"));
        Kestrin::IKestrinMode* mode = Custel::CustelModeManager::instance()->findMode("Harrowk");
        report(QStringLiteral("mode=%1 priority=%2").arg(mode ? mode->displayName() : "none").arg(mode ? mode->priority() : 0));
        report(QStringLiteral("icon=%1").arg(mode && !mode->icon().isNull() ? "drawn" : "missing"));
        QWidget* page = nullptr;
        QPushButton* save = nullptr;
        tiventest::waitUntil([&] {
            for (QWidget* w : window->findChildren<QWidget*>())
                if (w->inherits("Harrowk::Internal::EngineerDocOperWidget") && w->isVisible())
                    page = w;
            for (QPushButton* b : page ? page->findChildren<QPushButton*>() : QList<QPushButton*>())
                if (b->text() == pageText("Save Project") && b->isVisible() && b->isEnabled())
                    save = b;
            return save != nullptr;
        });
        report(QStringLiteral("page=%1").arg(page ? "visible" : "missing"));
        savePicture(window, QStringLiteral("page.png"));
        if (!save) {
            finish(window);
            return;
        }
        if (auto* box = page->findChild<QComboBox*>())
            report(QStringLiteral("deviceBox=%1").arg(box->currentText()));

        const QString project = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                + "/Bexwood/Tiven/ProjectFiles/Project1.korvopro";
        saveProject(save);
        const bool saved = waitForRun(page);
        report(QStringLiteral("project=%1").arg(QFileInfo::exists(project) ? "written" : "missing"));
        if (!saved)
            report(QStringLiteral("saveNotEnded"));
        reportRecords(QStringLiteral("saved"));

        applyFromItsRow(page, project);
        reportRecords(QStringLiteral("applied"));
        savePicture(window, QStringLiteral("applied.png"));
        finish(window);
    }

    // Save Project opens the property dialog in a loop of its own: it is drawn and its OK
    // clicked from there.
    void saveProject(QPushButton* save)
    {
        const auto dialog = [] {
            QWidget* modal = QApplication::activeModalWidget();
            return modal && modal->inherits("EngineerPropertySettingWidget") && modal->isVisible() ? modal : nullptr;
        };
        const bool looked = lookWhileOpen([&] { return dialog() != nullptr; },
                                          [&] {
                                              QWidget* shown = dialog();
                                              if (!shown)
                                                  return;
                                              savePicture(shown, QStringLiteral("property.png"));
                                              report(QStringLiteral("dialog=shown"));
                                              const QString ok = QCoreApplication::translate("EngineerPropertySettingWidget", "OK");
                                              for (QPushButton* b : shown->findChildren<QPushButton*>())
                                                  if (b->text() == ok && b->isVisible() && b->isEnabled()) {
                                                      tiventest::clickNow(b);
                                                      return;
                                                  }
                                              report(QStringLiteral("noOkButton"));
                                          },
                                          [save] { tiventest::clickNow(save); });
        if (!looked)
            report(QStringLiteral("dialog=missing"));
    }

    // Waits until the run a click started has ended: its waiting dialog is gone, no box is
    // up and the page said the run is over (or a box said why it did not run).
    bool waitForRun(QWidget* page, int boxesBefore = -1)
    {
        const int boxes = boxesBefore < 0 ? Zelk::Widgets::testing::recordedBoxes().size() : boxesBefore;
        const bool ended = tiventest::waitUntil(
            [&] {
                auto* waiting = page->findChild<Korvo::Widgets::WaitingDialog*>();
                const bool over = (m_ran && m_operation == Core::ICore::NoOperation)
                                  || Zelk::Widgets::testing::recordedBoxes().size() > boxes;
                return over && !(waiting && waiting->isVisible()) && !QApplication::activeModalWidget();
            },
            60000);
        m_ran = false;
        return ended;
    }

    // Applies the saved project to the device from the Apply button of its row, without
    // a backup (the question is answered No): the checks run behind the waiting dialog,
    // then the device is reset and given the project.
    void applyFromItsRow(QWidget* page, const QString& project)
    {
        QToolButton* apply = nullptr;
        tiventest::waitUntil([&] {
            apply = nullptr;
            for (QToolButton* b : page->findChildren<QToolButton*>())
                if (b->property("FilePath").toString() == project && b->text() == pageText("Apply") && b->isVisible())
                    apply = b;
            return apply != nullptr;
        });
        if (!apply) {
            report(QStringLiteral("apply=missing"));
            return;
        }
        // The saved project's row, as the table shows it.
        if (auto* table = page->findChild<QTableWidget*>())
            for (int row = 0; row < table->rowCount(); ++row)
                if (table->item(row, 0))
                    report(QStringLiteral("row=%1").arg(table->item(row, 0)->text()));
        const int boxes = Zelk::Widgets::testing::recordedBoxes().size();
        // The answered question runs no loop of its own: the checks have started when the
        // click returns.
        tiventest::clickNow(apply);
        auto* waiting = page->findChild<Korvo::Widgets::WaitingDialog*>();
        report(QStringLiteral("checking=%1").arg(waiting && waiting->isVisible() ? waiting->informativeText() : "none"));
        // The question is the one box the click brings.
        if (!waitForRun(page, boxes + 1))
            report(QStringLiteral("applyNotEnded"));
    }

    std::atomic<bool> m_ran{false};
    std::atomic<Core::ICore::OperatorDeviceType> m_operation{Core::ICore::NoOperation};
};

#include "harrowkdriverplugin.moc"
