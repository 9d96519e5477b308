#pragma once
// A read-only text view for log output. Each message is written with one of the
// view's character formats, chosen by an integer key; subclasses fill the formats in
// initFormats().

#include <zelkutils/zelkutils_global.h>

#include <QColor>
#include <QFont>
#include <QMap>
#include <QTextCharFormat>
#include <QWidget>

class QPlainTextEdit;

namespace Zelk {
namespace Utils {

class ZELKUTILS_EXPORT OutputLogView : public QWidget
{
    Q_OBJECT
public:
    explicit OutputLogView(QWidget* parent = nullptr);
    ~OutputLogView() override;

    // Appends one line; a key without a format uses the default format.
    void appendMessage(const QString& text, int format);
    void clear();
    QString plainText() const;

    QMap<int, QTextCharFormat> formats() const { return m_formats; }
    QFont font() const { return m_font; }
    QWidget* innerWidget() const;

    // The component-wise mean of two colours.
    static QColor mixColors(const QColor& a, const QColor& b);

protected:
    // Sets up m_formats; the base sets none.
    virtual void initFormats();

    QMap<int, QTextCharFormat> m_formats;
    QFont m_font;

private:
    QPlainTextEdit* m_edit = nullptr;
};

} // namespace Utils
} // namespace Zelk
