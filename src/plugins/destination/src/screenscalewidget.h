#pragma once
// The zoom bar that floats over a screen canvas: zoom in, zoom out, fit, and the factor
// in percent. It only emits; the page owning the canvas does the stepping.

#include <QWidget>

class QLabel;
class QToolButton;

class ScreenScaleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenScaleWidget(QWidget* parent = nullptr);

    void retranslate();
    QString scaleText() const;
    QToolButton* zoomInButton() const { return m_buttonZoomIn; }
    QToolButton* zoomOutButton() const { return m_buttonZoomOut; }
    QToolButton* adaptButton() const { return m_buttonAdapt; }

signals:
    void signal_buttonZoomInClicked();
    void signal_buttonZoomOutClicked();
    void signal_buttonAdaptClicked();

public slots:
    void on_buttonZoomIn_clicked() { emit signal_buttonZoomInClicked(); }
    void on_buttonZoomOut_clicked() { emit signal_buttonZoomOutClicked(); }
    void on_buttonAdapt_clicked() { emit signal_buttonAdaptClicked(); }
    void slot_setScaleText(const QString& text);

private:
    QLabel* m_labelScale = nullptr;
    QToolButton* m_buttonZoomIn = nullptr;
    QToolButton* m_buttonZoomOut = nullptr;
    QToolButton* m_buttonAdapt = nullptr;
};
