/*
 * Edits the mask of one layer, converting between shown pixels and stored mosaic units by the
 * screen's rates. Model to view runs through refreshMask, which sets ranges and values with
 * signals blocked; view to model runs through slot_maskStateChanged and applyMaskRect, which end
 * in LayerControl::updateLayerData and reload the view when the edit is refused. Each pass looks
 * up its layer afresh through target, so no layer is kept between calls, and when target fails
 * both refreshing and sending are skipped. The mask QRect holds four band widths, not the edges of
 * a rectangle.
 */
#include "layermaskwidget.h"

#include "layerpagehelpers.h"

#include <korvowidgets/zelkslidereditwidget.h>
#include <model/layer.h>
#include <model/objectbrige.h>
#include <model/screen.h>
#include <tarvik/layercontrol.h>
#include <tarvik/screencontrol.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Programming {
namespace Internal {

// The single selected layer of the active screen with the screen's rates and the
// layer's window in physical pixels.
struct LayerMaskWidget::Target
{
    std::shared_ptr<Model::Layer> layer;
    // Physical pixels per mosaic unit: stored widths are multiplied by these for display, and
    // shown ones are divided by them for storing.
    double rx = 1.0;
    double ry = 1.0;
    QRect window;
};

namespace {
// The model's mask as band widths: a mask never set is an empty rectangle (right and
// bottom -1), which means no band, not a negative one.
QRect bandWidths(const QRect& mask)
{
    // Each coordinate is one band's width, so left may exceed right, and width() or isValid() mean
    // nothing here. An unset mask of 0, 0, -1, -1 becomes 0, 0, 0, 0.
    QRect widths;
    widths.setCoords(std::max(0, mask.left()), std::max(0, mask.top()), std::max(0, mask.right()),
                     std::max(0, mask.bottom()));
    return widths;
}
} // namespace

LayerMaskWidget::LayerMaskWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LayerMaskWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(24, 0, 0, 0);
    m_enable = new QPushButton(this);
    m_enable->setObjectName(QStringLiteral("enable"));
    m_enable->setFlat(true);
    m_enable->setStyleSheet(QStringLiteral(
        "text-align:right;border-radius:none;background-color:transparent;\nborder:none;padding-right:0px;"));
    m_enable->setProperty("StacicCheckLabel", true);
    m_enable->setAutoDefault(false);
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_reset = new QPushButton(this);
    m_reset->setObjectName(QStringLiteral("reset"));
    m_reset->setAutoDefault(false);
    row->addWidget(m_enable);
    row->addSpacing(8);
    row->addWidget(m_checkBox);
    row->addStretch();
    row->addWidget(m_reset);
    layout->addLayout(row);
    auto editor = [this, layout](const char* name) {
        auto* e = new Korvo::Widgets::ZelkSliderLineEditWidget(this);
        e->setObjectName(QLatin1String(name));
        e->setRange(0, 0);
        layout->addWidget(e);
        return e;
    };
    m_top = editor("top");
    m_bottom = editor("bottom");
    m_left = editor("left");
    m_right = editor("right");
    retranslateUi();
    // The first fill comes before the connects, so it cannot be taken for a user's edit.
    refreshMask();
    createConnects();
}

LayerMaskWidget::~LayerMaskWidget() = default;

void LayerMaskWidget::retranslateUi()
{
    m_top->setTitle(tr("top mask"));
    m_bottom->setTitle(tr("bottom mask"));
    m_left->setTitle(tr("left mask"));
    m_right->setTitle(tr("right mask"));
    m_enable->setText(tr("Enable"));
    m_reset->setText(tr("Reset"));
}

int LayerMaskWidget::getMaxLabelLength() const
{
    const QFontMetrics metrics(m_top->font());
    int widest = 0;
    for (const auto* e : {m_top, m_bottom, m_left, m_right})
        widest = std::max(widest, metrics.horizontalAdvance(e->getTitle()));
    return widest;
}

void LayerMaskWidget::setLabelWidth(int width)
{
    for (auto* e : {m_top, m_bottom, m_left, m_right})
        e->setNameLabelLength(width);
    m_enable->setFixedWidth(width);
}

void LayerMaskWidget::createConnects()
{
    connect(m_enable, &QPushButton::clicked, this, &LayerMaskWidget::slot_clickedCheckBox);
    connect(m_reset, &QPushButton::clicked, this, &LayerMaskWidget::slot_resetMask);
    connect(m_checkBox, &QCheckBox::stateChanged, this, &LayerMaskWidget::slot_maskStateChanged);
    for (auto* e : {m_top, m_bottom, m_left, m_right})
        connect(e, QOverload<int>::of(&Korvo::Widgets::ZelkSliderLineEditWidget::sig_CurValueChanged), this,
                &LayerMaskWidget::slot_maskRectChanged);
}

// Fills t only on success: false means no hub, no active screen, or a selection that is empty,
// holds several layers or a null one. Callers then return at once and leave the model as it
// stands.
bool LayerMaskWidget::target(Target& t) const
{
    Model::object_brige* hub = Model::object_brige::instance();
    const std::shared_ptr<Model::Screen> screen = hub ? hub->activeScreen() : nullptr;
    if (!screen)
        return false;
    const auto selected = hub->selectedLayer(screen);
    if (selected.size() != 1 || !selected.front())
        return false;
    t.layer = selected.front();
    Tarvik::ScreenControl control(screen);
    const QPair<double, double> rate = control.getPhysicalMosaicSizeRate();
    t.rx = rate.first;
    t.ry = rate.second;
    t.window = control.mosaicRect2PhysicalRect(QRectF(t.layer->getWindowRect())).toRect();
    return true;
}

