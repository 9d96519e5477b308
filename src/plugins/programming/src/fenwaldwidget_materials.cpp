// The material side of the centre page: the BKG and logo bars of the "Gallery" tab, their
// "add" tiles and adding a picture to the device's library.
#include "fenwaldwidget.h"

#include "fenwaldwidgetform.h"
#include "inputtiles.h"

#include <coreplugin/icore.h>
#include <korvoutils/icon.h>
#include <korvowidgets/materailcutdialog.h>
#include <korvowidgets/waitingdialog.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <tarvik/devicecontroler.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>

namespace Programming {
namespace Internal {

namespace {

// Neither side of a picture may exceed this, whatever the budget.
constexpr int kMaxPictureSide = 65536;
// Counted by chooseMaterialFile for the BKG type alone: with 255 stored pictures one more may be
// chosen, with 256 it is refused.
constexpr int kMaxBKGCount = 256;
// A logo over this on either side goes through the cut dialog in addMaterail, so 513 x 100 is
// already too large.
const QSize kMaxLogoSize(512, 512);
// A press and release closer than this is a tap on a tile.
constexpr int kTapDistance = 14;

// Returns a reference to one chooser shared by the whole process, so that setFileChooser can
// assign through it. It starts empty, and chooseMaterialFile then falls back to QFileDialog.
FenwaldWidget::FileChooser& fileChooser()
{
    static FenwaldWidget::FileChooser chooser;
    return chooser;
}

// Same pattern as fileChooser: while the runner is empty, addMaterail runs the cut dialog with its
// own exec().
FenwaldWidget::CutDialogRunner& cutDialogRunner()
{
    static FenwaldWidget::CutDialogRunner runner;
    return runner;
}

// Takes items from the front until the layout has none left. takeAt hands over the layout item but
// not its widget, so both are deleted; the layout itself stays and can be filled again.
void emptyBar(QFrame* bar)
{
    QLayout* layout = bar->layout();
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

// Replaces the chooser for the whole process, not just one page; passing an empty one brings the
// standard file dialog back.
void FenwaldWidget::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

// The runner gets the cut dialog by reference and returns its result code. addMaterail goes on
// only for QDialog::Accepted and then reads the cut or scale choice from that same dialog.
void FenwaldWidget::setCutDialogRunner(CutDialogRunner runner)
{
    cutDialogRunner() = std::move(runner);
}

// Builds the path without touching the disk; storeMaterial creates the folder just before it
// saves.
QString FenwaldWidget::offlineMaterialFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/materials");
}

// --- Bars ------------------------------------------------------------------------------------

void FenwaldWidget::clearBKGBar()
{
    if (!isLevave())
        emptyBar(ui->frameBKG);
    m_bkgAddTile = nullptr;
}

void FenwaldWidget::clearLogoBar()
{
    emptyBar(ui->frameLogo);
    // emptyBar has deleted the tile along with the rest of the bar, so the pointer must go too:
    // tapOnAddTile takes null to mean that there is nothing to tap.
    m_logoAddTile = nullptr;
}

void FenwaldWidget::fillMaterialBar(QFrame* bar, const std::vector<Model::weak_materail>& materials,
                                    QToolButton*& addTile)
{
    // The list holds weak pointers; a material that has expired in the meantime gets no tile. The
    // "add" tile is appended after the loop and therefore comes last.
    for (const auto& material : materials)
        if (material.data())
            bar->layout()->addWidget(new flickMaterailItem(material, bar));
    // The "add" tile lets its presses through to the bar, whose filter sees the tap.
    addTile = new QToolButton(bar);
    addTile->setObjectName(bar == ui->frameBKG ? QStringLiteral("addBKGTile") : QStringLiteral("addLogoTile"));
    addTile->setProperty("addMaterailTile", true);
    addTile->setFixedSize(flickMaterailItem::kTileSize);
    addTile->setIconSize(QSize(32, 32));
    addTile->setIcon(Korvo::Utils::Icon::fromTheme(QStringLiteral("icon_add_material")));
    addTile->setToolTip(bar == ui->frameBKG ? tr("Add BKG") : tr("Add logo"));
    addTile->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar->layout()->addWidget(addTile);
}

// Rebuilds the bars from the active device's lists. With no active device or a hidden tab it stops
// after clearing, and a later call has to fill them.
void FenwaldWidget::refreshMaterialBars()
{
    if (!isCurrentPage())
        return;
    clearBKGBar();
    clearLogoBar();
    // Without this, a device that is no longer active would go on triggering rebuilds.
    for (const auto& c : m_materialConnections)
        disconnect(c);
    m_materialConnections.clear();
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device || !ui->tabWidget->isVisible())
        return;
    fillMaterialBar(ui->frameBKG, device->getBKGs(), m_bkgAddTile);
    fillMaterialBar(ui->frameLogo, device->getLogos(), m_logoAddTile);
    for (auto signal : {&Model::Device::signal_LogoAdded, &Model::Device::signal_LogoRemoved})
        m_materialConnections << connect(device.get(), signal, this, &FenwaldWidget::refreshMaterialBars,
                                         Qt::UniqueConnection);
}

// Remembers where a press happened and starts adding when the release lands on the tile. Positions
// are relative to the bar, and so is the tile's geometry(), so no mapping is needed.
bool FenwaldWidget::tapOnAddTile(QObject* watched, QEvent* event)
{
    QToolButton* tile = watched == ui->frameBKG ? m_bkgAddTile : watched == ui->frameLogo ? m_logoAddTile : nullptr;
    if (!tile)
        return false;
    // Only presses and releases are mouse events here; every other event passes untouched.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressPos = mouse->pos();
        return false;
    }
    // manhattanLength adds both axes: from (10, 10) to (16, 17) is 6 + 7 = 13, a tap, while (18,
    // 17) gives 15 and is refused. Exactly 14 still counts.
    if (!tile->isVisible() || (mouse->pos() - m_pressPos).manhattanLength() > kTapDistance ||
        !tile->geometry().contains(mouse->pos()))
        return false;
    if (watched == ui->frameBKG)
        slot_addBKG();
    else
        slot_addLogo();
    // The release is consumed. The slot may have deleted the tile through refreshMaterialBars, so
    // tile must not be used from here on.
    return true;
}

void FenwaldWidget::on_buttonBKGExpand_clicked()
{
    ui->frameBKG->setVisible(!ui->frameBKG->isVisible());
}

void FenwaldWidget::on_buttonLogoExpand_clicked()
{
    ui->frameLogo->setVisible(!ui->frameLogo->isVisible());
}

void FenwaldWidget::on_toolButton_arrow_top_3_clicked()
{
    QScrollBar* bar = ui->scrollArea_materail->verticalScrollBar();
    // No end check is needed, as QScrollBar keeps its value within the range.
    bar->setValue(bar->value() - bar->pageStep());
}

void FenwaldWidget::on_toolButton_arrow_down_3_clicked()
{
    QScrollBar* bar = ui->scrollArea_materail->verticalScrollBar();
    bar->setValue(bar->value() + bar->pageStep());
}

// --- Adding pictures -------------------------------------------------------------------------

QString FenwaldWidget::chooseMaterialFile(Model::Materail::Type type)
{
    // An empty result stands for a refusal, a missing device and a cancelled dialog alike, so
    // callers simply stop; a full library has been reported here.
    const auto device = Model::object_brige::instance()->activeDevice();
    if (isLevave() || !device)
        return QString();
    Tarvik::DeviceControler control(device);
    if (control.isMaterailCapacityFull(type)) {
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Warning"),
                                                    tr("The library capacity is full, can't be added yet"));
        return QString();
    }
    if (type == Model::Materail::BKG) {
        const int count = control.getBKGsCount();
        qDebug() << Q_FUNC_INFO << count;
        if (count >= kMaxBKGCount) {
            Zelk::Widgets::FramelessMessageBox::warning(
                this, tr("Warning"),
                tr("The maximum number of pictures has been reached and cannot be added any more."));
            return QString();
        }
    }
    const QString caption = tr("Choose file"), filter = tr("image(*.bmp *.jpg *.jpeg *.png)");
    return fileChooser() ? fileChooser()(this, caption, filter)
                         : QFileDialog::getOpenFileName(this, caption, QString(), filter);
}

