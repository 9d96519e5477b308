// Test plug-in for the real window's pictures on the programming page. With
// TIVEN_MATERIALS_DRIVE set to an output folder and TIVEN_MATERIALS_PICTURES to the folder
// of the test's picture files it opens Configuration -> Programming and its "Gallery" tab,
// adds "bkg.png" and "logo.png" from the "add" tiles of the BKG and logo bars (the file
// dialog answered by typing the file's name, as a user does) and "wide.png", which is too
// large; drops the BKG and the logo on PVW, takes them to PGM, turns PGM editing on, drops
// the logo on PGM elsewhere, captures PGM (the capture dialog: named, BKG, OK) and drops
// the device's other BKG on PVW in place of the added one. With
// TIVEN_MATERIALS_REFUSED set it only adds "bkg.png" (the device refuses it). Each step
// reports the device's record count (reportRecords) and what the page shows; every box
// is answered and reported.
#include <demodevice.h>
#include <driverplugin.h>

#include "../picturesteps.h"

#include <coreplugin/icore.h>
#include <fenwald/imageitem.h>
#include <korvowidgets/icenterwidget.h>
#include <model/device.h>
#include <model/materail.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

using namespace tiventest::pictures;

} // namespace

// Plays one scripted session on the programming page and leaves its outcome as report lines and
// saved pictures. drive() opens the page and its picture tab, stores the picture folder and the
// screen in the two members, then hands over to refused() or steps(). A step acts on the widgets
// as a user would and reports the model's state, often beside what the canvas draws. The order
// matters: the pictures added first are the ones dropped later, and the logo closed at the end is
// the one moved on PGM. A timed-out wait doesn't stop the run; it shows in the next report.
class MaterialDriverPlugin : public tiventest::DriverPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Bexwood.KorvoPlugin" FILE "materialdriver.json")
public:
    // The Ok answer is set up here for the whole run, so the steps carry no code for message
    // boxes. The file dialog and the capture dialog are not message boxes and are filled in by
    // addPicture() and capture().
    MaterialDriverPlugin()
        : DriverPlugin(tiventest::answering("TIVEN_MATERIALS_DRIVE", tiventest::BoxLine::TitleAndText, {QMessageBox::Ok},
                                            &Model::testing::installDemoCatalogues)
                           .whenDeviceListed(40000))
    {
    }

