/*
 * Composes one rich-text label from the version and build data that ICore supplies and shows it in
 * a dialog sized by its content. The constructor builds the text once, text() reads it back from
 * the label, and event() claims a plain Escape before a shortcut can.
 */
#include "versiondialog.h"

#include <coreplugin/icore.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace Core {
namespace Internal {

VersionDialog::VersionDialog(QWidget* parent)
    : Zelk::Widgets::FramelessDialog(parent)
{
    setObjectName(QStringLiteral("VersionDialog"));
    setWindowTitle(tr("About %1").arg(QCoreApplication::applicationName()));
    auto* layout = new QGridLayout;
    layout->setContentsMargins(16, 8, 16, 8);
    // The window keeps the layout's size hint, so with word wrap off its width follows the longest
    // line.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QString additional;
    const QStringList lines = ICore::additionalAboutInformation();
    if (!lines.isEmpty()) {
        QStringList escaped;
        // Escaping comes before joining; done afterwards it would turn the added line breaks into
        // visible text.
        for (const QString& line : lines)
            escaped << line.toHtmlEscaped();
        additional = QLatin1String("<br/>") + escaped.join(QLatin1String("<br/>")) + QLatin1String("<br/>");
    }
    // A single arg() call fills all eight markers in one pass, so a %1 inside a plug-in line stays
    // as it is.
    const QString text =
        tr("<h3>%1</h3>"
           "%2<br/>"
           "%3"
           "%4"
           "%5"
           "<br/>"
           "Copyright %6-%7 %8. All rights reserved.<br/>"
           "<br/>")
            .arg(ICore::versionString(), ICore::buildCompatibilityString(),
                 tr("<br/>Built on %1 %2<br/>").arg(QLatin1String(__DATE__), QLatin1String(__TIME__)),
                 tr("<br/>From revision %1<br/>").arg(ICore::revisionText()), additional, QStringLiteral("2016"),
                 QStringLiteral("2024"), QStringLiteral("Bexwood"));
    m_label = new QLabel(text, this);
    m_label->setObjectName(QStringLiteral("VersionText"));
    m_label->setWordWrap(false);
    m_label->setOpenExternalLinks(true);
    m_label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    layout->addWidget(new QLabel(this), 0, 0, 1, 1);
    layout->addWidget(m_label, 0, 1, 4, 4);
    setLayout(layout);
    setCancelButtonVisible(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QString VersionDialog::text() const
{
    return m_label->text();
}

bool VersionDialog::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes Qt deliver Escape as an ordinary key press instead of
        // firing a shortcut bound to it.
        if (key->key() == Qt::Key_Escape && !key->modifiers()) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

} // namespace Internal
} // namespace Core
