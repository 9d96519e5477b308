// The material bars and adding pictures: the refusals come from the picture's header,
// before decoding; the file dialog and the crop dialog are answered through the page's
// test hooks.
#include "claimingpng.h"
#include "pagefixture.h"

#include "inputtiles.h"

#include <korvowidgets/materailcutdialog.h>
#include <model/materail.h>

#include <QFile>
#include <QLayout>
#include <QPainter>
#include <QRadioButton>
#include <QTest>

namespace {

using programmingtest::claimingPng;

// Tests that add pictures answer the dialogs through two static hooks and judge the outcome by the
// text of the recorded boxes, the number of file dialogs in m_chosen and the size of the device's
// picture lists.
class MaterialTest : public PageFixture
{
protected:
    // The hooks are static and outlive the fixture, while the chooser holds this and a test's
    // runner may hold a reference to a local. Both are reset before the base teardown, or a later
    // test could call into a destroyed object.
    void TearDown() override
    {
        Programming::Internal::FenwaldWidget::setFileChooser(nullptr);
        Programming::Internal::FenwaldWidget::setCutDialogRunner(nullptr);
        PageFixture::TearDown();
    }

    // Gives the text of the newest box, or an empty string when none was recorded. It does not
    // tell how old that box is, so tests expecting a second message clear the record first.
    QString lastBox() const
    {
        const auto boxes = Zelk::Widgets::testing::recordedBoxes();
        return boxes.empty() ? QString() : boxes.back().text;
    }

    // Writes a plain PNG of exactly the given size into m_dir. A second call with the same name
    // overwrites the first file.
    QString picture(const char* name, const QSize& size) const
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(40, 120, 200));
        const QString path = m_dir.filePath(QLatin1String(name));
        image.save(path, "PNG");
        return path;
    }

    // Opens the "Gallery" tab and fills the bars.
    void showGallery()
    {
        ui()->tabWidget->setCurrentWidget(ui()->Image);
        page()->refreshMaterialBars();
        settle();
    }

    // The bar's widgets in layout order, so the last entry is the tile at the end. A layout item
    // without a widget would give a null entry and still count.
    static QList<QWidget*> tiles(QFrame* bar)
    {
        QList<QWidget*> widgets;
        for (int i = 0; i < bar->layout()->count(); ++i)
            widgets << bar->layout()->itemAt(i)->widget();
        return widgets;
    }

    // A tap on the bar where its "add" tile is.
    static void tapAddTile(QFrame* bar, QToolButton* tile)
    {
        ASSERT_TRUE(tile);
        // The click goes to the bar, not to the tile, because the bar is what recognises taps. The
        // tile's geometry is in its parent's coordinates, so its centre can be used on the bar as
        // it is.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, tile->geometry().center());
    }

    // Counts the file dialogs over the whole test; answerFileDialog does not reset it, so later
    // expectations are running totals.
    int m_chosen = 0;
    QString m_choice;
    void answerFileDialog(const QString& path)
    {
        // The answer holds for each following dialog until the next call. An empty path stands for
        // a cancelled dialog.
        m_choice = path;
        Programming::Internal::FenwaldWidget::setFileChooser([this](QWidget*, const QString& caption, const QString& filter) {
            ++m_chosen;
            EXPECT_EQ(caption, QStringLiteral("Choose file"));
            EXPECT_EQ(filter, QStringLiteral("image(*.bmp *.jpg *.jpeg *.png)"));
            return m_choice;
        });
    }
};

} // namespace

