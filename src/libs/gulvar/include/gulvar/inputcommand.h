#pragma once
// The sixteen input keys on two pages: each input of the active device is bound to one
// (page, key); a key makes its input the source of the selected layers of the active
// screen. The LEDs show whether an input has a signal and feeds the selected layer.

#include <gulvar/command.h>
#include <gulvar/gulvar_global.h>

#include <model/input.h>

#include <QList>
#include <QMetaObject>
#include <QPair>

#include <array>

namespace Gulvar {

class GULVAR_EXPORT InputCommand : public Command
{
    Q_OBJECT
public:
    static const std::array<unsigned, 16> Keys;

    QString entry() override;
    bool keyPressed(unsigned key, unsigned page) override;
    bool keyReleased(unsigned key, unsigned page) override;
    void createConnections() override;
    std::pair<unsigned, unsigned> pageKeys() override { return {85, 86}; }
    unsigned maxPage() override { return 2; }
    QList<unsigned> keyPadLists() override;
    QList<Model::ECCommandItem> updateList() override;

    static bool isSwitchToProgramming(unsigned key);
    Model::weak_RInput findInput(unsigned key, unsigned page) const;
    // The first free (page, key); false when all 32 are taken or there is no device.
    bool getNextUnusedInputKeyPadNo(QPair<unsigned, unsigned>& pair) const;
    void updateInputLed(const Model::weak_RInput& input, unsigned page, unsigned key);

public slots:
    void slot_inputAdded(Model::weak_RInput input);
    void slot_deviceChanged();
    void slot_activeScreenChanged();
    void slot_selectedLayersChanged();

private:
    QList<QMetaObject::Connection> m_deviceConnections;
    QList<QMetaObject::Connection> m_inputConnections;
};

} // namespace Gulvar
