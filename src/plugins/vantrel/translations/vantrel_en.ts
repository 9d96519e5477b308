<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConsoleFloatWidget</name>
    <message>
        <source>Gooseneck lamp</source>
        <translation>Gooseneck lamp</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Front panel lamp</source>
        <translation>Front panel lamp</translation>
    </message>
    <message>
        <source>LOGO lamp</source>
        <translation>LOGO lamp</translation>
    </message>
    <message>
        <source>LCD brightness</source>
        <translation>LCD brightness</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>brightness</translation>
    </message>
    <message>
        <source>Dual network settings</source>
        <translation>Dual network settings</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>Working Mode</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Independent</source>
        <translation>Independent</translation>
    </message>
    <message>
        <source>ETH2</source>
        <translation>ETH2</translation>
    </message>
    <message>
        <source>ETH1</source>
        <translation>ETH1</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Setup mode</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>GateWay</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Time setting</source>
        <translation>Time setting</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>24Hour</source>
        <translation>24-hour clock</translation>
    </message>
    <message>
        <source>24Hours</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <source>12Hours</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Peripheral screen parameter setting</source>
        <translation>Peripheral screen parameter setting</translation>
    </message>
    <message>
        <source>Number of screens</source>
        <translation>Number of screens</translation>
    </message>
    <message>
        <source>Screen resolution</source>
        <translation>Screen resolution</translation>
    </message>
    <message>
        <source>width</source>
        <translation>width</translation>
    </message>
    <message>
        <source>height</source>
        <translation>height</translation>
    </message>
    <message>
        <source>Set as Qz Operation Screen</source>
        <translation>Set as Qz Operation Screen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Restart console</source>
        <translation>Restart console</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::ConsoleDisplayWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>ETH2:</source>
        <translation>ETH2:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::ConsoleFloatWidget</name>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Are you sure to restart console?</source>
        <translation>Are you sure to restart console?</translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>time updating , please wait.</source>
        <translation>time updating , please wait.</translation>
    </message>
    <message>
        <source>Time setting failed.</source>
        <translation>Time setting failed.</translation>
    </message>
    <message>
        <source>The time setting was successful.</source>
        <translation>The time setting was successful.</translation>
    </message>
    <message>
        <source>Please select %1 operation screen.</source>
        <translation>Please select %1 operation screen.</translation>
    </message>
    <message>
        <source>Fail to set network information.</source>
        <translation>Fail to set network information.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>No network port is selected.</source>
        <translation>No network port is selected.</translation>
    </message>
    <message>
        <source>Getting network configuration, please wait.</source>
        <translation>Getting network configuration, please wait.</translation>
    </message>
    <message>
        <source>loading , please wait.</source>
        <translation>loading , please wait.</translation>
    </message>
    <message>
        <source>The default gateway is not on the same network segment (subnet) defined by IP address and subnet mask.</source>
        <translation>The default gateway is not on the same network segment (subnet) defined by IP address and subnet mask.</translation>
    </message>
    <message>
        <source>Can&apos;t set the same segment, please retry.</source>
        <translation>Can&apos;t set the same segment, please retry.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>failed to get internet infomation.</source>
        <translation>Failed to get network information.</translation>
    </message>
    <message>
        <source>Getting network configuration timeout.</source>
        <translation>Getting network configuration timeout.</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::SupplementFunctionMode</name>
    <message>
        <source>BACK</source>
        <translation>BACK</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message>
        <source>SAVE
 TO
DEVICE</source>
        <translation>SAVE
 TO
DEVICE</translation>
    </message>
    <message>
        <source>PGM
EDIT</source>
        <translation>PGM
EDIT</translation>
    </message>
    <message>
        <source>MVR</source>
        <translation>MVR</translation>
    </message>
    <message>
        <source>SWAP</source>
        <translation>SWAP</translation>
    </message>
    <message>
        <source>LOCK
T-BAR</source>
        <translation>LOCK
T-BAR</translation>
    </message>
    <message>
        <source>LOCK
PANEL</source>
        <translation>LOCK
PANEL</translation>
    </message>
    <message>
        <source>MIX</source>
        <translation>MIX</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>FUNCTION</source>
        <translation>FUNCTION</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>TRANSITION</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::VantrelMode</name>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Switch to Console module</source>
        <translation>Switch to Console module</translation>
    </message>
</context>
<context>
    <name>keypad</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>SCREEN</source>
        <translation>SCREEN</translation>
    </message>
    <message>
        <source>FREEZE
 PGM</source>
        <translation>FREEZE
 PGM</translation>
    </message>
    <message>
        <source>MATCH
 PGM </source>
        <translation>MATCH
 PGM </translation>
    </message>
    <message>
        <source>FTB</source>
        <translation>FTB</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>LAYER</translation>
    </message>
    <message>
        <source>LAYER EDIT</source>
        <translation>LAYER EDIT</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>CLEAR</translation>
    </message>
    <message>
        <source>CLEAR
 ALL</source>
        <translation>CLEAR
 ALL</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>TOP</translation>
    </message>
    <message>
        <source>BOT
TOM</source>
        <translation>BOT
TOM</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>INPUT</translation>
    </message>
    <message>
        <source>PRESET</source>
        <translation>PRESET</translation>
    </message>
    <message>
        <source>PRESET EDIT</source>
        <translation>PRESET EDIT</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>CUT</source>
        <translation>CUT</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>TAKE</translation>
    </message>
</context>
</TS>
