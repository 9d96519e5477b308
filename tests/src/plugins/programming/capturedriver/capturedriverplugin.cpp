// Test plug-in for PGM capture in the real window. With TIVEN_CAPTURE_DRIVE set to an
// output folder it opens Configuration -> Programming and its "Gallery" tab and presses
// the PGM capture button of the selected screen where it is drawn. The step list
// TIVEN_CAPTURE_STEPS is "stored" (the default): the capture dialog closed once with its
// Cancel button and once with Esc, then accepted as a LOGO with a typed name; the new
// logo's tile dropped on PVW and taken. Or "failed": one capture on a device that refuses
// it or never answers it; or "not-stored": one capture accepted as a LOGO on a device that
// refuses the picture. After each step the line "<step>: <what the window shows>
// told=<boxes>" follows the device's record count (reportShown); every box is answered
// Ok and reported.
#include <demodevice.h>
#include <driverplugin.h>

#include "../picturesteps.h"

#include <coreplugin/icore.h>
#include <korvowidgets/icenterwidget.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

using namespace tiventest::pictures;

QDialog* captureDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("LiveCaptureDialog") && top->isVisible())
            return static_cast<QDialog*>(top);
    return nullptr;
}

// The radio button of the dialog that reads `text`.
QRadioButton* choice(QDialog* dialog, const char* text)
{
    for (QRadioButton* r : dialog->findChildren<QRadioButton*>())
        if (r->text() == QLatin1String(text))
            return r;
    return nullptr;
}

} // namespace

class CaptureDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "capturedriver.json")
public:
    CaptureDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_CAPTURE_DRIVE", tiventest::BoxLine::TitleAndText, {QMessageBox::Ok},
                                            &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(40000)
                           .recordingWaits())
    {
    }

