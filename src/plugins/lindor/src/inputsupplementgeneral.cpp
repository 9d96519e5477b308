/*
 * Shows and edits the general settings of the first selected input: its name, crop, HDCP switch
 * and signal details. slot_selectedInputsChanged() picks m_input, sets which controls are usable
 * and fills the page; later model changes come in through slot_ValueChange(). Crop edits from the
 * editor and from the shared preview meet in slot_InterceptValueChange(), which applies the aspect
 * lock and has writeCrop() send the result to all selected inputs. While the page writes, it cuts
 * its own connections and raises the host's m_interceptUpdating flag, so that its changes don't
 * come back as refreshes.
 */
#include "inputsupplementgeneral.h"

#include "inputsupplementwidget.h"
#include "lindorhelpers.h"
#include "lindorplugin.h"
#include "ui_inputgeneralcontent.h"

#include <configuration/configurationmodemanager.h>

#include <korvowidgets/formatresolutionlabel.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <korvowidgets/thumbnailwidget.h>

#include <model/connector.h>
#include <model/device.h>
#include <model/objectbrige.h>

#include <tarvik/devicecontroler.h>
#include <tarvik/inputcontrol.h>

#include <zelkwidgets/framelessmessagebox.h>

#include <QButtonGroup>
#include <QDebug>
#include <QRegExp>
#include <QRegExpValidator>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Lindor {
namespace Internal {

namespace {

// This is the smallest crop side in pixels. fitCrop() and the editor's width and height ranges
// both use it and must agree, or the sliders would offer sizes that are then changed on writing.
constexpr int kMinCrop = 64;

// The crop fitted into an input of `size`: at least 64 x 64, inside the picture.
QRect fitCrop(const QRect& rect, const QSize& size)
{
    // std::clamp needs a lower bound that doesn't exceed the upper one, so the upper bound is
    // raised to 64 for small pictures. An empty size therefore yields a 64 x 64 crop at 0, 0.
    const int maxW = std::max(kMinCrop, size.width());
    const int maxH = std::max(kMinCrop, size.height());
    const int w = std::clamp(rect.width(), kMinCrop, maxW);
    const int h = std::clamp(rect.height(), kMinCrop, maxH);
    // The position is limited after the size because its range depends on the fitted width and
    // height. In a 1920 x 1080 picture, a 400 x 300 crop asked for at x 1800 moves to x 1520,
    // which is 1920 less 400.
    const int x = std::clamp(rect.x(), 0, std::max(0, size.width() - w));
    const int y = std::clamp(rect.y(), 0, std::max(0, size.height() - h));
    return QRect(x, y, w, h);
}

// width / height, or 1.0 when that is no usable ratio.
double safeRatio(double width, double height)
{
    // Written as negated comparisons, the test also catches NaN, which a plain "<= 0" would let
    // through.
    if (!(height > 0.0) || !(width > 0.0))
        return 1.0;
    const double ratio = width / height;
    // Two valid operands can still overflow to infinity when the divisor is tiny; that also falls
    // back to 1.0.
    return std::isfinite(ratio) ? ratio : 1.0;
}

// The choice buttons share one width: the form's 150 or the widest text with the
// button's own margins, so that a long colour-space name is not cut off.
void fitButtonWidths(QButtonGroup* group)
{
    int width = 150;
    for (QAbstractButton* b : group->buttons()) {
        // Polishing applies the style and its font before the text is measured; otherwise the
        // widths could be taken from the wrong font. The widest need is known only after all
        // buttons are measured, so the widths are set in a second pass.
        b->ensurePolished();
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QSize text(b->fontMetrics().horizontalAdvance(b->text()), b->fontMetrics().height());
        width = std::max(width, b->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, b).width() + 8);
    }
    for (QAbstractButton* b : group->buttons())
        b->setFixedWidth(width);
}

} // namespace

