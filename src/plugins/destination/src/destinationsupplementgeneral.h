#pragma once
// The "General" page of the screen pop-up: the active screen's name, output count and
// mosaic size, and its test pattern. Every edit goes to the device at once.

#include <coreplugin/propertypopupsubwidget.h>

#include <model/output.h>
#include <model/screenbase.h>

#include <QStringList>

#include <memory>

class QAbstractButton;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace Korvo {
namespace Widgets {
class FixedBitLineEditEx;
class GroupWidget;
class TestPictureFrames;
} // namespace Widgets
} // namespace Korvo

namespace Destination {
namespace Internal {

class DestinationSupplementGeneral : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit DestinationSupplementGeneral(QWidget* parent = nullptr);
    ~DestinationSupplementGeneral() override;

    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    // Called by the detail view by name when the PGM freeze changes.
    Q_INVOKABLE void updateFrozenTip();
    Q_INVOKABLE void updateTestPatternState();

    Korvo::Widgets::FixedBitLineEditEx* nameEdit() const { return m_nameEdit; }
    QLabel* outputNumberValue() const { return m_outputNumberValue; }
    QLabel* mosaicAreaValue() const { return m_mosaicAreaValue; }
    QCheckBox* enableBox() const { return m_enableBox; }
    Korvo::Widgets::TestPictureFrames* picker() const { return m_testPictureFrames; }
    Korvo::Widgets::GroupWidget* testPatternGroup() const { return m_testPatternGroup; }

public slots:
    void slot_TestEnableChanged();

private:
    void slot_activeScreenChanged();
    void slot_modelChanged();
    void slot_outputsChanged();
    void updateMosaicArea();
    void on_lineEdit_editingFinished();
    void slot_TesPatternChanged(QAbstractButton* button);
    void refreshFields();
    void loadTestPattern();
    // False when the screen cannot be used as the class of its type.
    bool setModelChangedConnected(const std::shared_ptr<Model::ScreenBase>& screen, bool on);
    void disconnectScreenSignals();
    void updateLabelWidths();

    QLabel* m_titleLabel = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
    QLabel* m_nameLabel = nullptr;
    Korvo::Widgets::FixedBitLineEditEx* m_nameEdit = nullptr;
    QLabel* m_outputNumberLabel = nullptr;
    QLabel* m_outputNumberValue = nullptr;
    QLabel* m_mosaicAreaLabel = nullptr;
    QLabel* m_mosaicAreaValue = nullptr;
    Korvo::Widgets::GroupWidget* m_testPatternGroup = nullptr;
    QLabel* m_testPatternRowLabel = nullptr;
    QLabel* m_enableLabel = nullptr;
    QCheckBox* m_enableBox = nullptr;
    Korvo::Widgets::TestPictureFrames* m_testPictureFrames = nullptr;
    QHBoxLayout* m_testPictureLayout = nullptr;
    QStringList m_pictureNames;
    QStringList m_bigPictureNames;
};

} // namespace Internal
} // namespace Destination
