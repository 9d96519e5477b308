/*
 * Shows one output as a tile and turns clicks into a change of the shared selection. The
 * constructor builds empty labels; setOutputKey stores the key, looks the output up in the active
 * device, fills the labels and sets the active and busy looks. The tile keeps only type and key,
 * never a pointer to the output, so a click or a language change looks it up again and copes with
 * an output that has gone. The looks work through dynamic properties, which take effect only after
 * a repolish.
 */
#include "outputitempushbutton.h"

#include "outputhelpers.h"

#include <korvowidgets/elidedtext.h>
#include <korvowidgets/resolutionformat.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

namespace Selvane {
namespace Internal {

namespace {

QLabel* plainLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Names come from devices and project files: never read them as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Style sheet rules that select by a dynamic property are evaluated when a widget is polished.
// Without this pair of calls a changed property would keep the old look.
void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

OutputItemPushButton::OutputItemPushButton(QWidget* parent)
    : QPushButton(parent)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setProperty("DeviceItemoutput", true);
    setFixedHeight(130);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);

    m_titleLabel = plainLabel(this);
    m_titleLabel->setProperty("DeviceItemtitle", true);
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->adjustSize();
    layout->addWidget(m_titleLabel);

    // The title was added to the row first, so in a left-to-right layout this frame, named left,
    // stands to the right of it.
    auto* left = new QFrame(this);
    left->setProperty("DeviceLeftFrame", true);
    left->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(left);

    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(10, 0, 0, 10);
    column->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    auto* typeBox = new QHBoxLayout;
    typeBox->setContentsMargins(0, 2, 0, 0);
    m_typeLabel = plainLabel(left);
    m_typeLabel->setProperty("DeviceItemType", true);
    m_typeLabel->setStyleSheet(QStringLiteral("QLabel{background-color:transparent;}"));
    m_typeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_typeLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    typeBox->addWidget(m_typeLabel);
    top->addLayout(typeBox);
    top->addStretch(1);
    auto* numberBox = new QVBoxLayout;
    numberBox->setContentsMargins(0, 0, 0, 0);
    m_indexLabel = plainLabel(left);
    m_indexLabel->setProperty("DeviceItemIndexout", true);
    m_indexLabel->setAlignment(Qt::AlignCenter);
    numberBox->addWidget(m_indexLabel);
    numberBox->addStretch(1);
    top->addLayout(numberBox);
    column->addLayout(top);
    column->addStretch(1);

    auto* info = new QVBoxLayout;
    info->setContentsMargins(0, 0, 0, 0);
    info->setSpacing(5);
    info->addSpacing(6);
    const auto infoLabel = [left](bool expanding) {
        QLabel* label = plainLabel(left);
        label->setProperty("DeviceLable", true);
        label->setStyleSheet(QStringLiteral("QLabel{background-color:transparent;}"));
        label->setAlignment(Qt::AlignLeft);
        if (expanding)
            label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return label;
    };
    m_screenLabel = infoLabel(false);
    m_resolutionLabel = infoLabel(true);
    m_positionLabel = infoLabel(true);
    info->addWidget(m_screenLabel);
    info->addWidget(m_resolutionLabel);
    info->addSpacing(4);
    auto* positionBox = new QHBoxLayout;
    positionBox->setContentsMargins(0, 0, 0, 0);
    positionBox->addWidget(m_positionLabel);
    info->addLayout(positionBox);
    column->addLayout(info);
    column->addStretch(1);
}

void OutputItemPushButton::clearLabels()
{
    for (QLabel* label : {m_titleLabel, m_typeLabel, m_indexLabel, m_screenLabel, m_resolutionLabel, m_positionLabel})
        label->clear();
    // QLabel::clear() drops the text but not the tool tip, which would otherwise go on showing the
    // previous output's name.
    m_titleLabel->setToolTip(QString());
}

void OutputItemPushButton::setOutputKey(int type, quint8 keyNo)
{
    // Stored before any early return, because mouseReleaseEvent and retranslateUi look the output
    // up by these values later, even if no device is active now. 255 stands for "no output".
    m_type = type;
    m_keyNo = keyNo;
    if (keyNo == 255)
        return;
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device || m_type != Model::IOProperty::OutputKind)
        return;
    Model::Output* output = device->findOutput(keyNo).data();
    if (!output) {
        // A reused tile must not go on showing another output.
        clearLabels();
        return;
    }
    const QString name = output->getName();
    m_titleLabel->setToolTip(Korvo::Widgets::plainToolTip(name));
    const QFontMetrics metrics(m_titleLabel->font());
    // The label shows at most kTitleWidth pixels of text: a name 200 pixels wide is cut to fit 145
    // and ends in an ellipsis, while the tool tip set above keeps it whole.
    m_titleLabel->setText(metrics.horizontalAdvance(name) >= kTitleWidth
                              ? metrics.elidedText(name, Qt::ElideRight, kTitleWidth)
                              : name);
    // Keys count from 0 and the tile from 1, so key 0 reads "1".
    m_indexLabel->setText(QString::number(int(keyNo) + 1));
    m_typeLabel->setText(connectorTypeName(output));
    m_screenLabel->setText(screenNameOf(*device, output));
    m_resolutionLabel->setText(Korvo::Widgets::resolutionString(output->getFrameRate(), output->getRefreshRate(), false));
    m_positionLabel->setText(output->getPositionName());
    setActiveStyle(output->isActive());
    updateBusyStyle(isOutputBusy(output));
}