InputSupplementGeneral::InputSupplementGeneral(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
    , m_ui(new Ui::InputGeneralContent)
{
    // The order matters: setupUi() creates the widgets, initWidgets() creates the two button
    // groups, and retranslateUi() then uses those groups.
    m_ui->setupUi(this);
    for (QWidget* w : {static_cast<QWidget*>(m_ui->label), static_cast<QWidget*>(m_ui->label_9),
                       static_cast<QWidget*>(m_ui->label_11), static_cast<QWidget*>(m_ui->label_hdcp)})
        w->setProperty("SupplementLabelStyle", true);
    for (QWidget* w : {m_ui->label_2, m_ui->label_3, m_ui->label_5, m_ui->label_8, m_ui->label_X, m_ui->label_Y,
                       m_ui->label_W, m_ui->label_H})
        w->setProperty("StaticLable", true);
    m_ui->enabledButton->setProperty("StacicCheckLabel", true);
    m_ui->pushButton_hdcp->setProperty("StacicCheckLabel", true);
    m_ui->pushButton_hdcp->setAutoDefault(false);
    initWidgets();
    m_ui->horizontalLayout_5->setAlignment(Qt::AlignLeft);
    createConnects();
    m_cropRatio = 1.0;
    retranslateUi();
    m_ui->enabledButton->setAutoDefault(false);
}

InputSupplementGeneral::~InputSupplementGeneral()
{
    // The form object is a plain C++ object outside Qt's parent tree, so it is deleted by hand.
    // The widgets it points to are children of the page and go with it.
    delete m_ui;
}

// One id serves three purposes: the button's position in horizontalLayout_2, its id in the group
// and the number showColorSpace() gets from the model. Reordering the cases would put the wrong
// name on a button. An unknown id gives an empty text.
QString InputSupplementGeneral::colorSpaceText(int id)
{
    switch (id) {
    case 0:
        return tr("RGB Full Range");
    case 1:
        return tr("RGB Reduced Range");
    case 2:
        return tr("SMPTE Full Range");
    case 3:
        return tr("SMPTE Reduced Range");
    default:
        return QString();
    }
}

// The ids run against the depth: 0 stands for 12 bits and 2 for 8. As with the colour spaces, the
// same number is the layout position, the button id and the model's value.
QString InputSupplementGeneral::bitDepthText(int id)
{
    switch (id) {
    case 0:
        return QStringLiteral("12");
    case 1:
        return QStringLiteral("10");
    case 2:
        return QStringLiteral("8");
    default:
        return QString();
    }
}

void InputSupplementGeneral::initWidgets()
{
    // The validator limits which characters can be typed but not how many; the limit of 32 is
    // checked by isValidInputName() when editing ends. The line edit is the validator's parent and
    // deletes it.
    m_ui->lineEdit->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[0-9a-zA-Z\\s_\\-\\x4e00-\\x9fa5]+")), m_ui->lineEdit));
    m_ui->lineEdit->setProperty("SupplementName", true);
    m_ui->lineEdit->setFocus();
    m_ui->lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_ui->label_typeValue->setProperty("ValueLable", true);
    m_ui->label_capValue->setProperty("ValueLable", true);
    m_ui->label_5->setMinimumWidth(140);
    m_ui->label_typeValue->setTextFormat(Qt::PlainText);
    // The values keep their text's width; the captions' spacing gives way first.
    for (QLabel* value : {m_ui->label_typeValue, m_ui->label_capValue, m_ui->label_resolutionValue})
        value->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    m_colorSpaceGroup = new QButtonGroup(this);
    for (int id = 0; id < 4; ++id) {
        // The layout must hold at least four items, because itemAt(id) is used without a check. An
        // item that isn't a marked push button is left out of the group, which is why later code
        // tests button(id) for null.
        auto* button = qobject_cast<QPushButton*>(m_ui->horizontalLayout_2->itemAt(id)->widget());
        if (!button || button->property("isPushButton").toString() != QLatin1String("true"))
            continue;
        button->setAutoDefault(false);
        button->setFlat(false);
        button->setText(colorSpaceText(id));
        button->setToolTip(colorSpaceText(id));
        button->setProperty("SupplementSelectButton", true);
        m_colorSpaceGroup->addButton(button, id);
    }
    fitButtonWidths(m_colorSpaceGroup);
    m_bitDepthGroup = new QButtonGroup(this);
    m_bitDepthGroup->setExclusive(true);
    for (int id = 2; id >= 0; --id) {
        auto* button = qobject_cast<QPushButton*>(m_ui->horizontalLayout_3->itemAt(id)->widget());
        if (!button)
            continue;
        button->setAutoDefault(false);
        button->setText(bitDepthText(id));
        button->setProperty("SupplementSelectButtonBit", true);
        m_bitDepthGroup->addButton(button, id);
    }
    // The crop controls stay disabled until slot_selectedInputsChanged() has an input and knows
    // whether its crop may be edited.
    m_ui->checkBox_crop->setEnabled(false);
    m_ui->pushButton->setEnabled(false);
    m_ui->pushButton->setAutoDefault(false);

    auto* crop = m_ui->widget;
    crop->setLabelWidth(0);
    crop->setEnableButtonVisible(false);
    crop->setResetButton(false);
    crop->setToggled(false);
    crop->setLockButtonVisible(true);
    crop->setParaAssociateValid(true);
    // The captions X, Y, Width and Height are rows of the page's grid. The editor's sliders
    // step as those rows do (the grid's spacing between sliders, no margin above or below
    // them) and each caption is as tall as its slider, the first one also covering the
    // editor's header room above the first slider: so each caption stands level with its
    // slider.
    QLayout* outer = crop->layout();
    const QMargins margins = outer->contentsMargins();
    outer->setContentsMargins(margins.left(), 0, margins.right(), 0);
    for (QVBoxLayout* column : crop->findChildren<QVBoxLayout*>())
        column->setSpacing(m_ui->gridLayout->verticalSpacing());
    const int sliderHeight = crop->xSlider()->sizeHint().height();
    // The first item of the editor's layout is its header. With a header of 30 and a slider of 24
    // pixels, the X caption becomes 54 high with its text pushed down by 30, and the other three
    // captions are 24 high.
    const int headerRoom = outer->itemAt(0)->sizeHint().height();
    m_ui->label_X->setContentsMargins(0, headerRoom, 0, 0);
    m_ui->label_X->setMinimumHeight(headerRoom + sliderHeight);
    for (QLabel* caption : {m_ui->label_Y, m_ui->label_W, m_ui->label_H})
        caption->setMinimumHeight(sliderHeight);

    connect(m_ui->checkBox_HDCP, &QCheckBox::stateChanged, this, &InputSupplementGeneral::slot_HDCPtoggled);
    // buttonClicked is overloaded for a button and for an id; the string form picks the version
    // with the id.
    connect(m_colorSpaceGroup, SIGNAL(buttonClicked(int)), this, SLOT(slot_colorButtonClicked(int)));
    connect(m_bitDepthGroup, SIGNAL(buttonClicked(int)), this, SLOT(slot_BitDepthButtonClicked(int)));
    // createInputConnects() makes this same connection again after each write.
    // Qt::UniqueConnection keeps it single, so one edit isn't sent twice.
    connect(crop, &Korvo::Widgets::SupplememtInterceptWidget::sig_ValueChanged, this,
            &InputSupplementGeneral::slot_InterceptValueChange, Qt::UniqueConnection);
    connect(crop, &Korvo::Widgets::SupplememtInterceptWidget::sig_Lock, this, &InputSupplementGeneral::slot_Lock);
    // A lambda can't be connected with Qt::UniqueConnection. slot_selectedInputsChanged()
    // therefore removes this connection and makes it anew instead of just connecting again.
    connect(m_ui->checkBox_crop, &QCheckBox::stateChanged, this,
            [this](int state) { slot_CheckBoxCheck(state != 0); });
    connect(m_ui->pushButton, &QPushButton::clicked, this, &InputSupplementGeneral::slot_ResetButton);
    connect(m_ui->lineEdit, &QLineEdit::editingFinished, this, &InputSupplementGeneral::slot_EditNameFinished);
    connect(m_ui->enabledButton, &QPushButton::clicked, this, &InputSupplementGeneral::resetCropCheckBoxState);
    connect(m_ui->pushButton_hdcp, &QPushButton::clicked, this, &InputSupplementGeneral::resetHDCPCheckBoxState);
    m_ui->cropwidget->setTitle(tr("Crop"));
}

// The page only borrows the preview, and null is accepted. A frame dragged in the preview goes to
// the same slot as an edit in the crop editor, so both follow the same rules.
void InputSupplementGeneral::setThumbnailWidget(Korvo::Widgets::ThumbnailWidget* thumbnail)
{
    m_thumbnail = thumbnail;
    if (m_thumbnail)
        connect(m_thumbnail, &Korvo::Widgets::ThumbnailWidget::signal_ThumbnailRect, this,
                &InputSupplementGeneral::slot_InterceptValueChange, Qt::UniqueConnection);
}

// This runs in the constructor and again on every entry to the page, so each connection is unique.
// A change of a connector's signal reloads the page just as a new selection does, because it can
// alter which controls are usable.
void InputSupplementGeneral::createConnects()
{
    Model::object_brige* hub = Model::object_brige::instance();
    connect(hub, &Model::object_brige::signal_selectedInputsChanged, this,
            &InputSupplementGeneral::slot_selectedInputsChanged, Qt::UniqueConnection);
    connect(hub, &Model::object_brige::signal_connectorSignalChanged, this,
            &InputSupplementGeneral::slot_selectedInputsChanged, Qt::UniqueConnection);
    if (m_input)
        connect(m_input.data(), &Model::IOProperty::signal_ModelChanged, this, &InputSupplementGeneral::slot_ValueChange,
                Qt::UniqueConnection);
    if (m_thumbnail)
        connect(m_thumbnail, &Korvo::Widgets::ThumbnailWidget::signal_ThumbnailRect, this,
                &InputSupplementGeneral::slot_InterceptValueChange, Qt::UniqueConnection);
}

void InputSupplementGeneral::destroyConnects()
{
    disconnect(Model::object_brige::instance(), &Model::object_brige::signal_selectedInputsChanged, this,
               &InputSupplementGeneral::slot_selectedInputsChanged);
    if (m_input)
        disconnect(m_input.data(), &Model::IOProperty::signal_ModelChanged, this, &InputSupplementGeneral::slot_ValueChange);
}

// This and destroyInputConnects() form a pair around code that writes to the model or the crop
// editor. Between the two calls neither can trigger the page's slots, so code placed there must
// not return early, or the page would stop following its input. Both do nothing without an input.
void InputSupplementGeneral::createInputConnects()
{
    if (!m_input)
        return;
    connect(m_input.data(), &Model::IOProperty::signal_ModelChanged, this, &InputSupplementGeneral::slot_ValueChange,
            Qt::UniqueConnection);
    connect(m_ui->widget, &Korvo::Widgets::SupplememtInterceptWidget::sig_ValueChanged, this,
            &InputSupplementGeneral::slot_InterceptValueChange, Qt::UniqueConnection);
}

void InputSupplementGeneral::destroyInputConnects()
{
    if (!m_input)
        return;
    disconnect(m_input.data(), &Model::IOProperty::signal_ModelChanged, this, &InputSupplementGeneral::slot_ValueChange);
    disconnect(m_ui->widget, &Korvo::Widgets::SupplememtInterceptWidget::sig_ValueChanged, this,
               &InputSupplementGeneral::slot_InterceptValueChange);
}

void InputSupplementGeneral::enterWindow()
{
    qDebug().noquote() << Q_FUNC_INFO << "enterWindow";
    PropertyPopupSubWidget::enterWindow();
    createConnects();
    // Signals that arrive while the page is left are ignored, so everything is read again on
    // entry.
    slot_selectedInputsChanged();
}

void InputSupplementGeneral::leaveWindow()
{
    PropertyPopupSubWidget::leaveWindow();
    destroyConnects();
    // updateDragging() looks at isLevave(), so it comes after the base class has handled the
    // leave. It turns dragging off in the preview, which other pages share.
    updateDragging();
}

void InputSupplementGeneral::retranslateUi()
{
    // The generated call resets every text set in the form, so the texts chosen in code have to be
    // set again after it. The button widths are measured anew because translated names differ in
    // length.
    m_ui->retranslateUi(this);
    for (int id = 0; id < 4; ++id)
        if (QAbstractButton* b = m_colorSpaceGroup->button(id)) {
            b->setText(colorSpaceText(id));
            b->setToolTip(colorSpaceText(id));
        }
    fitButtonWidths(m_colorSpaceGroup);
    for (int id = 0; id < 3; ++id)
        if (QAbstractButton* b = m_bitDepthGroup->button(id))
            b->setText(bitDepthText(id));
    m_ui->cropwidget->setTitle(tr("Crop"));
    setMinimumWidth(1000);
    m_ui->label_5->setMinimumWidth(m_ui->label_5->fontMetrics().horizontalAdvance(m_ui->label_5->text()) + 10);
    // This restores the input's own values, such as the type and resolution, over the form's
    // default texts.
    if (m_input)
        updateInputInformation();
}

// The host is looked up through the mode manager on each call. The result is null if any step
// fails, and callers treat that as no crop update being in progress.
InputSupplementWidget* InputSupplementGeneral::findSupplementWidget() const
{
    Configuration::ConfigurationModeManager* manager = Configuration::ConfigurationModeManager::instance();
    auto* mode = manager ? qobject_cast<LindorMode*>(manager->findMode("Lindor")) : nullptr;
    return mode ? qobject_cast<InputSupplementWidget*>(mode->propertyPopupSubWidget()) : nullptr;
}

QSize InputSupplementGeneral::resolutionOf(const Model::weak_RInput& input)
{
    return inputPictureSize(input);
}

QSize InputSupplementGeneral::inputResolution() const
{
    return resolutionOf(m_input);
}

bool InputSupplementGeneral::isCropAllowed() const
{
    const auto device = liveActiveDevice();
    return device && Tarvik::DeviceControler(device).interceptEnabled(m_input);
}

void InputSupplementGeneral::slot_selectedInputsChanged()
{
    if (isLevave())
        return;
    // The former input is disconnected before m_input is replaced; afterwards there would be no
    // pointer left to do it with, and the old input would go on refreshing the page.
    if (m_input)
        disconnect(m_input.data(), &Model::IOProperty::signal_ModelChanged, this, &InputSupplementGeneral::slot_ValueChange);
    const auto selection = Model::object_brige::instance()->selectedInputs();
    if (selection.empty())
        return;
    m_input = selection.front();
    if (!m_input)
        return;
    // The setChecked() calls below only display state. With the connection in place they would run
    // slot_CheckBoxCheck() and send a crop switch to the device, so it is restored only once the
    // box shows the model's value.
    disconnect(m_ui->checkBox_crop, &QCheckBox::stateChanged, this, nullptr);
    m_ui->checkBox_crop->setEnabled(true);
    m_ui->widget->setEnabled(true);
    m_ui->pushButton->setEnabled(true);
    m_ui->checkBox_crop->setChecked(true);
    m_ui->widget->setToggled(true);
    const bool allowed = isCropAllowed();
    m_ui->cropwidget->setTip(allowed ? QString() : tr("(Shape is turned on, cannot be adjusted temporarily)"));
    m_ui->cropwidget->setTipVisible(!allowed);
    // Two conditions are at work. Switching the crop on or off needs a live signal and permission
    // from the device, while Reset, the captions and the editor need a live signal and a crop that
    // is on. With a signal, crop on and no permission, the check box is disabled but Reset stays
    // enabled.
    const bool active = m_input->isActive();
    const bool on = m_input->getInterceptEnable();
    m_ui->pushButton->setEnabled(active && on);
    m_ui->enabledButton->setEnabled(active && allowed);
    m_ui->checkBox_crop->setEnabled(active && allowed);
    m_ui->checkBox_crop->setChecked(on);
    for (QWidget* w : {m_ui->label_X, m_ui->label_Y, m_ui->label_W, m_ui->label_H})
        w->setEnabled(active && on);
    m_ui->widget->setToggled(active && on);
    m_ui->widget->setLockStatus(m_input->getLockEnable(), true);
    connect(m_ui->checkBox_crop, &QCheckBox::stateChanged, this, [this](int state) { slot_CheckBoxCheck(state != 0); });
    connect(m_input.data(), &Model::IOProperty::signal_ModelChanged, this, &InputSupplementGeneral::slot_ValueChange,
            Qt::UniqueConnection);
    updateInputInformation();
    updateCropParameters();
    // This must follow the enabling above, since it only disables. updateDragging() comes after it
    // because it reads the resulting state of the Reset button.
    checkFrozenProgram();
    updateDragging();
    initHDCPParamter();
}

void InputSupplementGeneral::updateInputInformation()
{
    InputSupplementWidget* host = findSupplementWidget();
    // While a crop edit is being written, the refresh is skipped, so values half way through the
    // write don't replace what the user is dragging.
    if ((host && host->m_interceptUpdating) || !m_input)
        return;
    m_ui->lineEdit->setText(m_input->getName());
    setInputNameToolTip();
    m_ui->label_typeValue->setText(connectorTypeName(m_input));
    m_ui->label_capValue->setText(capacityText());
    QSize size;
    // With a signal the real incoming size is shown and used for the preview; without one, the
    // active area of the stored timing gives the preview its size.
    if (m_input->isActive()) {
        m_ui->label_resolutionValue->setText(Korvo::Widgets::formatResolutionLabel(
            m_input->getActualFrameRate(), m_input->getActualRefreshRate(), m_input->getIsInterlacing()));
        size = m_input->getActualFrameRate();
    } else {
        m_ui->label_resolutionValue->setText(tr("No Signal"));
        const auto timing = m_input->getFrameTiming();
        size = QSize(int(timing.hActive), int(timing.vActive));
    }
    if (m_thumbnail)
        m_thumbnail->setThumbnailTolSize(size);
    showColorSpace(int(m_input->getColorSpace()));
    showBitDepth(int(m_input->getBitDepth()));
    // Blocking the signal keeps this display update from being sent back to the device by
    // slot_HDCPtoggled().
    const QSignalBlocker blocker(m_ui->checkBox_HDCP);
    m_ui->checkBox_HDCP->setChecked(m_input->getHDCPEncrypted());
}

void InputSupplementGeneral::updateCropParameters()
{
    InputSupplementWidget* host = findSupplementWidget();
    if ((host && host->m_interceptUpdating) || !m_input)
        return;
    destroyInputConnects();
    const QSize size = inputResolution();
    const QRect crop = m_input->getIntercept();
    auto* editor = m_ui->widget;
    editor->setRangeFlage(true);
    // The offset can go only as far as the crop still fits: a crop 800 wide in a picture 1920 wide
    // gives 0 to 1120. The lower limit of zero covers a stored crop larger than the present
    // picture.
    editor->setXValueRange(0, std::max(0, size.width() - crop.width()));
    editor->setYValueRange(0, std::max(0, size.height() - crop.height()));
    editor->setWidthValueRange(kMinCrop, std::max(kMinCrop, size.width()));
    editor->setHeightValueRange(kMinCrop, std::max(kMinCrop, size.height()));
    editor->setRangeFlage(false);
    const auto connectors = m_input->getConnectors();
    if (!connectors.isEmpty() && connectors.first()) {
        // The width step depends on the type of the input's first connector. For a type not
        // listed, or without a connector, the editor keeps the step it had, which may come from
        // the input shown before.
        switch (connectors.first()->getType()) {
        case 3:
        case 5:
        case 8:
        case 17:
            editor->setWidthStep(2);
            break;
        case 6:
            editor->setWidthStep(4);
            break;
        case 2:
        case 4:
        case 7:
            editor->setWidthStep(1);
            break;
        default:
            break;
        }
    }
    editor->setRangeFlage(true);
    editor->setCurRectValue(crop);
    editor->slot_XValueChanged(crop.x());
    editor->slot_YValueChanged(crop.y());
    editor->setRangeFlage(false);
    m_lastCropRect = crop;
    updateThumbnail(m_input->getInterceptEnable());
    // The ratio is taken from the stored crop, so that the next edit under the lock keeps the
    // proportions the model holds.
    m_cropRatio = safeRatio(crop.width(), crop.height());
    createInputConnects();
}

// When the input is shown on a frozen program, all crop controls are disabled. Nothing is enabled
// again here; that happens in slot_selectedInputsChanged(), which must run first.
void InputSupplementGeneral::checkFrozenProgram()
{
    if (!shownOnFrozenProgram(liveActiveDevice(), m_input))
        return;
    for (QWidget* w : {static_cast<QWidget*>(m_ui->checkBox_crop), static_cast<QWidget*>(m_ui->widget),
                       static_cast<QWidget*>(m_ui->pushButton), static_cast<QWidget*>(m_ui->label_X),
                       static_cast<QWidget*>(m_ui->label_Y), static_cast<QWidget*>(m_ui->label_W),
                       static_cast<QWidget*>(m_ui->label_H), static_cast<QWidget*>(m_ui->enabledButton)})
        w->setEnabled(false);
}

void InputSupplementGeneral::initHDCPParamter()
{
    if (!m_input) {
        qDebug().noquote() << Q_FUNC_INFO << "input is null!";
        return;
    }
    Model::s_ConnectorInfo info;
    if (!inputConnectorInfo(m_input, info)) {
        qDebug().noquote() << Q_FUNC_INFO << "get current ConnectorInfo error!";
        return;
    }
    // The blocker covers the setChecked() below, which would otherwise send the value straight
    // back. If the connector can't be read, the method has already returned and the HDCP row keeps
    // its former visibility.
    const QSignalBlocker blocker(m_ui->checkBox_HDCP);
    setHDCPVisible(info.hdcpSupported);
    if (info.hdcpSupported)
        m_ui->checkBox_HDCP->setChecked(m_input->getHDCPEncrypted());
}

void InputSupplementGeneral::setHDCPVisible(bool visible)
{
    m_ui->label_hdcp->setVisible(visible);
    m_ui->pushButton_hdcp->setVisible(visible);
    m_ui->checkBox_HDCP->setVisible(visible);
}

// The buttons serve as a display: all are disabled and raised, then the one matching the model's
// value is made flat and enabled. For id 1 that is "RGB Reduced Range"; an unknown id leaves all
// of them disabled.
void InputSupplementGeneral::showColorSpace(int id)
{
    for (QAbstractButton* b : m_colorSpaceGroup->buttons()) {
        static_cast<QPushButton*>(b)->setFlat(false);
        b->setEnabled(false);
    }
    if (auto* b = qobject_cast<QPushButton*>(m_colorSpaceGroup->button(id))) {
        b->setFlat(true);
        b->setEnabled(true);
    }
}

void InputSupplementGeneral::showBitDepth(int id)
{
    for (QAbstractButton* b : m_bitDepthGroup->buttons()) {
        static_cast<QPushButton*>(b)->setFlat(false);
        b->setEnabled(false);
    }
    if (auto* b = qobject_cast<QPushButton*>(m_bitDepthGroup->button(id))) {
        b->setFlat(true);
        b->setEnabled(true);
    }
}

QString InputSupplementGeneral::capacityText() const
{
    // Any capacity other than 1 or 2 is shown as SL, so an unexpected value still gives a text.
    switch (Tarvik::InputControl::getLayerCapacity(m_input)) {
    case 1:
        return QStringLiteral("DL");
    case 2:
        return QStringLiteral("4K");
    default:
        return QStringLiteral("SL");
    }
}

bool InputSupplementGeneral::isValidInputName(const QString& name)
{
    // exactMatch() requires the whole name to fit the pattern, so an empty name or one of 33
    // characters is refused. The expression is static and is built only once.
    static const QRegExp rule(QStringLiteral("[\\-\\s0-9A-Za-z_\\x4e00-\\x9fa5]{1,32}"), Qt::CaseSensitive);
    return rule.exactMatch(name);
}

void InputSupplementGeneral::setInputNameToolTip()
{
    const QString text = m_ui->lineEdit->text();
    const int width = QFontMetrics(m_ui->lineEdit->font()).horizontalAdvance(text);
    // The tip appears only when the text doesn't fit: a name 210 pixels wide in a field of 200
    // gets one, while a shorter name clears any earlier tip.
    m_ui->lineEdit->setToolTip(width >= m_ui->lineEdit->width() ? plainToolTip(text) : QString());
}

void InputSupplementGeneral::slot_EditNameFinished()
{
    setFocus(Qt::OtherFocusReason);
    const QString name = m_ui->lineEdit->text();
    if (!m_input)
        return;
    const QString current = m_input->getName();
    // A name made up of spaces alone counts as empty, and the stored name is put back.
    if (name.isEmpty() || QString(name).remove(QLatin1Char(' ')).isEmpty()) {
        m_ui->lineEdit->setText(current);
        setInputNameToolTip();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_ui->lineEdit->showsCut(current))
        return;
    const auto device = liveActiveDevice();
    // The duplicate check runs only for a changed name, since the input itself already holds the
    // unchanged one. This check needs a live device, so a new name is dropped without one.
    if (name != current) {
        if (!device)
            return;
        if (Tarvik::DeviceControler(device).isInputExist(name)) {
            m_ui->lineEdit->setText(current);
            Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"),
                                                        tr("The Input name [%1] already exists,please reset!").arg(name),
                                                        QMessageBox::Ok, QMessageBox::NoButton);
            return;
        }
    }
    if (!isValidInputName(name)) {
        m_ui->lineEdit->setText(current);
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Model::object_brige::instance()->selectedInputs().empty())
        return;
    // All the early returns lie above this point. From here on the connections are down, so the
    // model's change signal can't refresh the page in the middle of the rename.
    destroyInputConnects();
    const QString text = m_ui->lineEdit->text();
    setInputNameToolTip();
    // Names are unique on a device: only the page's input is renamed.
    Tarvik::InputParameters map;
    map[Model::Input::Name] = text;
    if (!Tarvik::InputControl(m_input.data()).updateGernalProperty(map)) {
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), tr("Fail to modify the input name."),
                                                    QMessageBox::Ok, QMessageBox::NoButton);
        // After a refusal the field shows the name the model still holds, not the one typed.
        m_ui->lineEdit->setText(m_input->getName());
    }
    relabelInput(device, m_input, true);
    createInputConnects();
}