TEST_F(MaterialTest, refusalsReadTheHeaderOnly)
{
    enterPage();
    // Each case can fail for one reason only. 30000 x 30000 is 900 million pixels, far over 64 MiB
    // even at one byte each; 70000 x 10 is small against 1 TiB, so only its width can be refused.
    const struct
    {
        quint32 width, height;
        quint64 bytesLeft;
        const char* box;
    } cases[] = {
        {30000, 30000, 64ull << 20, "There is not enough space left to complete the operation!"},
        {70000, 10, 1ull << 40, "The picture you added exceeds the BKG width-height limit."},
    };
    for (const auto& c : cases) {
        // Without this the box of the previous case could satisfy the check when the current one
        // shows none.
        Zelk::Widgets::testing::clearRecordedBoxes();
        const QString path = claimingPng(m_dir.filePath("claim.png"), c.width, c.height);
        EXPECT_FALSE(page()->addMaterail(path, c.bytesLeft, Model::Materail::BKG));
        EXPECT_EQ(lastBox(), QString::fromUtf8(c.box)) << c.width;
    }
    Zelk::Widgets::testing::clearRecordedBoxes();
    QFile junk(m_dir.filePath("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    // Closing flushes the text to disk before the page reads the file. With 1 GiB said to be free,
    // space cannot be the reason for the refusal.
    junk.close();
    EXPECT_FALSE(page()->addMaterail(junk.fileName(), 1ull << 30, Model::Materail::BKG));
    EXPECT_EQ(lastBox(), QStringLiteral("Picture exception, please reload."));
}

TEST_F(MaterialTest, barsHoldOneTilePerMaterialThenTheAddTile)
{
    enterPage();
    m_device->addBKG(3)->setName(QStringLiteral("sky"));
    m_device->addBKG(4);
    m_device->addLogo(1);
    showGallery();
    const QList<QWidget*> bkg = tiles(ui()->frameBKG), logo = tiles(ui()->frameLogo);
    // One more than the materials, for the add tile.
    ASSERT_EQ(bkg.size(), int(m_device->getBKGs().size()) + 1);
    ASSERT_EQ(logo.size(), int(m_device->getLogos().size()) + 1);
    EXPECT_EQ(bkg.back(), page()->bkgAddTile());
    EXPECT_EQ(logo.back(), page()->logoAddTile());
    // Found by key, not by position, since the device may hold other pictures already; the cast
    // skips widgets that are not material tiles, such as the add tile.
    flickMaterailItem* sky = nullptr;
    for (QWidget* w : bkg)
        if (auto* tile = qobject_cast<flickMaterailItem*>(w))
            if (tile->keyNo() == 3)
                sky = tile;
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->materailType(), int(Model::Materail::BKG));
    EXPECT_EQ(sky->toolTip(), QStringLiteral("sky"));
    // A logo added elsewhere shows at once.
    m_device->addLogo(2);
    // No refreshMaterialBars call follows: the new tile has to appear through the page's
    // connection to the device.
    emit m_device->signal_LogoAdded();
    EXPECT_EQ(tiles(ui()->frameLogo).size(), int(m_device->getLogos().size()) + 1);
    savePicture(QStringLiteral("gallery.png"));
}

// Each Gallery bar's caption lies on the bar's own colour, and its add tile shows one
// picture: its icon on the tile's ground, with no second plus drawn over it.
TEST_F(MaterialTest, galleryBarsShowTheirCaptionsOnTheBarAndOnePictureOnTheAddTile)
{
    enterPage();
    showGallery();
    savePicture(QStringLiteral("gallery-bars.png"));
    const struct
    {
        QFrame* bar;
        QLabel* caption;
        QToolButton* addTile;
    } bars[] = {{ui()->frameBKGBar, ui()->label_3, page()->bkgAddTile()},
                {ui()->frameLogoBar, ui()->label_4, page()->logoAddTile()}};
    for (const auto& b : bars) {
        ASSERT_TRUE(b.addTile);
        const QImage bar = b.bar->grab().toImage();
        // The bar's colour halfway between the caption and the expand button.
        const QColor ground = bar.pixelColor((b.caption->geometry().right() + b.bar->width() / 2) / 2, bar.height() / 2);
        // Drawn in by one pixel so that the four corners lie inside the label. A label painting a
        // background of its own would differ from the bar there.
        const QRect caption = b.caption->geometry().adjusted(1, 1, -1, -1);
        for (const QPoint& corner : {caption.topLeft(), caption.bottomLeft(), caption.topRight(), caption.bottomRight()}) {
            EXPECT_EQ(bar.pixelColor(corner).name(), ground.name())
                << b.caption->text().toStdString() << " at " << corner.x() << "," << corner.y();
        }

        const QImage tile = b.addTile->grab().toImage();
        const QSize size = b.addTile->iconSize();
        // The expected picture: the icon drawn on the tile's own ground, taken at (4, 4), so that
        // its transparent parts blend as they do on the tile.
        QImage icon(size, QImage::Format_RGB32);
        icon.fill(tile.pixelColor(4, 4));
        // The temporary painter ends with this statement, so the image is finished before its
        // pixels are read.
        QPainter(&icon).drawPixmap(0, 0, b.addTile->icon().pixmap(size));
        // The style centres the icon; the best of the places a pixel around the centre.
        const QPoint centre = QRect(QPoint(), tile.size()).center() - QRect(QPoint(), size).center();
        // Above the largest possible channel difference of 255, so the first place tried replaces
        // it.
        int best = 256;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                // The largest difference of one colour channel over the whole icon at this place.
                // A single stray pixel is enough to raise it, so a second plus would spoil each of
                // the nine places, while best keeps the closest match.
                int worst = 0;
                for (int y = 0; y < size.height(); ++y)
                    for (int x = 0; x < size.width(); ++x) {
                        const QColor a = tile.pixelColor(centre + QPoint(x + dx, y + dy)), e = icon.pixelColor(x, y);
                        worst = qMax(worst, qMax(qAbs(a.red() - e.red()), qMax(qAbs(a.green() - e.green()), qAbs(a.blue() - e.blue()))));
                    }
                best = qMin(best, worst);
            }
        }
        EXPECT_LE(best, 8) << b.addTile->objectName().toStdString();
    }
}

