#pragma once
// Edits one video timing: a resolution selector, EDID template and file rows, horizontal
// and vertical timing editors and a refresh-rate editor. Adapts to a connector, loads the
// detailed timing of an EDID file and writes a timing into one.

#include <korvowidgets/korvowidgets_global.h>
#include <korvowidgets/resolutionwidget.h>

#include <model/connectorconfig.h>
#include <zelkvesa/dmtschemadata.h>

#include <QFrame>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QRadioButton;
class QToolButton;

namespace Zelk {
namespace Utils {
class PathChooser;
}
} // namespace Zelk

namespace Korvo {
namespace Widgets {

class SliderWithDoubleSpinWidget;

class KORVOWIDGETS_EXPORT DMTEditFrame : public QFrame
{
    Q_OBJECT
public:
    explicit DMTEditFrame(QWidget* parent = nullptr);
    ~DMTEditFrame() override;

    void initPresetResolutionRatioData(QList<Zelk::VESA::s_DMTSchemaData>& list);
    void appendPresetResolutionRatio(const Zelk::VESA::s_DMTSchemaData& data);
    void clearPresetResolutionRatio();
    int getDMTSchemaData(const QSize& size, float rate, Zelk::VESA::s_DMTSchemaData& out);
    ResolutionWidget::RadioBtnCheckedState getResolutionWidgetRadioBtnState() const;
    Zelk::VESA::s_DMTSchemaData& getCurrentDMTData() { return m_current; }
    void setCurrentDMTData(const Zelk::VESA::s_DMTSchemaData& data);
    void setConnectInfo(Model::s_ConnectorInfo info);
    void setTotalTiming(Model::s_ConnectorInfo info);
    void initEdidTemplate(int connectorType);
    void setSupportEDID(bool supported);
    void showDetailDMTInfo(bool show);
    bool isTimingDetailsShow() const { return m_detailsShown; }
    void setToggleButtonText(const QString& text);
    void calcLabelDisplaySize(int minimum);
    void createConnects();
    void destoryConnects();
    void reset();
    // The folder whose 256-byte "*.edid" and "*.bin" files are listed (default: the
    // working directory); setting it lists it again.
    void setEdidFolder(const QString& folder);

    // Parts for tests and callers that show the hidden source buttons.
    ResolutionWidget* resolutionWidget() const { return m_resolution; }
    PolarityWidget* horizontalEditor() const { return m_horizontal; }
    PolarityWidget* verticalEditor() const { return m_vertical; }
    SliderWithDoubleSpinWidget* refreshEditor() const { return m_rate; }
    QComboBox* existingTemplateList() const { return m_existing; }
    Zelk::Utils::PathChooser* fileChooser() const { return m_chooser; }
    QRadioButton* existingTemplateButton() const { return m_existingButton; }
    QRadioButton* customTemplateButton() const { return m_customButton; }
    QFrame* existingTemplateRow() const { return m_existingRow; }
    QFrame* customTemplateRow() const { return m_customRow; }

    // The total range for a bandwidth, rate and size of the other direction: bandwidth /
    // rate / (size + 100); a rate of 0 or less gives 0 (no limit).
    static unsigned getTatalTimingRange(quint32 bandwidth, float rate, int size);

signals:
    void signalContentResize();
    void sig_ResolutionApply();

public slots:
    void slot_saveEDIDToFile(Zelk::VESA::s_DMTSchemaData data);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_AdvanceButton_clicked();
    void browerLocalEDIDFile();
    void edidFileButtonGroupToggled(QAbstractButton* button, bool checked);
    void existEDIDFileComoBoxCurrentIndexChanged(int index);
    void updateEDIDTimingFromFile(const QString& path);
    void edidFilePathChanged(const QString& path);
    void slot_curPresetResolutionRatioChanged(const Zelk::VESA::s_DMTSchemaData& data);
    void slot_presetResolutionRatioSelected();
    void slot_customResolutionRatioSelected();
    void slot_customResolutionRatioChanged(const QSize& size, float rate);
    void slot_timingDataChanged();

private:
    void createWidgets();
    void createFrameTimingConnect();
    void destoryFrameTimingConnect();
    void setTotalTimingRange();
    void toggleTimingDetails(bool show);
    void updateSupportEDID();

    ResolutionWidget* m_resolution = nullptr;
    PolarityWidget* m_horizontal = nullptr;
    PolarityWidget* m_vertical = nullptr;
    SliderWithDoubleSpinWidget* m_rate = nullptr;
    QToolButton* m_detailsButton = nullptr;
    QRadioButton* m_existingButton = nullptr;
    QRadioButton* m_customButton = nullptr;
    QButtonGroup* m_edidGroup = nullptr;
    QComboBox* m_existing = nullptr;
    Zelk::Utils::PathChooser* m_chooser = nullptr;
    QString m_edidFolder;
    Zelk::VESA::s_DMTSchemaData m_current;
    bool m_detailsShown = false;
    bool m_edidSupported = false;
    Model::s_ConnectorInfo m_connector;
    QFrame* m_customRow = nullptr;
    QFrame* m_existingRow = nullptr;
};

} // namespace Widgets
} // namespace Korvo
