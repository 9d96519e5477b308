/*
 * Shows and edits the crop area of the first selected output: an editor holds the numbers, a small
 * scene draws them to scale, and Apply or Reset sends them to the device. All areas are in output
 * pixels and only the drawing is scaled, so m_iWidth, m_iHeight and the laid out output rectangle
 * must be current before an area is drawn. A change of selection or of the model flows through
 * m_intercept into the editor and from there into the orange frame. Editor edits move only the
 * frame until Apply. The editor is disconnected while code fills it, so that loading is not taken
 * for an edit.
 */
#include "destinationsupplementoutput.h"

#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>

#include <model/borderfuse.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/outputcontrol.h>
#include <tarvik/screencontrol.h>

#include <zelkwidgets/framelessmessagebox.h>

#include <QDebug>
#include <QFontMetrics>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Destination {
namespace Internal {

namespace {

// The diagram's background: a dark tile with a dotted diagonal and a dotted right edge.
QPixmap backgroundTile()
{
    QPixmap tile(20, 20);
    tile.fill(QColor(28, 28, 30));
    QPainter painter(&tile);
    QPen pen(Qt::white, 1);
    // Dash lengths count in pen widths, so with this 1 pixel pen each line is one dot followed by
    // a gap of 19.
    pen.setDashPattern({1, 19});
    painter.setPen(pen);
    painter.drawPolyline(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(20, 20)}));
    painter.drawPolyline(QPolygonF(QVector<QPointF>{QPointF(20, 0), QPointF(20, 20)}));
    return tile;
}

// Where the diagram's two texts start, and the room kept between them and at the diagram's edge.
constexpr qreal kNameX = 8;
constexpr qreal kResolutionX = 150;
constexpr qreal kTextY = 6;
constexpr qreal kTextMargin = 6;

} // namespace

// The selection is loaded by hand first, because its signal has not been connected yet and an
// output may already be selected. When nothing is selected that call returns before it writes the
// diagram's texts, and retranslateUi fills them in.
DestinationSupplementOutput::DestinationSupplementOutput(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    setupUi();
    slot_selectedOutputChanged();
    retranslateUi();
    connectSignals(true);
}

// The child widgets live until the QWidget base destructor runs, when this class's members are
// already gone, so their signals are cut here first. The connection to the current output is left
// to QObject, which drops it.
DestinationSupplementOutput::~DestinationSupplementOutput()
{
    connectSignals(false);
}

void DestinationSupplementOutput::setupUi()
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(8, 0, 8, 0);
    m_mainLayout->setSpacing(8);
    m_mainLayout->addStretch(0);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setProperty("SupplementLabelStyle", true);
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setFixedHeight(20);
    m_mainLayout->addWidget(m_titleLabel);

    auto* content = new QHBoxLayout;
    auto* captionColumn = new QVBoxLayout;
    captionColumn->addSpacing(14);
    m_diagramLabel = new QLabel(this);
    m_diagramLabel->setMinimumSize(80, 20);
    m_diagramLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    captionColumn->addWidget(m_diagramLabel);
    captionColumn->addStretch();
    content->addLayout(captionColumn);

    auto* viewColumn = new QVBoxLayout;
    viewColumn->addSpacing(14);
    m_view = new QGraphicsView(this);
    m_view->setProperty("AOI", true);
    // The view is 4 pixels larger than the scene each way, so the whole 320 by 240 diagram fits
    // although the scroll bars are off.
    m_view->setFixedSize(324, 244);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scene = new QGraphicsScene(this);
    m_scene->setSceneRect(0, 0, 320, 240);
    m_scene->setBackgroundBrush(QBrush(backgroundTile()));
    m_view->setScene(m_scene);
    viewColumn->addWidget(m_view);
    content->addLayout(viewColumn);

    auto* editorColumn = new QVBoxLayout;
    editorColumn->setContentsMargins(35, 8, 8, 8);
    m_interceptWidget = new Korvo::Widgets::SupplememtInterceptWidget(this);
    m_interceptWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_interceptWidget->setResetButton(false);
    m_interceptWidget->setEnableButtonVisible(false);
    editorColumn->addWidget(m_interceptWidget);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(65);
    m_applyButton = new QPushButton(this);
    m_resetButton = new QPushButton(this);
    for (QPushButton* button : {m_applyButton, m_resetButton}) {
        // Inside a dialog an auto-default button reacts to Enter, so confirming a number in the
        // editor could press Apply or Reset.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    editorColumn->addLayout(buttons);
    content->addLayout(editorColumn);
    m_mainLayout->addLayout(content);
    m_mainLayout->addStretch(1);

    // The scene owns these items and stacks them in the order they are added: the orange frame
    // comes last and stays visible on top of the grey output rectangle. The texts sit above both,
    // since m_diagramRect starts at y 40.
    const QBrush textBrush(QColor(0, 160, 230));
    m_nameItem = m_scene->addSimpleText(QString());
    m_nameItem->setBrush(textBrush);
    m_nameItem->setPos(kNameX, kTextY);
    m_resolutionItem = m_scene->addSimpleText(QString());
    m_resolutionItem->setBrush(textBrush);
    m_resolutionItem->setPos(kResolutionX, kTextY);
    m_outputRectItem = m_scene->addRect(QRectF(), Qt::NoPen, QBrush(QColor(42, 43, 49)));
    m_aoiRectItem = m_scene->addRect(QRectF(), QPen(QColor(230, 112, 7), 2), Qt::NoBrush);
}