TEST_F(MaterialTest, theBKGAddTileAsksForAFileAndStopsAt256Pictures)
{
    enterPage();
    showGallery();
    const size_t before = m_device->getBKGs().size();

    // Cancelled: nothing changes.
    answerFileDialog(QString());
    tapAddTile(ui()->frameBKG, page()->bkgAddTile());
    EXPECT_EQ(m_chosen, 1);
    EXPECT_EQ(m_device->getBKGs().size(), before);

    answerFileDialog(picture("bkg.png", QSize(64, 32)));
    tapAddTile(ui()->frameBKG, page()->bkgAddTile());
    EXPECT_EQ(m_chosen, 2);
    ASSERT_EQ(m_device->getBKGs().size(), before + 1);
    EXPECT_EQ(m_device->getBKGs().back()->size(), QSize(64, 32));
    // The old pictures, the new one and the add tile: before + 1 + 1.
    EXPECT_EQ(tiles(ui()->frameBKG).size(), int(before) + 2);

    // A drag that ends away from the press is no tap.
    QToolButton* add = page()->bkgAddTile();
    // Press and release both reach the bar, but 10 pixels apart each way. Were the press alone
    // enough, m_chosen would rise to 3.
    QTest::mousePress(ui()->frameBKG, Qt::LeftButton, Qt::NoModifier, add->geometry().center());
    QTest::mouseRelease(ui()->frameBKG, Qt::LeftButton, Qt::NoModifier, add->geometry().center() + QPoint(10, 10));
    EXPECT_EQ(m_chosen, 2);

    {
        // Keeps the page from reacting to each of the many additions. The block ends with this
        // scope, so the device signals again when the slot is called.
        const QSignalBlocker quiet(m_device.get());
        // The model hands out 255 keys; the last picture takes a key again.
        while (m_device->getBKGs().size() < 256) {
            Model::weak_materail m = m_device->addBKG();
            if (m.isNull())
                m = m_device->addBKG(0);
            m->setSize(QSize(1, 1));
        }
    }
    Zelk::Widgets::testing::clearRecordedBoxes();
    page()->slot_addBKG();
    EXPECT_EQ(lastBox(), QStringLiteral("The maximum number of pictures has been reached and cannot be added any more."));
    // Still 2: the limit is checked before the file dialog opens.
    EXPECT_EQ(m_chosen, 2);
    EXPECT_EQ(m_device->getBKGs().size(), 256u);
}

TEST_F(MaterialTest, aLogoOver512IsCroppedOrScaledAndACancelAddsNothing)
{
    enterPage();
    answerFileDialog(picture("logo.png", QSize(800, 600)));
    int runs = 0;
    // First cancelled, then scaled, then cut at the proposed crop.
    Programming::Internal::FenwaldWidget::setCutDialogRunner([&runs](Korvo::Widgets::MaterailCutDialog& dialog) {
        // Counts the dialogs and picks the answer: run 1 rejects, run 2 clicks the scale button
        // and accepts, run 3 accepts untouched.
        ++runs;
        if (runs == 2)
            dialog.scaleButton()->click();
        return runs == 1 ? int(QDialog::Rejected) : int(QDialog::Accepted);
    });
    const size_t before = m_device->getLogos().size();
    page()->slot_addLogo();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(m_device->getLogos().size(), before);

    page()->slot_addLogo();
    ASSERT_EQ(m_device->getLogos().size(), before + 1);
    const QSize scaled = m_device->getLogos().back()->size();
    EXPECT_LE(scaled.width(), 512);
    EXPECT_LE(scaled.height(), 512);
    // 800 x 600 scaled to fit 512 gives 512 x 384, a ratio of 1.333. The tolerance leaves room for
    // rounding: 512 x 383 is off by less than 0.004.
    EXPECT_NEAR(double(scaled.width()) / scaled.height(), 800.0 / 600.0, 0.02) << scaled.width() << "x" << scaled.height();

    page()->slot_addLogo();
    ASSERT_EQ(m_device->getLogos().size(), before + 2);
    // The untouched crop is a full square, which tells it from the scaled result that keeps the
    // picture's proportions.
    EXPECT_EQ(m_device->getLogos().back()->size(), QSize(512, 512));

    // A logo within the limit needs no dialog.
    answerFileDialog(picture("small.png", QSize(100, 50)));
    page()->slot_addLogo();
    // Still 3 from the earlier calls, so the 100 x 50 picture went in without the dialog.
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(m_device->getLogos().size(), before + 3);
}

