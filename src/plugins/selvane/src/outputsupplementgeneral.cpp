/*
 * Shows and edits the general settings of the first selected output: its name, signal format and
 * test picture. initParm copies the model into the widgets, and the click and edit slots send a
 * key and value map through Tarvik::OutputControl. Name and format changes go to the first
 * selected output, while test pictures and the crop go to the whole selection. The pop-up's
 * write-in-progress flag is shared state: while it is up, initParm returns at once, so a model
 * signal arriving during a write cannot reload the page. A refused write goes through refused,
 * which reloads the page before showing the message.
 */
#include "outputsupplementgeneral.h"

#include "outputhelpers.h"
#include "outputsupplementwidget.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <korvoutils/icon.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/resolutionformat.h>
#include <korvowidgets/supplememtinterceptwidget.h>
#include <korvowidgets/testpictureframes.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <model/output.h>
#include <model/screen.h>
#include <tarvik/devicecontroler.h>
#include <tarvik/outputcontrol.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegExpValidator>

namespace Selvane {
namespace Internal {

namespace {

using Params = Tarvik::OutputParameters;

// The hook is the name of a dynamic property that style sheets can select on; a null hook leaves
// the label without one.
QLabel* styledLabel(QWidget* parent, const char* hook, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(parent);
    if (hook)
        label->setProperty(hook, true);
    label->setAlignment(alignment);
    return label;
}

QLabel* header(QWidget* parent)
{
    QLabel* label = styledLabel(parent, "SupplementLabelStyle");
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    return label;
}

// The id doubles as the model's enum value: the click slots cast it straight to the enum, and
// markButton finds the button by it. A new button therefore needs the matching enum number, not
// the next free one.
QPushButton* selectButton(QWidget* parent, QButtonGroup* group, const QString& text, int id)
{
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setFlat(false);
    button->setAttribute(Qt::WA_MacShowFocusRect, false);
    button->setProperty("SupplementSelectButtonBit", true);
    group->addButton(button, id);
    return button;
}

// The chosen button is the flat one; the checked state is not used. A value without a button, such
// as 5 in the colour group, leaves the whole group unmarked, since qobject_cast of a null pointer
// gives null.
void markButton(QButtonGroup* group, int value)
{
    for (QAbstractButton* b : group->buttons())
        if (auto* p = qobject_cast<QPushButton*>(b))
            p->setFlat(false);
    if (auto* chosen = qobject_cast<QPushButton*>(group->button(value)))
        chosen->setFlat(true);
}

// The layout is created without a parent and gets its owner when the caller passes it to
// addLayout.
QHBoxLayout* row(int left, int top, int right, int bottom, int spacing)
{
    auto* box = new QHBoxLayout;
    box->setContentsMargins(left, top, right, bottom);
    box->setSpacing(spacing);
    return box;
}

} // namespace

OutputSupplementGeneral::OutputSupplementGeneral(OutputSupplementWidget* popup, QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
    , m_popup(popup)
{
    // The order matters: createWidgets fills the picker from the icon lists, so with empty lists
    // no pattern would be added. createConnects, retranslateUi and the event filter in turn use
    // widgets that createWidgets makes.
    initTestIconNames();
    createWidgets();
    createConnects();
    retranslateUi();
    m_encryptionLabel->installEventFilter(this);
}

OutputSupplementGeneral::~OutputSupplementGeneral() = default;

void OutputSupplementGeneral::initTestIconNames()
{
    // These strings are parts of icon names, so a changed spelling looks up a different theme
    // icon: "Grid" becomes normal_Test_Grid and normal_Test_Grid_big. Their order must follow the
    // patterns that fillPicker keeps, because icons and patterns are paired by position.
    static const char* const names[] = {
        "Read", "Green", "Blue", "White", "VerticalBars", "HerizontalBars", "Checkerboard",
        "HerizontalRedGradient", "HerizontalGreenGradient", "HorizontalBlueGradient", "HorizontalWhiteGradient",
        "VerticalRedGradient", "VerticalGreenGradient", "VerticalBlueGradient", "VerticalWhiteGradient",
        "HorizontalWhiteLines", "VerticalWhiteLines", "BackwardWhiteSlashes", "FowardWhiteSlashes", "Grid",
        "CrossHatch", "Black", "Orientation"};
    // Emptying both lists first keeps a repeated call from doubling them and shifting the pairing.
    m_smallIcons.clear();
    m_largeIcons.clear();
    for (const char* name : names) {
        m_smallIcons << QStringLiteral("normal_Test_%1").arg(QLatin1String(name));
        m_largeIcons << QStringLiteral("normal_Test_%1_big").arg(QLatin1String(name));
    }
}

void OutputSupplementGeneral::createWidgets()
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(8, 0, 8, 16);
    page->setSpacing(0);

    m_basicHeader = header(this);
    page->addWidget(m_basicHeader);
    auto* basic = row(16, 10, 10, 10, 16);
    m_nameTitle = styledLabel(this, "StaticLable", Qt::AlignRight | Qt::AlignVCenter);
    m_nameEdit = new Korvo::Widgets::FixedBitLineEditEx(this);
    m_nameEdit->setProperty("SupplementName", true);
    // QLineEdit does not take ownership of a validator, so the edit is also given as its parent
    // and deletes it.
    m_nameEdit->setValidator(new QRegExpValidator(QRegExp(nameEditPattern(), Qt::CaseSensitive), m_nameEdit));
    m_nameEdit->setMaxLength(20);
    m_nameEdit->setMinimumWidth(150);
    m_nameEdit->setAlignment(Qt::AlignCenter);
    const auto title = [this] {
        QLabel* label = styledLabel(this, "StaticLable", Qt::AlignRight | Qt::AlignVCenter);
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        return label;
    };
    // Captions and values keep their text's width; the gaps between the pairs give way.
    const auto gap = [] { return new QSpacerItem(48, 0, QSizePolicy::Preferred, QSizePolicy::Minimum); };
    m_typeTitle = title();
    m_capacityTitle = title();
    m_resolutionTitle = title();
    m_typeValue = styledLabel(this, "ValueLable");
    m_capacityValue = styledLabel(this, "ValueLable");
    m_resolutionValue = styledLabel(this, "ValueLable");
    for (QLabel* value : {m_typeValue, m_capacityValue, m_resolutionValue}) {
        // With QLabel's default format, text that looks like markup would be rendered as rich
        // text; plain text shows it literally.
        value->setTextFormat(Qt::PlainText);
        value->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    }
    basic->addWidget(m_nameTitle);
    basic->addWidget(m_nameEdit, 0, Qt::AlignLeft);
    basic->addSpacerItem(gap());
    basic->addWidget(m_typeTitle);
    basic->addWidget(m_typeValue);
    basic->addSpacerItem(gap());
    basic->addWidget(m_capacityTitle);
    basic->addWidget(m_capacityValue);
    basic->addSpacerItem(gap());
    basic->addWidget(m_resolutionTitle);
    basic->addWidget(m_resolutionValue);
    basic->addStretch();
    page->addLayout(basic);

    m_colorHeader = header(this);
    page->addWidget(m_colorHeader);
    m_colorGroup = new QButtonGroup(this);
    auto* colorRow = row(22, 10, 10, 10, 10);
    m_colorSpacer = new QLabel(this);
    colorRow->addWidget(m_colorSpacer);
    // The ids agree with colorSpaceText: 0 is RGB and 1 is YCbCr.
    colorRow->addWidget(selectButton(this, m_colorGroup, QStringLiteral("RGB"), 0));
    colorRow->addWidget(selectButton(this, m_colorGroup, QStringLiteral("YCbCr"), 1));
    colorRow->addStretch();
    page->addLayout(colorRow);

    m_sampleHeader = header(this);
    page->addWidget(m_sampleHeader);
    m_sampleGroup = new QButtonGroup(this);
    auto* sampleRow = row(22, 10, 10, 10, 10);
    m_sampleSpacer = new QLabel(this);
    sampleRow->addWidget(m_sampleSpacer);
    sampleRow->addWidget(selectButton(this, m_sampleGroup, QStringLiteral("4:4:4"), 0), 0, Qt::AlignLeft);
    m_sample422 = selectButton(this, m_sampleGroup, QStringLiteral("4:2:2"), 1);
    sampleRow->addWidget(m_sample422, 0, Qt::AlignLeft);
    sampleRow->addStretch();
    page->addLayout(sampleRow);

    m_bitHeader = header(this);
    page->addWidget(m_bitHeader);
    m_bitGroup = new QButtonGroup(this);
    auto* bitRow = row(22, 10, 10, 10, 10);
    // The buttons read 8, 10, 12 from left to right while their ids run 2, 1, 0, the same
    // numbering that bitDepthText decodes.
    for (const auto& entry : {qMakePair(QStringLiteral("8"), 2), qMakePair(QStringLiteral("10"), 1),
                              qMakePair(QStringLiteral("12"), 0)})
        bitRow->addWidget(selectButton(this, m_bitGroup, entry.first, entry.second), 0, Qt::AlignLeft);
    bitRow->addStretch();
    page->addLayout(bitRow);
    // The row is hidden but still built, because retranslateUi, initParm and initTestMode use the
    // header and the group without checking for them.
    m_bitHeader->hide();
    for (QAbstractButton* b : m_bitGroup->buttons())
        b->hide();

    m_hdcpHeader = header(this);
    page->addWidget(m_hdcpHeader);
    m_hdcpHeader->hide();
    m_encryptionLabel = styledLabel(this, "StaticLable", Qt::AlignRight | Qt::AlignVCenter);
    m_hdcpBox = new QCheckBox(this);
    m_encryptionLabel->hide();
    m_hdcpBox->hide();

    m_testGroup = new Korvo::Widgets::GroupWidget(this);
    m_testGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    page->addWidget(m_testGroup);
    auto* enableRow = row(16, 10, 10, 10, 16);
    m_enableLabel = styledLabel(this, "StaticLable", Qt::AlignRight | Qt::AlignVCenter);
    m_testBox = new QCheckBox(this);
    m_testBox->setProperty("backgroundBox", true);
    m_testBox->setFixedWidth(30);
    m_testBox->setLayoutDirection(Qt::RightToLeft);
    enableRow->addWidget(m_enableLabel);
    enableRow->addWidget(m_testBox, 0, Qt::AlignLeft);
    enableRow->addSpacing(48);
    enableRow->addStretch();
    page->addLayout(enableRow);
    auto* pickerRow = new QHBoxLayout;
    pickerRow->addSpacing(22);
    m_testSpacer = new QLabel(this);
    pickerRow->addWidget(m_testSpacer);
    auto* pickerBox = new QVBoxLayout;
    pickerBox->setContentsMargins(10, 10, 0, 10);
    m_picker = new Korvo::Widgets::TestPictureFrames(this);
    m_picker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pickerBox->addWidget(m_picker);
    pickerRow->addLayout(pickerBox);
    page->addLayout(pickerRow);

    m_aoiHeader = header(this);
    page->addWidget(m_aoiHeader);
    auto* aoiRow = row(10, 10, 0, 10, 0);
    m_aoi = new Korvo::Widgets::SupplememtInterceptWidget(this);
    aoiRow->addWidget(m_aoi);
    page->addLayout(aoiRow);
    m_aoiHeader->hide();
    m_aoi->hide();
    m_aoi->setToggled(false);
    page->addStretch();

    fillPicker();

    // The signal clicked is not emitted by setChecked, so initParm can update the box without
    // sending a value back to the device. With toggled, a mere reload would trigger a write.
    connect(m_hdcpBox, &QCheckBox::clicked, this, &OutputSupplementGeneral::slot_HDCPtoggled);
    // This signal comes on Enter and also when the field loses focus, so the slot has to cope with
    // a name that was not changed.
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &OutputSupplementGeneral::slot_EditNameFinished);
    // These string-based connections are resolved at run time by name and signature. Renaming one
    // of the three slots still compiles, but the buttons would then do nothing except log a
    // warning.
    connect(m_colorGroup, SIGNAL(buttonClicked(int)), this, SLOT(slot_colorButtonClicked(int)));
    connect(m_bitGroup, SIGNAL(buttonClicked(int)), this, SLOT(slot_BitDepthButtonClicked(int)));
    connect(m_sampleGroup, SIGNAL(buttonClicked(int)), this, SLOT(slot_sampleButtonClicked(int)));
    connect(m_aoi, &Korvo::Widgets::SupplememtInterceptWidget::sig_ValueChanged, this,
            &OutputSupplementGeneral::slot_InterceptValueChange);
    connect(m_picker, &Korvo::Widgets::TestPictureFrames::sig_TestButtonClicked, this,
            &OutputSupplementGeneral::slot_TestButtonClicked);
}

void OutputSupplementGeneral::createConnects()
{
    connect(Model::object_brige::instance(), &Model::object_brige::signal_selectedOutputsChanged, this,
            &OutputSupplementGeneral::slot_SelectedOutputChanged);
    // Uses clicked for the same reason as the HDCP box: initParm and initTestMode set this box
    // from the model.
    connect(m_testBox, &QCheckBox::clicked, this, &OutputSupplementGeneral::slot_testEnableChanged);
    if (Model::Output* output = firstSelectedOutput())
        connect(output, &Model::IOProperty::signal_ModelChanged, this, &OutputSupplementGeneral::slot_SelectedOutputChanged,
                Qt::UniqueConnection);
}

void OutputSupplementGeneral::fillPicker()
{
    int i = 0;
    // Only patterns that are kept advance i, so a skipped id uses up no icon. If the first entry
    // were skipped, the second would still get icon 0. Once the 23 icons are used up, further
    // patterns are left out.
    for (const Model::IOProperty::s_TestPatternMeta& meta : Model::IOProperty::TestPattern) {
        if (meta.id == 0xFFFE || meta.id == 0x300)
            continue;
        if (i >= m_smallIcons.size())
            continue;
        m_picker->addTestModel(meta, Korvo::Utils::Icon::fromTheme(m_smallIcons.at(i), QString()),
                               Korvo::Utils::Icon::fromTheme(m_largeIcons.at(i), QString()));
        ++i;
    }
}

void OutputSupplementGeneral::retranslateUi()
{
    setMinimumWidth(1000);
    m_basicHeader->setText(tr("Basic Information"));
    m_nameTitle->setText(tr("Name"));
    m_capacityTitle->setText(tr("Connection capacity"));
    m_capacityTitle->setMinimumWidth(m_capacityTitle->fontMetrics().horizontalAdvance(m_capacityTitle->text()) + 10);
    m_encryptionLabel->setText(tr("Encryption"));
    // One fixed width lines up the first column of several rows. If the name caption measures 40
    // pixels and the encryption caption 70, the labels and the empty spacers become 78 wide. The
    // two captions must have their new text before this point.
    const QFontMetrics metrics(m_nameTitle->font());
    const int w = qMax(metrics.horizontalAdvance(m_nameTitle->text()), metrics.horizontalAdvance(m_encryptionLabel->text())) + 8;
    for (QLabel* label : {m_enableLabel, m_nameTitle, m_colorSpacer, m_sampleSpacer, m_testSpacer, m_encryptionLabel})
        label->setFixedWidth(w);
    m_typeTitle->setText(tr("Type"));
    m_resolutionTitle->setText(tr("Output resolution"));
    m_colorHeader->setText(tr("Color space"));
    m_sampleHeader->setText(tr("Sample Rate"));
    m_bitHeader->setText(tr("Bit Depth"));
    m_hdcpHeader->setText(tr("HDCP encryption"));
    m_enableLabel->setText(tr("Enable"));
    m_testGroup->setTitle(tr("Test mode"));
    m_aoiHeader->setText(tr("AOI"));
    m_picker->retranslateUi();
    // The picker already holds the entries that createWidgets added, so it is emptied before it is
    // filled again.
    m_picker->clearModel();
    fillPicker();
}

void OutputSupplementGeneral::enterWindow()
{
    Core::PropertyPopupSubWidget::enterWindow();
    initParm();
}

void OutputSupplementGeneral::leaveWindow()
{
    Core::PropertyPopupSubWidget::leaveWindow();
}

// Lets a press on the caption act like a click on its check box. QAbstractButton::click toggles
// the box and emits clicked, so slot_HDCPtoggled runs as it would for a direct click, and a
// disabled box ignores it. Returning true ends the handling of the press.
bool OutputSupplementGeneral::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_encryptionLabel && event->type() == QEvent::MouseButtonPress) {
        m_hdcpBox->click();
        return true;
    }
    return false;
}

