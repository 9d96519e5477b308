/*
 * Declares a tab page that OutputSupplementWidget builds and drives through the base class:
 * enterWindow, leaveWindow and retranslateUi are called from there, while clicks and edits arrive
 * at the slots below. The page keeps a pointer back to that pop-up, and a chosen test picture
 * travels the other way through sig_selectTestChanged, which the pop-up connects to its preview.
 */
#pragma once
// The General tab of the output property pop-up: name, the read-only connector type,
// capacity and resolution, colour space, sample rate, the test mode with its pattern
// picker, and (built but hidden) bit depth, HDCP and the AOI editor. Every change is
// written at once.

#include <coreplugin/propertypopupsubwidget.h>

#include <QIcon>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

namespace Korvo {
namespace Widgets {
class FixedBitLineEditEx;
class GroupWidget;
class SupplememtInterceptWidget;
class TestPictureFrames;
} // namespace Widgets
} // namespace Korvo

namespace Selvane {
namespace Internal {

class OutputSupplementWidget;

class OutputSupplementGeneral : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    // The pop-up passes itself as popup and null as parent, because QScrollArea::setWidget gives
    // the page its parent afterwards. The two arguments are therefore not interchangeable.
    OutputSupplementGeneral(OutputSupplementWidget* popup, QWidget* parent = nullptr);
    ~OutputSupplementGeneral() override;

    void retranslateUi() override;
    // Called on opening the tab, but also after a list rebuild with an active device and after a
    // model change of a connected output, even while another tab is shown. It must stand being
    // repeated without a leaveWindow in between.
    void enterWindow() override;
    // Can come twice in a row: once when the user switches to another tab, and again when the
    // whole pop-up is left.
    void leaveWindow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // These accessors lend the page's own widgets and pass no ownership. The pointers start as
    // null and stay so until the widgets are created.
    Korvo::Widgets::FixedBitLineEditEx* nameEdit() const { return m_nameEdit; }
    QLabel* typeValue() const { return m_typeValue; }
    QLabel* capacityValue() const { return m_capacityValue; }
    QLabel* resolutionValue() const { return m_resolutionValue; }
    QButtonGroup* colorSpaceGroup() const { return m_colorGroup; }
    QButtonGroup* sampleRateGroup() const { return m_sampleGroup; }
    QButtonGroup* bitDepthGroup() const { return m_bitGroup; }
    QCheckBox* testModeBox() const { return m_testBox; }
    QLabel* enableLabel() const { return m_enableLabel; }
    Korvo::Widgets::TestPictureFrames* picker() const { return m_picker; }
    Korvo::Widgets::GroupWidget* testGroup() const { return m_testGroup; }

    static QString colorSpaceText(int value);
    static QString sampleRateText(int value);
    static QString bitDepthText(int value);
    static QString capacityText(int value);

signals:
    // A null icon is a valid value here: the pop-up answers it with its default picture.
    void sig_selectTestChanged(QIcon icon);

public slots:
    void slot_testEnableChanged();
    void slot_SelectedOutputChanged();
    void slot_InterceptValueChange(QRect rect);
    void slot_TestButtonClicked(QAbstractButton* button);
    void slot_EditNameFinished();
    void slot_colorButtonClicked(int id);
    void slot_sampleButtonClicked(int id);
    void slot_BitDepthButtonClicked(int id);
    void slot_HDCPtoggled();

private:
    void initTestIconNames();
    // An override of a base virtual: a call made while the base constructor runs would not reach
    // it, since this class does not exist yet at that point.
    void createWidgets() override;
    void createConnects() override;
    void fillPicker();
    void initParm();
    void refused(const QString& text);
    void initTestMode();
    void updateTips();
    void initIntercept();
    void selectBitDepthButton(int value);
    void selectColorSpaceButton(int value);
    void selectSampleRateButton(int value);
    void updateNameToolTip();
    void emitCurrentPicture();

    // Has no default value, unlike the widget pointers below, so the constructor has to set it.
    OutputSupplementWidget* m_popup;
    QStringList m_smallIcons;
    QStringList m_largeIcons;

    QLabel* m_basicHeader = nullptr;
    QLabel* m_nameTitle = nullptr;
    Korvo::Widgets::FixedBitLineEditEx* m_nameEdit = nullptr;
    QLabel* m_typeTitle = nullptr;
    QLabel* m_capacityTitle = nullptr;
    QLabel* m_resolutionTitle = nullptr;
    QLabel* m_typeValue = nullptr;
    QLabel* m_capacityValue = nullptr;
    QLabel* m_resolutionValue = nullptr;
    QLabel* m_colorHeader = nullptr;
    QLabel* m_colorSpacer = nullptr;
    QButtonGroup* m_colorGroup = nullptr;
    QLabel* m_sampleHeader = nullptr;
    QLabel* m_sampleSpacer = nullptr;
    QButtonGroup* m_sampleGroup = nullptr;
    QPushButton* m_sample422 = nullptr;
    QLabel* m_bitHeader = nullptr;
    QButtonGroup* m_bitGroup = nullptr;
    QLabel* m_hdcpHeader = nullptr;
    QLabel* m_encryptionLabel = nullptr;
    QCheckBox* m_hdcpBox = nullptr;
    Korvo::Widgets::GroupWidget* m_testGroup = nullptr;
    QLabel* m_enableLabel = nullptr;
    QCheckBox* m_testBox = nullptr;
    QLabel* m_testSpacer = nullptr;
    Korvo::Widgets::TestPictureFrames* m_picker = nullptr;
    QLabel* m_aoiHeader = nullptr;
    Korvo::Widgets::SupplememtInterceptWidget* m_aoi = nullptr;
};

} // namespace Internal
} // namespace Selvane
