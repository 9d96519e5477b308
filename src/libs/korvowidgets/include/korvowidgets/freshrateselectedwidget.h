#pragma once
// Popup grid of refresh-rate buttons; a click reports the rate and closes it.

#include <korvowidgets/korvowidgets_global.h>

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QFrame;

namespace Zelk {
namespace Utils {
class FlowLayout;
}
} // namespace Zelk

namespace Korvo {
namespace Widgets {

// The refresh rates the popups offer.
KORVOWIDGETS_EXPORT QList<float> standardRefreshRates();

class KORVOWIDGETS_EXPORT FreshRateSelectedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FreshRateSelectedWidget(QWidget* parent = nullptr);
    // The editors' popup: 255 x 410, filled with the standard rates.
    static FreshRateSelectedWidget* createStandard(QWidget* parent);

    void addPresetResolutionRatioData(const float& rate);
    // Checks the first button whose rate equals the given one exactly.
    void setCurrentFreshRate(const float& rate);
    void setMaxFreshRate(float rate);
    QButtonGroup* buttonGroup() const { return m_group; }

signals:
    void signal_freshRateChanged(const float& data);

public slots:
    void slot_buttonClicked(QAbstractButton* button);
    void slot_Close();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QButtonGroup* m_group;
    QFrame* m_content;
    Zelk::Utils::FlowLayout* m_flow;
};

} // namespace Widgets
} // namespace Korvo
