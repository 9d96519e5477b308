/*
 * Lets the user choose the rows and columns of a grid and sketches the result. The two editors
 * limit each other: a change in one sets the other's range from the output capacity of the active
 * device, then the sketch is redrawn. The capacity is asked for anew each time, and once more in
 * accept(), which refuses a grid with more cells than outputs. The sketch is sized from the view,
 * so an event filter redraws it whenever the view is resized.
 */
#include "gridlayoutsettingwidget.h"

#include <coreplugin/propertypopupplaceholder.h>
#include <fenwald/emptyitemwidget.h>
#include <fenwald/panel.h>
#include <korvowidgets/ndoublespinbox.h>
#include <korvowidgets/zelkslidereditwidget.h>
#include <model/device.h>
#include <model/objectbrige.h>
#include <tarvik/devicecontroler.h>
#include <zelkwidgets/framelessmessagebox.h>

#include <QEvent>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Makes a number editor with its slider hidden, so that just the title and the input remain. The
// title length of 60 is a starting value that setupUi() may widen.
Korvo::Widgets::ZelkSliderLineEditWidget* countEdit(QWidget* parent, const QString& title)
{
    auto* edit = new Korvo::Widgets::ZelkSliderLineEditWidget(parent);
    edit->getSlider()->hide();
    edit->setTitle(title);
    edit->setNameLabelLength(60);
    return edit;
}

} // namespace

// Builds the dialog for the given grid. The signals are connected after the ranges and values are
// set, so that filling the editors does not run the slots while the second value is still missing.
GridLayoutSettingWidget::GridLayoutSettingWidget(int rows, int cols, int screenType, QWidget* parent)
    : Zelk::Widgets::FramelessDialog(parent)
    , m_rows(rows)
    , m_cols(cols)
    , m_screenType(screenType)
{
    setupUi();
    // A grid is at least 1 x 1, so that the ranges can divide by it.
    const int openRows = std::max(rows, 1);
    const int openCols = std::max(cols, 1);
    if (Model::object_brige::instance()->activeDevice()) {
        // With 16 outputs and a grid of 2 x 4, columns may go to 16 / 2 = 8 and rows to 16 / 4 =
        // 4. The outer max keeps the range valid when the capacity is smaller than the grid.
        const int total = capacity();
        m_colsEdit->setRange(1, std::max(total / openRows, 1));
        m_rowsEdit->setRange(1, std::max(total / openCols, 1));
    } else {
        m_colsEdit->setRange(1, 64);
        m_rowsEdit->setRange(1, 64);
    }
    // The view has not been laid out yet, so this sketch uses a provisional size. The filter
    // installed below redraws it when the view gets its real one.
    drawOverview(openRows, openCols);
    m_rowsEdit->setCurValue(openRows);
    m_colsEdit->setCurValue(openCols);
    connect(m_rowsEdit, qOverload<int>(&Korvo::Widgets::ZelkSliderLineEditWidget::sig_CurValueChanged), this,
            &GridLayoutSettingWidget::on_spinBoxRows_valueChanged);
    connect(m_colsEdit, qOverload<int>(&Korvo::Widgets::ZelkSliderLineEditWidget::sig_CurValueChanged), this,
            &GridLayoutSettingWidget::on_spinBoxCols_valueChanged);
    m_view->installEventFilter(this);
}

GridLayoutSettingWidget::~GridLayoutSettingWidget() = default;

// Creates the widgets and the panel. Most are made without a parent and pass to the dialog with
// setLayout(). The panel comes last because it draws into m_view.
void GridLayoutSettingWidget::setupUi()
{
    auto* content = new QHBoxLayout;
    content->setContentsMargins(20, 10, 20, 10);
    content->setSpacing(8);
    auto* left = new QVBoxLayout;
    auto* overviewTitle = new QLabel(tr("OverView"));
    overviewTitle->setFixedWidth(500);
    left->addWidget(overviewTitle);
    m_view = new QGraphicsView;
    left->addWidget(m_view);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(tr("Settings")));
    m_rowsEdit = countEdit(nullptr, tr("rows:"));
    m_colsEdit = countEdit(nullptr, tr("columns:"));
    for (Korvo::Widgets::ZelkSliderLineEditWidget* edit : {m_rowsEdit, m_colsEdit}) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addStretch();
        right->addLayout(row);
    }
    right->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    content->addLayout(left);
    content->addLayout(right);
    setLayout(content);
    // Both titles take the width the wider text needs in the labels' own font and sheet,
    // never less than the 60 pixels they start with.
    int titleWidth = 60;
    for (Korvo::Widgets::ZelkSliderLineEditWidget* edit : {m_rowsEdit, m_colsEdit}) {
        QLabel* title = edit->getTitleLable();
        // Applies the style sheet's font now. Measured before polishing, the text width could
        // belong to another font.
        title->ensurePolished();
        // What the frame and the margins take from the label: a width of 60, a contents width of
        // 56 and a margin of 2 give 4 + 4 = 8. The margin is added separately because
        // contentsRect() does not subtract it.
        const int padding = title->width() - title->contentsRect().width() + 2 * title->margin();
        titleWidth = std::max(titleWidth, title->fontMetrics().horizontalAdvance(title->text()) + padding);
    }
    // Needs a second loop, as the wider title is known only after both have been measured. The
    // same length for both keeps the inputs in line.
    for (Korvo::Widgets::ZelkSliderLineEditWidget* edit : {m_rowsEdit, m_colsEdit})
        edit->setNameLabelLength(titleWidth);
    m_panel = std::make_shared<Fenwald::Panel<1>>(m_view);
    m_panel->setBackgroundColor(QColor(53, 54, 61));
}

