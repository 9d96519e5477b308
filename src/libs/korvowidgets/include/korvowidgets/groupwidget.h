#pragma once
// Header of a group of controls: a title followed by a tip text.

#include <korvowidgets/korvowidgets_global.h>

#include <QWidget>

class QLabel;

namespace Korvo {
namespace Widgets {

class GroupWidgetPrivate;

class KORVOWIDGETS_EXPORT GroupWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GroupWidget(QWidget* parent = nullptr);
    ~GroupWidget() override;

    void setTitle(const QString& title);
    QString title() const;
    void setTip(const QString& tip);
    QString tip() const;
    void setTitleVisible(bool visible);
    bool isTitleVisible() const;
    void setTipVisible(bool visible);
    bool isTipVisible() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GroupWidgetPrivate* d;
};

} // namespace Widgets
} // namespace Korvo