// A cancelled file dialog adds no logo and says nothing; a broken file says so once.
TEST_F(MaterialTest, aCancelledOrBrokenLogoAddsNothingWithAtMostOneBox)
{
    enterPage();
    const size_t before = m_device->getLogos().size();
    answerFileDialog(QString());
    page()->slot_addLogo();
    EXPECT_EQ(m_chosen, 1);
    EXPECT_TRUE(Zelk::Widgets::testing::recordedBoxes().empty());

    QFile junk(m_dir.filePath("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    // This overload takes a size where the BKG calls pass the bytes left.
    EXPECT_FALSE(page()->addMaterail(junk.fileName(), QSize(512, 512), Model::Materail::LOGO));
    // Exactly one box: a second report of the same failure would show here, which lastBox alone
    // could not tell.
    ASSERT_EQ(Zelk::Widgets::testing::recordedBoxes().size(), 1u);
    EXPECT_EQ(lastBox(), QStringLiteral("Picture exception, please reload."));
    EXPECT_EQ(m_device->getLogos().size(), before);
}

// A logo over the limit on one side only still goes through the crop dialog.
TEST_F(MaterialTest, aLogoOverTheLimitOnOneSideIsOfferedTheCropDialog)
{
    enterPage();
    int runs = 0;
    Programming::Internal::FenwaldWidget::setCutDialogRunner([&runs](Korvo::Widgets::MaterailCutDialog&) {
        ++runs;
        return int(QDialog::Rejected);
    });
    const size_t before = m_device->getLogos().size();
    // The first breaks the limit by width only, the second by height only; a check of one side
    // would give one run instead of two.
    const QSize sizes[] = {QSize(800, 100), QSize(100, 800)};
    for (const QSize& size : sizes) {
        answerFileDialog(picture("wide.png", size));
        page()->slot_addLogo();
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(m_device->getLogos().size(), before);
}

// A full logo library says so and opens no file dialog.
TEST_F(MaterialTest, aFullLogoLibraryAsksForNoFile)
{
    enterPage();
    fillLogoLibrary();
    // Small enough to need no cropping, so only the full library can keep it out.
    answerFileDialog(picture("logo.png", QSize(40, 20)));
    const size_t before = m_device->getLogos().size();
    page()->slot_addLogo();
    EXPECT_EQ(lastBox(), QStringLiteral("The library capacity is full, can't be added yet"));
    EXPECT_EQ(m_chosen, 0);
    EXPECT_EQ(m_device->getLogos().size(), before);
}

// Only a release ends a tap: a move over the add tile after the press opens nothing.
TEST_F(MaterialTest, aMoveOverTheAddTileIsNoTap)
{
    enterPage();
    showGallery();
    answerFileDialog(QString());
    QToolButton* add = page()->bkgAddTile();
    ASSERT_TRUE(add);
    const QPoint at = add->geometry().center();
    QTest::mousePress(ui()->frameBKG, Qt::LeftButton, Qt::NoModifier, at);
    // A move with the left button held: no button changes, so the first argument is NoButton and
    // the held state is LeftButton. No release follows the press.
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ui()->frameBKG, &move);
    EXPECT_EQ(m_chosen, 0);
}

// Once the page is left its add tiles ask for no file.
TEST_F(MaterialTest, aLeftPageAsksForNoFile)
{
    enterPage();
    // A picture that could be added, so the count stays at 0 only because the slots, called
    // directly below, stop before asking.
    answerFileDialog(picture("late.png", QSize(40, 20)));
    page()->leaveWindow();
    page()->slot_addBKG();
    page()->slot_addLogo();
    EXPECT_EQ(m_chosen, 0);
}

// A material tile wears the theme's tile look: its dark ground inside a grey frame.
TEST_F(MaterialTest, aMaterialTileHasTheThemesTileFrameAndGround)
{
    enterPage();
    m_device->addBKG(3)->setName(QStringLiteral("sky"));
    showGallery();
    flickMaterailItem* sky = nullptr;
    for (QWidget* w : tiles(ui()->frameBKG))
        if (auto* tile = qobject_cast<flickMaterailItem*>(w))
            if (tile->keyNo() == 3)
                sky = tile;
    ASSERT_TRUE(sky);
    const QImage drawn = sky->grab().toImage();
    // Saved before the checks, so the picture is there to look at when one fails.
    drawn.save(tiventest::testOutputFile(QStringLiteral("programming"), QStringLiteral("gallery-tile.png")));
    const int h = drawn.height(), w = drawn.width();
    // Left and right edge at half height are the frame; (3, 3) lies inside it, on the ground.
    EXPECT_EQ(drawn.pixelColor(0, h / 2), QColor(0x2e, 0x30, 0x35));
    EXPECT_EQ(drawn.pixelColor(w - 1, h / 2), QColor(0x2e, 0x30, 0x35));
    EXPECT_EQ(drawn.pixelColor(3, 3), QColor(0x14, 0x15, 0x17));
}