// Unique connections make a repeated call with true harmless. The constructor relies on this:
// loading the selection may already have connected the editor through loadEditor.
void DestinationSupplementOutput::connectSignals(bool on)
{
    using Korvo::Widgets::SupplememtInterceptWidget;
    auto* hub = Model::object_brige::instance();
    if (on) {
        connect(m_applyButton, &QPushButton::clicked, this, &DestinationSupplementOutput::slot_btnApplyClicked,
                Qt::UniqueConnection);
        connect(m_resetButton, &QPushButton::clicked, this, &DestinationSupplementOutput::slot_btnResetClicked,
                Qt::UniqueConnection);
        connect(hub, &Model::object_brige::signal_selectedOutputsChanged, this,
                &DestinationSupplementOutput::slot_selectedOutputChanged, Qt::UniqueConnection);
    } else {
        disconnect(m_applyButton, &QPushButton::clicked, this, &DestinationSupplementOutput::slot_btnApplyClicked);
        disconnect(m_resetButton, &QPushButton::clicked, this, &DestinationSupplementOutput::slot_btnResetClicked);
        disconnect(hub, &Model::object_brige::signal_selectedOutputsChanged, this,
                   &DestinationSupplementOutput::slot_selectedOutputChanged);
    }
    connectEditor(on);
}

// Kept apart from connectSignals so that code can write to the editor without slot_AOIValueChanged
// running on values that are only half loaded. Each call with false in the loading code is paired
// with one with true.
void DestinationSupplementOutput::connectEditor(bool on)
{
    using Korvo::Widgets::SupplememtInterceptWidget;
    if (on) {
        connect(m_interceptWidget, &SupplememtInterceptWidget::signal_interceptSliderReleased, this,
                &DestinationSupplementOutput::slot_AOIValueChanged, Qt::UniqueConnection);
        connect(m_interceptWidget, &SupplememtInterceptWidget::sig_ValueChanged, this,
                &DestinationSupplementOutput::slot_AOIValueChanged, Qt::UniqueConnection);
    } else {
        disconnect(m_interceptWidget, &SupplememtInterceptWidget::signal_interceptSliderReleased, this,
                   &DestinationSupplementOutput::slot_AOIValueChanged);
        disconnect(m_interceptWidget, &SupplememtInterceptWidget::sig_ValueChanged, this,
                   &DestinationSupplementOutput::slot_AOIValueChanged);
    }
}

void DestinationSupplementOutput::retranslateUi()
{
    updateDiagramTexts();
    m_titleLabel->setText(tr("AOI setting"));
    m_interceptWidget->retranslateUi();
    m_interceptWidget->xSlider()->setTitle(tr("X"));
    m_interceptWidget->ySlider()->setTitle(tr("Y"));
    m_interceptWidget->widthSlider()->setTitle(tr("Width"));
    m_interceptWidget->heightSlider()->setTitle(tr("Height"));
    // The width is measured after the titles are set, so that it fits the new language; 10 pixels
    // are added as a gap.
    m_interceptWidget->setLabelWidth(m_interceptWidget->getMaxLabelLength() + 10);
    m_applyButton->setText(tr("Apply"));
    m_resetButton->setText(tr("Reset"));
}

// m_intercept is the area last loaded or applied, not what was typed since, so writing it back
// restores the editor. The frame is then redrawn by one explicit call, because the editor was
// disconnected meanwhile.
void DestinationSupplementOutput::showEvent(QShowEvent* event)
{
    PropertyPopupSubWidget::showEvent(event);
    // Edits that were not applied are dropped.
    connectEditor(false);
    m_interceptWidget->setCurRectValue(m_intercept);
    connectEditor(true);
    slot_AOIValueChanged(m_intercept);
}

