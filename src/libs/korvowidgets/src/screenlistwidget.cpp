#include <korvowidgets/screenlistwidget.h>
#include <korvowidgets/inputlistwidget.h>
#include <korvowidgets/theming.h>

#include "stripparts.h"

#include <model/objectbrige.h>
#include <tarvik/screencontrol.h>

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStringList>

namespace Korvo {
namespace Widgets {

const char* const ScreenListWidget::PgmMimeType = "application/tiven.pgm.keyno";
const char* const ScreenListWidget::PvwMimeType = "application/tiven.pvw.keyno";

ScreenListWidget::ScreenListWidget(QWidget* parent) : NaviSliderFrame(parent)
{
    setUpSourceStrip(this);
    setSupportScreenTypeFlag(PGMType, true);
    setIcon(emptyStripPicture());
    retranslateUi();
}

void ScreenListWidget::setMainLayout()
{
    m_mainLayout->addWidget(m_scrollArea, 0);
    addArrowBar(m_mainLayout, this, m_prev, m_next);
}

void ScreenListWidget::setSupportScreenTypeFlag(SupportScreenTypeFlag flag, bool on)
{
    if (on)
        m_flags |= int(flag);
    else
        m_flags &= ~int(flag);
    updateTips();
}

void ScreenListWidget::updateTips()
{
    QString words;
    if (m_flags & PVWType)
        words += QStringLiteral("PVW");
    if ((m_flags & PVWType) && (m_flags & PGMType))
        words += tr(" and ");
    if (m_flags & PGMType)
        words += QStringLiteral("PGM");
    setTips(tr("No %1 available. Please add them on Screen page.").arg(words));
}

void ScreenListWidget::retranslateUi()
{
    updateTips();
    NaviSliderFrame::retranslateUi();
}

void ScreenListWidget::addEntry(uchar keyNo, Model::ScreenBase::OperationTarget target)
{
    ScreenDetailListWidgetItem* item = nullptr;
    if (NaviSliderContentButton* hidden = getFirstHideContentButton()) {
        hidden->setVisible(true);
        item = qobject_cast<ScreenDetailListWidgetItem*>(hidden);
        if (!item)
            return;
        item->setScreenKeyNo(keyNo, target);
    } else {
        item = new ScreenDetailListWidgetItem(keyNo, target, nullptr);
    }
    addContentButton(item);
    connect(item, &ScreenDetailListWidgetItem::screenPressed, this, &ScreenListWidget::slotScreenPressed,
            Qt::UniqueConnection);
    connect(item, &ScreenDetailListWidgetItem::screenReleased, this, &ScreenListWidget::slotScreenReleased,
            Qt::UniqueConnection);
    item->updateUIFromData();
}

void ScreenListWidget::initListWidgetItem()
{
    m_rebuilding = true;
    contentButtonsHide();
    m_rebuilding = false;
    auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    m_rebuilding = true;
    for (const auto& screen : device->getScreens()) {
        Tarvik::ScreenControl control(screen);
        if (!control.checkScreenComplete())
            continue;
        if (m_flags & PGMType)
            addEntry(screen->getKeyNo(), Model::ScreenBase::TargetPGM);
        if ((m_flags & PVWType) && device->getModelID() != NoPvwModelId)
            addEntry(screen->getKeyNo(), Model::ScreenBase::TargetPVW);
    }
    m_rebuilding = false;
}

void ScreenListWidget::slotScreenPressed(uchar screenKeyNo, Model::ScreenBase::OperationTarget screenType,
                                         QPixmap screenVideoFrame)
{
    m_pressedKey = screenKeyNo;
    m_pressedTarget = screenType;
    m_pressedPicture = screenVideoFrame;
}

void ScreenListWidget::slotScreenReleased(uchar inputKeyNo)
{
    if (inputKeyNo == m_pressedKey)
        m_pressedKey = 255;
}

void ScreenListWidget::mouseMoveEvent(QMouseEvent* event)
{
    bool dragged = false;
    dragFromStrip(this, event, [&] {
        startDrag(event);
        dragged = true;
    });
    QWidget::mouseMoveEvent(event);
    if (dragged)
        m_pressedKey = 255;
}

QMimeData* ScreenListWidget::createDragMimeData() const
{
    auto device = Model::object_brige::instance()->activeDevice();
    if (!device || !device->findScreen(m_pressedKey))
        return nullptr;
    auto* mime = new QMimeData;
    const char* type = m_pressedTarget == Model::ScreenBase::TargetPVW ? PvwMimeType : PgmMimeType;
    mime->setData(QString::fromLatin1(type), QString::number(m_pressedKey).toUtf8());
    return mime;
}

QPixmap ScreenListWidget::createDragPixmap()
{
    m_pressedPicture = outlinedDragPixmap(m_pressedPicture, Qt::SmoothTransformation);
    return m_pressedPicture;
}

void ScreenListWidget::startDrag(QMouseEvent*)
{
    QMimeData* mime = createDragMimeData();
    if (!mime)
        return;
    const QPixmap pixmap = createDragPixmap();
    if (dragRunner) {
        dragRunner(mime, pixmap);
        delete mime;
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    drag->exec(Qt::CopyAction);
}

} // namespace Widgets
} // namespace Korvo
