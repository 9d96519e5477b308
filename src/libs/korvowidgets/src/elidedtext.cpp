#include <korvowidgets/elidedtext.h>

#include <QAbstractButton>
#include <QTextDocument>
#include <QLabel>
#include <QPushButton>

// The kept text lives in Qt's per-object user data, which Qt 5.15 marks deprecated.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace Korvo {
namespace Widgets {

namespace {

ST_TextData* keptText(QObject* object)
{
    return static_cast<ST_TextData*>(object->userData(0));
}

template <typename W>
void elideWith(W* widget)
{
    if (!widget)
        return;
    if (!keptText(widget))
        widget->setUserData(0, new ST_TextData(widget->text()));
    const QString text = keptText(widget)->m_text;
    if (text.isEmpty())
        return;
    const QFontMetrics fm = widget->fontMetrics();
    const int width = widget->width();
    widget->setToolTip(fm.horizontalAdvance(text) >= width ? text : QString());
    widget->setText(fm.elidedText(text, Qt::ElideRight, width, Qt::TextShowMnemonic));
}

template <typename W>
void prependWith(W* widget, const QString& prefix)
{
    if (!widget || !keptText(widget))
        return;
    ST_TextData* kept = keptText(widget);
    const QString old = kept->m_text;
    // setUserData does not delete the record it replaces (only the object's destructor
    // deletes what is kept then).
    widget->setUserData(0, new ST_TextData(old.contains(prefix) ? old : prefix + old));
    delete kept;
    elideWith(widget);
}

template <typename F, typename G>
void forChildren(QWidget* widget, F onLabel, G onButton)
{
    if (!widget)
        return;
    const auto children = widget->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->inherits("QLabel"))
            onLabel(static_cast<QLabel*>(child));
        else if (child->inherits("QPushButton"))
            onButton(static_cast<QPushButton*>(child));
    }
}

} // namespace

void elideText(QLabel* label) { elideWith(label); }
void elideText(QAbstractButton* button) { elideWith(button); }
void prependElidedText(QLabel* label, QString prefix) { prependWith(label, prefix); }
void prependElidedText(QAbstractButton* button, QString prefix) { prependWith(button, prefix); }

void elideChildrenText(QWidget* widget)
{
    forChildren(widget, [](QLabel* l) { elideText(l); }, [](QAbstractButton* b) { elideText(b); });
}

void prependChildrenText(QWidget* widget, const QString& prefix)
{
    forChildren(widget, [&](QLabel* l) { prependElidedText(l, prefix); },
                [&](QAbstractButton* b) { prependElidedText(b, prefix); });
}

QString fullText(QObject* object)
{
    if (!object)
        return QString();
    if (ST_TextData* data = keptText(object))
        return data->m_text;
    if (object->metaObject() == &QLabel::staticMetaObject)
        return static_cast<QLabel*>(object)->text();
    // Any button class: the abstract base itself is never instantiated.
    if (object->inherits("QAbstractButton"))
        return static_cast<QAbstractButton*>(object)->text();
    return QString();
}

QString plainToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<qt>") + text.toHtmlEscaped() + QStringLiteral("</qt>");
}

} // namespace Widgets
} // namespace Korvo

QT_WARNING_POP