// The controls are switched first and the change is sent afterwards; if the device refuses, the
// whole page is set back to the model's state.
void InputSupplementGeneral::slot_CheckBoxCheck(bool bParamer)
{
    const auto device = liveActiveDevice();
    if (!device)
        return;
    for (QWidget* w : {static_cast<QWidget*>(m_ui->pushButton), static_cast<QWidget*>(m_ui->label_X),
                       static_cast<QWidget*>(m_ui->label_Y), static_cast<QWidget*>(m_ui->label_W),
                       static_cast<QWidget*>(m_ui->label_H)})
        w->setEnabled(bParamer);
    m_ui->widget->setWidgetEnabled(bParamer);
    if (!m_input)
        return;
    Tarvik::InputParameters map;
    map[Model::Input::CropEnable] = bParamer;
    if (!Tarvik::InputControl(m_input.data()).updateGernalProperty(map)) {
        // The device kept the old state: show it again and leave the layers alone.
        const bool on = m_input->getInterceptEnable();
        // Without the blocker, setting the box back would call this slot again and send another
        // request.
        const QSignalBlocker blocker(m_ui->checkBox_crop);
        m_ui->checkBox_crop->setChecked(on);
        for (QWidget* w : {static_cast<QWidget*>(m_ui->pushButton), static_cast<QWidget*>(m_ui->label_X),
                           static_cast<QWidget*>(m_ui->label_Y), static_cast<QWidget*>(m_ui->label_W),
                           static_cast<QWidget*>(m_ui->label_H)})
            w->setEnabled(on);
        m_ui->widget->setWidgetEnabled(on);
        updateThumbnail(on);
        updateDragging();
        return;
    }
    const QSize size = inputResolution();
    // Layers follow the visible part of the input. With the crop off on a 1920 x 1080 input they
    // get 0, 0, 1920, 1080, while the stored crop is kept for the next time it is switched on.
    const QRect rect = bParamer ? m_input->getIntercept() : QRect(0, 0, size.width(), size.height());
    if (device->deviceConfig().layerCrop)
        device->updateLayerCrops(m_input->getKeyNo(), rect);
    updateThumbnail(bParamer);
    // This comes last because it reads both the model's crop switch and the Reset button, which
    // are settled only now.
    updateDragging();
}

