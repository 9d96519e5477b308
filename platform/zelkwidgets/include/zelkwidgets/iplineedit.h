#pragma once
// An IPv4 address editor: four line edits (one per octet, 0-255) separated by dots,
// all inside the widget's own layout.

#include <zelkwidgets/zelkwidgets_global.h>

#include <QList>
#include <QWidget>

class QLineEdit;

namespace Zelk {
namespace Widgets {

class ZELKWIDGETS_EXPORT IPLineEdit : public QWidget
{
    Q_OBJECT
public:
    explicit IPLineEdit(QWidget* parent = nullptr);

    // "a.b.c.d", or an empty text while any octet is empty.
    QString text() const;
    void setText(const QString& text);
    void clear();
    bool isModified() const;
    void setIPFocus();
    // Passed on to the octet fields as well.
    bool setProperty(const char* name, const QVariant& value);
    QList<QLineEdit*> fields() const { return m_fields; }

signals:
    void textChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QLineEdit*> m_fields;
};

} // namespace Widgets
} // namespace Zelk
