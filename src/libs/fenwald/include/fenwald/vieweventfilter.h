#pragma once
// Watches a panel's view for the panels (templates cannot carry Q_OBJECT): resize events
// go to a callback.

#include <fenwald/fenwald_global.h>

#include <QObject>

#include <functional>

class QResizeEvent;

namespace Fenwald {

class FENWALD_EXPORT ViewEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit ViewEventFilter(std::function<void(QResizeEvent*)> onResize, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QResizeEvent*)> m_onResize;
};

} // namespace Fenwald