// One rectangle goes to every selected input, fitted to each one's own picture: 0, 0, 1920, 1080
// becomes 0, 0, 1280, 720 on a 1280 x 720 input. A refusal doesn't stop the loop, so false means
// that at least one input refused while others may have changed.
bool InputSupplementGeneral::writeCrop(const QRect& rect)
{
    const auto device = liveActiveDevice();
    bool all = true;
    for (const auto& input : Model::object_brige::instance()->selectedInputs()) {
        if (!input)
            continue;
        const QSize size = resolutionOf(input);
        const QRect fitted = fitCrop(rect, size);
        // The input already holds that crop (the aspect lock can turn two widths into one
        // crop): nothing to send.
        if (input->getIntercept() == fitted)
            continue;
        Tarvik::InputParameters map;
        map[Model::Input::Crop] = fitted;
        map[Model::Input::CropRatio] = Model::Input::calcInterceptRatio(fitted, size);
        if (!Tarvik::InputControl(input.data()).updateGernalProperty(map)) {
            all = false;
            continue;
        }
        // Layers are adjusted only after the input has accepted its crop, and only on a device
        // configured for layer crops.
        if (device && device->deviceConfig().layerCrop)
            device->updateLayerCrops(input);
    }
    return all;
}

void InputSupplementGeneral::slot_InterceptValueChange(QRect thisRect)
{
    InputSupplementWidget* host = findSupplementWidget();
    // While the flag is set, updateInputInformation() and updateCropParameters() return at once,
    // so the writes below don't reset the editor. Every way out of this method has to clear it.
    if (host)
        host->m_interceptUpdating = true;
    const auto clearFlag = [host] {
        if (host)
            host->m_interceptUpdating = false;
    };
    if (!liveActiveDevice()) {
        clearFlag();
        return;
    }
    destroyInputConnects();
    QRect rect = thisRect;
    auto* editor = m_ui->widget;
    if (editor->isLocked()) {
        // Under the lock the width leads and the height asked for is ignored. With a ratio of 2.0,
        // a width of 1001 gives a height of 501, rounded up. If the height would pass a limit, it
        // is set to that limit and the width recomputed: with a maximum of 1080, a width of 2400
        // becomes 2160 x 1080; with a minimum of 64, a width of 100 becomes 128 x 64.
        const double ratio = safeRatio(m_cropRatio, 1.0);
        const double h = std::ceil(double(rect.width()) / ratio);
        const int hMax = editor->getHeightMaximum();
        const int hMin = editor->getHeightMinmum();
        if (h > hMax) {
            rect.setHeight(hMax);
            rect.setWidth(int(hMax * ratio));
        } else if (h <= hMin) {
            rect.setHeight(hMin);
            rect.setWidth(int(hMin * ratio));
        } else {
            rect.setHeight(int(h));
        }
    } else {
        // Without the lock the ratio follows each edit, so it is up to date whenever the lock is
        // switched on.
        m_cropRatio = safeRatio(rect.width(), rect.height());
    }
    // The rectangle is kept unfitted for writeCrop(), which fits it per input. If the page's input
    // is 1280 x 720 and another selected one is 1920 x 1080, passing on the version fitted to the
    // first would shrink the crop on the second.
    const QRect requested = rect;
    if (m_input)
        rect = fitCrop(rect, inputResolution());
    m_lastCropRect = rect;
    if (!writeCrop(requested) && m_input) {
        // Refused: the editor and the preview show the crop the model kept.
        rect = m_input->getIntercept();
        m_lastCropRect = rect;
    }
    // The fitted or refused rectangle can differ from what the user set, so the editor is
    // corrected here. Its value signal is still disconnected, so this doesn't start another round.
    editor->setRangeFlage(true);
    editor->setCurRectValue(rect);
    editor->setRangeFlage(false);
    if (m_thumbnail)
        m_thumbnail->setThumbnailRect(rect);
    createInputConnects();
    clearFlag();
}

