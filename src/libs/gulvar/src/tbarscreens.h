#pragma once
// The screens a T-bar move works on, kept here until the device controller's
// take-screen service is available; it does the least the T-bar needs.

#include <model/device.h>
#include <model/screen.h>

#include <memory>
#include <vector>

namespace Gulvar {
namespace Internal {

// The selected screens of the device that can follow a T-bar move: with outputs, PGM
// not frozen, idle or already in a T-bar move. Selected AUX screens are not included.
std::vector<std::shared_ptr<Model::Screen>> getTBarScreensStandIn(const std::shared_ptr<Model::Device>& device);

} // namespace Internal
} // namespace Gulvar