QString OutputSupplementGeneral::colorSpaceText(int value)
{
    switch (value) {
    case 0: return QStringLiteral("RGB");
    case 1: return QStringLiteral("YCbCr");
    default: return QString();
    }
}

QString OutputSupplementGeneral::sampleRateText(int value)
{
    switch (value) {
    case 0: return QStringLiteral("4:4:4");
    case 1: return QStringLiteral("4:2:2");
    default: return QString();
    }
}

// The numbering runs against the depth: 0 is the deepest setting, 12, and 2 is 8. A value outside
// the three gives an empty string.
QString OutputSupplementGeneral::bitDepthText(int value)
{
    switch (value) {
    case 0: return QStringLiteral("12");
    case 1: return QStringLiteral("10");
    case 2: return QStringLiteral("8");
    default: return QString();
    }
}

QString OutputSupplementGeneral::capacityText(int value)
{
    switch (value) {
    case 0: return QStringLiteral("SL");
    case 1: return QStringLiteral("DL");
    case 2: return QStringLiteral("4K");
    default: return QString();
    }
}

// Announces the picture of the picker's current button, which the button carries as a QIcon in its
// showPicture property. Nothing is emitted when no button is current, so listeners keep the last
// picture.
void OutputSupplementGeneral::emitCurrentPicture()
{
    if (QAbstractButton* current = m_picker->getCurrentAbstract())
        emit sig_selectTestChanged(current->property("showPicture").value<QIcon>());
}