void InputSupplementGeneral::slot_Lock(bool bParamer)
{
    m_lastCropRect = m_ui->widget->getCurRectValue();
    // The ratio is fixed from what the editor shows at this moment: 800 x 400 gives 2.0, which
    // later edits under the lock keep. The lock state is stored on the page's input alone, not on
    // the whole selection.
    m_cropRatio = safeRatio(m_lastCropRect.width(), m_lastCropRect.height());
    if (m_input)
        m_input->setLockEnable(bParamer);
}

void InputSupplementGeneral::slot_ResetButton()
{
    if (!liveActiveDevice() || !m_input)
        return;
    const QSize size = inputResolution();
    const QRect rect(0, 0, size.width(), size.height());
    destroyInputConnects();
    auto* editor = m_ui->widget;
    editor->setRangeFlage(true);
    // A full-picture crop leaves no room to move, so both offsets are limited to 0.
    editor->setXValueRange(0, 0);
    editor->setYValueRange(0, 0);
    editor->setWidthValueRange(kMinCrop, std::max(kMinCrop, size.width()));
    editor->setHeightValueRange(kMinCrop, std::max(kMinCrop, size.height()));
    editor->setRangeFlage(false);
    // Each input goes back to its own full picture.
    const auto device = liveActiveDevice();
    for (const auto& input : Model::object_brige::instance()->selectedInputs()) {
        if (!input)
            continue;
        // The size is read per input, because the selected inputs may have different resolutions.
        const QSize own = resolutionOf(input);
        const QRect full = fitCrop(QRect(0, 0, own.width(), own.height()), own);
        Tarvik::InputParameters map;
        map[Model::Input::Crop] = full;
        map[Model::Input::CropRatio] = Model::Input::calcInterceptRatio(full, own);
        if (Tarvik::InputControl(input.data()).updateGernalProperty(map) && device->deviceConfig().layerCrop)
            device->updateLayerCrops(input);
    }
    // The model's crop is shown rather than the one requested, so that a refused reset doesn't
    // appear as done. The computed rectangle is used only if the model holds no valid crop.
    const QRect shown = m_input->getIntercept().isValid() ? m_input->getIntercept() : fitCrop(rect, size);
    editor->setRangeFlage(true);
    editor->setCurRectValue(shown);
    editor->setRangeFlage(false);
    // The ratio becomes that of the whole picture, about 1.78 for 1920 x 1080, so a lock that is
    // still on works with the new proportions.
    m_cropRatio = safeRatio(size.width(), size.height());
    createInputConnects();
    if (m_thumbnail) {
        m_thumbnail->setThumbnailTolSize(size);
        m_thumbnail->setThumbnailRect(shown);
    }
}

