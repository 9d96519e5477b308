#pragma once
// The console's numeric keypad (digits, Enter, Backspace and two arrow keys) as
// standard keyboard input: each press and release is announced by the command manager
// as a Qt key with its text; the key's LED is green while it is held.

#include <gulvar/command.h>
#include <gulvar/gulvar_global.h>

namespace Gulvar {

class GULVAR_EXPORT NumberCommand : public Command
{
public:
    QString entry() override;
    bool keyPressed(unsigned key, unsigned page) override;
    bool keyReleased(unsigned key, unsigned page) override;
    void createConnections() override {}

    // The Qt key and text of a console key; false for keys that are not number keys.
    static bool standardKey(unsigned key, unsigned& qtKey, QString& text);
};

} // namespace Gulvar
