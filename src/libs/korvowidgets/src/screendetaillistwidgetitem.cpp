#include <korvowidgets/screendetaillistwidgetitem.h>
#include <korvowidgets/qwraplabel.h>
#include <korvowidgets/resolutionformat.h>
#include <korvowidgets/videopreviewwidget.h>

#include <model/objectbrige.h>
#include <tarvik/screencontrol.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

ScreenDetailListWidgetItem::ScreenDetailListWidgetItem(const uchar& keyNo,
                                                       const Model::ScreenBase::OperationTarget& target,
                                                       QWidget* parent)
    : NaviSliderContentButton(parent), m_keyNo(keyNo), m_target(target)
{
    createWidgets();
}

void ScreenDetailListWidgetItem::createWidgets()
{
    m_name = new QWrapLabel(this);
    m_name->setObjectName(QStringLiteral("ScreenName"));
    m_format = new QLabel(this);
    m_preview = new VideoPreviewWidget(this);
    m_preview->setFixedWidth(100);
    m_preview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->addWidget(m_preview);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 4, 4, 4);
    column->addWidget(m_name);
    column->addStretch();
    column->addWidget(m_format);
    outer->addLayout(column);
    setFixedSize(249, 68);
}

QSize ScreenDetailListWidgetItem::sizeHint() const
{
    return QSize(249, 68);
}

void ScreenDetailListWidgetItem::setScreenKeyNo(const uchar& keyNo, const Model::ScreenBase::OperationTarget& target)
{
    m_keyNo = keyNo;
    m_target = target;
}

void ScreenDetailListWidgetItem::updateUIFromData()
{
    auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    auto screen = device->findScreen(m_keyNo);
    if (!screen)
        return;
    Tarvik::ScreenControl control(screen);
    if (m_target == Model::ScreenBase::TargetPGM) {
        m_name->setText(QStringLiteral("%1-PGM").arg(screen->getName()));
        m_picture = control.generatePixmap(Model::ScreenBase::TargetPGM);
    } else {
        m_name->setText(QStringLiteral("%1-PVW").arg(screen->getName()));
        m_picture = control.generatePixmap(Model::ScreenBase::TargetPVW);
    }
    m_preview->setVideoFrame(m_picture);
    const auto outputs = screen->getOutputs();
    const double rate = (!outputs.isEmpty() && outputs.first().data()) ? outputs.first()->getRefreshRate() : 0.0;
    // The screen resolution is the area its outputs cover.
    m_format->setText(resolutionText(screen->getScreenMosaicRect().size(), rate));
}

void ScreenDetailListWidgetItem::mousePressEvent(QMouseEvent* event)
{
    NaviSliderContentButton::mousePressEvent(event);
    emit screenPressed(m_keyNo, m_target, m_picture);
}

void ScreenDetailListWidgetItem::mouseReleaseEvent(QMouseEvent* event)
{
    NaviSliderContentButton::mouseReleaseEvent(event);
    emit screenReleased(m_keyNo);
}

} // namespace Widgets
} // namespace Korvo
