/*
 * Draws and operates a check box as part of the header itself, through overridden paint, mouse and
 * general event handlers. The state lives in plain flags, and a signal and a slot with the same
 * Qt::CheckState parameter carry it out and in.
 */
#pragma once
// A header whose first section holds a check-all box.

#include <korvowidgets/korvowidgets_global.h>

#include <QHeaderView>

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT CheckBoxHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit CheckBoxHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    bool isChecked() const { return m_checked; }
    bool isPartial() const { return m_partial; }

signals:
    void stateChanged(Qt::CheckState state);

public slots:
    void onStateChanged(Qt::CheckState state);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Const, so drawing can read the state flags but cannot update them.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    bool m_tristate = false;
    bool m_partial = false;
    bool m_pressed = false;
    bool m_checked = false;
    bool m_hovered = false;
};

} // namespace Widgets
} // namespace Korvo
