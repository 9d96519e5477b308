/*
 * Puts a label in front of an IP address edit and forwards text, value, size and properties to one
 * of the two. It also acts as event filter on the line edits inside the address edit, so that a
 * mouse press in one of them selects its whole content.
 */
#include <korvowidgets/iplineeditwidthlabel.h>

#include <zelkwidgets/iplineedit.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace Korvo {
namespace Widgets {

IPLineEditWidthLabel::IPLineEditWidthLabel(QWidget* parent) : QWidget(parent)
{
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_edit = new Zelk::Widgets::IPLineEdit(this);
    m_edit->setProperty("Strell_VK", QStringLiteral("Vk_Number"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_label);
    layout->addWidget(m_edit);
    layout->addStretch();
    createConnects();
    initIPWidget();
}

// Finds the line edits through the layout of m_edit, so m_edit must exist by then. Without a
// layout no filter is installed; layout items that hold no line edit are passed over.
void IPLineEditWidthLabel::initIPWidget()
{
    QLayout* layout = m_edit->layout();
    if (!layout)
        return;
    for (int i = 0; i < layout->count(); ++i)
        if (auto* edit = qobject_cast<QLineEdit*>(layout->itemAt(i)->widget()))
            edit->installEventFilter(this);
}

bool IPLineEditWidthLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // After the line edit has placed its cursor, select the whole part.
        QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(watched);
        // The zero timer fires after the current event has been handled. The QPointer covers a
        // line edit deleted before that, and this widget as context drops the call if it is gone
        // itself.
        QTimer::singleShot(0, this, [edit]() {
            if (edit)
                edit->selectAll();
        });
    }
    // The press must still reach the line edit, which places its cursor.
    return false;
}

void IPLineEditWidthLabel::setText(const QString& text) { m_label->setText(text); }
QString IPLineEditWidthLabel::getText() const { return m_label->text(); }
void IPLineEditWidthLabel::setValue(const QString& value) { m_edit->setText(value); }
QString IPLineEditWidthLabel::getValue() const { return m_edit->text(); }
void IPLineEditWidthLabel::clear() { m_edit->clear(); }
// Sizes the address edit, not the whole widget with its label.
void IPLineEditWidthLabel::setFixedSize(const QSize& size) { m_edit->setFixedSize(size); }
void IPLineEditWidthLabel::setLabelFixedWidth(int width) { m_label->setFixedWidth(width); }
void IPLineEditWidthLabel::setLabelProperty(const char* name, const QVariant& value) { m_label->setProperty(name, value); }
void IPLineEditWidthLabel::setLineEditProperty(const char* name, const QVariant& value) { m_edit->setProperty(name, value); }

} // namespace Widgets
} // namespace Korvo
