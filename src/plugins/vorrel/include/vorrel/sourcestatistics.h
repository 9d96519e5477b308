#pragma once
// The loss-of-source counts of the active device's input connectors: one column per
// input slot, one row per port; "Obtain" fetches them, "Reset" restarts the counting.

#include <vorrel/vorrel_global.h>

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace Vorrel {
namespace Internal {

class VORREL_EXPORT SourceStatistics : public QWidget
{
    Q_OBJECT
public:
    explicit SourceStatistics(QWidget* parent = nullptr);

    void clearTable();
    void retranslateUi();
    QTableWidget* table() const { return m_table; }

public slots:
    void slot_obtain();
    void slot_reset();

private:
    void fillTable();
    // The table's geometry for the active device: a column per input slot, a row per
    // port (at least four).
    void sizeTable();
    void setCell(int row, int column, const QString& text);

    QLabel* m_label;
    QPushButton* m_obtain;
    QPushButton* m_reset;
    QTableWidget* m_table;
};

} // namespace Internal
} // namespace Vorrel
