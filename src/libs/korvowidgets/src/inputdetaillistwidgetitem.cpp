/*
 * Shows one input as a fixed-size card with preview, name, key number, signal format and slot. The
 * card keeps only the key number and looks the input up on the active device whenever it needs it,
 * so it can be pointed at another input. updateUIFromData() fills the labels, and createConnects()
 * makes later model signals run that same refresh until destroyConnects() ends it. Preview
 * pictures come from the provider given at construction.
 */
#include <korvowidgets/inputdetaillistwidgetitem.h>
#include <korvowidgets/qwraplabel.h>
#include <korvowidgets/resolutionformat.h>
#include <korvowidgets/videopreviewwidget.h>

#include "stripparts.h"

#include <model/connector.h>
#include <model/deviceconfigmanager.h>
#include <model/objectbrige.h>
#include <model/slot.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace Korvo {
namespace Widgets {

namespace {

// The end is exclusive: start 4 with count 2 accepts 4 and 5, and a count of 0 accepts nothing.
bool within(int pos, int start, int count)
{
    return pos >= start && pos < start + count;
}

} // namespace

InputDetailListWidgetItem::InputDetailListWidgetItem(const uchar& keyNo, InputFrameProvider provider, QWidget* parent)
    : NaviSliderContentButton(parent), m_keyNo(keyNo), m_provider(std::move(provider))
{
    createWidgets();
}

InputDetailListWidgetItem::~InputDetailListWidgetItem()
{
    destroyConnects();
}

void InputDetailListWidgetItem::createWidgets()
{
    m_name = new QWrapLabel(this);
    m_name->setObjectName(QStringLiteral("InputName"));
    m_key = new QLabel(this);
    m_key->setObjectName(QStringLiteral("InputKeyNo"));
    m_key->setFixedSize(26, 26);
    m_key->setAlignment(Qt::AlignCenter);
    m_key->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_format = new QLabel(this);
    m_slot = new QLabel(this);
    m_preview = new VideoPreviewWidget(this);
    m_preview->setFixedWidth(100);
    m_preview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_name->setProperty("HasSignal", false);
    m_key->setProperty("HasSignal", false);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->addWidget(m_preview);
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 4, 4, 0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_name);
    row->addWidget(m_key);
    column->addLayout(row);
    column->addWidget(m_format);
    column->addWidget(m_slot);
    column->addStretch();
    outer->addLayout(column);
    setFixedSize(249, 68);
}

QSize InputDetailListWidgetItem::sizeHint() const
{
    return QSize(249, 68);
}

// Without an active device the result is empty, so callers test data() before using it.
Model::weak_RInput InputDetailListWidgetItem::findInput() const
{
    auto device = Model::object_brige::instance()->activeDevice();
    return device ? device->findInput(m_keyNo) : Model::weak_RInput();
}

// Numbers slots from 1 within their own range. With input slots starting at 0 and a count of 4,
// position 2 gives "In3"; with output slots starting at 4 and a count of 2, position 5 gives
// "Out2", or "MVR" when that flag is set. Input is tested before output and output before
// expansion, which decides the name if ranges overlap. An unknown model or position gives the
// "invalid slot type." text.
QString InputDetailListWidgetItem::slotText(quint16 modelId, int pos, bool mvr)
{
    const Model::s_DeviceConfig* config = Model::DeviceConfigManager::instance()->findDeviceConfigByID(modelId);
    if (!config)
        return QStringLiteral("invalid slot type.");
    if (within(pos, config->inputSlotStart, config->inputSlotCount))
        return QStringLiteral("In%1").arg(pos - config->inputSlotStart + 1);
    if (!within(pos, config->outputSlotStart, config->outputSlotCount)) {
        if (within(pos, config->expansionSlotStart, config->expansionSlotCount))
            return QStringLiteral("Exp");
        return QStringLiteral("invalid slot type.");
    }
    if (mvr)
        return QStringLiteral("MVR");
    return QStringLiteral("Out%1").arg(pos - config->outputSlotStart + 1);
}

void InputDetailListWidgetItem::updateUIFromData()
{
    Model::Input* input = findInput().data();
    // When the input cannot be found, the labels keep their last contents.
    if (!input)
        return;
    if (input->isActive())
        m_format->setText(resolutionText(input->getActualFrameRate(), input->getActualRefreshRate(),
                                         input->getIsInterlacing()));
    else
        m_format->setText(tr("No signal"));
    updateInputVideo();
    m_name->setText(input->getName());
    // An input without connectors has no slot: the slot label stays empty.
    QString slot;
    const auto connectors = input->getConnectors();
    if (!connectors.isEmpty() && connectors.first()) {
        const auto& connector = connectors.first();
        const auto slotObject = connector->getParent();
        const auto device = input->getParent();
        // Both parents are needed: the device gives the model whose slot ranges apply, the slot
        // its position. Slot text "In3" with connector position 0 becomes "In3-1".
        if (slotObject && device)
            slot = QStringLiteral("%1-%2")
                       .arg(slotText(device->getModelID(), slotObject->getPos()))
                       .arg(connector->getPosition() + 1);
    }
    m_slot->setText(slot);
    // Key numbers start at 0 but are shown from 1, so key 0 reads "1".
    m_key->setText(QString::number(int(m_keyNo) + 1));
    const bool active = input->isActive();
    for (QLabel* label : {static_cast<QLabel*>(m_name), m_key}) {
        // Qt does not re-evaluate style sheet rules when a dynamic property changes, hence the
        // repolish after it.
        label->setProperty("HasSignal", active);
        repolish(label);
    }
}

void InputDetailListWidgetItem::createConnects()
{
    // A card may be connected again for another input; dropping the old connections first prevents
    // refreshes from the previous one and doubled calls.
    destroyConnects();
    Model::Input* input = findInput().data();
    if (!input)
        return;
    for (const auto& connector : input->getConnectors()) {
        if (!connector)
            break;
        m_connections.append(connect(connector.get(), &Model::Connector::signal_connectorSignalChanged, this,
                                     &InputDetailListWidgetItem::updateUIFromData));
    }
    m_connections.append(
        connect(input, &Model::IOProperty::signal_ModelChanged, this, &InputDetailListWidgetItem::updateUIFromData));
}

void InputDetailListWidgetItem::destroyConnects()
{
    for (const auto& c : m_connections)
        disconnect(c);
    m_connections.clear();
}

// A preview that is not visible passes an invalid QSize in place of its real size. The preview is
// refreshed even when there is no provider.
void InputDetailListWidgetItem::updateInputVideo()
{
    const Model::weak_RInput input = findInput();
    if (m_provider)
        m_provider(input, m_preview->getVideoFrame(), m_preview->isVisible() ? m_preview->size() : QSize());
    m_preview->refreshVideo();
}

void InputDetailListWidgetItem::retranslateUi()
{
    updateUIFromData();
}

void InputDetailListWidgetItem::mousePressEvent(QMouseEvent* event)
{
    NaviSliderContentButton::mousePressEvent(event);
    // InputListWidget listens to this and to inputReleased to know which input a drag would carry.
    emit inputPressed(m_keyNo);
}

void InputDetailListWidgetItem::mouseReleaseEvent(QMouseEvent* event)
{
    NaviSliderContentButton::mouseReleaseEvent(event);
    emit inputReleased(m_keyNo);
}

} // namespace Widgets
} // namespace Korvo
