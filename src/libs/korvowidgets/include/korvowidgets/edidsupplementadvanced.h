#pragma once
// Detailed timing editor: totals, active size, front porch, sync and polarity per
// direction and the refresh rate; the back porch follows. Limits are per editor.

#include <korvowidgets/korvowidgets_global.h>

#include <model/connectorconfig.h>
#include <zelkvesa/dmtschemadata.h>

#include <QObjectUserData>
#include <QSize>
#include <QString>
#include <QWidget>

class QToolButton;
class QPushButton;

namespace Korvo {
namespace Widgets {

class FreshRateSelectedWidget;
class NDoubleRadioButton;
class NSpinBoxPushbutton;

// A positive rate is stored; otherwise the rate follows from the pixel clock and the
// timing sums (rounded half up). Zero sums keep the given rate.
KORVOWIDGETS_EXPORT void calcRefreshRate(Zelk::VESA::s_DMTSchemaData& data, float rate);

// Lets a QObject carry the timing record it stands for.
class KORVOWIDGETS_EXPORT UserDataDMTSchemaData : public QObjectUserData
{
public:
    UserDataDMTSchemaData() = default;
    UserDataDMTSchemaData(const UserDataDMTSchemaData&) = default;
    UserDataDMTSchemaData(UserDataDMTSchemaData&&) = default;
    UserDataDMTSchemaData& operator=(const UserDataDMTSchemaData&) = default;
    UserDataDMTSchemaData& operator=(UserDataDMTSchemaData&&) = default;

    void SetUserData(const Zelk::VESA::s_DMTSchemaData* data) { m_data = data; }
    const Zelk::VESA::s_DMTSchemaData* data() const { return m_data; }
    QString text;

private:
    const Zelk::VESA::s_DMTSchemaData* m_data = nullptr;
};

// The timing diagram: horizontal and vertical trains around the active area.
class KORVOWIDGETS_EXPORT EdidDMTSchemaDisplayWidget : public QWidget
{
    Q_OBJECT
public:
    explicit EdidDMTSchemaDisplayWidget(QWidget* parent = nullptr);
    void setCurDMTSchemaData(Zelk::VESA::s_DMTSchemaData data);
    double horizontalScale() const { return m_hScale; }
    double verticalScale() const { return m_vScale; }
    // Where each label of the trains is drawn, in the widget: the horizontal ones, then the
    // vertical ones (turned by 90 degrees), then "Active Video".
    QList<QPair<QString, QRectF>> labelPlaces() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Label
    {
        QString text;
        QRectF rect;     // where the text is drawn (turned for the vertical train)
        QPointF anchor;  // the middle of the part it names, on its train
        QPointF leader;  // where the leader from the anchor meets the label
        bool turned = false;
    };
    QList<Label> layoutLabels() const;
    QFont labelFont() const;

    Zelk::VESA::s_DMTSchemaData m_data{};
    double m_hScale = 1.0;
    double m_vScale = 1.0;
    QRect m_frame{20, 80, 220, 220};
};

class KORVOWIDGETS_EXPORT EdidSupplementAdvanced : public QWidget
{
    Q_OBJECT
public:
    explicit EdidSupplementAdvanced(QWidget* parent = nullptr);
    ~EdidSupplementAdvanced() override;

    void setTotalTiming(const Model::s_ConnectorInfo& info, bool input);
    void setConnectInfo(const Model::s_ConnectorInfo& info, bool input);
    void setCurDMTSchemaData(const Zelk::VESA::s_DMTSchemaData& data);
    Zelk::VESA::s_DMTSchemaData getCurDMTSchemaData() const { return m_record; }
    void setRefreshRate(float rate);
    void setFrameSize(const QSize& size) { m_frameSize = size; }
    // band / rate / (size + 100); 0 for a rate that is not positive (the caller keeps its range).
    static unsigned int getTatalTimingRange(unsigned int band, float rate, unsigned int size);
    void retranslateUi();

    NSpinBoxPushbutton* hTotalEditor() const { return m_hTotal; }
    NSpinBoxPushbutton* hActiveEditor() const { return m_hActive; }
    NSpinBoxPushbutton* hFrontEditor() const { return m_hFront; }
    NSpinBoxPushbutton* hSyncEditor() const { return m_hSync; }
    NSpinBoxPushbutton* vTotalEditor() const { return m_vTotal; }
    NSpinBoxPushbutton* vActiveEditor() const { return m_vActive; }
    NSpinBoxPushbutton* vFrontEditor() const { return m_vFront; }
    NSpinBoxPushbutton* vSyncEditor() const { return m_vSync; }
    QToolButton* refreshButton() const { return m_refresh; }
    QPushButton* applyButton() const { return m_apply; }
    EdidDMTSchemaDisplayWidget* diagram() const { return m_diagram; }
    unsigned int maxBand() const { return m_maxBand; }

signals:
    void sig_Apply();

public slots:
    void slot_ButtonApply();
    void slot_HTotalWideValueChange(int nValue);
    void slot_VTotalWideValueChange(int nValue);
    void slot_HWideValueChange(int nValue);
    void slot_VWideValueChange(int nValue);
    void slot_HBeforeValueChange(int nValue);
    void slot_VBeforeValueChange(int nValue);
    void slot_HSynchronousValueChange(int nValue);
    void slot_VSynchronousValueChange(int nValue);
    void slot_HPolarityValueChange(int) {}
    void slot_VPolarityValueChange(int) {}
    void slot_RefreshButtonChange(double);
    void slot_freshRateButtonChanged(const float& rate);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct Limits
    {
        int minHActive = 800;
        int maxHActive = 8192;
        int minVActive = 600;
        int maxVActive = 8192;
        int maxHTotal = 8192;
        int maxVTotal = 8192;
        int minHBackPorch = 16;
        int minVBackPorch = 4;
    };

    void connectAll(bool on);
    void totalChanged(bool horizontal, int a);
    void partChanged(NSpinBoxPushbutton* edited, bool horizontal, int v);
    void deriveBackPorches();
    float refreshText() const;

    Zelk::VESA::s_DMTSchemaData m_record{};
    Model::s_ConnectorInfo m_info;
    unsigned int m_maxBand = 0;
    QSize m_frameSize;
    int m_lastHTotal = 0;
    int m_lastVTotal = 0;
    Limits m_limits;
    EdidDMTSchemaDisplayWidget* m_diagram;
    NSpinBoxPushbutton* m_hTotal;
    NSpinBoxPushbutton* m_hActive;
    NSpinBoxPushbutton* m_hFront;
    NSpinBoxPushbutton* m_hSync;
    NDoubleRadioButton* m_hPolarity;
    NSpinBoxPushbutton* m_vTotal;
    NSpinBoxPushbutton* m_vActive;
    NSpinBoxPushbutton* m_vFront;
    NSpinBoxPushbutton* m_vSync;
    NDoubleRadioButton* m_vPolarity;
    QWidget* m_rateLabel;
    QToolButton* m_refresh;
    QPushButton* m_apply;
    FreshRateSelectedWidget* m_popup = nullptr;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace Widgets
} // namespace Korvo
