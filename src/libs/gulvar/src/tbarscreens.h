#pragma once
// The screen operations the T-bar needs, kept here until the screen switching and
// take-screen services of the controllers are available; each does the least its
// caller needs.

#include <model/device.h>
#include <model/screen.h>

#include <memory>
#include <vector>

namespace Gulvar {
namespace Internal {

// Idle (0) becomes T-bar (3); false for any other state. Model only.
bool startTBarStandIn(Model::Screen& screen);
// T-bar (3) becomes idle (0); false for any other state. Model only.
bool endTBarStandIn(Model::Screen& screen);
// Sends the position (0 to 1) of every screen in one batch; on success stores it and,
// at 1, completes the transition in the model.
bool setTBarProcessStandIn(const std::vector<std::shared_ptr<Model::Screen>>& screens, double position);
// The selected screens of the device that can follow a T-bar move: with outputs, PGM
// not frozen, idle or already in a T-bar move. Selected AUX screens are not included.
std::vector<std::shared_ptr<Model::Screen>> getTBarScreensStandIn(const std::shared_ptr<Model::Device>& device);

} // namespace Internal
} // namespace Gulvar
