#pragma once
// The loading overlay of the centre stack and the property pop-up: a dark translucent
// panel with the loading picture and a progress text.
// Seam: the widget library's own overlay (Korvo::Widgets::MaskPanelWidget) replaces this
// class once it is available; createLoadingMask is the one place that makes it.

#include <coreplugin/core_global.h>

#include <QWidget>

class QLabel;

namespace Core {
namespace Internal {

class CORE_EXPORT LoadingMask : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingMask(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_picture;
    QLabel* m_text;
};

LoadingMask* createLoadingMask(QWidget* parent);

} // namespace Internal
} // namespace Core
