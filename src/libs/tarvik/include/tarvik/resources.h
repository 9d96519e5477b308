#pragma once
// Reverse look-ups between card slots, their connectors and the inputs, outputs and
// screens that use them (the model links them only from inputs and outputs to slots).

#include <tarvik/tarvik_global.h>

#include <model/input.h>
#include <model/output.h>
#include <model/screen.h>
#include <model/slot.h>

#include <QList>

#include <memory>
#include <utility>
#include <vector>

TARVIK_EXPORT std::shared_ptr<Model::Slot> getSlotOfOutput(Model::weak_ROutput output);
TARVIK_EXPORT bool isOutputContainsSlot(Model::weak_ROutput output, std::weak_ptr<Model::Slot> slot);
TARVIK_EXPORT std::vector<std::shared_ptr<Model::Screen>> getScreensOfSlot(std::weak_ptr<Model::Slot> slot);
TARVIK_EXPORT std::vector<std::pair<Model::weak_ROutput, std::shared_ptr<Model::Screen>>>
getOutputOfSlot(std::weak_ptr<Model::Slot> slot, std::weak_ptr<Model::Screen> except);
TARVIK_EXPORT QList<Model::weak_ROutput> getOutputsOfSlot(std::weak_ptr<Model::Slot> slot);
TARVIK_EXPORT QList<Model::weak_RInput> getInputOfSlots(std::weak_ptr<Model::Slot> slot);
TARVIK_EXPORT Model::weak_ROutput getOutputsOfConnector(std::weak_ptr<Model::Slot> slot, int connector);
TARVIK_EXPORT Model::weak_RInput getInputsOfConnector(std::weak_ptr<Model::Slot> slot, int connector);