// Reloads the page from the first selected output, or clears and disables it when there is none.
// It is the common way back to the model's state, used on entry, on selection or model changes and
// after a refused write.
void OutputSupplementGeneral::initParm()
{
    if (m_popup && m_popup->isWriteInProgress())
        return;
    if (!isOutputModeLive())
        return;
    Core::PropertyPopupPlaceHolder* frame = Core::PropertyPopupPlaceHolder::getInstance();
    // A hidden pop-up is not refreshed, so a caller must not count on the widgets being current
    // until it is visible and the page is entered.
    if (!frame || !frame->isVisible())
        return;
    Model::Output* o = firstSelectedOutput();
    if (!o) {
        setEnabled(false);
        m_nameEdit->setText(QString());
        m_typeValue->setText(QString());
        m_capacityValue->setText(QString());
        m_resolutionValue->setText(QString());
        updateNameToolTip();
        selectSampleRateButton(0);
        selectColorSpaceButton(0);
        selectBitDepthButton(0);
        m_picker->setCurSelTestMode(0);
        emitCurrentPicture();
        m_picker->setCurGridValue(0);
        m_picker->setCurSpeedValue(0);
        m_picker->setCurBrightnessValue(0);
        m_hdcpBox->setChecked(false);
    } else {
        setEnabled(true);
        m_nameEdit->setText(o->getName());
        updateNameToolTip();
        m_typeValue->setText(connectorTypeName(o));
        m_capacityValue->setText(capacityText(int(o->getConnectCapacity())));
        m_resolutionValue->setText(Korvo::Widgets::resolutionString(o->getFrameRate(), o->getRefreshRate(), false));
        // The sample rate must be marked before the colour space, because selectColorSpaceButton
        // has the last word for RGB. With a stored sample rate of 1 and colour space 0, the mark
        // first lands on 4:2:2 and then moves to 4:4:4.
        selectSampleRateButton(int(o->getSampleRate()));
        selectColorSpaceButton(int(o->getColorSpace()));
        selectBitDepthButton(int(o->getBitDepth()));
        const quint32 p = o->getTestPattern();
        m_picker->setCurSelTestMode(p == Model::IOProperty::kNoTestPattern ? 0 : int(p));
        m_testBox->setChecked(p != Model::IOProperty::kNoTestPattern);
        emitCurrentPicture();
        m_picker->setCurSelTestMode(int(p));
        // The model counts these settings from 0, while the picker takes thousandths counted from
        // 1: a stored grid of 4 is shown as (4 + 1) * 1000 = 5000. slot_TestButtonClicked does the
        // reverse shift by one when it sends.
        m_picker->setCurGridValue((o->getTestPatternGrid() + 1) * 1000);
        m_picker->setCurSpeedValue((o->getTestPatternSpeed() + 1) * 1000);
        m_picker->setCurBrightnessValue((o->getTestPatternBright() + 1) * 1000);
        m_hdcpBox->setChecked(o->getHDCPEncrypted());
    }
    // updateTips has to follow initTestMode, since a frozen PGM disables test controls that
    // initTestMode has just enabled. In the reverse order they would be usable again while the tip
    // says otherwise.
    initTestMode();
    updateTips();
    initIntercept();
}

