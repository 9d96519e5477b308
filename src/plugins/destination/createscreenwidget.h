#pragma once
// The "New Screen" dialog: the kind, name and grid of a new screen and the outputs
// placed on its cells. Confirming creates the screen through the device controller;
// cancelling restores the timings the drops changed.

#include <model/output.h>

#include <zelkwidgets/framelessdialog.h>

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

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
    QLineEdit* nameEdit() const { return m_pNameEdit; }
    QRadioButton* regularRadio() const { return m_pRegularRadio; }
    QRadioButton* auxRadio() const { return m_pAuxRadio; }

public slots:
    void accept() override;
    void reject() override;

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

    QLabel* m_pTypeLabel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pRowsLabel = nullptr;
    QLabel* m_pColumnsLabel = nullptr;
    QRadioButton* m_pRegularRadio = nullptr;
    QRadioButton* m_pAuxRadio = nullptr;
    QButtonGroup* m_pTypeGroup = nullptr;
    QString m_strScreenName;
    QLineEdit* m_pNameEdit = nullptr;
    QSpinBox* m_pRowsEdit = nullptr;
    QSpinBox* m_pColumnsEdit = nullptr;
    std::vector<PlacedOutput> m_placedOutputs;
    std::vector<OutputZOrder> m_touchedOutputs;
    int m_screenType = 0;
};

} // namespace Internal
} // namespace Destination
