#include <zelkwidgets/iplineedit.h>

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace Zelk {
namespace Widgets {

IPLineEdit::IPLineEdit(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), this));
        auto* field = new QLineEdit(this);
        field->setValidator(new QIntValidator(0, 255, field));
        field->setMaxLength(3);
        field->setAlignment(Qt::AlignCenter);
        field->setProperty("iplineedit", true);
        field->installEventFilter(this);
        layout->addWidget(field);
        m_fields.append(field);
        connect(field, &QLineEdit::textEdited, this, [this, i](const QString& t) {
            if (t.size() == 3 && i < 3) {
                m_fields[i + 1]->setFocus();
                m_fields[i + 1]->selectAll();
            }
            emit textChanged(text());
        });
    }
}

QString IPLineEdit::text() const
{
    QStringList parts;
    for (QLineEdit* f : m_fields) {
        if (f->text().isEmpty())
            return QString();
        parts << f->text();
    }
    return parts.join(QLatin1Char('.'));
}

void IPLineEdit::setText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < m_fields.size(); ++i) {
        QString part = i < parts.size() ? parts[i].trimmed() : QString();
        int pos = 0;
        if (m_fields[i]->validator()->validate(part, pos) != QValidator::Acceptable)
            part.clear();
        m_fields[i]->setText(part);
    }
    emit textChanged(this->text());
}

void IPLineEdit::clear()
{
    for (QLineEdit* f : m_fields)
        f->clear();
    emit textChanged(QString());
}

bool IPLineEdit::isModified() const
{
    for (QLineEdit* f : m_fields)
        if (f->isModified())
            return true;
    return false;
}

void IPLineEdit::setIPFocus()
{
    m_fields.first()->setFocus();
}

bool IPLineEdit::setProperty(const char* name, const QVariant& value)
{
    for (QLineEdit* f : m_fields)
        f->setProperty(name, value);
    return QWidget::setProperty(name, value);
}

bool IPLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int i = m_fields.indexOf(qobject_cast<QLineEdit*>(watched));
        if (i >= 0 && i < 3 && key->text() == QLatin1String(".")) {
            m_fields[i + 1]->setFocus();
            m_fields[i + 1]->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Widgets
} // namespace Zelk
