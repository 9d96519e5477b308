#pragma once
// Binding edits shared by the console command and the preset-key page. Every edit of a
// program's command item runs under its server's program mutex, the lock that storage
// holds while it writes the list.

#include <oskan/dwprotocol.h>
#include <oskan/mediaserver.h>

#include <QPair>
#include <QString>

#include <memory>

namespace Oskan {
namespace Internal {

using KeyPair = QPair<unsigned int, unsigned int>;

extern const char* const MixPresetEntry; // "MixPresetCommand"

// Removes the pair from the first program of the server that holds it and turns its
// LED blue; false when no program held it.
bool unbindFirst(const std::shared_ptr<MediaServer>& server, const KeyPair& pair);
// Removes every binding of every program of the server (LEDs blue) and clears its
// active program.
void clearServerBindings(const std::shared_ptr<MediaServer>& server);
// Queues the 88-byte select, take or cut command of the program to its server.
void sendProgramCommand(const std::shared_ptr<MediaServer>& server, const std::shared_ptr<MediaProgram>& program,
                        Constants::eDwMessageTag tag);
// Asks the console layer to restate the preset keys (updateKeyPad of "MixPresetCommand").
void refreshKeyPad();
// The console layer's current page of "MixPresetCommand" (0 when it has none).
unsigned currentPresetPage();

} // namespace Internal
} // namespace Oskan
