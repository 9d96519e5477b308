#pragma once
// The Timing tab of the output property pop-up: a preset or custom resolution and rate,
// or every timing value in the advanced editor, checked against the connector's
// bandwidth and sent to the selected outputs.

#include "outputtiming.h"

#include <coreplugin/propertypopupsubwidget.h>

class QCheckBox;
class QPushButton;
class QVBoxLayout;

namespace Korvo {
namespace Widgets {
class EdidSupplement;
class EdidSupplementAdvanced;
class GroupWidget;
} // namespace Widgets
} // namespace Korvo

namespace Selvane {
namespace Internal {

class OutputSupplementEdid : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit OutputSupplementEdid(QWidget* parent = nullptr);
    ~OutputSupplementEdid() override;

    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    Korvo::Widgets::EdidSupplement* simpleEditor() const { return m_simple; }
    Korvo::Widgets::EdidSupplementAdvanced* advancedEditor() const { return m_advanced; }
    Korvo::Widgets::GroupWidget* advanceGroup() const { return m_group; }
    QCheckBox* advanceBox() const { return m_advanceBox; }
    const s_DMTSchemaData& timing() const { return m_timing; }

    // Fills the record from a size and rate; false when the bandwidth rule refused it.
    bool calcDMTData(const QSize& size, float rate);

public slots:
    void slot_defaultEdidDataChanged(QSize frameRate, float refreshRate);
    void Slot_customEdidDataChanged(QSize frameRate, float refreshRate);
    void slot_advanceApplay();

private slots:
    void slot_SelectedOutputChanged();
    void slot_advanceStatechanged(int state);

private:
    void initParm();
    void updateModelDMTData();
    void updateTips();

    Korvo::Widgets::GroupWidget* m_group = nullptr;
    Korvo::Widgets::EdidSupplement* m_simple = nullptr;
    QCheckBox* m_advanceBox = nullptr;
    Korvo::Widgets::EdidSupplementAdvanced* m_advanced = nullptr;
    s_DMTSchemaData m_timing;
    QVBoxLayout* m_layout = nullptr;
};

} // namespace Internal
} // namespace Selvane
