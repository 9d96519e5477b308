#pragma once
// The "Output" page of the screen pop-up: the area of interest of the selected output,
// drawn as an orange frame in a small diagram of the output, edited and applied.

#include <coreplugin/propertypopupsubwidget.h>

#include <model/output.h>

#include <QRect>

class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGraphicsView;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Korvo {
namespace Widgets {
class SupplememtInterceptWidget;
}
} // namespace Korvo

namespace Destination {
namespace Internal {

class DestinationSupplementOutput : public Core::PropertyPopupSubWidget
{
    Q_OBJECT
public:
    explicit DestinationSupplementOutput(QWidget* parent = nullptr);
    ~DestinationSupplementOutput() override;

    void retranslateUi() override;

    // Sends an AOI in output pixels; false when there is no output or the device refused.
    bool updateAOIValue(const QRect& rect);

    QRect intercept() const { return m_intercept; }
    double scale() const { return m_scale; }
    Korvo::Widgets::SupplememtInterceptWidget* editor() const { return m_interceptWidget; }
    QPushButton* applyButton() const { return m_applyButton; }
    QPushButton* resetButton() const { return m_resetButton; }
    QGraphicsRectItem* outputRectItem() const { return m_outputRectItem; }
    QGraphicsRectItem* aoiRectItem() const { return m_aoiRectItem; }
    QGraphicsSimpleTextItem* nameItem() const { return m_nameItem; }
    QGraphicsSimpleTextItem* resolutionItem() const { return m_resolutionItem; }

public slots:
    void slot_btnApplyClicked();
    void slot_btnResetClicked();
    void slot_AOIValueChanged(QRect rect);
    void slot_selectedOutputChanged();
    void slot_outputModelChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupUi();
    void connectSignals(bool on);
    void connectEditor(bool on);
    void setAOIEnabled(bool enabled);
    void computeScale();
    void layoutOutputRect();
    void setAOIRect(const QRect& rect);
    void updateDiagramTexts();
    void loadEditor();
    // The area the output holds in the model, in the editor and the diagram.
    void showHeldArea();
    // The whole output when the rectangle leaves it (or has a negative corner).
    bool keepInsideOutput();

    Korvo::Widgets::SupplememtInterceptWidget* m_interceptWidget = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_diagramLabel = nullptr;
    QGraphicsView* m_view = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QPushButton* m_applyButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
    QGraphicsSimpleTextItem* m_nameItem = nullptr;
    QGraphicsSimpleTextItem* m_resolutionItem = nullptr;
    QGraphicsRectItem* m_outputRectItem = nullptr;
    QGraphicsRectItem* m_aoiRectItem = nullptr;
    Model::weak_ROutput m_curOutput;
    QRect m_diagramRect{20, 40, 280, 180};
    QRect m_intercept{0, 0, 1920, 1080};
    QString m_outputName;
    int m_iWidth = 0;
    int m_iHeight = 0;
    double m_scale = 0;
};

} // namespace Internal
} // namespace Destination