void OutputSupplementGeneral::initTestMode()
{
    m_picker->setCurSelTestMode(0);
    Model::Output* o = firstSelectedOutput();
    if (Model::object_brige::instance()->activeDevice() && o) {
        // A busy output locks the format buttons only; the test controls below do not depend on
        // it.
        const bool free = !isOutputBusy(o);
        for (QButtonGroup* group : {m_bitGroup, m_sampleGroup, m_colorGroup})
            for (QAbstractButton* b : group->buttons())
                b->setEnabled(free);
        m_enableLabel->setEnabled(true);
        m_testBox->setEnabled(true);
        const bool off = o->getTestPattern() == Model::IOProperty::kNoTestPattern;
        m_testBox->setChecked(!off);
        // Patterns can be picked only while a test picture is on, which matches what
        // slot_testEnableChanged does on a click.
        m_picker->setEnabled(!off);
        if (!off)
            m_picker->setCurSelTestMode(int(o->getTestPattern()));
    } else {
        m_enableLabel->setEnabled(false);
        m_testBox->setEnabled(false);
        m_picker->setEnabled(false);
    }
}

void OutputSupplementGeneral::updateTips()
{
    // The tip is reset first, so that the early return and an unfrozen screen both leave it
    // hidden.
    m_testGroup->setTip(tr(""));
    m_testGroup->setTipVisible(false);
    const auto device = Model::object_brige::instance()->activeDevice();
    Model::Output* o = firstSelectedOutput();
    if (!device || !o)
        return;
    const auto screen = firstScreenOf(*device, o);
    if (screen && screen->isPGMFrozen()) {
        m_testGroup->setTip(tr("(PGM is frozen, cannot be adjusted temporarily)"));
        m_testGroup->setTipVisible(true);
        m_enableLabel->setEnabled(false);
        m_testBox->setEnabled(false);
        m_picker->setEnabled(false);
    }
}

