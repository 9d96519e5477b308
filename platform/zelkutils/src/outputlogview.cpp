/*
 * A read-only text log whose messages are each given a format number, looked up in m_formats. Text
 * is added through a separate cursor on the document, so the editor's own cursor and selection are
 * not used for it.
 */
#include <zelkutils/outputlogview.h>

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace Zelk {
namespace Utils {

OutputLogView::OutputLogView(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QPlainTextEdit(this))
{
    m_edit->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    m_font = m_edit->font();
    // An override in a subclass does not run from this constructor.
    OutputLogView::initFormats();
}

OutputLogView::~OutputLogView() = default;

void OutputLogView::initFormats() {}

QWidget* OutputLogView::innerWidget() const
{
    return m_edit;
}

void OutputLogView::appendMessage(const QString& text, int format)
{
    QTextCursor cursor(m_edit->document());
    cursor.movePosition(QTextCursor::End);
    // The break goes before a message, not after it, so the log never gains an empty last line:
    // "a" and "b" give two lines.
    if (!m_edit->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text, m_formats.value(format, QTextCharFormat()));
}

void OutputLogView::clear()
{
    m_edit->clear();
}

QString OutputLogView::plainText() const
{
    return m_edit->toPlainText();
}

QColor OutputLogView::mixColors(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2,
                  (a.alpha() + b.alpha()) / 2);
}

} // namespace Utils
} // namespace Zelk