// Without a usable output the diagram keeps its background but loses its texts and rectangles, and
// the editor and both buttons are disabled.
void DestinationSupplementOutput::setAOIEnabled(bool enabled)
{
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{m_nameItem, m_resolutionItem, m_outputRectItem,
                                                                     m_aoiRectItem})
        item->setVisible(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{m_diagramLabel, m_interceptWidget, m_applyButton,
                                                            m_resetButton})
        control->setEnabled(enabled);
}

// Returns true when the area was replaced, and by then the whole output has also been sent to the
// device. Touching the edge counts as inside: on a 1920 wide output, x 960 with width 960 stays,
// while x 1000 with width 1000 reaches 2000 and is replaced. The sum is used because
// QRect::right() is one less than x plus width.
bool DestinationSupplementOutput::keepInsideOutput()
{
    const QRect& r = m_intercept;
    if (r.x() >= 0 && r.y() >= 0 && r.x() + r.width() <= m_iWidth && r.y() + r.height() <= m_iHeight)
        return false;
    m_intercept = QRect(0, 0, m_iWidth, m_iHeight);
    qDebug().noquote() << "intercept > frameRate";
    // m_intercept is already the new area here, so if the model reports the change during the
    // send, slot_outputModelChanged finds nothing new and stops.
    updateAOIValue(m_intercept);
    return true;
}

// Needs m_intercept and the output size to be set and layoutOutputRect to have run, since the
// frame is placed relative to the output rectangle.
void DestinationSupplementOutput::loadEditor()
{
    connectEditor(false);
    m_interceptWidget->setRangeFlage(true);
    m_interceptWidget->setWidthValueRange(64, m_iWidth);
    m_interceptWidget->setHeightValueRange(64, m_iHeight);
    // The room for the corner is what the area leaves free: a 960 wide area on a 1920 wide output
    // allows x from 0 to 960, and an area covering the whole output allows only 0. The ranges are
    // set before the value, so that the value meets its own limits and not those of the output
    // shown before.
    m_interceptWidget->setXValueRange(0, m_iWidth - m_intercept.width());
    m_interceptWidget->setYValueRange(0, m_iHeight - m_intercept.height());
    m_interceptWidget->setRangeFlage(false);
    m_interceptWidget->setCurRectValue(m_intercept);
    slot_AOIValueChanged(m_intercept);
    connectEditor(true);
}

// Used after a refused send, to take back an area that Apply had already stored in m_intercept. It
// reads the model and sends nothing; an output with cropping off counts as showing its whole area.
void DestinationSupplementOutput::showHeldArea()
{
    Model::Output* output = m_curOutput.data();
    if (!output)
        return;
    m_intercept = output->getInterceptEnable() ? output->getIntercept() : QRect(0, 0, m_iWidth, m_iHeight);
    loadEditor();
}

// Only the first selected output is edited. Choosing an output can write to the device: when its
// stored area does not fit its resolution, keepInsideOutput sends the whole output instead.
void DestinationSupplementOutput::slot_selectedOutputChanged()
{
    auto* hub = Model::object_brige::instance();
    const auto selected = hub->selectedOutputs();
    if (!hub->activeDevice() || selected.empty() || !selected.front()) {
        m_iWidth = m_iHeight = 0;
        m_outputName.clear();
        m_curOutput = Model::weak_ROutput();
        setAOIEnabled(false);
        qDebug().noquote() << (hub->activeDevice() ? "There is no selected output." : "There is no actived device.");
        return;
    }
    // A deselected output must no longer reach slot_outputModelChanged, which would reload the
    // page although another output is shown.
    if (Model::Output* previous = m_curOutput.data())
        disconnect(previous, &Model::IOProperty::signal_interceptChanged, this,
                   &DestinationSupplementOutput::slot_outputModelChanged);
    m_curOutput = selected.front();
    Model::Output* output = m_curOutput.data();
    m_outputName = output->getName();
    m_iWidth = output->getFrameRate().width();
    m_iHeight = output->getFrameRate().height();
    qDebug() << "selected output:" << output->getIndex() << "frame rate: " << m_iWidth << m_iHeight
             << "intercept: " << output->getInterceptEnable() << output->getIntercept();
    m_intercept = output->getInterceptEnable() ? output->getIntercept() : QRect(0, 0, m_iWidth, m_iHeight);
    keepInsideOutput();
    setAOIEnabled(true);
    updateDiagramTexts();
    layoutOutputRect();
    loadEditor();
    // Connected last, so that an area sent by keepInsideOutput above does not come back as a model
    // change while the page is still loading.
    connect(output, &Model::IOProperty::signal_interceptChanged, this,
            &DestinationSupplementOutput::slot_outputModelChanged, Qt::UniqueConnection);
}

