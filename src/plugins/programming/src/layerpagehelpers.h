#pragma once
// Small rules shared by the layer pages: a refused edit puts the model's values back
// into the controls and says so in the status bar; colour dialogs run through one
// place that tests can answer.

#include <QColor>

#include <functional>

class QColorDialog;

namespace Programming {
namespace Internal {

// With accepted false: runs reload (which shows the model again) and shows the
// refusal in the status bar. Returns accepted.
bool handleEditResult(bool accepted, const std::function<void()>& reload);

// Runs the dialog modally (exec), or through the hook while one is set.
int execColorDialog(QColorDialog& dialog);

namespace testing {
// While set, colour dialogs are answered by the hook instead of running; the hook may
// set the dialog's colour and returns the dialog result.
void setColorDialogHook(std::function<int(QColorDialog&)> hook);
} // namespace testing

} // namespace Internal
} // namespace Programming