void OutputSupplementGeneral::initIntercept()
{
    // Setting ranges and values below could emit sig_ValueChanged, and the slot would write that
    // rectangle to the selected outputs. The link is cut while the editor is loaded and made again
    // afterwards.
    disconnect(m_aoi, &Korvo::Widgets::SupplememtInterceptWidget::sig_ValueChanged, this,
               &OutputSupplementGeneral::slot_InterceptValueChange);
    m_aoi->setEnabled(false);
    if (Model::Output* o = firstSelectedOutput()) {
        const QSize s = o->getFrameRate();
        const QRect i = o->getIntercept();
        // The origin may move only as far as the crop still fits in the frame. For a 1920 x 1080
        // frame and an 800 x 600 crop, x runs from 0 to 1120 and y from 0 to 480. The ranges are
        // set before the rectangle, so it is applied under this output's limits.
        m_aoi->setXValueRange(0, s.width() - i.width());
        m_aoi->setYValueRange(0, s.height() - i.height());
        m_aoi->setWidthValueRange(64, s.width());
        m_aoi->setHeightValueRange(64, s.height());
        m_aoi->setCurRectValue(i);
    } else {
        m_aoi->setCurRectValue(QRect(0, 0, 0, 0));
    }
    // UniqueConnection keeps the slot from being attached twice; Qt supports it for member
    // function slots like this one, not for lambdas.
    connect(m_aoi, &Korvo::Widgets::SupplememtInterceptWidget::sig_ValueChanged, this,
            &OutputSupplementGeneral::slot_InterceptValueChange, Qt::UniqueConnection);
    m_aoi->setEnabled(false);
}