private:
    void drive(QWidget* window) override
    {
        m_window = window;
        m_device = reportActiveDevice();
        waitUntilReady(m_device);
        if (!m_device || !tiventest::openMode(window, "Configuration", "Programming")
            || !tiventest::waitUntil([this] { return capturePressable() != nullptr; })) {
            report(QStringLiteral("noPage"));
            finish(window);
            return;
        }
        if (auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabWidget")))
            tiventest::clickTab(tabs->tabBar(), tabs->indexOf(tabs->findChild<QWidget*>(QStringLiteral("Image"))));
        // The bars show the device's pictures.
        if (!tiventest::waitUntil([this] { return !tiles(m_window, "frameBKG").isEmpty() && !tiles(m_window, "frameLogo").isEmpty(); }))
            report(QStringLiteral("noTiles"));
        const auto selected = Model::object_brige::instance()->selectedScreen();
        m_screen = selected.empty() ? nullptr : selected.front();
        if (!m_screen) {
            report(QStringLiteral("noScreen"));
            finish(window);
            return;
        }
        reportShown(QStringLiteral("ready"), shownNow());
        const QString steps = qEnvironmentVariable("TIVEN_CAPTURE_STEPS");
        if (steps == QLatin1String("failed"))
            failedSteps();
        else if (steps == QLatin1String("not-stored"))
            captureAsLogo(false);
        else
            storedSteps();
        finish(window);
    }

    // A capture the device does not give: no dialog, no busy dialog left up.
    void failedSteps()
    {
        capture(QStringLiteral("capture"), {});
        savePicture(m_window, QStringLiteral("failed.png"));
    }

    void storedSteps()
    {
        // Closed without storing: by its Cancel button, then by Esc.
        capture(QStringLiteral("cancel"), [this](QDialog* d) {
            typeName(d, QStringLiteral("Not kept"));
            clickChoice(d, "LOGO");
            auto* box = d->findChild<QDialogButtonBox*>();
            if (QPushButton* cancel = box ? box->button(QDialogButtonBox::Cancel) : nullptr)
                tiventest::clickAt(cancel);
        });
        capture(QStringLiteral("escape"), [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });

        captureAsLogo(true);
        QToolButton* tile = logoTile(QStringLiteral("Corner mark"));
        if (tile) {
            // The tile as drawn: the captured picture at its middle.
            const QImage drawn = tile->grab().toImage();
            const QColor mid = drawn.pixelColor(drawn.rect().center());
            report(QStringLiteral("logo-tile: %1 icon=%2 middle=%3,%4,%5")
                       .arg(tile->toolTip())
                       .arg(!tile->icon().isNull())
                       .arg(mid.red())
                       .arg(mid.green())
                       .arg(mid.blue()));
            tile->grab().save(picturePath(QStringLiteral("logo-tile.png")));
        } else {
            report(QStringLiteral("noLogoTile"));
            return;
        }

        // The tile's picture dropped on PVW, then taken to PGM.
        const Model::weak_materail logo = named(m_device->getLogos(), tile->toolTip());
        QGraphicsView* pvw = shown<QGraphicsView>(m_window, "PVM");
        QGraphicsView* pgm = shown<QGraphicsView>(m_window, "PGM");
        if (!logo.data() || !pvw || !pgm) {
            report(QStringLiteral("noLogoOrCanvas"));
            return;
        }
        if (!dropMaterial(pvw, logo, pvw->viewport()->rect().center() - QPoint(60, 40)))
            report(QStringLiteral("dropRefused=%1").arg(pvw->objectName()));
        tiventest::waitUntil([pvw] { return !itemOf(pvw, kLogoZ).isEmpty(); }, 5000);
        reportShown(QStringLiteral("logo-pvw"), QStringLiteral("pvw-logo=%1 item=%2 pos=%3,%4")
                                                    .arg(nameOf(m_screen->getPVWLogo()), itemOf(pvw, kLogoZ))
                                                    .arg(m_screen->getPVWLogoPos().x())
                                                    .arg(m_screen->getPVWLogoPos().y()));
        savePicture(m_window, QStringLiteral("logo-pvw.png"));
        if (auto* take = shown<QToolButton>(m_window, "buttonTake"); take && clickDrawn(take))
            tiventest::waitUntil([this] { return m_screen->getState() == 0 && m_screen->getPGMLogo().data(); }, 10000);
        tiventest::waitUntil([pgm] { return !itemOf(pgm, kLogoZ).isEmpty(); }, 5000);
        reportShown(QStringLiteral("take"), QStringLiteral("pgm-logo=%1 item=%2 pos=%3,%4 state=%5")
                                                .arg(nameOf(m_screen->getPGMLogo()), itemOf(pgm, kLogoZ))
                                                .arg(m_screen->getPGMLogoPos().x())
                                                .arg(m_screen->getPGMLogoPos().y())
                                                .arg(m_screen->getState()));
        savePicture(m_window, QStringLiteral("logo-taken.png"));
    }

    // A capture accepted as a LOGO under a typed name (step "logo"); on a device that
    // refuses the picture (step list "not-stored") this is the only step.
    void captureAsLogo(bool stored)
    {
        const int before = int(m_device->getLogos().size());
        const std::function<bool()> settled = [this, before] {
            return int(m_device->getLogos().size()) > before && logoTile(QStringLiteral("Corner mark"));
        };
        capture(QStringLiteral("logo"),
                [this](QDialog* d) {
                    typeName(d, QStringLiteral("Corner mark"));
                    clickChoice(d, "LOGO");
                    report(QStringLiteral("logo-chosen: %1").arg(dialogShows(d)));
                    savePicture(d, QStringLiteral("logo-dialog.png"));
                    auto* box = d->findChild<QDialogButtonBox*>();
                    if (QPushButton* ok = box ? box->button(QDialogButtonBox::Ok) : nullptr)
                        tiventest::clickAt(ok);
                },
                stored ? settled : std::function<bool()>());
        savePicture(m_window, QStringLiteral("logo-stored.png"));
    }

    QToolButton* capturePressable() const
    {
        auto* button = shown<QToolButton>(m_window, "toolButton_pgmCapture");
        return button && button->isEnabled() ? button : nullptr;
    }

    // A press of the capture button where it is drawn; `answer` acts on the capture
    // dialog once it shows (none: the dialog is left to close by itself, which it does
    // not). The step ends once `settled` holds (the capture's end otherwise), then its
    // line "<step>: dialog=<shown> <what the window shows>".
    void capture(const QString& step, const std::function<void(QDialog*)>& answer,
                 const std::function<bool()>& settled = {})
    {
        QToolButton* button = capturePressable();
        if (!button) {
            report(QStringLiteral("noCapture=%1").arg(step));
            return;
        }
        const bool opened = lookWhileOpen([] { return captureDialog() != nullptr; },
                                          [this, step, answer] {
                                              QDialog* d = captureDialog();
                                              report(QStringLiteral("%1-dialog: %2").arg(step, dialogShows(d)));
                                              savePicture(d, step + QStringLiteral("-dialog.png"));
                                              if (answer)
                                                  answer(d);
                                              else
                                                  d->reject();
                                          },
                                          [this, button] { clickDrawn(button); });
        if (settled)
            tiventest::waitUntil(settled, 10000);
        // What the stored picture's bars and canvases show follows at the next turns.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        reportShown(step, QStringLiteral("dialog=%1 %2").arg(opened).arg(shownNow()));
    }

    // "name=<proposed> type=<BKG|LOGO> picture=<drawn> <size text>".
    static QString dialogShows(QDialog* d)
    {
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("lineEditName"));
        auto* picture = d->findChild<QLabel*>(QStringLiteral("labelPicture"));
        auto* size = d->findChild<QLabel*>(QStringLiteral("labelSize"));
        QRadioButton* logo = choice(d, "LOGO");
        return QStringLiteral("name=%1 type=%2 picture=%3 %4")
            .arg(name ? name->text() : QStringLiteral("-"))
            .arg(logo && logo->isChecked() ? QStringLiteral("LOGO") : QStringLiteral("BKG"))
            .arg(picture && !picture->pixmap(Qt::ReturnByValue).isNull())
            .arg(size ? size->text() : QString());
    }

    // A click in the name box, its text selected away and `text` typed, as a user does.
    static void typeName(QDialog* d, const QString& text)
    {
        if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("lineEditName"))) {
            tiventest::clickAt(name);
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, text);
        }
    }

    static void clickChoice(QDialog* d, const char* text)
    {
        if (QRadioButton* r = choice(d, text))
            tiventest::clickAt(r, tiventest::indicatorOf(r));
    }

    // "bkgs=<names> logos=<names> bkg-tiles=<names> logo-tiles=<names> waiting=<busy dialogs
    // shown> modal=<modal widget> status=<status bar>".
    QString shownNow() const
    {
        int waiting = 0;
        for (QWidget* w : QApplication::allWidgets())
            waiting += qobject_cast<Korvo::Widgets::WaitingDialog*>(w) && w->isVisible();
        QWidget* modal = QApplication::activeModalWidget();
        QStatusBar* bar = m_window->findChild<QStatusBar*>();
        return QStringLiteral("bkgs=%1 logos=%2 bkg-tiles=%3 logo-tiles=%4 waiting=%5 modal=%6 status=%7")
            .arg(materials(m_device->getBKGs()), materials(m_device->getLogos()), tiles(m_window, "frameBKG").join(','),
                 tiles(m_window, "frameLogo").join(','))
            .arg(waiting)
            .arg(modal ? QLatin1String(modal->metaObject()->className()) : QStringLiteral("-"))
            .arg(bar ? bar->currentMessage() : QStringLiteral("-"));
    }

    QToolButton* logoTile(const QString& name) const
    {
        QWidget* frame = shown<QWidget>(m_window, "frameLogo");
        for (QToolButton* b : frame ? frame->findChildren<QToolButton*>() : QList<QToolButton*>())
            if (b->property("materailTile").toBool() && b->isVisible() && b->toolTip() == name)
                return b;
        return nullptr;
    }

    QWidget* m_window = nullptr;
    std::shared_ptr<Model::Device> m_device;
    std::shared_ptr<Model::Screen> m_screen;
};

#include "capturedriverplugin.moc"