void InputSupplementGeneral::slot_HDCPtoggled(int nParamer)
{
    Q_UNUSED(nParamer)
    if (!m_input)
        return;
    destroyInputConnects();
    Tarvik::InputParameters map;
    // The value is read from the box itself, so the state passed in isn't needed. Only the page's
    // input is changed, not the rest of the selection.
    map[Model::Input::HDCP] = m_ui->checkBox_HDCP->isChecked();
    if (!Tarvik::InputControl(m_input.data()).updateGernalProperty(map)) {
        Zelk::Widgets::FramelessMessageBox::warning(this, tr("Remind"), tr("Failed to set HDCP. Please try again."),
                                                    QMessageBox::Ok, QMessageBox::NoButton);
        // Putting the box back must not send a second request, hence the blocker.
        const QSignalBlocker blocker(m_ui->checkBox_HDCP);
        m_ui->checkBox_HDCP->setChecked(m_input->getHDCPEncrypted());
    }
    createInputConnects();
}

void InputSupplementGeneral::slot_colorButtonClicked(int id)
{
    Q_UNUSED(id)
}

void InputSupplementGeneral::slot_BitDepthButtonClicked(int id)
{
    Q_UNUSED(id)
}

void InputSupplementGeneral::resetCropCheckBoxState()
{
    // Toggling the box emits stateChanged, so a click on this button takes the same path through
    // slot_CheckBoxCheck() as a click on the box.
    m_ui->checkBox_crop->setChecked(!m_ui->checkBox_crop->isChecked());
}