private:
    void drive(QWidget* window) override
    {
        m_pictures = qEnvironmentVariable("TIVEN_MATERIALS_PICTURES");
        const auto device = reportActiveDevice();
        waitUntilReady(device);
        // The lambda runs after drive() has returned, so window and device are captured by value;
        // a reference to either would dangle.
        QTimer::singleShot(300, this, [this, window, device] {
            // The tests run left to right: the mode is opened only with a device, and the page is
            // looked up afresh on each check because it may not exist at first. A failure of any
            // of the three ends in the same report and still finishes the run.
            if (!device || !tiventest::openMode(window, "Configuration", "Programming")
                || !tiventest::waitUntil([this, window] { return page(window) && page(window)->isVisible(); })) {
                report(QStringLiteral("noPage"));
                finish(window);
                return;
            }
            auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
            // The tab is found through the object name of its content widget, not its label, so a
            // changed or translated label doesn't break this step.
            if (tabs)
                tiventest::clickTab(tabs->tabBar(), tabs->indexOf(tabs->findChild<QWidget*>(QStringLiteral("Image"))));
            // The result is not looked at: if a bar still has no add tile after the wait,
            // addPicture() reports noAddTile for it.
            tiventest::waitUntil([this, window] { return addTile(window, "frameBKG") && addTile(window, "frameLogo"); },
                                 5000);
            const auto selected = Model::object_brige::instance()->selectedScreen();
            // The first selected screen is used for the whole run. With none selected, m_screen is
            // null and steps() still adds the pictures but stops before the canvas part.
            m_screen = selected.empty() ? nullptr : selected.front();
            report(QStringLiteral("screen=%1").arg(m_screen ? m_screen->getName() : QStringLiteral("none")));
            reportRecords(QStringLiteral("opened"));
            // Only the presence of the variable counts: setting it to 0 also chooses the refused
            // run.
            if (qEnvironmentVariableIsSet("TIVEN_MATERIALS_REFUSED"))
                refused(window, device);
            else
                steps(window, device);
            // refused() and steps() just return when they can't go on, so this one call ends the
            // run for both, early returns included.
            finish(window);
        });
    }

    // The device refuses the picture: the page says so and keeps no material.
    void refused(QWidget* window, const std::shared_ptr<Model::Device>& device)
    {
        addPicture(window, "frameBKG", QStringLiteral("bkg.png"));
        // The count takes in the BKGs the device already had, so a refusal shows as an unchanged
        // number and not as zero.
        report(QStringLiteral("refused-bkgs=%1 tiles=%2").arg(device->getBKGs().size()).arg(tiles(window, "frameBKG").join(',')));
        reportRecords(QStringLiteral("refused"));
        savePicture(window, QStringLiteral("refused.png"));
    }

    void steps(QWidget* window, const std::shared_ptr<Model::Device>& device)
    {
        addPicture(window, "frameBKG", QStringLiteral("bkg.png"));
        report(QStringLiteral("bkgs=%1 tiles=%2").arg(materials(device->getBKGs())).arg(tiles(window, "frameBKG").join(',')));
        reportRecords(QStringLiteral("add-bkg"));
        addPicture(window, "frameLogo", QStringLiteral("logo.png"));
        report(QStringLiteral("logos=%1 tiles=%2").arg(materials(device->getLogos())).arg(tiles(window, "frameLogo").join(',')));
        reportRecords(QStringLiteral("add-logo"));
        // This picture is expected to leave the BKG list as it was, so compare wide-bkgs with the
        // bkgs line above. If it were kept, last() below could pick it instead of bkg.png and the
        // later drops would use the wrong picture.
        addPicture(window, "frameBKG", QStringLiteral("wide.png"));
        report(QStringLiteral("wide-bkgs=%1").arg(materials(device->getBKGs())));
        reportRecords(QStringLiteral("too-wide"));
        savePicture(window, QStringLiteral("added.png"));
        // Everything below, capture() and closePGMLogo() included, dereferences m_screen without a
        // further check.
        if (!m_screen)
            return;

        // The pictures just added.
        const auto bkg = last(device->getBKGs());
        const auto logo = last(device->getLogos());
        // The PVW canvas has the object name PVM, so the lookup depends on that spelling, while
        // the reports and the model calls say PVW.
        QGraphicsView* pvw = view(window, "PVM");
        QGraphicsView* pgm = view(window, "PGM");
        if (!bkg || !logo || !pvw || !pgm) {
            report(QStringLiteral("noMaterials"));
            return;
        }
        // A refused drop is reported but doesn't end the run; the lines that follow then show what
        // the model and the canvas still hold.
        if (!dropMaterial(pvw, bkg, pvw->viewport()->rect().center()))
            report(QStringLiteral("dropRefused=%1").arg(pvw->objectName()));
        // The name comes from the model and the item from the canvas at the BKG's z value, so a
        // change that reached only one of them can be seen.
        report(QStringLiteral("pvw-bkg=%1 item=%2").arg(nameOf(m_screen->getPVWBKG())).arg(itemOf(pvw, kBKGZ)));
        reportRecords(QStringLiteral("bkg-pvw"));
        // The offset keeps the logo off the centre so that its reported position tells something.
        // In a 400x300 viewport the centre is 199,149 and the drop lands at 139,109; the later PGM
        // drop, at plus 40,20, would land at 239,169 in a canvas of that size, so the move can't
        // be mistaken for the position the take brought over.
        if (!dropMaterial(pvw, logo, pvw->viewport()->rect().center() - QPoint(60, 40)))
            report(QStringLiteral("dropRefused=%1").arg(pvw->objectName()));
        report(QStringLiteral("pvw-logo=%1 item=%2 pos=%3,%4")
                   .arg(nameOf(m_screen->getPVWLogo()))
                   .arg(itemOf(pvw, kLogoZ))
                   .arg(m_screen->getPVWLogoPos().x())
                   .arg(m_screen->getPVWLogoPos().y()));
        reportRecords(QStringLiteral("logo-pvw"));
        savePicture(window, QStringLiteral("pvw.png"));

        // Both conditions are needed: the state may still be 0 just after the click, before the
        // take has begun, and the BKG may stand on PGM while the state is not yet back to 0.
        if (auto* take = window->findChild<QToolButton*>(QStringLiteral("buttonTake")); take && clickDrawn(take))
            tiventest::waitUntil([this] { return m_screen->getState() == 0 && m_screen->getPGMBKG().data(); }, 10000);
        // The model is waited for first, the canvas separately: its items may be drawn later, and
        // the report would then show empty items for pictures that did arrive.
        tiventest::waitUntil([pgm] { return !itemOf(pgm, kBKGZ).isEmpty() && !itemOf(pgm, kLogoZ).isEmpty(); }, 5000);
        report(QStringLiteral("pgm-bkg=%1 item=%2 pgm-logo=%3 item=%4 pos=%5,%6 state=%7")
                   .arg(nameOf(m_screen->getPGMBKG()), itemOf(pgm, kBKGZ), nameOf(m_screen->getPGMLogo()), itemOf(pgm, kLogoZ))
                   .arg(m_screen->getPGMLogoPos().x())
                   .arg(m_screen->getPGMLogoPos().y())
                   .arg(m_screen->getState()));
        reportRecords(QStringLiteral("take"));
        savePicture(window, QStringLiteral("taken.png"));

        // The drop on PGM below comes after editing is on. The report gives the model's flag
        // beside the canvas's acceptDrops, so a refused drop can be told from editing that never
        // started.
        if (auto* edit = shown<QToolButton>(window, "toolButton_pgmEdit"); edit && clickDrawn(edit))
            tiventest::waitUntil([this] { return m_screen->getPGMEditEnable(); }, 5000);
        report(QStringLiteral("pgm-edit=%1 drops=%2").arg(m_screen->getPGMEditEnable()).arg(pgm->acceptDrops()));
        reportRecords(QStringLiteral("pgm-edit"));
        if (!dropMaterial(pgm, logo, pgm->viewport()->rect().center() + QPoint(40, 20)))
            report(QStringLiteral("dropRefused=%1").arg(pgm->objectName()));
        report(QStringLiteral("pgm-logo-moved=%1 pos=%2,%3 item=%4")
                   .arg(nameOf(m_screen->getPGMLogo()))
                   .arg(m_screen->getPGMLogoPos().x())
                   .arg(m_screen->getPGMLogoPos().y())
                   .arg(itemOf(pgm, kLogoZ)));
        reportRecords(QStringLiteral("logo-pgm"));

        // A capture stored as BKG adds to the device's list. The variable bkg was fetched before
        // that and still means the added picture; a new call of last() here could return the
        // capture.
        capture(window, device);
        report(QStringLiteral("captured=%1 tiles=%2").arg(materials(device->getBKGs())).arg(tiles(window, "frameBKG").join(',')));
        reportRecords(QStringLiteral("capture"));
        savePicture(window, QStringLiteral("captured.png"));

        // The demo device's own BKG replaces the added one on PVW.
        if (const auto other = named(device->getBKGs(), QStringLiteral("BKG-1")))
            if (!dropMaterial(pvw, other, pvw->viewport()->rect().center()))
                report(QStringLiteral("dropRefused=%1").arg(pvw->objectName()));
        // If the device has no BKG named BKG-1, no drop is tried and this line still shows the
        // previous picture.
        report(QStringLiteral("pvw-bkg-replaced=%1 item=%2").arg(nameOf(m_screen->getPVWBKG())).arg(itemOf(pvw, kBKGZ)));
        reportRecords(QStringLiteral("bkg-replace"));
        savePicture(window, QStringLiteral("replaced.png"));

        // The PGM logo (PGM editing is on) selected with a click and closed by its handle.
        closePGMLogo(pgm);
        report(QStringLiteral("pgm-logo-closed=%1 item=%2").arg(nameOf(m_screen->getPGMLogo())).arg(itemOf(pgm, kLogoZ)));
        reportRecords(QStringLiteral("logo-close"));
        savePicture(window, QStringLiteral("logo-closed.png"));
    }

    // Works through the logo's selection: let go, select, then click the handle. Letting go first
    // matters because the drop may have left the logo selected, and the click on it would then
    // prove nothing. Each return before the handle's click leaves the logo on PGM, which the
    // caller's report shows.
    void closePGMLogo(QGraphicsView* pgm)
    {
        // A picture is re-made when the model changes: looked up again after each click.
        const auto logoItem = [pgm]() -> QGraphicsItem* {
            // The BKG is an image item too, so the type alone isn't enough and the z value picks
            // out the logo. It is a floating-point number, rounded before it is compared with the
            // whole number kLogoZ.
            for (QGraphicsItem* item : pgm->scene()->items())
                if (item->type() == Fenwald::ImageItemType && item->isVisible() && qRound(item->zValue()) == kLogoZ)
                    return item;
            return nullptr;
        };
        // A visible child item is taken as the sign that the logo is selected. A null logo gives
        // an empty list and so a null handle, which is why the result of logoItem() can be passed
        // in unchecked.
        const auto handleOf = [](QGraphicsItem* logo) -> QGraphicsItem* {
            for (QGraphicsItem* child : logo ? logo->childItems() : QList<QGraphicsItem*>())
                if (child->isVisible())
                    return child;
            return nullptr;
        };
        QGraphicsItem* logo = logoItem();
        if (!logo) {
            report(QStringLiteral("noPGMLogo"));
            return;
        }
        // A click on the canvas beside the screen lets the logo go, a click on the logo
        // (away from its handle, at the top right) selects it again; neither moves it.
        QTest::mouseClick(pgm->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        logo = logoItem();
        report(QStringLiteral("logo-let-go=%1").arg(handleOf(logo) ? "selected" : "not-selected"));
        reportRecords(QStringLiteral("logo-let-go"));
        // The bottom left corner is the one farthest from the handle. The half unit moves the
        // point inside the edge: for a rectangle from 10,20 to 60,50 the corner is 10,50 and the
        // click goes to 10.5,49.5 before it is mapped to a viewport pixel.
        if (logo)
            QTest::mouseClick(pgm->viewport(), Qt::LeftButton, Qt::NoModifier,
                              pgm->mapFromScene(logo->sceneBoundingRect().bottomLeft() + QPointF(0.5, -0.5)));
        logo = logoItem();
        report(QStringLiteral("logo-clicked=%1").arg(handleOf(logo) ? "selected" : "not-selected"));
        reportRecords(QStringLiteral("logo-select"));
        QGraphicsItem* handle = handleOf(logo);
        if (!handle) {
            report(QStringLiteral("noCloseHandle"));
            return;
        }
        QTest::mouseClick(pgm->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pgm->mapFromScene(handle->sceneBoundingRect().center()));
        // Waits for the model, then for the canvas. A timeout is not reported here; the caller's
        // pgm-logo-closed line then still names the logo or its item.
        tiventest::waitUntil([this] { return !m_screen->getPGMLogo().data(); }, 10000);
        // The canvas settles (the removed picture goes at the next turn of the event loop).
        tiventest::waitUntil([pgm] { return itemOf(pgm, kLogoZ).isEmpty(); }, 5000);
    }

    // Searches only below the window, so a page that has not been placed in it gives null.
    // Visibility is not tested here; drive() asks for it separately.
    Korvo::Widgets::ICenterWidget* page(QWidget* window) const
    {
        for (auto* p : window->findChildren<Korvo::Widgets::ICenterWidget*>())
            if (p->id() == Zelk::Utils::Id("Programming.Central"))
                return p;
        return nullptr;
    }

    static QGraphicsView* view(QWidget* window, const char* name) { return shown<QGraphicsView>(window, name); }

    // Gives null when the bar isn't shown or has no visible add tile, so it can serve as a wait
    // condition. The property name must match the page's own spelling; a button without that
    // property reads as false and is passed over.
    static QWidget* addTile(QWidget* window, const char* bar)
    {
        QWidget* frame = shown<QWidget>(window, bar);
        for (QToolButton* b : frame ? frame->findChildren<QToolButton*>() : QList<QToolButton*>())
            if (b->property("addMaterailTile").toBool() && b->isVisible())
                return b;
        return nullptr;
    }

    // The entries are weak, so those whose material is gone are skipped: a list of BKG-1, bkg.png
    // and a dead entry gives bkg.png. This finds the newest picture only as long as new ones are
    // put at the end. An empty list, or one with dead entries only, gives an empty reference.
    static Model::weak_materail last(const std::vector<Model::weak_materail>& list)
    {
        for (auto m = list.rbegin(); m != list.rend(); ++m)
            if (m->data())
                return *m;
        return {};
    }

    // A tap on the bar's "add" tile where it is drawn; the file dialog it opens gets the
    // picture's path typed into its name box and Return, as a user does.
    void addPicture(QWidget* window, const char* bar, const QString& file)
    {
        QWidget* tile = addTile(window, bar);
        if (!tile) {
            report(QStringLiteral("noAddTile=%1").arg(QLatin1String(bar)));
            return;
        }
        // filePath() only joins folder and name. The variable should hold an absolute path, since
        // the dialog resolves a relative one against the folder it is showing.
        const QString path = QDir(m_pictures).filePath(file);
        const auto dialog = [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(top); d && d->isVisible())
                    return d;
            // The cast gives this return the same type as the one in the loop; a lambda without a
            // declared return type needs them to agree, and a bare nullptr would not.
            return static_cast<QFileDialog*>(nullptr);
        };
        // The three functions are the condition to watch for, the work to do on the open dialog
        // and the action that opens it. A modal dialog can hold up the action until it closes, so
        // the typing can't simply follow the click.
        const bool typed = lookWhileOpen([dialog] { return dialog() != nullptr; },
                                         [this, dialog, path] {
                                             QFileDialog* d = dialog();
                                             report(QStringLiteral("fileDialog=%1").arg(d->windowTitle()));
                                             // This is the object name of the name box in Qt's own
                                             // file dialog. When it isn't there the dialog is
                                             // rejected, so that it doesn't stay open and hold up
                                             // the run.
                                             auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                             if (!name) {
                                                 d->reject();
                                                 return;
                                             }
                                             tiventest::clickAt(name);
                                             QTest::keyClicks(name, path);
                                             // Return accepts the dialog, so nothing touches d or
                                             // name after this line.
                                             QTest::keyClick(name, Qt::Key_Return);
                                         },
                                         [tile] {
                                             QWidget* frame = tile->parentWidget();
                                             // geometry() is in the parent's coordinates, which is
                                             // why press and release go to the frame and not to
                                             // the tile. A tile at 200,10 of size 80x60 is tapped
                                             // at 239,39 of the frame; sent to the tile itself,
                                             // that point would lie outside it.
                                             const QPoint at = tile->geometry().center();
                                             QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, at);
                                             QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, at);
                                         });
        if (!typed)
            report(QStringLiteral("noFileDialog=%1").arg(file));
        // Lets events posted while the dialog closed run before the caller reads the device's list
        // and the tiles.
        QApplication::processEvents();
    }

    // PGM capture: the capture dialog gets the name "Wall shot" typed, BKG chosen and OK.
    void capture(QWidget* window, const std::shared_ptr<Model::Device>& device)
    {
        auto* button = shown<QToolButton>(window, "toolButton_pgmCapture");
        if (!button || !button->isEnabled()) {
            report(QStringLiteral("noCapture"));
            return;
        }
        const auto dialog = [] {
            // The dialog is recognised by its object name and then cast without a check, so that
            // name must belong to a QDialog.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String("LiveCaptureDialog") && top->isVisible())
                    return static_cast<QDialog*>(top);
            return static_cast<QDialog*>(nullptr);
        };
        // Taken before the click, because success is measured as growth: the list already holds
        // the device's own BKGs and the added one.
        const int before = int(device->getBKGs().size());
        const bool named = lookWhileOpen([dialog] { return dialog() != nullptr; },
                                         [this, dialog] {
                                             QDialog* d = dialog();
                                             auto* name = d->findChild<QLineEdit*>(QStringLiteral("lineEditName"));
                                             report(QStringLiteral("captureName=%1").arg(name ? name->text() : QString()));
                                             // What the dialog shows: the device's picture, drawn.
                                             auto* shown = d->findChild<QLabel*>(QStringLiteral("labelPicture"));
                                             auto* size = d->findChild<QLabel*>(QStringLiteral("labelSize"));
                                             const QImage picture = m_screen->getLiveCaptureImage();
                                             // The picture must be at least 151x101 for this pixel
                                             // to exist. Without a picture the colour is invalid
                                             // and reads 0,0,0, which the reported size of 0x0
                                             // tells apart from a black pixel.
                                             const QColor at = picture.isNull() ? QColor() : picture.pixelColor(150, 100);
                                             report(QStringLiteral("capturePicture=%1x%2 at=%3,%4,%5 shown=%6 %7")
                                                        .arg(picture.width())
                                                        .arg(picture.height())
                                                        .arg(at.red())
                                                        .arg(at.green())
                                                        .arg(at.blue())
                                                        .arg(shown && shown->pixmap() && !shown->pixmap()->isNull())
                                                        .arg(size ? size->text() : QString()));
                                             savePicture(d, QStringLiteral("capture-dialog.png"));
                                             if (name) {
                                                 tiventest::clickAt(name);
                                                 // Selects the text already in the box so that typing
                                                 // replaces it. Otherwise the new name would be
                                                 // joined to the old one and the wait for a tile
                                                 // named exactly "Wall shot" would run out.
                                                 QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                                                 QTest::keyClicks(name, QStringLiteral("Wall shot"));
                                             }
                                             // The choice is found by its visible text, so it
                                             // depends on the label being BKG. The click goes to
                                             // the indicator because a radio button can be wider
                                             // than its label, and a click at its middle could
                                             // miss the part that reacts.
                                             for (QRadioButton* r : d->findChildren<QRadioButton*>())
                                                 if (r->text() == QLatin1String("BKG"))
                                                     tiventest::clickAt(r, tiventest::indicatorOf(r));
                                             auto* box = d->findChild<QDialogButtonBox*>();
                                             if (QPushButton* ok = box ? box->button(QDialogButtonBox::Ok) : nullptr)
                                                 tiventest::clickAt(ok);
                                         },
                                         [button] { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center()); });
        if (!named)
            report(QStringLiteral("noCaptureDialog"));
        // Without a dialog nothing is stored, so this wait and the next both run their full 5
        // seconds before the caller reports an unchanged list.
        tiventest::waitUntil([&] { return int(device->getBKGs().size()) > before; }, 5000);
        // The bar shows the stored capture as a tile of its own.
        tiventest::waitUntil([window] { return tiles(window, "frameBKG").contains(QStringLiteral("Wall shot")); }, 5000);
    }

    QString m_pictures;
    // Set once in drive() and null when no screen is selected. Holding a share keeps the screen
    // alive through the run even if the selection changes.
    std::shared_ptr<Model::Screen> m_screen;
};

#include "materialdriverplugin.moc"