// Handles two kinds of change. With the same resolution the model's area is taken over and
// checked. With a new resolution the old area has lost its meaning, so the whole output becomes
// the area and is sent to the device.
void DestinationSupplementOutput::slot_outputModelChanged()
{
    Model::Output* output = m_curOutput.data();
    if (!output) {
        qDebug().noquote() << "m_curOutput is nullptr";
        setAOIEnabled(false);
        return;
    }
    const QSize resolution = output->getFrameRate();
    qDebug() << "m_iWidth:" << m_iWidth << "m_iHeight" << m_iHeight << "frameRate:" << resolution
             << "intercept:" << m_intercept << output->getIntercept();
    if (resolution == QSize(m_iWidth, m_iHeight)) {
        // This is also where the page's own Apply ends when the model reports it back: m_intercept
        // was set before the send, so nothing is reloaded.
        if (output->getIntercept() == m_intercept) {
            qDebug().noquote() << "intercept is not changed";
            return;
        }
        m_intercept = output->getIntercept();
        keepInsideOutput();
    } else {
        // The size is stored before the send, so a signal raised by that send finds the resolution
        // unchanged and does not enter this branch again.
        m_iWidth = resolution.width();
        m_iHeight = resolution.height();
        m_intercept = QRect(0, 0, m_iWidth, m_iHeight);
        updateAOIValue(m_intercept);
    }
    m_outputName = output->getName();
    setAOIEnabled(true);
    updateDiagramTexts();
    layoutOutputRect();
    loadEditor();
}

// m_scale is output pixels per diagram pixel. The larger ratio wins, so that both sides fit: a
// 1400 by 720 output in the 280 by 180 rectangle gives 5 and 4, and 5 is used. Outputs smaller
// than the rectangle give a value below 1 and are drawn enlarged.
void DestinationSupplementOutput::computeScale()
{
    m_scale = std::max(double(m_iWidth) / m_diagramRect.width(), double(m_iHeight) / m_diagramRect.height());
}

void DestinationSupplementOutput::layoutOutputRect()
{
    computeScale();
    // A 0 by 0 output has no scale; it is drawn as an empty rectangle, never divided by.
    const double scale = m_scale > 0 ? m_scale : 1.0;
    // The output is centred in the diagram rectangle. For 1400 by 720 at scale 5 this gives 280 by
    // 144, placed at left 20 and top 40 + (180 - 144) / 2 = 58.
    const int w = int(m_iWidth / scale);
    const int h = int(m_iHeight / scale);
    const int left = m_diagramRect.left() + (m_diagramRect.width() - w) / 2;
    const int top = m_diagramRect.top() + (m_diagramRect.height() - h) / 2;
    m_outputRectItem->setRect(left, top, w, h);
}

// Turns an area in output pixels into diagram pixels and only draws it; neither m_intercept nor
// the device is touched. With a 1400 by 720 output drawn at (20, 58) and scale 5, the area (100,
// 50, 700, 360) becomes (40, 68, 140, 72).
void DestinationSupplementOutput::slot_AOIValueChanged(QRect rect)
{
    const double scale = m_scale > 0 ? m_scale : 1.0;
    const QRectF outputRect = m_outputRectItem->rect();
    setAOIRect(QRect(int(outputRect.left() + rect.x() / scale), int(outputRect.top() + rect.y() / scale),
                     int(rect.width() / scale), int(rect.height() / scale)));
}

// Editor values can reach past the output while they are being changed. The frame is then cut at
// the right and bottom edge and its corner stays: with the output drawn from 20 to 300, a frame at
// x 220 and width 140 is shortened to 80.
void DestinationSupplementOutput::setAOIRect(const QRect& rect)
{
    const QRect bounds = m_outputRectItem->rect().toRect();
    QRect aoi = rect;
    if (aoi.x() + aoi.width() > bounds.x() + bounds.width())
        aoi.setWidth(bounds.x() + bounds.width() - aoi.x());
    if (aoi.y() + aoi.height() > bounds.y() + bounds.height())
        aoi.setHeight(bounds.y() + bounds.height() - aoi.y());
    m_aoiRectItem->setRect(aoi);
    layoutOutputRect();
}