void InputSupplementGeneral::resetHDCPCheckBoxState()
{
    // Here too the box's own signal does the work, through slot_HDCPtoggled().
    m_ui->checkBox_HDCP->setChecked(!m_ui->checkBox_HDCP->isChecked());
}

void InputSupplementGeneral::slot_ValueChange()
{
    if (isLevave())
        return;
    // The first two calls skip themselves during a crop edit. updateDragging() still runs, as it
    // only reads state.
    updateInputInformation();
    updateCropParameters();
    updateDragging();
}

void InputSupplementGeneral::slotConnectorSignalChanged(std::weak_ptr<Model::Connector> connector)
{
    Q_UNUSED(connector)
    slot_ValueChange();
}

void InputSupplementGeneral::updateThumbnail(bool cropEnabled)
{
    if (!m_input)
        return;
    const QSize size = inputResolution();
    // With the crop off, the frame surrounds the whole picture instead of the stored crop.
    const QRect rect = cropEnabled ? m_input->getIntercept() : QRect(0, 0, size.width(), size.height());
    if (m_thumbnail) {
        m_thumbnail->setThumbnailTolSize(size);
        m_thumbnail->setThumbnailRect(rect);
    }
}

// The preview's crop frame follows the mouse exactly while this page shows and the crop
// can be edited (crop on, the input live, no frozen program showing it); its release
// sends the new crop. The matting page shares the preview and never drags it.
void InputSupplementGeneral::updateDragging()
{
    // The Reset button's enabled state stands for a live signal, a crop that is on and no frozen
    // program, so callers must update that button before calling this.
    if (m_thumbnail)
        m_thumbnail->setDragEable(!isLevave() && m_input && m_input->getInterceptEnable() && m_ui->pushButton->isEnabled());
}

} // namespace Internal
} // namespace Lindor
