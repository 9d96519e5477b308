#pragma once
// Separator lines: a thin frame put into a box layout.

#include <korvowidgets/korvowidgets_global.h>

#include <QObject>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT FrameLine : public QObject
{
    Q_OBJECT
public:
    explicit FrameLine(QObject* parent = nullptr);

    // A null layout gets a new one for the line.
    static QFrame* createHorizontalLine(QHBoxLayout* layout, QWidget* parent, const uint& lineWidth, const uint& margin);
    static QFrame* createVerticalLine(QVBoxLayout* layout, QWidget* parent, const uint& lineWidth, const uint& margin);
};

} // namespace Widgets
} // namespace Korvo
