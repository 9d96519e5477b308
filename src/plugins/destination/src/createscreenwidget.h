#pragma once
// The "New Screen" dialog: the kind, name and grid of a new screen, a preview grid on
// which output tiles from the strip beside it are dropped, and the outputs placed on its
// cells. Confirming creates the screen through the device controller; cancelling
// restores the timings and formats the drops changed.

#include "outputformat.h"

#include <model/output.h>

#include <zelkwidgets/framelessdialog.h>

#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QGraphicsItem;
class FenwaldView;
class flickOutputItem;

namespace Fenwald {
template<int N>
class Panel;
class ScreenItemWidget;
class ScreenLayoutWidget;
} // namespace Fenwald

namespace Korvo {
namespace Utils {
class FlickrFrame;
}
namespace Widgets {
class FixedBitLineEditEx;
class ZelkSliderLineEditWidget;
} // namespace Widgets
} // namespace Korvo

namespace Quisp {
class LocalWidget;
}

namespace Model {
class ScreenBase;
}

namespace Destination {
namespace Internal {

class CreateScreenWidget : public Zelk::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    struct PlacedOutput {
        Model::weak_ROutput output;
        int row = 0;
        int column = 0;
    };
    struct OutputZOrder {
        Model::weak_ROutput output;
        int zOrder = 0;
    };

    explicit CreateScreenWidget(QWidget* parent = nullptr);
    ~CreateScreenWidget() override;

    void retranslateUi();

    // Hover check: the output exists, is free, the cell is inside the grid and its
    // connector type matches the first placed output's. Writes nothing.
    bool canPlace(const QString& name, int row, int column) const;
    // Places the output (replacing an occupant), matching its timing to the first placed
    // output's. False when refused.
    bool placeOutput(const QString& name, int row, int column);
    void removePlacedOutput(const Model::weak_ROutput& output);
    void setGrid(int rows, int columns);
    void setScreenType(int type);

    const std::vector<PlacedOutput>& placedOutputs() const { return m_placedOutputs; }
    const std::vector<OutputZOrder>& touchedOutputs() const { return m_touchedOutputs; }
    int screenType() const { return m_screenType; }
    int rows() const;
    int columns() const;
    QLineEdit* nameEdit() const;
    Korvo::Widgets::ZelkSliderLineEditWidget* rowsEdit() const { return m_pRowsEdit; }
    Korvo::Widgets::ZelkSliderLineEditWidget* columnsEdit() const { return m_pColumnsEdit; }
    QRadioButton* regularRadio() const { return m_pRegularRadio; }
    QRadioButton* auxRadio() const { return m_pAuxRadio; }

    FenwaldView* view() const { return m_pView; }
    Korvo::Utils::FlickrFrame* outputFrame() const { return m_pOutputFrame; }
    Fenwald::Panel<0>* panel() const { return m_pScreenControl.get(); }
    Fenwald::ScreenLayoutWidget* previewItem() const { return m_pScreenItemWidget; }
    Quisp::LocalWidget* localWidget() const { return m_pLocalWidget.get(); }
    QList<flickOutputItem*> outputTiles() const;
    flickOutputItem* findTile(const Model::Output* output) const;
    // The scene centre of a preview cell, or a null point when there is none.
    QPointF cellCentre(int row, int column) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The device has created the screen, which has no canvas rectangle yet.
    void signal_screenCreated(std::shared_ptr<Model::ScreenBase> screen);

public slots:
    void accept() override;
    void reject() override;

    // The preview's drop target: the name an output tile's drag carries, and the point.
    void slot_outputDropped(const QString& strName, const QPointF& scenePt);
    bool slot_outputDragEnter(const QString& output);
    bool slot_outputDragMove(const QString& strName, const QPointF& pt);
    void slot_panelOutputItemClosed(Fenwald::ScreenItemWidget* pItem);
    void slot_locationClicked(Fenwald::ScreenItemWidget* pItem);

private slots:
    void slot_screenTypeChanged(int iId);
    void slot_screenNameEditFinished();
    void slot_rowChanged();
    void slot_colChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setupUi();
    void initScreenName();
    void initScreenTypes();
    void resetGrid();
    void rearrangeOutputs();
    int gridLimit() const;
    bool nameAcceptable(bool warn);
    std::shared_ptr<Model::ScreenBase> createScreen();
    std::shared_ptr<Model::ScreenBase> createAuxScreen();
    void warn(const QString& text);

    enum class Check { Ok, Refused, ConnectorMismatch };
    Check checkPlacement(const QString& name, int row, int column) const;
    bool cellAt(const QPointF& scenePt, int& row, int& column) const;
    void initOutputFrame();
    void initOutputTiles(int kind);
    void updateScreenLayout();
    void centerWidget();
    void restoreOutputItems();
    void syncTiles();
    void markRefusedDrop();
    void resetDropHighlight();
    void rememberFormat(const Model::weak_ROutput& output);

    QLabel* m_pTypeLabel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QRadioButton* m_pRegularRadio = nullptr;
    QRadioButton* m_pAuxRadio = nullptr;
    QButtonGroup* m_pTypeGroup = nullptr;
    QString m_strScreenName;
    Korvo::Widgets::FixedBitLineEditEx* m_pNameEdit = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_pRowsEdit = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_pColumnsEdit = nullptr;
    std::vector<PlacedOutput> m_placedOutputs;
    std::vector<OutputZOrder> m_touchedOutputs;
    int m_screenType = 0;

    // The super kind is offered nowhere; its radio exists hidden.
    QRadioButton* m_pSuperRadio = nullptr;
    QToolButton* m_pPrevButton = nullptr;
    QToolButton* m_pNextButton = nullptr;
    FenwaldView* m_pView = nullptr;
    Korvo::Utils::FlickrFrame* m_pOutputFrame = nullptr;
    std::shared_ptr<Fenwald::Panel<0>> m_pScreenControl;
    Fenwald::ScreenLayoutWidget* m_pScreenItemWidget = nullptr;
    // Made on first use and gone with the dialog.
    std::unique_ptr<Quisp::LocalWidget> m_pLocalWidget;
    bool m_dropMarked = false;
    // Timing, sample rate and colour space of each dropped output before its first drop.
    std::vector<OutputFormat> m_originalFormats;
    // The canvas rectangle the new screen had when the device made it; the page may place
    // the screen (and send its rectangle) while the dialog builds it.
    QRect m_rectAtCreation;
};

} // namespace Internal
} // namespace Destination
