/*
 * Lays out sizes and refresh rates as buttons in two separate groups, each with its own flow
 * layout. The rates depend on the size, so a change of size can call for a new set of rate
 * buttons. The pending choice is kept in m_size and m_rate, and signal_SelectPresuppose() carries
 * both values together.
 */
#pragma once
// Popup to pick one standard resolution and refresh rate of a connector from the
// connector catalogue's standard list.

#include <korvowidgets/korvowidgets_global.h>

#include <model/connectorconfig.h>
#include <model/modelenums.h>

#include <QDialog>
#include <QList>
#include <QSize>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;

namespace Zelk {
namespace Utils {
class FlowLayout;
}
} // namespace Zelk

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT PresupposeDialolg : public QDialog
{
    Q_OBJECT
public:
    PresupposeDialolg(Model::CardType cardType, QWidget* parent = nullptr);

    void setCurVESAResolutionRatio(Model::ConnectorType type, const QList<Model::s_VESAResolutionRatio>& list);
    // Stores the type and nothing else; buttons already on show are not rebuilt by this call.
    void setConnectorType(Model::ConnectorType type) { m_connectorType = type; }
    Model::ConnectorType connectorType() const { return m_connectorType; }
    void setCurrentSelect(const QSize& size, float rate);
    void setCurrentSelectFrame(const QSize& size);
    void setCurrentSelectFrate(float rate);
    bool isCustomEDID(const QSize& size, float rate) const;

    QButtonGroup* resolutionGroup() const { return m_frames; }
    QButtonGroup* rateGroup() const { return m_rates; }
    QPushButton* okButton() const { return m_ok; }

signals:
    void signal_SelectPresuppose(QSize szieFrame, float fFrate);

public slots:
    void slot_OkSelectItem();
    void slot_FrameSelect(QAbstractButton* pItem);
    void slot_FrateSelect(QAbstractButton* pItem);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The info parameter is an output, so test the returned bool before relying on its contents.
    bool connectorInfo(Model::s_ConnectorInfo& info, const char* caller) const;
    void clearGroup(QButtonGroup* group, Zelk::Utils::FlowLayout* layout);
    void addFrameButton(const QSize& size);
    void addRateButton(float rate);
    void ratesOfSize(const QSize& size);
    void retranslateTexts();

    Model::CardType m_cardType;
    Model::ConnectorType m_connectorType = Model::CT_DVI;
    // A default QSize is (-1, -1), which is invalid and so differs from any real resolution.
    QSize m_size;
    // Compare this with other floats: 59.94f does not equal the double literal 59.94, because the
    // two are rounded to different precision.
    float m_rate = 0.0f;
    QButtonGroup* m_frames;
    QButtonGroup* m_rates;
    Zelk::Utils::FlowLayout* m_frameLayout;
    Zelk::Utils::FlowLayout* m_rateLayout;
    QLabel* m_frameCaption;
    QLabel* m_rateCaption;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace Widgets
} // namespace Korvo
