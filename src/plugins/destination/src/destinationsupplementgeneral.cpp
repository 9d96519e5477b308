/*
 * Builds a page that shows the active screen's name, output count and mosaic size, and lets the
 * user rename the screen or pick a test pattern for it. No screen is stored: the handlers ask the
 * hub for the active one when they run and give up if there is none. enterWindow() connects the
 * screen's signals and fills the page, and leaveWindow() disconnects them. Edits go out through
 * sendScreenFields() with the model-changed signal disconnected, so that the page does not react
 * to its own write. When a write is refused, the fields are set back from the screen.
 */
#include "destinationsupplementgeneral.h"

#include "screenpagefields.h"

#include <coreplugin/propertypopupplaceholder.h>

#include <korvoutils/icon.h>
#include <korvowidgets/fixedbitlineeditex.h>
#include <korvowidgets/groupwidget.h>
#include <korvowidgets/testpictureframes.h>

#include <model/auxscreen.h>
#include <model/device.h>
#include <model/ioproperty.h>
#include <model/objectbrige.h>
#include <model/screen.h>

#include <tarvik/devicecontroler.h>

#include <zelkwidgets/framelessmessagebox.h>

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace Destination {
namespace Internal {

namespace {

constexpr quint32 kPatternOff = Model::IOProperty::kNoTestPattern;
constexpr int kPictureCount = 23;

// Order matters: retranslateUi() pairs these names by position with the test patterns it does not
// skip. Inserting or moving a name shifts the pictures of the patterns after it. The strings are
// icon lookup keys, so their spelling has to stay as the theme has it.
const char* const kPictures[kPictureCount] = {
    "normal_Test_Read",
    "normal_Test_Green",
    "normal_Test_Blue",
    "normal_Test_White",
    "normal_Test_VerticalBars",
    "normal_Test_HerizontalBars",
    "normal_Test_Checkerboard",
    "normal_Test_HerizontalRedGradient",
    "normal_Test_HerizontalGreenGradient",
    "normal_Test_HorizontalBlueGradient",
    "normal_Test_HorizontalWhiteGradient",
    "normal_Test_VerticalRedGradient",
    "normal_Test_VerticalGreenGradient",
    "normal_Test_VerticalBlueGradient",
    "normal_Test_VerticalWhiteGradient",
    "normal_Test_HorizontalWhiteLines",
    "normal_Test_VerticalWhiteLines",
    "normal_Test_BackwardWhiteSlashes",
    "normal_Test_FowardWhiteSlashes",
    "normal_Test_Grid",
    "normal_Test_CrossHatch",
    "normal_Test_Black",
    "normal_Test_Orientation",
};

std::shared_ptr<Model::ScreenBase> activeScreen()
{
    return Model::object_brige::instance()->getActiveScreen();
}

// Reads the screen's type without a null check, so callers test the pointer first.
QString failureText(const std::shared_ptr<Model::ScreenBase>& screen)
{
    return screen->getScreenType() == Model::ScreenBase::AuxScreenType
               ? QStringLiteral("modify auxscreen's testpattern data failure ")
               : QStringLiteral("modify screen's testpattern data failure ");
}

// The layout is created without a parent; it gets an owner when insertRow inserts it into the main
// layout.
QHBoxLayout* row(int left, int spacing)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(left, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

DestinationSupplementGeneral::DestinationSupplementGeneral(QWidget* parent)
    : Core::PropertyPopupSubWidget(parent)
{
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(8, 0, 8, 0);
    m_mainLayout->setSpacing(8);
    // The stretch goes in first and has to remain the last item, since it pushes the rows to the
    // top. insertRow therefore inserts at count() - 1: with only the stretch present that is index
    // 0, for the next row index 1, and so on.
    m_mainLayout->addStretch();
    const auto insertRow = [this](QHBoxLayout* layout) { m_mainLayout->insertLayout(m_mainLayout->count() - 1, layout); };

    auto* header = row(0, 0);
    header->setContentsMargins(0, 0, 0, 4);
    m_titleLabel = new QLabel(tr("General Information"), this);
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setFixedHeight(20);
    m_titleLabel->setProperty("SupplementLabelStyle", true);
    header->addWidget(m_titleLabel);
    insertRow(header);

    auto* info = row(16, 16);
    m_nameLabel = new QLabel(this);
    m_nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nameEdit = new Korvo::Widgets::FixedBitLineEditEx(this);
    m_nameEdit->setMaximumWidth(150);
    m_nameEdit->clearFocus();
    m_nameEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_nameEdit->setProperty("SupplementName", true);
    m_outputNumberLabel = new QLabel(this);
    m_outputNumberValue = new QLabel(this);
    m_mosaicAreaLabel = new QLabel(this);
    m_mosaicAreaValue = new QLabel(this);
    info->addWidget(m_nameLabel);
    info->addWidget(m_nameEdit, 128);
    info->addSpacing(32);
    info->addWidget(m_outputNumberLabel);
    info->addWidget(m_outputNumberValue);
    info->addSpacing(26);
    info->addWidget(m_mosaicAreaLabel);
    info->addWidget(m_mosaicAreaValue);
    info->addStretch();
    for (QLabel* caption : {m_nameLabel, m_outputNumberLabel, m_mosaicAreaLabel})
        caption->setProperty("StaticLable", true);
    for (QLabel* value : {m_outputNumberValue, m_mosaicAreaValue})
        value->setProperty("ValueLable", true);
    insertRow(info);

    // Two parallel lists with the same index: "normal_Test_Grid" in the first has
    // "normal_Test_Grid_big" at the same place in the second.
    for (const char* name : kPictures) {
        m_pictureNames << QString::fromLatin1(name);
        m_bigPictureNames << QString::fromLatin1(name) + QStringLiteral("_big");
    }

    auto* group = row(0, 0);
    m_testPatternGroup = new Korvo::Widgets::GroupWidget(this);
    m_testPatternGroup->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_testPatternGroup->setTitle(tr("Test Pattern"));
    group->addWidget(m_testPatternGroup);
    insertRow(group);

    auto* enable = row(16, 0);
    m_enableLabel = new QLabel(this);
    m_enableLabel->setProperty("StaticLable", true);
    m_enableBox = new QCheckBox(this);
    m_enableBox->setProperty("backgroundBox", true);
    m_enableBox->setLayoutDirection(Qt::RightToLeft);
    enable->addWidget(m_enableLabel);
    enable->addWidget(m_enableBox);
    enable->addStretch();
    insertRow(enable);

    m_testPictureLayout = row(16, 0);
    // Gets no text here. Its fixed width from updateLabelWidths() indents the picker so that it
    // starts in the same column as the name edit and the enable box.
    m_testPatternRowLabel = new QLabel(this);
    m_testPictureFrames = new Korvo::Widgets::TestPictureFrames(this);
    m_testPictureFrames->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_testPictureLayout->addWidget(m_testPatternRowLabel);
    m_testPictureLayout->addWidget(m_testPictureFrames);
    insertRow(m_testPictureLayout);

    auto* hub = Model::object_brige::instance();
    // Queued, so the page refreshes from the event loop after the hub's emitting code has
    // returned, not in the middle of the switch. Both signals lead to the same slot, which looks
    // up the active screen itself.
    connect(hub, &Model::object_brige::signal_setActiveScreen, this,
            &DestinationSupplementGeneral::slot_activeScreenChanged, Qt::QueuedConnection);
    connect(hub, &Model::object_brige::signal_activedAuxScreenChanged, this,
            &DestinationSupplementGeneral::slot_activeScreenChanged, Qt::QueuedConnection);
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &DestinationSupplementGeneral::on_lineEdit_editingFinished);
    connect(m_testPictureFrames, &Korvo::Widgets::TestPictureFrames::sig_TestButtonClicked, this,
            &DestinationSupplementGeneral::slot_TesPatternChanged);
    // clicked() is not emitted by setChecked(), so refreshing the box from the screen does not
    // send a pattern back to the device.
    connect(m_enableBox, &QCheckBox::clicked, this, &DestinationSupplementGeneral::slot_TestEnableChanged);
    // Texts, pictures and widths are filled in on the first pass of the event loop, once
    // construction is over. With this as context the call is dropped if the page is destroyed
    // earlier.
    QTimer::singleShot(0, this, &DestinationSupplementGeneral::retranslateUi);
}

DestinationSupplementGeneral::~DestinationSupplementGeneral() = default;

// Besides the texts it rebuilds the picker's entries, so the selection and levels have to be
// loaded again afterwards. Label widths are computed after the texts are set because they are
// measured from them.
void DestinationSupplementGeneral::retranslateUi()
{
    m_enableLabel->setText(tr("Enable"));
    m_titleLabel->setText(tr("General Information"));
    m_testPatternGroup->setTitle(tr("Test Pattern"));
    m_nameLabel->setText(tr("Name"));
    m_outputNumberLabel->setText(tr("Output Number"));
    m_mosaicAreaLabel->setText(tr("Mosaic Area"));

    m_testPictureFrames->retranslateUi();
    m_testPictureFrames->clearModel();
    int picture = 0;
    for (const auto& meta : Model::IOProperty::TestPattern) {
        // Skipped entries do not advance picture, so they use up no name: if the third pattern is
        // skipped, the fourth gets the name at index 2. The bound keeps at() within the lists when
        // there are more patterns than pictures.
        if (meta.id == 0xFFFE || meta.id == 0x300 || picture >= kPictureCount)
            continue;
        m_testPictureFrames->addTestModel(meta, Korvo::Utils::Icon::fromTheme(m_pictureNames.at(picture), QString()),
                                          Korvo::Utils::Icon::fromTheme(m_bigPictureNames.at(picture), QString()));
        ++picture;
    }
    loadTestPattern();
    updateLabelWidths();
    updateFrozenTip();
}

void DestinationSupplementGeneral::enterWindow()
{
    PropertyPopupSubWidget::enterWindow();
    slot_activeScreenChanged();
    loadTestPattern();
}

void DestinationSupplementGeneral::leaveWindow()
{
    PropertyPopupSubWidget::leaveWindow();
    disconnectScreenSignals();
}

// Connects or disconnects slot_modelChanged() for one screen. False means there is no screen, or
// its reported type does not match its class. A screen of some other type gives true with nothing
// connected, so true alone does not prove a connection.
bool DestinationSupplementGeneral::setModelChangedConnected(const std::shared_ptr<Model::ScreenBase>& screen, bool on)
{
    if (!screen)
        return false;
    QObject* sender = nullptr;
    if (screen->getScreenType() == Model::ScreenBase::NormalScreen)
        sender = std::dynamic_pointer_cast<Model::Screen>(screen).get();
    else if (screen->getScreenType() == Model::ScreenBase::AuxScreenType)
        sender = std::dynamic_pointer_cast<Model::AuxScreen>(screen).get();
    else
        return true;
    if (!sender)
        return false;
    auto* base = static_cast<Model::ScreenBase*>(sender);
    // Several paths switch the connection back on without knowing whether it exists.
    // UniqueConnection keeps a repeated call from making slot_modelChanged() run twice per signal.
    if (on)
        connect(base, &Model::ScreenBase::signal_ModelChanged, this, &DestinationSupplementGeneral::slot_modelChanged,
                Qt::UniqueConnection);
    else
        disconnect(base, &Model::ScreenBase::signal_ModelChanged, this, &DestinationSupplementGeneral::slot_modelChanged);
    return true;
}

void DestinationSupplementGeneral::disconnectScreenSignals()
{
    const auto screen = activeScreen();
    if (!screen)
        return;
    disconnect(screen.get(), &Model::ScreenBase::signal_ModelChanged, this,
               &DestinationSupplementGeneral::slot_modelChanged);
    disconnect(screen.get(), &Model::ScreenBase::signal_OutputAdded, this,
               &DestinationSupplementGeneral::slot_outputsChanged);
    disconnect(screen.get(), &Model::ScreenBase::signal_OutputRemoved, this,
               &DestinationSupplementGeneral::slot_outputsChanged);
    // The receiver of this signal is a lambda, which cannot be named for disconnecting. Passing
    // nullptr as the slot removes whatever this page has connected to the signal.
    disconnect(screen.get(), &Model::ScreenBase::signal_screenMosaicRectChanged, this, nullptr);
}

void DestinationSupplementGeneral::slot_activeScreenChanged()
{
    const auto screen = activeScreen();
    if (!screen)
        return;
    // Needed before connecting again: UniqueConnection does not work with lambdas, so entering the
    // page repeatedly on the same screen would otherwise add one more mosaic handler each time.
    disconnectScreenSignals();
    if (!setModelChangedConnected(screen, true))
        return;
    connect(screen.get(), &Model::ScreenBase::signal_OutputAdded, this,
            &DestinationSupplementGeneral::slot_outputsChanged, Qt::UniqueConnection);
    connect(screen.get(), &Model::ScreenBase::signal_OutputRemoved, this,
            &DestinationSupplementGeneral::slot_outputsChanged, Qt::UniqueConnection);
    connect(screen.get(), &Model::ScreenBase::signal_screenMosaicRectChanged, this, [this] { updateMosaicArea(); });
    slot_modelChanged();
    loadTestPattern();
}

void DestinationSupplementGeneral::slot_modelChanged()
{
    const auto screen = activeScreen();
    if (!screen)
        return;
    // Disconnected while the fields are refreshed, so a model change raised meanwhile cannot
    // re-enter this slot. The last line connects it again.
    disconnect(screen.get(), &Model::ScreenBase::signal_ModelChanged, this,
               &DestinationSupplementGeneral::slot_modelChanged);
    refreshFields();
    updateFrozenTip();
    setModelChangedConnected(screen, true);
}

// The number of outputs also decides whether a test pattern may be set, so the pattern controls
// are re-evaluated along with the fields.
void DestinationSupplementGeneral::slot_outputsChanged()
{
    if (!activeScreen())
        return;
    refreshFields();
    updateTestPatternState();
}

void DestinationSupplementGeneral::refreshFields()
{
    const auto screen = activeScreen();
    if (!screen)
        return;
    m_nameEdit->setText(screen->getName());
    m_outputNumberValue->setText(QStringLiteral("%1").arg(screen->getOutputs().size()));
    updateMosaicArea();
    // A fixed width does not follow the text, so it is measured again after each change; going
    // from 9 to 10 outputs would otherwise cut the number off. The 3 extra pixels are slack.
    m_outputNumberValue->setFixedWidth(QFontMetrics(m_outputNumberValue->font())
                                           .horizontalAdvance(m_outputNumberValue->text()) + 3);
}

void DestinationSupplementGeneral::updateMosaicArea()
{
    const auto screen = activeScreen();
    if (!screen)
        return;
    // Without outputs the rectangle is not read and N/A is shown. Otherwise a mosaic 3840 wide and
    // 2160 high reads 3840*2160.
    if (screen->getOutputs().isEmpty()) {
        m_mosaicAreaValue->setText(QStringLiteral("N/A"));
        return;
    }
    const QRect mosaic = screen->getScreenMosaicRect();
    m_mosaicAreaValue->setText(tr("%1*%2").arg(mosaic.width()).arg(mosaic.height()));
}

void DestinationSupplementGeneral::loadTestPattern()
{
    const auto screen = activeScreen();
    if (!Model::object_brige::instance()->activeDevice() || !screen)
        return;
    m_testPictureFrames->setCurSelTestMode(int(screen->getTestPattern()));
    // Levels are stored counting from 0, while the picker takes them counting from 1 and times
    // 1000: a stored grid of 4 is set as (4 + 1) * 1000 = 5000. slot_TesPatternChanged() subtracts
    // the 1 again when sending.
    m_testPictureFrames->setCurGridValue((screen->getTestPatternGrid() + 1) * 1000);
    m_testPictureFrames->setCurSpeedValue((screen->getTestPatternSpeed() + 1) * 1000);
    m_testPictureFrames->setCurBrightnessValue((screen->getTestPatternBright() + 1) * 1000);
    updateTestPatternState();
}

// Two conditions apply in turn. The screen needs at least one output and must not be frozen, or
// both controls are disabled and the check mark stays as it was. If that holds, the box is
// enabled, and the picker only while a pattern is on.
void DestinationSupplementGeneral::updateTestPatternState()
{
    const auto screen = activeScreen();
    if (!Model::object_brige::instance()->activeDevice() || !screen)
        return;
    const bool allowed = !screen->getOutputs().isEmpty() && !isFrozenRegularScreen(screen);
    // blockSignals() returns the earlier state, which is put back at the end, so a block set by a
    // caller survives this method.
    const bool blocked = m_enableBox->blockSignals(true);
    m_enableBox->setEnabled(allowed);
    m_testPictureFrames->setEnabled(allowed);
    if (allowed) {
        const bool on = screen->getTestPattern() != kPatternOff;
        // Unchecks as well: a pattern switched off elsewhere clears the box.
        m_enableBox->setChecked(on);
        m_testPictureFrames->setEnabled(on);
    }
    m_enableBox->blockSignals(blocked);
}

void DestinationSupplementGeneral::updateFrozenTip()
{
    // Cleared before the checks, so that without a device or a screen no tip from the previous
    // screen is left standing.
    m_testPatternGroup->setTip(QString());
    m_testPatternGroup->setTipVisible(false);
    const auto screen = activeScreen();
    if (!Model::object_brige::instance()->activeDevice() || !screen)
        return;
    const bool frozen = isFrozenRegularScreen(screen);
    m_testPatternGroup->setTip(frozen ? tr("(PGM is frozen, cannot be adjusted temporarily)") : QString());
    m_testPatternGroup->setTipVisible(frozen);
}

// Handles the end of a name edit in order: blank text is replaced by the stored name, an unchanged
// name is ignored, a name already in use is refused with a warning, and only then is the new one
// sent.
void DestinationSupplementGeneral::on_lineEdit_editingFinished()
{
    qDebug().noquote() << "***************8on_lineEdit_editingFinished ***********************";
    const auto screen = activeScreen();
    if (!screen)
        return;
    qDebug().noquote() << "***************8on_lineEdit_editingFinished  = " << screen->getName();
    // Pressing Return ends the edit but leaves the cursor in it, so the focus is moved to the
    // page.
    setFocus(Qt::OtherFocusReason);
    const QString text = m_nameEdit->text();
    // Trimming serves only this test; a name with spaces around it is sent as typed.
    if (text.trimmed().isEmpty()) {
        qDebug().noquote() << "screen is empty,please reset again";
        m_nameEdit->setText(screen->getName());
        return;
    }
    const auto device = screen->getParent();
    if (!device)
        return;
    Tarvik::DeviceControler screenDevice(device);
    // Also covers text for which the edit reports showsCut() on the stored name. Returning here
    // keeps an unchanged name from reaching the duplicate check below.
    if (text == screen->getName() || m_nameEdit->showsCut(screen->getName()))
        return;
    if (screenDevice.isScreenExist(text, Model::ScreenBase::NormalScreen)) {
        Zelk::Widgets::FramelessMessageBox::warning(Core::PropertyPopupPlaceHolder::getInstance(), tr("Warning"),
                                                    tr("the modify screen name [%1] is existed,please reset").arg(text),
                                                    QMessageBox::Ok, QMessageBox::NoButton);
        m_nameEdit->setText(screen->getName());
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    setModelChangedConnected(screen, false);
    qDebug().noquote() << "***************on_lineEdit_editingFinished update model = " << screen->getName();
    // A refused name goes back to the one the device holds; left in the edit, every later
    // focus change would send it again.
    if (sendScreenFields(screen, {{ScreenField::Name, any(text)}}) == ScreenSend::Refused)
        m_nameEdit->setText(screen->getName());
    // The name is also passed on to the mvr screens and the aux layers of the active device. A
    // failure there is only logged and does not undo the rename.
    if (const auto active = Model::object_brige::instance()->activeDevice()) {
        Tarvik::DeviceControler controller(active);
        if (!controller.updateMvrScreenName(screen))
            qCritical().noquote() << "Change mvr umd failed!";
        if (!controller.updateAuxScreenName(screen))
            qCritical().noquote() << "Change aux layer umd failed!";
        setModelChangedConnected(screen, true);
    }
}

void DestinationSupplementGeneral::slot_TesPatternChanged(QAbstractButton* button)
{
    // The pattern and its three levels come from the data attached to the clicked button; a button
    // without such data is ignored.
    const Korvo::Widgets::TestMeta* meta = Korvo::Widgets::TestPictureFrames::metaOf(button);
    const auto screen = activeScreen();
    if (!meta || !screen)
        return;
    setModelChangedConnected(screen, false);
    // The four fields go out in one call. The casts decide which type each any holds, quint32 for
    // the pattern and int for the levels, so keep them when editing. A grid of 5 in the picker is
    // sent as 4.
    const ScreenFieldValues values = {{ScreenField::TestPattern, any(quint32(meta->pattern.id))},
                                      {ScreenField::TestPatternGrid, any(int(meta->grid - 1))},
                                      {ScreenField::TestPatternSpeed, any(int(meta->speed - 1))},
                                      {ScreenField::TestPatternBright, any(int(meta->brightness - 1))}};
    if (sendScreenFields(screen, values) == ScreenSend::Refused) {
        qDebug().noquote() << Q_FUNC_INFO << failureText(screen);
        // The picker shows the pattern and levels the device still holds, once the level
        // editor that reported the change is done with it.
        QMetaObject::invokeMethod(this, [this] { loadTestPattern(); }, Qt::QueuedConnection);
    }
    setModelChangedConnected(screen, true);
}

// Switching on sends pattern 1 alone and leaves the stored levels as they are. Switching off also
// sends fixed levels, 4, 2 and 2, which loadTestPattern() then shows as 5000, 3000 and 3000 if the
// device accepts them.
void DestinationSupplementGeneral::slot_TestEnableChanged()
{
    const auto screen = activeScreen();
    if (!screen)
        return;
    setModelChangedConnected(screen, false);
    ScreenFieldValues values;
    if (m_enableBox->isChecked()) {
        values = {{ScreenField::TestPattern, any(quint32(1))}};
        m_testPictureFrames->setEnabled(true);
        m_testPictureFrames->setCurSelTestMode(1);
    } else {
        values = {{ScreenField::TestPattern, any(quint32(kPatternOff))},
                  {ScreenField::TestPatternGrid, any(4)},
                  {ScreenField::TestPatternSpeed, any(2)},
                  {ScreenField::TestPatternBright, any(2)}};
        m_testPictureFrames->setEnabled(false);
        m_testPictureFrames->setCurSelTestMode(int(kPatternOff));
    }
    const ScreenSend result = sendScreenFields(screen, values);
    if (result == ScreenSend::Refused)
        qDebug().noquote() << Q_FUNC_INFO << failureText(screen);
    // Accepted or refused, the box and the picker show what the device holds.
    if (result != ScreenSend::OtherKind)
        loadTestPattern();
    setModelChangedConnected(screen, true);
}

// The left-hand labels share one width so that their rows line up: with captions 40 and 52 pixels
// wide, all three become 62. The output and mosaic captions sit inside a row and are sized one by
// one.
void DestinationSupplementGeneral::updateLabelWidths()
{
    const QFontMetrics metrics(font());
    const int width = std::max(metrics.horizontalAdvance(m_nameLabel->text()),
                               metrics.horizontalAdvance(m_enableLabel->text())) + 10;
    for (QLabel* label : {m_nameLabel, m_enableLabel, m_testPatternRowLabel})
        label->setFixedWidth(width);
    for (QLabel* label : {m_outputNumberLabel, m_mosaicAreaLabel})
        label->setFixedWidth(metrics.horizontalAdvance(label->text()) + 15);
}

} // namespace Internal
} // namespace Destination
