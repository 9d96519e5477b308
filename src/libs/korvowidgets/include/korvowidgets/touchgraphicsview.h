#pragma once
// A graphics view and a table that accept touch events; the table ignores right clicks.

#include <korvowidgets/korvowidgets_global.h>

#include <QGraphicsView>
#include <QTableWidget>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT TouchGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit TouchGraphicsView(QWidget* parent = nullptr);
};

class KORVOWIDGETS_EXPORT TouchTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit TouchTableWidget(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Widgets
} // namespace Korvo
