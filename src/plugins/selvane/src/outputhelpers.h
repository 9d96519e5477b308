#pragma once
// Small look-ups the output pages share: the busy state, the screen that uses an output,
// the connector type name, the name rule, the "page in view" test and the property pop-up
// command.

#include <QString>

#include <memory>

namespace Model {
class Device;
class Output;
class Screen;
} // namespace Model

namespace Selvane {
namespace Internal {

// In use on a screen or by the multiviewer.
bool isOutputBusy(const Model::Output* output);
// The first screen of the device whose outputs hold `output`; null when none does.
std::shared_ptr<Model::Screen> firstScreenOf(const Model::Device& device, const Model::Output* output);
// That screen's name, else the first AUX screen's that holds it, else empty.
QString screenNameOf(const Model::Device& device, const Model::Output* output);
// The connector catalogue's name of the output's first connector type; null when unknown.
QString connectorTypeName(const Model::Output* output);
// 1 to 32 hyphens, white space, ASCII digits or letters, underscores or U+4E00 to U+9FA5.
bool isValidName(const QString& text);
// The validator pattern of the name edits.
QString nameEditPattern();
// The top-level mode is "Configuration" and its current child is "Selvane".
bool isOutputModeLive();
// Chooses the pop-up page (0 output properties, 1 VPU setting) and triggers the
// property pop-up command; nothing when the mode or the command is missing.
void openPropertyPopup(int page);
// The first selected output, or null.
Model::Output* firstSelectedOutput();

} // namespace Internal
} // namespace Selvane
