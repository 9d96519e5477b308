// Test plug-in for the real window: installs the demo catalogues before the device files
// are read, and with TIVEN_HARROWK_DRIVE set to an output folder waits for the device the
// server lists and for the window to make it ready, opens Custel -> Harrowk ("Project
// File"), clicks Save Project and the OK of the property dialog, then the Apply of the
// saved project's row (No to the backup question), reports what it saw and the device's
// record counts after each step, draws the page, the dialog and the page after applying,
// and closes the window.
// With TIVEN_HARROWK_STEPS it runs that step list instead, ";" between the steps, each
// "<label>=<verb>:<arguments>" (":" between them); the files named lie in the folder of
// TIVEN_HARROWK_OUTSIDE:
//   import:<file>                Import Project, the file's path typed into its dialog
//   apply:<row>:<Yes|No|Cancel>  the row's Apply, the backup question answered so
//   applyOthers:<file>:<Yes|No>  Apply Others, the file's path typed into its dialog
//   edit:<row>:<name>:<comment>  the row's Edit, name and comment typed, OK
//   delete:<row>                 the row's Delete, its question answered Yes
//   save:<OK|Cancel>[:<name>:<comment>]  Save Project, name and comment typed when given,
//                                the dialog left with that button
//   saveAs:<row>:<file>          the row's Save as, the file's path typed into its dialog
//   saveAll:<folder>             ALL Save as, the folder's path typed into its dialog
//   deleteAll                    All Delete, its question answered Yes
// After each step it reports "<label>: <what the page shows> told=<boxes>" and the
// device's record count, and draws the window as <label>.png.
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
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>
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
        // Imports that ran to their end, as the page's own receiver hears them (queued: the
        // import thread reports its pictures too).
        connect(Core::ICore::instance(), &Core::ICore::signal_OperatorChanged, this,
                [this](Core::ICore::OperatorDeviceType type, const QString&) {
                    if (type == Core::ICore::ImportOperation)
                        m_importing = true;
                    else if (type == Core::ICore::NoOperation && m_importing) {
                        m_importing = false;
                        ++m_imports;
                    }
                });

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
        const QString steps = qEnvironmentVariable("TIVEN_HARROWK_STEPS");
        if (!steps.isEmpty()) {
            reportShown(QStringLiteral("before"), shown(page));
            for (const QString& step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                runStep(window, page, step);
            finish(window);
            return;
        }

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

    // The project property dialog while it is the shown modal window; null otherwise.
    static QWidget* shownPropertyDialog()
    {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->inherits("EngineerPropertySettingWidget") && modal->isVisible() ? modal : nullptr;
    }

    // Save Project opens the property dialog in a loop of its own: it is drawn and its OK
    // clicked from there.
    void saveProject(QPushButton* save)
    {
        const auto dialog = &HarrowkDriverPlugin::shownPropertyDialog;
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

    // One step of the list: "<label>=<verb>:<arguments>".
    void runStep(QWidget* window, QWidget* page, const QString& step)
    {
        const QString label = step.section(QLatin1Char('='), 0, 0);
        const QStringList args = step.section(QLatin1Char('='), 1).split(QLatin1Char(':'));
        const QString verb = args.value(0);
        const int boxes = Zelk::Widgets::testing::recordedBoxes().size();
        const int imports = m_imports;
        // The backup question and the delete question are answered as the step says.
        const QString answer = args.value(2);
        answerBoxes(tiventest::BoxLine::Text,
                    {answer == QLatin1String("Yes") || verb.startsWith(QLatin1String("delete"))
                         ? QMessageBox::Yes
                         : answer == QLatin1String("Cancel") ? QMessageBox::Cancel : QMessageBox::No});
        m_ran = false;
        if (verb == QLatin1String("import")) {
            if (!typeIntoFileDialog(buttonNamed(page, "Import Project"), outside(args.value(1))))
                report(QStringLiteral("%1: noFileDialog").arg(label));
            // The copy ends with one box, success or not.
            tiventest::waitUntil([&] { return Zelk::Widgets::testing::recordedBoxes().size() > boxes && idle(page); }, 30000);
        } else if (verb == QLatin1String("apply") || verb == QLatin1String("applyOthers")) {
            if (verb == QLatin1String("apply")) {
                if (QToolButton* apply = rowButton(page, args.value(1), "Apply"))
                    clickDrawn(apply);
                else
                    report(QStringLiteral("%1: noRow").arg(label));
            } else if (!typeIntoFileDialog(buttonNamed(page, "Apply Others"), outside(args.value(1)))) {
                report(QStringLiteral("%1: noFileDialog").arg(label));
            }
            // The click has returned with the question answered: with no run started and no
            // checks behind the waiting dialog, nothing started at all (Cancel, or a backup
            // the device did not let start). Else over once an import ran to its end, or a
            // box other than the question said why none did.
            const QString question = pageText(
                "Whether the current configuration needs to be backed up before the project file is imported?");
            const bool started = m_ran || !idle(page);
            report(QStringLiteral("%1-run=%2").arg(label, started ? "started" : "none"));
            if (started
                && !tiventest::waitUntil(
                    [&] {
                        bool told = false;
                        for (const auto& box : Zelk::Widgets::testing::recordedBoxes().mid(boxes))
                            told = told || box.text != question;
                        return (m_imports > imports || told) && idle(page);
                    },
                    120000))
                report(QStringLiteral("%1: notEnded").arg(label));
        } else if (verb == QLatin1String("edit")) {
            editRow(page, args.value(1), args.value(2), args.value(3));
        } else if (verb == QLatin1String("delete")) {
            if (QToolButton* remove = rowButton(page, args.value(1), "Delete"))
                clickDrawn(remove);
            else
                report(QStringLiteral("%1: noRow").arg(label));
        } else if (verb == QLatin1String("save")) {
            saveProjectStep(page, label, args);
        } else if (verb == QLatin1String("saveAs") || verb == QLatin1String("saveAll")) {
            const bool row = verb == QLatin1String("saveAs");
            QAbstractButton* opener = row ? static_cast<QAbstractButton*>(rowButton(page, args.value(1), "Save as"))
                                          : buttonNamed(page, "ALL Save as");
            if (!typeIntoFileDialog(opener, outside(args.value(row ? 2 : 1))))
                report(QStringLiteral("%1: noFileDialog").arg(label));
            // The copy ends with one box, success or not.
            tiventest::waitUntil([&] { return Zelk::Widgets::testing::recordedBoxes().size() > boxes && idle(page); }, 30000);
        } else if (verb == QLatin1String("deleteAll")) {
            if (QPushButton* all = buttonNamed(page, "All Delete"))
                clickDrawn(all);
            else
                report(QStringLiteral("%1: noButton").arg(label));
        }
        tiventest::waitUntil([&] { return idle(page); }, 30000);
        reportShown(label, shown(page));
        savePicture(window, label + QStringLiteral(".png"));
    }

    QString outside(const QString& name) const
    {
        return QDir(qEnvironmentVariable("TIVEN_HARROWK_OUTSIDE")).filePath(name);
    }

    static bool idle(QWidget* page)
    {
        auto* waiting = page->findChild<Korvo::Widgets::WaitingDialog*>();
        return !(waiting && waiting->isVisible()) && !QApplication::activeModalWidget();
    }

    static QPushButton* buttonNamed(QWidget* page, const char* text)
    {
        for (QPushButton* b : page->findChildren<QPushButton*>())
            if (b->text() == pageText(text) && b->isVisible())
                return b;
        return nullptr;
    }

    // The shown tool button `text` of the row that shows `row` in its first column.
    static QToolButton* rowButton(QWidget* page, const QString& row, const char* text)
    {
        auto* table = page->findChild<QTableWidget*>();
        for (int r = 0; table && r < table->rowCount(); ++r) {
            if (!table->item(r, 0) || table->item(r, 0)->text() != row || !table->cellWidget(r, 2))
                continue;
            for (QToolButton* b : table->cellWidget(r, 2)->findChildren<QToolButton*>())
                if (b->text() == pageText(text) && b->isVisible())
                    return b;
        }
        return nullptr;
    }

    // Clicks `opener` and, in the file dialog it opens, types the path into the file name
    // box and presses Enter, as a user picks a file by its name; false when no dialog
    // showed.
    bool typeIntoFileDialog(QAbstractButton* opener, const QString& path)
    {
        if (!opener)
            return false;
        const auto dialog = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
        return lookWhileOpen([&] { return dialog() && dialog()->isVisible(); },
                             [&] {
                                 QFileDialog* shown = dialog();
                                 auto* name = shown ? shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                                 if (!name) {
                                     report(QStringLiteral("noFileNameBox"));
                                     if (shown)
                                         shown->reject();
                                     return;
                                 }
                                 savePicture(shown, QStringLiteral("filedialog.png"));
                                 // A save dialog proposes a name: typing replaces it.
                                 tiventest::clickNow(name);
                                 QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                                 QTest::keyClicks(name, path);
                                 // The completer's list closes first, as a user's Escape does.
                                 if (name->completer() && name->completer()->popup()->isVisible())
                                     QTest::keyClick(name->completer()->popup(), Qt::Key_Escape);
                                 QTest::keyClick(name, Qt::Key_Return);
                             },
                             [opener] { tiventest::clickNow(opener); });
    }

    // Opens the property dialog with `open`; in it reports "<label>-dialog: name=<name>
    // comment=<comment>" as proposed, types `typed` (name, comment) over them when given,
    // draws it as <label>-dialog.png and leaves it with `button` ("OK" or "Cancel"); false
    // when no dialog showed.
    bool answerPropertyDialog(const QString& label, const QStringList& typed, const char* button,
                              const std::function<void()>& open)
    {
        const QString text = QCoreApplication::translate("EngineerPropertySettingWidget", button);
        const auto dialog = &HarrowkDriverPlugin::shownPropertyDialog;
        return lookWhileOpen([&] { return dialog() != nullptr; },
                             [&] {
                                 QWidget* shown = dialog();
                                 auto* nameEdit = shown->findChild<QLineEdit*>();
                                 auto* commentEdit = shown->findChild<QTextEdit*>();
                                 if (!nameEdit || !commentEdit) {
                                     report(QStringLiteral("%1: noEdits").arg(label));
                                     return;
                                 }
                                 report(QStringLiteral("%1-dialog: name=%2 comment=%3")
                                            .arg(label, nameEdit->text(), commentEdit->toPlainText()));
                                 if (typed.size() == 2) {
                                     tiventest::clickNow(nameEdit);
                                     QTest::keyClick(nameEdit, Qt::Key_A, Qt::ControlModifier);
                                     QTest::keyClicks(nameEdit, typed.at(0));
                                     tiventest::clickNow(commentEdit->viewport());
                                     QTest::keyClick(commentEdit, Qt::Key_A, Qt::ControlModifier);
                                     QTest::keyClicks(commentEdit, typed.at(1));
                                 }
                                 savePicture(shown, label + QStringLiteral("-dialog.png"));
                                 for (QPushButton* b : shown->findChildren<QPushButton*>())
                                     if (b->text() == text && b->isVisible())
                                         clickDrawn(b);
                             },
                             open);
    }

    // Save Project: in its property dialog the name and comment are replaced by typing when
    // the step gives them, the proposal is reported, and the dialog is left with the
    // step's button; then the export, when one started, is waited for.
    void saveProjectStep(QWidget* page, const QString& label, const QStringList& args)
    {
        QPushButton* save = buttonNamed(page, "Save Project");
        if (!save) {
            report(QStringLiteral("%1: noButton").arg(label));
            return;
        }
        const QStringList typed = args.size() > 2 ? args.mid(2, 2) : QStringList();
        const bool looked = answerPropertyDialog(label, typed, args.value(1) == QLatin1String("Cancel") ? "Cancel" : "OK",
                                                 [save, this] { clickDrawn(save); });
        if (!looked)
            report(QStringLiteral("%1: noDialog").arg(label));
        // An export that started has set the run going before the click returned.
        if (m_ran && !tiventest::waitUntil([&] { return m_operation == Core::ICore::NoOperation && idle(page); }, 60000))
            report(QStringLiteral("%1: notEnded").arg(label));
        report(QStringLiteral("%1-run=%2").arg(label, m_ran ? "started" : "none"));
    }

    // The row's Edit: the dialog's name and comment replaced by typing, then its OK.
    void editRow(QWidget* page, const QString& row, const QString& name, const QString& comment)
    {
        QToolButton* edit = rowButton(page, row, "Edit");
        if (!edit) {
            report(QStringLiteral("edit: noRow"));
            return;
        }
        const bool looked = answerPropertyDialog(QStringLiteral("edit"), {name, comment}, "OK",
                                                 [edit, this] { clickDrawn(edit); });
        if (!looked)
            report(QStringLiteral("edit: noDialog"));
    }

    // What the page shows: its rows ("<name>/<comment>", in table order) once the table
    // lists every project file of the folder, the files of the folder, and what the
    // window's model holds of the active device.
    QString shown(QWidget* page)
    {
        const QDir folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                          + QStringLiteral("/Bexwood/Tiven/ProjectFiles"));
        auto* table = page->findChild<QTableWidget*>();
        const auto files = [&] {
            return folder.entryList({QStringLiteral("*.korvopro")}, QDir::Files, QDir::Name);
        };
        tiventest::waitUntil([&] { return table && table->rowCount() == files().size(); }, 10000);
        QStringList rows;
        for (int r = 0; table && r < table->rowCount(); ++r)
            rows << QStringLiteral("%1/%2").arg(table->item(r, 0) ? table->item(r, 0)->text() : QString(),
                                                table->item(r, 1) ? table->item(r, 1)->text() : QString());
        const auto device = Model::object_brige::instance()->activeDevice();
        return QStringLiteral("rows=%1 files=%2 screens=%3 aux=%4 bkgs=%5 logos=%6")
            .arg(rows.join(QLatin1Char(',')), files().join(QLatin1Char(',')))
            .arg(device ? int(device->getScreens().size()) : -1)
            .arg(device ? int(device->getAuxScreens().size()) : -1)
            .arg(device ? int(device->getBKGs().size()) : -1)
            .arg(device ? int(device->getLogos().size()) : -1);
    }

    int m_imports = 0; // imports run to their end
    bool m_importing = false;
    std::atomic<bool> m_ran{false};
    std::atomic<Core::ICore::OperatorDeviceType> m_operation{Core::ICore::NoOperation};
};

#include "harrowkdriverplugin.moc"