void FenwaldWidget::slot_addBKG()
{
    const QString path = chooseMaterialFile(Model::Materail::BKG);
    // Asked for again, as the active device can change or go away while the file dialog runs its
    // event loop.
    const auto device = Model::object_brige::instance()->activeDevice();
    if (path.isEmpty() || !device)
        return;
    // The byte budget selects the addMaterail overload that takes a picture at full size or not at
    // all.
    addMaterail(path, Tarvik::DeviceControler(device).getBkgLeftCap(), Model::Materail::BKG);
    refreshMaterialBars();
    setFocus(Qt::OtherFocusReason);
}

void FenwaldWidget::slot_addLogo()
{
    const QString path = chooseMaterialFile(Model::Materail::LOGO);
    if (path.isEmpty())
        return;
    // The QSize selects the overload that lets the user cut or scale a picture over the limit.
    addMaterail(path, kMaxLogoSize, Model::Materail::LOGO);
    refreshMaterialBars();
    setFocus(Qt::OtherFocusReason);
}

namespace {

// The picture's size from its header; a box and an invalid size when it cannot be used.
QSize checkedPictureSize(QWidget* parent, QImageReader& reader)
{
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        Zelk::Widgets::FramelessMessageBox::warning(parent, FenwaldWidget::tr("Warning"),
                                                    FenwaldWidget::tr("Picture exception, please reload."));
        return QSize();
    }
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
        Zelk::Widgets::FramelessMessageBox::warning(
            parent, FenwaldWidget::tr("Remind"), FenwaldWidget::tr("The picture you added exceeds the BKG width-height limit."));
        return QSize();
    }
    return size;
}

