#include "appdialogs.h"

#include "appconstants.h"

#include <QCoreApplication>
#include <QMap>

#include <cstdio>

namespace App {
namespace {

QMessageBox::StandardButton scriptedAnswer(QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    static QStringList answers = qEnvironmentVariable("TIVEN_MESSAGEBOX_ANSWERS").split(QLatin1Char(','),
                                                                                        Qt::SkipEmptyParts);
    QMessageBox::StandardButton fallback = defaultButton;
    if (fallback == QMessageBox::NoButton)
        fallback = buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
    if (answers.isEmpty())
        return fallback;
    static const QMap<QString, QMessageBox::StandardButton> names = {
        {QStringLiteral("Ok"), QMessageBox::Ok},   {QStringLiteral("Retry"), QMessageBox::Retry},
        {QStringLiteral("No"), QMessageBox::No},   {QStringLiteral("Yes"), QMessageBox::Yes},
        {QStringLiteral("Cancel"), QMessageBox::Cancel}};
    const QMessageBox::StandardButton answer = names.value(answers.takeFirst().trimmed(), QMessageBox::NoButton);
    if (answer == QMessageBox::NoButton || !buttons.testFlag(answer))
        return fallback;
    return answer;
}

} // namespace

QMessageBox::StandardButton showMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    if (qEnvironmentVariableIsSet("TIVEN_MESSAGEBOX_ANSWERS")) {
        const QByteArray line = QStringLiteral("messagebox|%1|%2\n").arg(title, text).toUtf8();
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        std::fflush(stderr);
        return scriptedAnswer(buttons, defaultButton);
    }
    QMessageBox box(icon, title, text, buttons);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString toHtml(const QString &text)
{
    QString html = text;
    html.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    html.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    html.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return QStringLiteral("<html><pre>") + html + QStringLiteral("</pre></html>");
}

void displayError(const QString &text)
{
    showMessageBox(QMessageBox::Critical, QLatin1String(kApplicationName), text, QMessageBox::Ok,
                   QMessageBox::NoButton);
}

void displayHelpText(const QString &text)
{
    showMessageBox(QMessageBox::Information, QLatin1String(kApplicationName), toHtml(text), QMessageBox::Ok,
                   QMessageBox::NoButton);
}

} // namespace App