void OutputSupplementGeneral::selectBitDepthButton(int value)
{
    markButton(m_bitGroup, value);
}

void OutputSupplementGeneral::selectSampleRateButton(int value)
{
    markButton(m_sampleGroup, value);
}

void OutputSupplementGeneral::selectColorSpaceButton(int value)
{
    markButton(m_colorGroup, value);
    // 4:2:2 is offered only outside RGB. Choosing RGB therefore also moves the mark to 4:4:4, and
    // slot_colorButtonClicked sends the same pair to the device.
    m_sample422->setVisible(value != 0);
    if (value == 0)
        selectSampleRateButton(0);
}

void OutputSupplementGeneral::updateNameToolTip()
{
    const QString text = m_nameEdit->text().trimmed();
    const QFontMetrics metrics(m_nameEdit->font());
    // The full name appears as a tooltip only when it does not fit. In a field 150 pixels wide, a
    // text of 149 gets none, while 150 or more does.
    m_nameEdit->setToolTip(metrics.horizontalAdvance(text) < m_nameEdit->width() ? QString() : text);
}

namespace {

void warn(QWidget* parent, const QString& text)
{
    // The title is translated in the context of OutputSupplementGeneral, because a free function
    // has no tr of its own.
    Zelk::Widgets::FramelessMessageBox::warning(parent, OutputSupplementGeneral::tr("Remind"), text, QMessageBox::Ok,
                                               QMessageBox::NoButton);
}

} // namespace

