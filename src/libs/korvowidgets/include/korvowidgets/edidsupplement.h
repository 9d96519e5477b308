#pragma once
// EDID editor of an input or output connector: a standard resolution from the picker
// ("Default") or a custom width, height and rate ("Custom"), within the connector's limits.

#include <korvowidgets/korvowidgets_global.h>

#include <model/modelenums.h>
#include <zelkvesa/dmtschemadata.h>

#include <QList>
#include <QSize>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace Korvo {
namespace Widgets {

class FreshRateSelectedWidget;
class GroupWidget;
class PresupposeDialolg;
class ZelkSliderLineEditWidget;

// Keeps a popup of the given size at a global position inside the desktop geometry:
// moved up and left where it would cross the bottom or right edge.
KORVOWIDGETS_EXPORT QPoint keepInsideDesktop(const QPoint& position, const QSize& size, const QRect& desktop);

class KORVOWIDGETS_EXPORT EdidSupplement : public QWidget
{
    Q_OBJECT
public:
    EdidSupplement(Model::CardType cardType, QWidget* parent = nullptr);
    ~EdidSupplement() override;

    void initParm(Zelk::VESA::s_DMTSchemaData record);
    void freshInputModelChanged();
    void retranslateUi();
    void setDefaultTip(const QString& tip);
    void setCustomTip(const QString& tip);
    unsigned int getMaxBand() const { return m_maxBand; }

    int widthStep() const { return m_k; }
    Model::ConnectorType connectorType() const { return m_connectorType; }
    ZelkSliderLineEditWidget* widthEditor() const { return m_width; }
    ZelkSliderLineEditWidget* heightEditor() const { return m_height; }
    QToolButton* defaultButton() const { return m_defaultButton; }
    QToolButton* refreshButton() const { return m_refreshButton; }
    QPushButton* applyButton() const { return m_apply; }
    PresupposeDialolg* dialog() const { return m_dialog; }
    FreshRateSelectedWidget* refreshPopup() const { return m_popup; }

signals:
    void signal_defaultEdidDataChanged(QSize size, float freshRate);
    void signal_customEdidDataChanged(QSize size, float freshRate);

public slots:
    void updateInputDefaultResolution();
    void updateOutputDefaultResolution();
    void slot_outputModelChanged();

private slots:
    void slot_edidDataChanged();
    void slot_selectedFreshRate();
    void slot_freshRateChanged(const float& rate);
    void slot_showDefaultFrameRate();
    void slot_accpet(QSize size, float rate);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void connectAll(bool on);
    void applyStep(int k);
    void showValues(const QSize& size, float rate);
    void applyLimits(bool input);

    Model::CardType m_cardType;
    Model::ConnectorType m_connectorType = Model::CT_DVI;
    int m_k = 1;
    unsigned int m_maxBand = 0;
    Zelk::VESA::s_DMTSchemaData m_record{};
    GroupWidget* m_defaultGroup;
    GroupWidget* m_customGroup;
    QLabel* m_defaultSpacer;
    QToolButton* m_defaultButton;
    ZelkSliderLineEditWidget* m_width;
    ZelkSliderLineEditWidget* m_height;
    QLabel* m_rateLabel;
    QToolButton* m_refreshButton;
    QLabel* m_hz;
    QLabel* m_applySpacer;
    QPushButton* m_apply;
    PresupposeDialolg* m_dialog;
    FreshRateSelectedWidget* m_popup = nullptr;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace Widgets
} // namespace Korvo
