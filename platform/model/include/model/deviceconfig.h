#pragma once
// The static description of one device model: slot ranges, multiviewer and AUX card
// positions and the feature flags the controllers and pages read.

#include <QList>
#include <QPair>
#include <QString>

namespace Model {

// Where the echo video of the device's inputs comes from: source type 0 none, 1 test
// file, 2 empty cycles, 3 TCP at 127.0.0.1, 4 TCP at the device's address, 5 local
// capture; the text is the host or the test-file path.
struct s_EchoVideoConfig
{
    quint16 port = 0;
    qint32 sourceType = 0;
    QString sourceText;
};

// A card model that a slot kind of the device model takes.
struct s_SubCardConfig
{
    quint16 modelId = 0;
    bool enabled = true;
    QString cardName;
    QString CardName() const { return cardName; }
};

struct s_DeviceConfig
{
    bool valid = false;
    QString modelName;
    quint16 modelId = 0;
    quint8 slotCount = 0;

    // Slot ranges [start, start + count).
    quint8 inputSlotStart = 0;
    quint8 inputSlotCount = 0;
    quint8 outputSlotStart = 0;
    quint8 outputSlotCount = 0;
    quint8 expansionSlotStart = 0;
    quint8 expansionSlotCount = 0;
    quint8 auxSlotStart = 0;
    quint8 auxSlotCount = 0;
    quint8 mvrSlotStart = 0;
    quint8 mvrSlotCount = 0;
    quint8 outputSlotNumber = 0;
    quint8 maxLayerCount = 0;

    // Multiviewer.
    quint8 mvrSlotPos = 8;
    quint8 mvrSupported = 0;
    qint32 mvrOpenStatus = 0;
    quint8 mvrManualSwitch = 0;
    quint8 mvrExclusive = 0;
    QList<QPair<quint8, quint8>> mvrConnectors; // (connector number, slot position)
    QPair<quint8, quint8> mvrDisabledConnector;

    // AUX.
    quint8 auxMvrSlotPos = 0;
    quint8 auxMvrEnabled = 0;
    QList<QPair<quint8, quint8>> auxOutputConnectors; // (connector number, slot position)
    quint8 auxSlotNo = 0;
    quint8 auxCardPos = 0;
    bool auxScreenSupported = false;

    // Layout and layer capabilities.
    bool freeOutputPlacement = false;
    bool physicalSizeSupported = false;
    bool outputZOrderSupported = false;
    bool borderFuseSupported = false;
    bool outputAreaSupported = false;
    bool rowLayoutPanel = false;
    bool layerFlip = true;
    bool layerMask = true;
    bool layerCrop = true;
    bool monoSupported = true;
    bool reverseSupported = true;
    bool pgmFreezeSupported = false;
    bool vpuSupported = false;

    QList<QPair<quint8, quint8>> fixedSlotConnectors; // (connector number, slot position)

    // Echo video: the picture holds echoRows x echoCols input cells; the first cell is
    // input key echoFirstKeyBase x echoCols.
    quint8 echoFirstKeyBase = 0;
    quint8 echoRows = 0;
    quint8 echoCols = 0;
    s_EchoVideoConfig echo;

    // Self-test and the card models each slot kind takes.
    bool selfTestSupported = false;
    QList<s_SubCardConfig> inputSubCards;
    QList<s_SubCardConfig> outputSubCards;
    QList<s_SubCardConfig> mvrSlotSubCards;
    QList<s_SubCardConfig> expansionSubCards;
    QList<s_SubCardConfig> auxSubCards;
    // Whether the pages may show the device's progress texts during long tasks.
    bool progressTextsAllowed = false;
    // The model keeps project files (the settings section's project file page).
    bool projectFileSupported = false;
    // Power operations the device offers, and whether it restarts by itself after a
    // factory reset.
    bool restartSupported = true;
    bool shutDownSupported = true;
    bool selfRestartAfterReset = false;
    // The picture of the model in the device strip, ":/darkstyle/<sketchPicture>.png".
    QString sketchPicture;
    // The console unit drives peripheral operation screens (the console settings panel's
    // screen section).
    bool peripheralScreen = false;
};

} // namespace Model