// A refused write: the page shows again what the device holds before the box takes the
// focus, so that the name field losing it sends nothing a second time.
void OutputSupplementGeneral::refused(const QString& text)
{
    // initParm does nothing while the flag is up, so it is lowered for the reload and then put
    // back as found. slot_TestButtonClicked calls this in the middle of its loop and needs the
    // flag up again for the remaining outputs; the format slots have already lowered it, and it
    // stays down.
    const bool writing = m_popup && m_popup->isWriteInProgress();
    if (m_popup)
        m_popup->setWriteInProgress(false);
    initParm();
    if (m_popup)
        m_popup->setWriteInProgress(writing);
    warn(this, text);
}

void OutputSupplementGeneral::slot_colorButtonClicked(int id)
{
    Model::Output* o = firstSelectedOutput();
    if (!o)
        return;
    // The button is marked at once, before the device has answered; if the write fails, refused
    // reloads the page and the old mark returns.
    selectColorSpaceButton(id);
    if (m_popup)
        m_popup->setWriteInProgress(true);
    Params map{{Model::Output::ColorSpaceKey, any(Model::Output::enumColorSpace(id))}};
    // Colour space and sample rate travel in one map, so that switching to RGB does not leave
    // 4:2:2 set from before.
    if (id == 0)
        map[Model::Output::SampleRate] = any(Model::Output::Sample444);
    const bool ok = Tarvik::OutputControl(o).updateGeneralData(map);
    // Lowered before the result is examined, so the flag is down again on both the success and the
    // failure path.
    if (m_popup)
        m_popup->setWriteInProgress(false);
    if (!ok)
        refused(tr("Fail to modify the colorSpace data!"));
}

void OutputSupplementGeneral::slot_sampleButtonClicked(int id)
{
    Model::Output* o = firstSelectedOutput();
    if (!o)
        return;
    selectSampleRateButton(id);
    if (m_popup)
        m_popup->setWriteInProgress(true);
    const bool ok = Tarvik::OutputControl(o).updateGeneralData(
        {{Model::Output::SampleRate, any(Model::Output::enumSampleRate(id))}});
    if (m_popup)
        m_popup->setWriteInProgress(false);
    if (!ok)
        refused(tr("Fail to modify the sampleRate data!"));
}

void OutputSupplementGeneral::slot_BitDepthButtonClicked(int id)
{
    Model::Output* o = firstSelectedOutput();
    if (!o)
        return;
    selectBitDepthButton(id);
    if (m_popup)
        m_popup->setWriteInProgress(true);
    // The id is cast as it is: the button labelled 10 has id 1 and sends BitDepth(1).
    const bool ok = Tarvik::OutputControl(o).updateGeneralData(
        {{Model::Output::BitDepthKey, any(Model::IOProperty::BitDepth(id))}});
    if (m_popup)
        m_popup->setWriteInProgress(false);
    if (!ok)
        refused(tr("Fail to modify the bitDepth data."));
}

void OutputSupplementGeneral::slot_HDCPtoggled()
{
    Model::Output* o = firstSelectedOutput();
    if (!o)
        return;
    // The click has already switched the box when this slot runs, so isChecked gives the wanted
    // state, and a refusal switches it back through initParm.
    if (!Tarvik::OutputControl(o).updateGeneralData({{Model::Output::HDCP, any(m_hdcpBox->isChecked())}}))
        refused(tr("Fail to modify the HDCP encryption."));
}

// Checks run from cheap to costly, and a rejected text is replaced by the output's current name.
// An empty or invalid name is put back without a message, while a duplicate is also explained in a
// message box.
void OutputSupplementGeneral::slot_EditNameFinished()
{
    Model::Output* o = firstSelectedOutput();
    if (!o)
        return;
    const QString t = m_nameEdit->text().trimmed();
    if (t.isEmpty()) {
        m_nameEdit->setText(o->getName());
        updateNameToolTip();
        return;
    }
    if (m_nameEdit->showsCut(o->getName()))
        return;
    const auto device = Model::object_brige::instance()->activeDevice();
    // The output's own name exists in the device too, so an unchanged name must skip the search or
    // it would be reported as a duplicate.
    if (t != o->getName() && device && Tarvik::DeviceControler(device).isOutputExist(t)) {
        // The old name goes back before the message box opens. If the box makes the field lose
        // focus and this slot runs again, it finds the unchanged name and sends nothing.
        m_nameEdit->setText(o->getName());
        updateNameToolTip();
        warn(this, tr("The Output name [%1] already exists,please reset!").arg(t));
        return;
    }
    if (!isValidName(t)) {
        m_nameEdit->setText(o->getName());
        updateNameToolTip();
        return;
    }
    updateNameToolTip();
    // Output names are unique in a device: only the first selected output is renamed.
    if (t == o->getName())
        return;
    if (m_popup)
        m_popup->setWriteInProgress(true);
    const bool ok = Tarvik::OutputControl(o).updateGeneralData({{Model::Output::Name, any(t)}});
    if (m_popup)
        m_popup->setWriteInProgress(false);
    if (!ok)
        refused(tr("Fail to modify the output name."));
}

