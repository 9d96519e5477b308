#pragma once
// Two harmless console commands: they only log the keys the key map sends them.

#include <gulvar/command.h>

namespace Gulvar {

class GULVAR_EXPORT TransactionCommand : public Command
{
public:
    QString entry() override;
    bool keyPressed(unsigned key, unsigned page) override;
    bool keyReleased(unsigned key, unsigned page) override;
    void createConnections() override;
};

} // namespace Gulvar

class GULVAR_EXPORT CommandTest : public Gulvar::Command
{
public:
    QString entry() override;
    bool keyPressed(unsigned key, unsigned page) override;
    bool keyReleased(unsigned key, unsigned page) override;
    void createConnections() override;
};