void DestinationSupplementOutput::updateDiagramTexts()
{
    m_diagramLabel->setText(tr("Diagram"));
    // Scene texts do not follow the style sheet; they take the font it gives the view.
    m_view->ensurePolished();
    // The fonts are set before anything is measured, because the positions below depend on the
    // text widths.
    m_nameItem->setFont(m_view->font());
    m_resolutionItem->setFont(m_view->font());
    m_resolutionItem->setText(tr("resolution ratio:") + QString::number(m_iWidth) + QLatin1Char('*')
                              + QString::number(m_iHeight));
    // The resolution keeps its place unless it would run past the diagram's right edge, where it
    // would be cut; then it moves left, and a long output name is shortened in front of it.
    const qreal right = m_scene->sceneRect().right() - kTextMargin;
    // The right limit is 320 - 6 = 314. A resolution text 120 wide stays at 150; one 170 wide
    // moves to 144, which leaves 144 - 8 - 6 = 130 for the name. It never moves further left than
    // the name's own start.
    const qreal resolutionX =
        std::max<qreal>(kNameX, std::min<qreal>(kResolutionX, right - m_resolutionItem->boundingRect().width()));
    m_resolutionItem->setPos(resolutionX, kTextY);
    const int nameWidth = std::max(0, int(resolutionX - kNameX - kTextMargin));
    m_nameItem->setText(QFontMetrics(m_nameItem->font()).elidedText(m_outputName, Qt::ElideRight, nameWidth));
    m_nameItem->setPos(kNameX, kTextY);
}

// m_intercept is set before the send so that the model's echo is recognised as known. If the
// device refuses, updateAOIValue puts the held area back through showHeldArea.
void DestinationSupplementOutput::slot_btnApplyClicked()
{
    m_intercept = m_interceptWidget->getCurRectValue();
    qDebug() << "apply intercept = " << m_intercept;
    updateAOIValue(m_intercept);
}

// The editor is filled while disconnected, so the frame is drawn by the explicit call at the end.
// Unlike Apply, this leaves m_intercept alone; slot_outputModelChanged takes the new area over
// when the model reports it.
void DestinationSupplementOutput::slot_btnResetClicked()
{
    const QRect whole(0, 0, m_iWidth, m_iHeight);
    connectEditor(false);
    m_interceptWidget->setCurRectValue(whole);
    connectEditor(true);
    updateAOIValue(whole);
    slot_AOIValueChanged(whole);
}

// The crop goes first and everything else depends on it: the fusion reset, the mosaic and the
// multiviewer are touched only after the device has accepted the area. A failed fusion reset is
// logged but does not change the result, since the area itself is in place.
bool DestinationSupplementOutput::updateAOIValue(const QRect& rect)
{
    Model::Output* output = m_curOutput.data();
    if (!output)
        return false;
    Tarvik::OutputParameters map;
    map[Model::Output::Crop] = rect;
    // Cropping is switched on even for the whole output, so a reset is stored as an enabled area
    // of full size.
    map[Model::Output::CropEnable] = true;
    if (!Tarvik::OutputControl(output).updateGeneralData(map)) {
        qWarning().noquote() << "Failed to set AOI. Please try again.";
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), tr("Failed to set AOI. Please try again."),
                                                    QMessageBox::Ok);
        // The device kept its old area: fusion, mosaic and multiviewer stay as they are, and
        // the page shows that area again.
        showHeldArea();
        return false;
    }
    // A new area starts the output's fusion again (gamma 2.2, width 0); the device gets it
    // first, so that the border fusion page shows what the device holds.
    std::vector<Model::BorderFuse> fusion = output->getBorderFuseList();
    for (Model::BorderFuse& edge : fusion) {
        edge.setGamma(2.2);
        edge.setWidth(0);
    }
    // The edges were changed in a copy, so the model still has the old values to compare with, and
    // an output whose fusion is already at its defaults causes no second send.
    if (fusion != output->getBorderFuseList()) {
        Tarvik::OutputParameters reset;
        reset[Model::Output::BorderFuseList] = fusion;
        if (!Tarvik::OutputControl(output).updateGeneralData(reset))
            qWarning().noquote() << "Failed to reset the border fusion of the output's new area.";
    }
    if (const auto screen = Model::object_brige::instance()->activeScreen()) {
        Tarvik::ScreenControl(screen).updateScreenMosaicData();
        screen->setPhysicalScreenEnable(false);
        if (const auto device = screen->getParent())
            Tarvik::DeviceControler(device).updateMvrScreenAoi(screen);
    }
    return true;
}

} // namespace Internal
} // namespace Destination