// The number of outputs that the grid may use. Screen type 1 has its own limit; other types count
// the screen outputs. Without an active device it is 0.
int GridLayoutSettingWidget::capacity() const
{
    const auto device = Model::object_brige::instance()->activeDevice();
    if (!device)
        return 0;
    Tarvik::DeviceControler controller(device);
    if (m_screenType == 1)
        return controller.getMaxAuxOutputInterfaceCount();
    return controller.getOutputInterfaceCount(Model::Output::ScreenOutput, Model::ConnectorType(0), false);
}

int GridLayoutSettingWidget::rowCount() const
{
    return m_rowsEdit->getCurValue();
}

int GridLayoutSettingWidget::columnCount() const
{
    return m_colsEdit->getCurValue();
}

// Limits the columns to what the new row count leaves: 16 outputs and 3 rows allow 16 / 3 = 5
// columns, 15 cells in all. At 4 x 4 both editors are at their limit, so to reach 8 rows the
// columns must first go down to 2.
void GridLayoutSettingWidget::on_spinBoxRows_valueChanged(int value)
{
    if (!Model::object_brige::instance()->activeDevice())
        return;
    // Zero would be the divisor below, so the editor is put back to 1 and this call ends.
    if (value == 0) {
        m_rowsEdit->setCurValue(1);
        return;
    }
    const int cols = m_colsEdit->getCurValue();
    if (cols == 0)
        return;
    m_colsEdit->setRange(1, std::max(capacity() / value, 1));
    // The narrower range may have cut the column count; draw what the editor now shows.
    drawOverview(value, m_colsEdit->getCurValue());
}

// The same for the other direction: the rows get a new range, and their value is read after that,
// since the narrower range may have changed it.
void GridLayoutSettingWidget::on_spinBoxCols_valueChanged(int value)
{
    if (!Model::object_brige::instance()->activeDevice())
        return;
    if (value == 0) {
        m_colsEdit->setCurValue(1);
        return;
    }
    const int rows = m_rowsEdit->getCurValue();
    if (rows == 0)
        return;
    m_rowsEdit->setRange(1, std::max(capacity() / value, 1));
    drawOverview(m_rowsEdit->getCurValue(), value);
}

void GridLayoutSettingWidget::accept()
{
    if (!Model::object_brige::instance()->activeDevice())
        return;
    const int total = capacity();
    // The ranges alone do not rule this out, because they never go below 1: with a capacity of 0
    // the editors still hold 1 x 1, and one cell is more than none. The dialog then stays open for
    // another try.
    if (total < rowCount() * columnCount()) {
        Zelk::Widgets::FramelessMessageBox::warning(Core::PropertyPopupPlaceHolder::getInstance(), tr("Remind"),
                                                    tr("The count of the items can not be more than %1.").arg(total),
                                                    QMessageBox::Ok, QMessageBox::NoButton);
        return;
    }
    Zelk::Widgets::FramelessDialog::accept();
}

// Redraws the sketch for the view's new size. The event is not consumed but goes on to the base
// class, so the view still handles its own resize.
bool GridLayoutSettingWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::Resize)
        drawOverview(rowCount(), columnCount());
    return Zelk::Widgets::FramelessDialog::eventFilter(watched, event);
}

// Swallows Escape, Return and Enter. In a QDialog, Escape would reject the dialog and Enter could
// press its default button, for instance after typing a number.
void GridLayoutSettingWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return;
    default:
        Zelk::Widgets::FramelessDialog::keyPressEvent(event);
    }
}

// Replaces the sketch with rows x cols equal cells. The old cells are cleared first, or they would
// pile up with each change.
void GridLayoutSettingWidget::drawOverview(int rows, int cols)
{
    m_panel->clear();
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    const QRectF r(m_view->rect());
    const double w = r.width();
    const double h = r.height();
    // The canvas follows the view's outer size, its frame included; the view scrolls over
    // what its viewport shows instead, so that cells that fit show no scroll bar.
    m_view->setSceneRect(QRectF(QPointF(0, 0), m_view->contentsRect().size()));
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            Fenwald::EmptyItemWidget* cell = m_panel->addItem();
            // A tenth of the view stays free on each side and the cells share the remaining 80
            // percent. In a 500 x 300 view with 2 rows and 4 columns a cell is 100 x 120, and the
            // one at i = 1, j = 2 sits at (50 + 200, 30 + 120) = (250, 150).
            cell->setPos(0.1 * w + j * 0.8 * w / cols, 0.1 * h + i * 0.8 * h / rows);
            cell->resize(QSizeF(0.8 * w / cols, 0.8 * h / rows));
        }
    }
}
