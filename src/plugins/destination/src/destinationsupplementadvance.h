/*
 * Declares a page widget that holds pointers to its editors, a reference to the output it
 * currently works on and three connection handles for signals. Entering and leaving the window
 * override hooks of the pop-up base class, and the slots take the controls' changes and the
 * model's notifications. The signals of an output are chosen by bit flags, so they can be
 * connected and dropped separately. Full definitions of the widget types are not pulled in, so
 * code that calls into a returned editor must include that editor's header itself.
 */
#pragma once
// The "Advance" page of the screen pop-up: the selected output's origin in the mosaic,
// the border fusion of its four edges (written to the device at once) and the screen's
// physical size (written on "Apply").

#include <coreplugin/propertypopupsubwidget.h>

#include <model/borderfuse.h>
#include <model/output.h>

#include <QMetaObject>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class VirtualPointWidget;

namespace Korvo {
namespace Widgets {
class GroupWidget;
class ZelkSliderLineEditWidget;
} // namespace Widgets
} // namespace Korvo

namespace Destination {
namespace Internal {

// Q_OBJECT gives the class its own meta-object, and tr() looks texts up under the qualified class
// name. Renaming the class or moving it to another namespace therefore detaches its existing
// translations.
class DestinationSupplementAdvance : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit DestinationSupplementAdvance(QWidget* parent = nullptr);
    ~DestinationSupplementAdvance() override;

    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    // The four records an output without fusion settings gets: top, bottom, left, right,
    // disabled, gamma 2.2.
    static std::vector<Model::BorderFuse> defaultBorderFuseList();

    // These getters hand out the stored pointer as it is, which is null until the widget has been
    // created. The caller gets no ownership and must not delete it.
    Korvo::Widgets::ZelkSliderLineEditWidget* locateWidthEditor() const { return m_locateWidthEdit; }
    Korvo::Widgets::ZelkSliderLineEditWidget* locateHeightEditor() const { return m_locateHeightEdit; }
    Korvo::Widgets::ZelkSliderLineEditWidget* mixGammaEditor() const { return m_mixGammaEdit; }
    Korvo::Widgets::ZelkSliderLineEditWidget* mixWidthEditor() const { return m_mixWidthEdit; }
    QCheckBox* mixEnableBox() const { return m_mixEnableBox; }
    QPushButton* edgeButton(int id) const;
    QPushButton* mixGammaResetButton() const { return m_mixGammaResetButton; }
    QPushButton* mixWidthResetButton() const { return m_mixWidthResetButton; }
    QPushButton* applyButton() const { return m_applyButton; }
    VirtualPointWidget* virtualPointWidget() const { return m_virtualPointWidget; }

private:
    // The values are bits, so a call can combine them: ModelSignal | BorderFuseSignal is 1 + 4 =
    // 5. AllOutputSignals is the sum of the three bits, and a new bit has to be added to it as
    // well.
    enum OutputSignal { ModelSignal = 1, OrgPointSignal = 2, BorderFuseSignal = 4, AllOutputSignals = 7 };

    void setupUi();
    void attach();
    void detach();
    void createConnects();
    void destroyConnects();
    void connectFusionControls(bool on);
    void connectLocationEditors(bool on);
    void connectOutput(int which);
    void disconnectOutput(int which);
    void updateFromModel();
    void updateEnabledState();
    void setMixControlsEnabled(bool enabled);
    void updateVirtualPoints();
    void showFusionRecord(const Model::BorderFuse& record, bool correctGamma);
    void setWidthRange(int edge);
    void showLocation();

    // These are ordinary private methods, not registered as slots with moc, so they must be
    // connected by member pointer; the string-based SLOT() form would not find them.
    void slot_apply();
    void slot_selectedOutputsChanged();
    void slot_activeScreenChanged();
    void slot_outputModelChanged();
    void slot_outputOrgPointChanged();
    void slot_borderFuseChanged();
    void slot_borderTypeToggled(int id, bool checked);
    void slot_MixGammaValueChanged(double value);
    void slot_MixWidthValueChanged(int value);
    void slot_mixEnableStateChanged(int state);
    void slot_locateWidthValueChanged(int value);
    void slot_locateHeightValueChanged(int value);
    void slot_resetMixGamma();
    void slot_resetMixWidth();
    // The fusion edits: the checked edge's record changed by `edit`, the whole list sent.
    template<class Edit>
    void writeFusion(const char* operation, Edit edit);
    void writeLocation(const QPoint& origin, const char* operation);

    // The null defaults matter because a plain pointer would otherwise hold garbage before setup.
    QVBoxLayout* m_mainLayout = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_locateWidthEdit = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_locateHeightEdit = nullptr;
    QPushButton* m_topButton = nullptr;
    QPushButton* m_bottomButton = nullptr;
    QPushButton* m_leftButton = nullptr;
    QPushButton* m_rightButton = nullptr;
    QCheckBox* m_mixEnableBox = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_mixGammaEdit = nullptr;
    QPushButton* m_mixGammaResetButton = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_mixWidthEdit = nullptr;
    QPushButton* m_mixWidthResetButton = nullptr;
    QPushButton* m_applyButton = nullptr;
    QButtonGroup* m_borderTypeGroup = nullptr;
    QLabel* m_typeLabel = nullptr;
    Korvo::Widgets::GroupWidget* m_fusionGroup = nullptr;
    Korvo::Widgets::GroupWidget* m_locationGroup = nullptr;
    Korvo::Widgets::GroupWidget* m_virtualPointsGroup = nullptr;
    VirtualPointWidget* m_virtualPointWidget = nullptr;
    Model::weak_ROutput m_currentOutput;
    // There is room for one handle for each single bit of OutputSignal, so a fourth bit needs a
    // larger array. A default-constructed handle is invalid, and disconnecting it does nothing but
    // return false.
    QMetaObject::Connection m_outputConnections[3];
};

} // namespace Internal
} // namespace Destination