// Reports a failed decode itself; callers test isNull() and return without a second message.
QImage decoded(QWidget* parent, QImageReader& reader)
{
    const QImage image = reader.read();
    if (image.isNull())
        Zelk::Widgets::FramelessMessageBox::warning(parent, FenwaldWidget::tr("Warning"),
                                                    FenwaldWidget::tr("Picture exception, please reload."));
    return image;
}

} // namespace

bool FenwaldWidget::addMaterail(const QString& path, quint64 bytesLeft, Model::Materail::Type type)
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (isLevave() || !device)
        return false;
    // The header is checked before anything is decoded, so a picture that claims a huge
    // size costs nothing.
    QImageReader reader(path);
    const QSize size = checkedPictureSize(this, reader);
    if (!size.isValid())
        return false;
    // Four bytes a pixel, whatever the file's format: 1920 x 1080 needs 8294400. The factors are
    // widened first because 65536 x 65536 is already 2^32, too large for int.
    const quint64 bytes = quint64(size.width()) * quint64(size.height()) * 4;
    if (bytes > bytesLeft || !Tarvik::DeviceControler(device).addBkgMaterailEnabled(bytes)) {
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"),
                                                    tr("There is not enough space left to complete the operation!"));
        return false;
    }
    const QImage image = decoded(this, reader);
    return !image.isNull() && storeMaterial(image, type);
}

