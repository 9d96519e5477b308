#pragma once
// The dialog in which a screen's grid of rows and columns is chosen, with an overview
// of the cells, kept within the outputs the active device can supply.

#include <zelkwidgets/framelessdialog.h>

#include <memory>

class QGraphicsView;

namespace Fenwald {
template<int N>
class Panel;
}
namespace Korvo {
namespace Widgets {
class ZelkSliderLineEditWidget;
}
} // namespace Korvo

class GridLayoutSettingWidget : public Zelk::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    GridLayoutSettingWidget(int rows, int cols, int screenType, QWidget* parent = nullptr);
    ~GridLayoutSettingWidget() override;

    int rowCount() const;
    int columnCount() const;

    // For tests.
    Korvo::Widgets::ZelkSliderLineEditWidget* rowsEdit() const { return m_rowsEdit; }
    Korvo::Widgets::ZelkSliderLineEditWidget* colsEdit() const { return m_colsEdit; }
    QGraphicsView* overview() const { return m_view; }
    // The number of output interfaces the grid may use; 0 without an active device.
    int capacity() const;

public slots:
    void on_spinBoxRows_valueChanged(int value);
    void on_spinBoxCols_valueChanged(int value);

public:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setupUi();
    void drawOverview(int rows, int cols);

    std::shared_ptr<Fenwald::Panel<1>> m_panel;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_rowsEdit = nullptr;
    Korvo::Widgets::ZelkSliderLineEditWidget* m_colsEdit = nullptr;
    QGraphicsView* m_view = nullptr;
    int m_rows = 1;
    int m_cols = 1;
    int m_screenType = 0;
};