void OutputItemPushButton::retranslateUi()
{
    // The model words the position ("Slot 1-2") in the current language.
    if (m_keyNo == 255 || m_type != Model::IOProperty::OutputKind)
        return;
    const auto device = Model::object_brige::instance()->activeDevice();
    if (const Model::Output* output = device ? device->findOutput(m_keyNo).data() : nullptr)
        m_positionLabel->setText(output->getPositionName());
}

// Each label carries two opposite properties, so exactly one of the normal and "Actived" style
// rules can match. Set both together; with both true, the two rules would compete.
void OutputItemPushButton::setActiveStyle(bool active)
{
    m_titleLabel->setProperty("DeviceItemtitle", !active);
    m_typeLabel->setProperty("DeviceItemType", !active);
    m_indexLabel->setProperty("DeviceItemIndexout", !active);
    m_titleLabel->setProperty("DeviceItemtitleActived", active);
    m_typeLabel->setProperty("DeviceItemTypeActived", active);
    m_indexLabel->setProperty("DeviceItemIndexoutActived", active);
    repolish(m_typeLabel);
    repolish(m_indexLabel);
    repolish(m_titleLabel);
    m_titleLabel->update();
}

void OutputItemPushButton::updateBusyStyle(bool busy)
{
    // Only the labels are disabled, not the tile, so a busy output can still be selected and
    // opened.
    for (QLabel* label : {m_typeLabel, m_positionLabel, m_resolutionLabel, m_indexLabel, m_titleLabel, m_screenLabel})
        label->setEnabled(!busy);
    setProperty("DeviceItemoutput", !busy);
    setProperty("DeviceItemoutputBusy", busy);
    repolish(this);
    update();
}

void OutputItemPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first so that the button finishes its own press state and emits clicked
    // before the selection changes.
    QPushButton::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return;
    const Model::weak_ROutput output = device->findOutput(m_keyNo);
    auto* hub = Model::object_brige::instance();
    const auto selected = hub->selectedOutputs();
    if (selected.empty()) {
        // Nothing selected yet: the clicked tile's output becomes the selection.
        if (output.data())
            hub->appendSelectedOutput(output);
        return;
    }
    Model::Output* first = selected.front().data();
    if (!first)
        return;
    // Clicking the output that already leads the selection changes nothing, which spares the
    // listeners a needless clear and append. Key and type must both match: with key 3 selected, a
    // click on the tile of key 5 goes on to replace the selection.
    if (first->getKeyNo() == m_keyNo && int(first->getType()) == m_type)
        return;
    hub->clearOutputList(false);
    if (output.data())
        hub->appendSelectedOutput(output);
    else
        hub->clearOutputList(true);
}

// Qt delivers press, release, double click, release. The first release has therefore selected this
// output before the pop-up page is asked for, and the last one finds it selected and returns.
void OutputItemPushButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    openPropertyPopup(0);
}

} // namespace Internal
} // namespace Selvane
