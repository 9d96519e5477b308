#pragma once
// The EDID page of the input pop-up: the timing the first selected input holds, and a
// new timing for the selected inputs from a standard resolution, a custom one or the full
// timing editor, within each input's connector bandwidth.

#include "lindor_global.h"

#include <coreplugin/propertypopupsubwidget.h>

#include <model/input.h>

#include <zelkvesa/dmtschemadata.h>

#include <QSize>

#include <utility>
#include <vector>

class QCheckBox;
class QLabel;

namespace Korvo {
namespace Widgets {
class EdidSupplement;
class EdidSupplementAdvanced;
} // namespace Widgets
} // namespace Korvo

namespace Lindor {
namespace Internal {

class LINDOR_EXPORT InputSupplementEdit : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit InputSupplementEdit(QWidget* parent = nullptr);
    ~InputSupplementEdit() override;

    void retranslateUi() override;
    void enterWindow() override;
    void leaveWindow() override;

    void initParm();
    void updateModelDMTData();

    Korvo::Widgets::EdidSupplement* resolutionEditor() const { return m_resolution; }
    Korvo::Widgets::EdidSupplementAdvanced* advancedEditor() const { return m_advanced; }
    QCheckBox* advancedBox() const { return m_advancedBox; }
    Zelk::VESA::s_DMTSchemaData workingRecord() const { return m_record; }
    bool isWaiting() const { return m_waiting; }

public slots:
    void slot_defaultEdidDataChanged(QSize frameRate, float refreshRate);
    void Slot_customEdidDataChanged(QSize frameRate, float refreshRate);
    void slot_AdvancedButToggle();
    void slot_AdvanceApplay();
    void slot_modelChanged();

private:
    void createWidgets();
    void createConnects();
    void destroyConnects();
    void selectionChanged();
    // Builds one timing per selected input from its own stored timing (or takes
    // `fixed`) and checks each against its own connector; false, after the message,
    // when one does not fit.
    bool prepareTimings(const QSize& size, float rate, const Zelk::VESA::s_DMTSchemaData* fixed);
    void setAdvancedVisible(bool visible);

    QCheckBox* m_advancedBox = nullptr;
    Korvo::Widgets::EdidSupplement* m_resolution = nullptr;
    Korvo::Widgets::EdidSupplementAdvanced* m_advanced = nullptr;
    Zelk::VESA::s_DMTSchemaData m_record;
    QLabel* m_heading = nullptr;
    std::vector<std::pair<Model::weak_RInput, Zelk::VESA::s_DMTSchemaData>> m_pending;
    bool m_waiting = false;
};

} // namespace Internal
} // namespace Lindor