// Switching on sends pattern 1 alone and leaves grid, speed and brightness as they are. Switching
// off sends kNoTestPattern together with 4, 2 and 2, which initParm would show as 5000, 3000 and
// 3000.
void OutputSupplementGeneral::slot_testEnableChanged()
{
    const bool on = m_testBox->isChecked();
    Params map;
    quint32 p = 1;
    if (on) {
        m_picker->setEnabled(true);
    } else {
        m_picker->setEnabled(false);
        p = Model::IOProperty::kNoTestPattern;
        map[Model::Output::TestPatternGrid] = any(4);
        map[Model::Output::TestPatternSpeed] = any(2);
        map[Model::Output::TestPatternBright] = any(2);
    }
    m_picker->setCurSelTestMode(int(p));
    // The pattern number is always carried as an unsigned 32-bit value.
    map[Model::Output::TestPatternKey] = any(p);
    for (const auto& ref : Model::object_brige::instance()->selectedOutputs()) {
        Model::Output* o = ref.data();
        // A null entry in the selection is skipped. A refusal does not end the loop, so the
        // remaining outputs still get the pattern and each failure brings its own message.
        if (o && !Tarvik::OutputControl(o).updateGeneralData(map))
            refused(tr("Fail to modify the testpicture data!"));
    }
}

void OutputSupplementGeneral::slot_TestButtonClicked(QAbstractButton* button)
{
    Korvo::Widgets::TestMeta* meta = button ? Korvo::Widgets::TestPictureFrames::metaOf(button) : nullptr;
    // A null button or one without picker data is ignored before anything is emitted or sent.
    if (!meta)
        return;
    emit sig_selectTestChanged(button->property("showPicture").value<QIcon>());
    // The picker's numbers start at 1 and the model's at 0, so a grid of 5 is sent as 4. The id is
    // cast to quint32 so that the stored type is the same as in slot_testEnableChanged.
    const Params map{{Model::Output::TestPatternKey, any(quint32(meta->pattern.id))},
                     {Model::Output::TestPatternGrid, any(meta->grid - 1)},
                     {Model::Output::TestPatternSpeed, any(meta->speed - 1)},
                     {Model::Output::TestPatternBright, any(meta->brightness - 1)}};
    // The flag covers the whole loop, so a model signal raised after the first output cannot
    // reload the page while others are still to be written.
    if (m_popup)
        m_popup->setWriteInProgress(true);
    for (const auto& ref : Model::object_brige::instance()->selectedOutputs()) {
        Model::Output* o = ref.data();
        if (o && !Tarvik::OutputControl(o).updateGeneralData(map))
            refused(tr("Fail to modify the testpicture data!"));
    }
    if (m_popup)
        m_popup->setWriteInProgress(false);
}

// The same rectangle goes to each selected output, in that output's own pixels, without being
// scaled to its frame size.
void OutputSupplementGeneral::slot_InterceptValueChange(QRect rect)
{
    if (m_popup)
        m_popup->setWriteInProgress(true);
    for (const auto& ref : Model::object_brige::instance()->selectedOutputs())
        if (Model::Output* o = ref.data())
            Tarvik::OutputControl(o).updateGernalProperty({{Model::Output::Crop, any(rect)}});
    if (m_popup)
        m_popup->setWriteInProgress(false);
}

void OutputSupplementGeneral::slot_SelectedOutputChanged()
{
    // Changes that arrive while the page is left are skipped, since enterWindow calls initParm
    // again on the next visit.
    if (!isLevave())
        initParm();
}

} // namespace Internal
} // namespace Selvane