bool FenwaldWidget::addMaterail(const QString& path, const QSize& maxSize, Model::Materail::Type type)
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (isLevave() || !device)
        return false;
    QImageReader reader(path);
    const QSize size = checkedPictureSize(this, reader);
    if (!size.isValid())
        return false;
    // Decoded before the space is tested, unlike in the other overload: the picture may still
    // shrink, and the space needed depends on the final image.
    QImage image = decoded(this, reader);
    if (image.isNull())
        return false;
    if (size.width() > maxSize.width() || size.height() > maxSize.height()) {
        // The dialog gets its own QImage object. The pixels are shared until one side writes, so
        // image itself stays as decoded.
        auto picture = std::make_shared<QImage>(image);
        Korvo::Widgets::MaterailCutDialog dialog(maxSize, picture, size, type, Core::ICore::mainWindow());
        const int result = cutDialogRunner() ? cutDialogRunner()(dialog) : dialog.exec();
        if (result != QDialog::Accepted)
            return false;
        // The cut is limited to the picture because QImage::copy fills the area outside it with
        // blank pixels. Scaling keeps the aspect ratio: 1024 x 256 with 800 x 800 chosen is
        // bounded to 512 x 512 and becomes 512 x 128.
        if (dialog.getResult() == Korvo::Widgets::MaterailCutDialog::Cut)
            image = image.copy(dialog.getCutRect().intersected(image.rect()));
        else
            image = image.scaled(dialog.getScaleSize().boundedTo(maxSize), Qt::KeepAspectRatio,
                                 Qt::SmoothTransformation);
        // Also catches a cut rectangle that misses the picture: the intersection is then null, for
        // which QImage::copy returns the whole, still oversized image.
        if (image.isNull() || image.width() > maxSize.width() || image.height() > maxSize.height()) {
            Zelk::Widgets::FramelessMessageBox::warning(this, tr("Warning"), tr("Picture exception, please reload."));
            return false;
        }
    }
    if (!Tarvik::DeviceControler(device).addLogoMaterailEnabled(image, type)) {
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"),
                                                    tr("There is not enough space left to complete the operation!"));
        return false;
    }
    return storeMaterial(image, type);
}

bool FenwaldWidget::storeMaterial(const QImage& image, Model::Materail::Type type)
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return false;
    Tarvik::DeviceControler control(device);
    auto* waiting = new Korvo::Widgets::WaitingDialog(Core::ICore::mainWindow() ? Core::ICore::mainWindow() : this);
    waiting->setCanelVisible(true);
    waiting->showWaitingDialog(tr("Please wait..."), Korvo::Widgets::WaitingDialog::InfoLevel);
    bool canceled = false;
    // Hiding the button first allows a single cancel request. The flag decides the outcome below,
    // since the task may finish before it notices the request.
    connect(waiting, &Korvo::Widgets::WaitingDialog::signal_canelLoad, this, [waiting, &canceled] {
        waiting->setCanelVisible(false);
        Tarvik::DeviceControler::cancelCurrentTask();
        canceled = true;
    });
    // The page may be destroyed while the material is being made, so members are touched after
    // that call only once self has been tested.
    const QPointer<FenwaldWidget> self(this);
    QString error;
    beginBusy();
    const auto made = control.createMaterailFromImage(image, type, error, 0, image.size(),
                                                      type == Model::Materail::BKG ? control.createBKGName()
                                                                                   : control.createLOGOName(),
                                                      255);
    waiting->hideWaitingDialog();
    waiting->deleteLater();
    if (!self)
        return false;
    endBusy();
    // A cancel can come too late to stop the work; a material that was made anyway is taken out of
    // the library again.
    if (canceled) {
        qDebug() << "cancel add picture.";
        if (made.lock())
            control.removeMaterail(made);
        return false;
    }
    if (!made.lock()) {
        Zelk::Widgets::FramelessMessageBox::warning(
            this, tr("Remind"), error.isEmpty() ? tr("Fail to add BKG!") : tr("Fail to add BKG! %1").arg(error));
        return false;
    }
    if (!device->getDeviceOnlineFlag()) {
        // Kept under a name made from the picture's content, never from user text.
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        // Rows of 32-bit pixels have no padding, so the buffer holds pixels alone. Converting
        // first gives equal pixels the same name whatever format they came in, and adding a
        // picture twice overwrites one file.
        const QByteArray raw(reinterpret_cast<const char*>(rgba.constBits()), int(rgba.sizeInBytes()));
        const QString name = QString::fromLatin1(QCryptographicHash::hash(raw, QCryptographicHash::Sha256).toHex());
        QDir().mkpath(offlineMaterialFolder());
        image.save(offlineMaterialFolder() + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
    }
    return true;
}

} // namespace Internal
} // namespace Programming
