/*
 * Fills a read-only text box with the names and error texts of the failed plug-ins, read from
 * PluginManager once at construction, so errors that arise later do not appear in an open window.
 */
#include <zelkextensionsystem/pluginerroroverview.h>

#include <zelkextensionsystem/pluginmanager.h>
#include <zelkextensionsystem/pluginspec.h>

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace Zelk::ExtensionSystem {

PluginErrorOverview::PluginErrorOverview(QWidget *parent)
    : QDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("PluginErrors"));
    text->setReadOnly(true);
    QStringList lines;
    for (PluginSpec *plugin : PluginManager::plugins()) {
        if (plugin->hasError())
            lines << plugin->name() + QLatin1String(": ") + plugin->errorString();
    }
    text->setPlainText(lines.join(QLatin1Char('\n')));
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the button box emits rejected for it, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(480, 320);
}

} // namespace Zelk::ExtensionSystem
