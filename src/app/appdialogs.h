#pragma once

#include <QMessageBox>
#include <QString>

// The start-up message boxes. Every box goes through showMessageBox so that a process
// started by an automated check can answer it: when TIVEN_MESSAGEBOX_ANSWERS is set, no
// box is shown; its title and text are written to standard error as
// "messagebox|<title>|<text>" and the answer is the next name of that comma-separated
// list ("Ok", "Retry", "No", "Yes"; an empty or exhausted list gives the default button).
namespace App {

QMessageBox::StandardButton showMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton);

// "&", "<", ">" escaped in this order, then wrapped in "<html><pre>" ... "</pre></html>".
QString toHtml(const QString &text);

void displayError(const QString &text);
void displayHelpText(const QString &text);

} // namespace App