void LayerMaskWidget::setEditorSignalsBlocked(bool blocked)
{
    for (auto* e : {m_top, m_bottom, m_left, m_right})
        e->blockSignals(blocked);
}

// The switch itself is left out, so a mask that is off can be turned on again.
void LayerMaskWidget::setMaskControlsEnabled(bool enabled)
{
    for (auto* e : {m_top, m_bottom, m_left, m_right})
        e->setEnabled(enabled);
    m_reset->setEnabled(enabled);
}

void LayerMaskWidget::refreshMask()
{
    Target t;
    if (!target(t))
        return;
    const bool on = t.layer->getMaskEnable();
    setMaskControlsEnabled(on);
    // Showing the model must not send it back: the box changes silently.
    {
        const QSignalBlocker blocker(m_checkBox);
        m_checkBox->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    const QRect m = bandWidths(t.layer->getMaskRect());
    const int top = qRound(m.top() * t.ry);
    const int bottom = qRound(m.bottom() * t.ry);
    const int left = qRound(m.left() * t.rx);
    const int right = qRound(m.right() * t.rx);
    setEditorSignalsBlocked(true);
    // Opposite bands share the window's extent, so each may grow only up to what the other leaves.
    // With a window 540 pixels high, ry 0.5 and a stored bottom of 100, bottom shows as 50 and top
    // ranges from 0 to 490.
    m_top->setRange(0, t.window.height() - bottom);
    m_bottom->setRange(0, t.window.height() - top);
    m_left->setRange(0, t.window.width() - right);
    m_right->setRange(0, t.window.width() - left);
    m_top->setCurValue(top);
    m_bottom->setCurValue(bottom);
    m_left->setCurValue(left);
    m_right->setCurValue(right);
    setEditorSignalsBlocked(false);
}

// Moves only the limits after an edit; the values are not set again, so rounding does not push the
// editor in use to another number.
void LayerMaskWidget::updateMaskRange()
{
    Target t;
    if (!target(t))
        return;
    const QRect m = bandWidths(t.layer->getMaskRect());
    setEditorSignalsBlocked(true);
    m_top->setRange(0, t.window.height() - qRound(m.bottom() * t.ry));
    m_bottom->setRange(0, t.window.height() - qRound(m.top() * t.ry));
    m_left->setRange(0, t.window.width() - qRound(m.right() * t.rx));
    m_right->setRange(0, t.window.width() - qRound(m.left() * t.rx));
    setEditorSignalsBlocked(false);
}

void LayerMaskWidget::slot_maskStateChanged(int state)
{
    Target t;
    if (!target(t))
        return;
    const bool on = state == Qt::Checked;
    setMaskControlsEnabled(on);
    Tarvik::LayerParameters map{{Model::Layer::MaskEnable, on}};
    // Switching on also writes the widths back, so a mask never set is sent as four zeros instead
    // of edges at -1. Switching off sends the switch alone and leaves the widths out of the edit.
    if (on)
        map[Model::Layer::MaskRect] = bandWidths(t.layer->getMaskRect());
    Tarvik::LayerControl control(t.layer);
    handleEditResult(control.updateLayerData(map, true), [this] { refreshMask(); });
    // A refused switch sprang back: report the state the layer keeps, not the one asked for.
    emit signal_stateChanged(m_checkBox->checkState());
}

void LayerMaskWidget::slot_clickedCheckBox()
{
    // The button acts as a second handle for the box: the new state emits stateChanged, so the
    // edit goes through slot_maskStateChanged just as a click on the box does.
    m_checkBox->setCheckState(m_checkBox->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

QRect LayerMaskWidget::currentMaskRect() const
{
    // All four editors are read because the mask is stored as one value and the signal does not
    // tell which editor changed. Each setter moves one edge only, so their order does not matter.
    QRect r;
    r.setLeft(m_left->getCurValue());
    r.setTop(m_top->getCurValue());
    r.setRight(m_right->getCurValue());
    r.setBottom(m_bottom->getCurValue());
    return r;
}

void LayerMaskWidget::slot_maskRectChanged(int value)
{
    Q_UNUSED(value)
    applyMaskRect(currentMaskRect());
}

void LayerMaskWidget::applyMaskRect(const QRect& shown)
{
    Target t;
    if (!target(t))
        return;
    QRect stored;
    // Rounds to the nearest unit: 51 pixels at a rate of 0.5 store as 102, and 10 pixels at 0.3
    // store as 33, which shows as 10 again.
    stored.setLeft(qRound(shown.left() / t.rx));
    stored.setTop(qRound(shown.top() / t.ry));
    stored.setRight(qRound(shown.right() / t.rx));
    stored.setBottom(qRound(shown.bottom() / t.ry));
    Tarvik::LayerControl control(t.layer);
    handleEditResult(control.updateLayerData({{Model::Layer::MaskRect, stored}}, true), [this] { refreshMask(); });
    // Runs after a refusal too and reads the mask from the layer, so the limits follow what the
    // layer holds, not what was asked for.
    updateMaskRange();
}

void LayerMaskWidget::slot_resetMask()
{
    QRect zero;
    // QRect(0, 0, 0, 0) would have right and bottom at -1; setCoords gives four true zeros.
    zero.setCoords(0, 0, 0, 0);
    applyMaskRect(zero);
}

} // namespace Internal
} // namespace Programming
