/*
 * Shows the online inputs of the active device as a vertical strip of cards and lets one be
 * dragged out as MIME data holding its key number. initListWidgetItem() rebuilds the strip and
 * reuses hidden cards before creating new ones. Press and release signals from the cards maintain
 * the pressed key, which the drag methods read to find the input. The free functions ahead of the
 * class's methods set up the strip, its arrow bar and the drag picture.
 */
#include <korvowidgets/inputlistwidget.h>
#include <korvowidgets/theming.h>

#include "stripparts.h"

#include <korvoutils/icon.h>
#include <model/objectbrige.h>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QtDebug>

#include <algorithm>

namespace Korvo {
namespace Widgets {

// A drop target has to ask for this same type; the data is the key number as decimal text.
const char* const InputListWidget::MimeType = "application/tiven.input.keyno";

QPixmap outlinedDragPixmap(const QPixmap& picture, Qt::TransformationMode mode)
{
    QPixmap pixmap = picture.scaled(192, 108, Qt::IgnoreAspectRatio, mode);
    // Scaling a null picture gives a null pixmap, which cannot be painted on, so a translucent
    // dark one of the same size replaces it.
    if (pixmap.isNull()) {
        pixmap = QPixmap(192, 108);
        pixmap.fill(QColor(23, 24, 26, 128));
    }
    QPainter painter(&pixmap);
    painter.setPen(Qt::green);
    // A one-pixel pen draws a rectangle one pixel larger than its width and height. For 192x108
    // the values 191 and 107 keep the right and bottom edges inside.
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return pixmap;
}

void addArrowBar(QBoxLayout* mainLayout, QWidget* parent, QToolButton* prev, QToolButton* next)
{
    auto* bar = new QWidget(parent);
    bar->setFixedHeight(51);
    auto* layout = new QVBoxLayout(bar);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* line = new QLabel(bar);
    line->setFixedHeight(1);
    line->setProperty("DeviceBlackLine", true);
    layout->addWidget(line);
    auto* row = new QHBoxLayout;
    prev->setFixedSize(30, 19);
    next->setFixedSize(30, 19);
    row->addWidget(prev);
    row->addWidget(next);
    layout->addLayout(row);
    layout->addStretch();
    mainLayout->addWidget(bar);
}

void setUpSourceStrip(NaviSliderFrame* strip)
{
    strip->setOrientation(Qt::Vertical);
    strip->setStyleSheet(Theming::themedStyleSheet(QStringLiteral(":/darkstyle/navisliderframe.css")));
    strip->setNaviButtonVisible(NaviSliderFrame::NaviAdd, false);
    strip->setNaviButtonVisible(NaviSliderFrame::NaviClear, false);
    strip->setNaviButtonVisible(NaviSliderFrame::NaviPrev, true);
    strip->setNaviButtonVisible(NaviSliderFrame::NaviNext, true);
    strip->setContentLayoutContentsMargins(0, 0, 0, 0);
    strip->setContentLayoutSpacing(0);
    strip->setMainLayoutContentsMargins(0, 0, 0, 0);
    strip->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Runs the drag before returning, unless the right button is held or the strip is disabled.
void dragFromStrip(QWidget* strip, QMouseEvent* event, const std::function<void()>& drag)
{
    if ((event->buttons() & Qt::RightButton) || !strip->isEnabled())
        return;
    drag();
}

QPixmap emptyStripPicture()
{
    return Utils::Icon::fromTheme(QStringLiteral("icon_null_input_2x")).pixmap(QSize(45, 60), QIcon::Normal, QIcon::Off);
}

InputListWidget::InputListWidget(QWidget* parent) : NaviSliderFrame(parent)
{
    setUpSourceStrip(this);
    setIcon(emptyStripPicture());
    retranslateUi();
}

void InputListWidget::setMainLayout()
{
    m_mainLayout->addWidget(m_scrollArea, 0);
    addArrowBar(m_mainLayout, this, m_prev, m_next);
}

void InputListWidget::retranslateUi()
{
    setTips(tr("No input sources. Please add input cards on Device page."));
    for (QAbstractButton* b : getContentButtons()) {
        if (auto* item = qobject_cast<InputDetailListWidgetItem*>(b))
            item->retranslateUi();
    }
    NaviSliderFrame::retranslateUi();
}

// Rebuilds in a fixed order: disconnect the old cards, hide them, then fill cards for the current
// inputs. A hidden card stays alive for reuse, so without the disconnect it would keep reacting to
// its former input.
void InputListWidget::initListWidgetItem(InputFrameProvider provider)
{
    m_provider = provider;
    m_rebuilding = true;
    for (QAbstractButton* b : getContentButtons()) {
        if (auto* item = qobject_cast<InputDetailListWidgetItem*>(b))
            item->destroyConnects();
    }
    contentButtonsHide();
    // Cleared before the device check so that the early return does not leave updateInputVideo()
    // blocked.
    m_rebuilding = false;
    auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    m_rebuilding = true;
    QList<Model::weak_RInput> inputs = device->getInputs();
    // Active inputs come first, and key number orders each group: 3 active, 1 inactive and 2
    // active become 2, 3, 1.
    std::stable_sort(inputs.begin(), inputs.end(), [](const Model::weak_RInput& a, const Model::weak_RInput& b) {
        const bool aa = a->isActive(), ba = b->isActive();
        if (aa != ba)
            return aa;
        return a->getKeyNo() < b->getKeyNo();
    });
    for (const Model::weak_RInput& input : inputs) {
        if (!input.data() || !input->getIsOnline())
            continue;
        InputDetailListWidgetItem* item = nullptr;
        if (NaviSliderContentButton* hidden = getFirstHideContentButton()) {
            // Showing the card takes it out of the hidden ones, so the next input gets a different
            // card.
            hidden->setVisible(true);
            item = qobject_cast<InputDetailListWidgetItem*>(hidden);
            if (!item)
                continue;
            item->setInputKeyNo(input->getKeyNo());
        } else {
            item = new InputDetailListWidgetItem(input->getKeyNo(), provider, nullptr);
        }
        addContentButton(item);
        // A reused card may still be connected from an earlier build; the unique flag prevents the
        // slot from running twice for one press.
        connect(item, &InputDetailListWidgetItem::inputPressed, this, &InputListWidget::slotInputPressed,
                Qt::UniqueConnection);
        connect(item, &InputDetailListWidgetItem::inputReleased, this, &InputListWidget::slotInputReleased,
                Qt::UniqueConnection);
        // Comes after the key number is set, since the card finds its input through it.
        item->updateUIFromData();
        item->createConnects();
    }
    m_rebuilding = false;
}

void InputListWidget::updateInputVideo()
{
    // Updates arriving during a rebuild are dropped, because the cards are then only partly
    // assigned.
    if (m_rebuilding)
        return;
    for (QAbstractButton* b : getContentButtons()) {
        if (auto* item = qobject_cast<InputDetailListWidgetItem*>(b))
            item->updateInputVideo();
    }
}

void InputListWidget::slotInputPressed(uchar inputKeyNo)
{
    m_pressedKey = inputKeyNo;
}

// 255 marks that no card is pressed. The key is cleared only by the card that set it, so a release
// from another one leaves it alone.
void InputListWidget::slotInputReleased(uchar inputKeyNo)
{
    if (inputKeyNo == m_pressedKey)
        m_pressedKey = 255;
}

void InputListWidget::mouseMoveEvent(QMouseEvent* event)
{
    bool dragged = false;
    dragFromStrip(this, event, [&] {
        startDrag(event);
        dragged = true;
    });
    QWidget::mouseMoveEvent(event);
    // The drag takes over the mouse until the drop, so the card may not see its release; the key
    // is cleared here instead. This waits until the drag has returned, because the drag methods
    // read the key.
    if (dragged)
        m_pressedKey = 255;
}

// The caller owns the result. It is null, with a warning logged, when there is no active device or
// the pressed key matches no input. Key 12 is stored as the two characters "12".
QMimeData* InputListWidget::createDragMimeData() const
{
    auto device = Model::object_brige::instance()->activeDevice();
    if (!device) {
        qWarning() << "device model is nullptr.";
        return nullptr;
    }
    if (!device->findInput(m_pressedKey).data()) {
        qWarning() << "input model is nullptr, input id is " << m_pressedKey;
        return nullptr;
    }
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(MimeType), QString::number(m_pressedKey).toUtf8());
    return mime;
}

QPixmap InputListWidget::createDragPixmap() const
{
    // The starting size is only a placeholder, as outlinedDragPixmap() scales whatever results to
    // 192x108. Without a provider the picture is filled, since a new QPixmap has undefined
    // contents.
    QPixmap picture(2, 2);
    auto device = Model::object_brige::instance()->activeDevice();
    if (m_provider)
        m_provider(device ? device->findInput(m_pressedKey) : Model::weak_RInput(), picture, QSize());
    else
        picture.fill(QColor(23, 24, 26, 128));
    return outlinedDragPixmap(picture, Qt::FastTransformation);
}

void InputListWidget::startDrag(QMouseEvent*)
{
    QMimeData* mime = createDragMimeData();
    // Nothing to carry means no drag, and the picture is not built either.
    if (!mime)
        return;
    const QPixmap pixmap = createDragPixmap();
    qDebug() << "Drag input start.";
    if (dragRunner) {
        dragRunner(mime, pixmap);
        // A runner leaves the MIME data with this method, so it is deleted here and the runner
        // must not keep the pointer. In the other branch setMimeData() hands ownership to the
        // QDrag.
        delete mime;
    } else {
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->setPixmap(pixmap);
        drag->exec(Qt::CopyAction);
    }
    qDebug() << "Drag input end.";
}

} // namespace Widgets
} // namespace Korvo
