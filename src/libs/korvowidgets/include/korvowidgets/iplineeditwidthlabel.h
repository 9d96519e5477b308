#pragma once
// A form row: a caption and an IP-address editor. Clicking into an address part selects
// its whole text, so that typing replaces it.

#include <korvowidgets/korvowidgets_global.h>

#include <QWidget>

class QLabel;

namespace Zelk {
namespace Widgets {
class IPLineEdit;
}
} // namespace Zelk

namespace Korvo {
namespace Widgets {

class KORVOWIDGETS_EXPORT IPLineEditWidthLabel : public QWidget
{
    Q_OBJECT
public:
    explicit IPLineEditWidthLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString getText() const;
    void setValue(const QString& value);
    QString getValue() const;
    void clear();
    Zelk::Widgets::IPLineEdit* getIPLineEdit() const { return m_edit; }
    void setFixedSize(const QSize& size);
    void setLabelFixedWidth(int width);
    void setLabelProperty(const char* name, const QVariant& value);
    void setLineEditProperty(const char* name, const QVariant& value);
    QLabel* label() const { return m_label; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void textChanged();

private:
    void initIPWidget();
    void createConnects() {}

    QLabel* m_label;
    Zelk::Widgets::IPLineEdit* m_edit;
};

} // namespace Widgets
} // namespace Korvo
