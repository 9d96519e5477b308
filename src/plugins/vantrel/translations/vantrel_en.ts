<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConsoleFloatWidget</name>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="216"/>
        <source>Gooseneck lamp</source>
        <translation>Gooseneck lamp</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="217"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="222"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="227"/>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="219"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="224"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="221"/>
        <source>Front panel lamp</source>
        <translation>Front panel lamp</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="226"/>
        <source>LOGO lamp</source>
        <translation>LOGO lamp</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="229"/>
        <source>LCD brightness</source>
        <translation>LCD brightness</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="230"/>
        <source>brightness</source>
        <translation>brightness</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="233"/>
        <source>Dual network settings</source>
        <translation>Dual network settings</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="234"/>
        <source>Working Mode</source>
        <translation>Working Mode</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="237"/>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="238"/>
        <source>Independent</source>
        <translation>Independent</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="246"/>
        <source>ETH2</source>
        <translation>ETH2</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="247"/>
        <source>ETH1</source>
        <translation>ETH1</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="257"/>
        <source>Setup mode</source>
        <translation>Setup mode</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="259"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="259"/>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="260"/>
        <source>GateWay</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="275"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="276"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="290"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="310"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="349"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="294"/>
        <source>Time setting</source>
        <translation>Time setting</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="295"/>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="299"/>
        <source>24Hour</source>
        <translation>24-hour clock</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="302"/>
        <source>24Hours</source>
        <translation>24 hours</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="303"/>
        <source>12Hours</source>
        <translation>12 hours</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="305"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="313"/>
        <source>Peripheral screen parameter setting</source>
        <translation>Peripheral screen parameter setting</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="314"/>
        <source>Number of screens</source>
        <translation>Number of screens</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="331"/>
        <source>Screen resolution</source>
        <translation>Screen resolution</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="333"/>
        <source>width</source>
        <translation>width</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="337"/>
        <source>height</source>
        <translation>height</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="344"/>
        <source>Set as Qz Operation Screen</source>
        <translation>Set as Qz Operation Screen</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="354"/>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="357"/>
        <source>Restart console</source>
        <translation>Restart console</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::ConsoleDisplayWidget</name>
    <message>
        <location filename="../plugin/consoledisplaywidget.cpp" line="239"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../plugin/consoledisplaywidget.cpp" line="240"/>
        <source>ETH2:</source>
        <translation>ETH2:</translation>
    </message>
    <message>
        <location filename="../plugin/consoledisplaywidget.cpp" line="248"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::ConsoleFloatWidget</name>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="553"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="677"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="681"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="802"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="975"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="1099"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="1111"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="1133"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="553"/>
        <source>Are you sure to restart console?</source>
        <translation>Are you sure to restart console?</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="600"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="662"/>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="605"/>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="663"/>
        <source>time updating , please wait.</source>
        <translation>time updating , please wait.</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="677"/>
        <source>Time setting failed.</source>
        <translation>Time setting failed.</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="681"/>
        <source>The time setting was successful.</source>
        <translation>The time setting was successful.</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="802"/>
        <source>Please select %1 operation screen.</source>
        <translation>Please select %1 operation screen.</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="932"/>
        <source>Fail to set network information.</source>
        <translation>Fail to set network information.</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="933"/>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="960"/>
        <source>No network port is selected.</source>
        <translation>No network port is selected.</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="975"/>
        <source>Getting network configuration, please wait.</source>
        <translation>Getting network configuration, please wait.</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="982"/>
        <source>loading , please wait.</source>
        <translation>loading , please wait.</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="1002"/>
        <source>The default gateway is not on the same network segment (subnet) defined by IP address and subnet mask.</source>
        <translation>The default gateway is not on the same network segment (subnet) defined by IP address and subnet mask.</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="1007"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="1111"/>
        <source>Can&apos;t set the same segment, please retry.</source>
        <translation>Can&apos;t set the same segment, please retry.</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="1045"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="1099"/>
        <source>failed to get internet infomation.</source>
        <translation>Failed to get network information.</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="1133"/>
        <source>Getting network configuration timeout.</source>
        <translation>Getting network configuration timeout.</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::SupplementFunctionMode</name>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="48"/>
        <source>BACK</source>
        <translation>BACK</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="49"/>
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="53"/>
        <source>SAVE
 TO
DEVICE</source>
        <translation>SAVE
 TO
DEVICE</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="54"/>
        <source>PGM
EDIT</source>
        <translation>PGM
EDIT</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="55"/>
        <source>MVR</source>
        <translation>MVR</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="58"/>
        <source>SWAP</source>
        <translation>SWAP</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="59"/>
        <source>LOCK
T-BAR</source>
        <translation>LOCK
T-BAR</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="60"/>
        <source>LOCK
PANEL</source>
        <translation>LOCK
PANEL</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="71"/>
        <source>MIX</source>
        <translation>MIX</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="74"/>
        <source>TIME</source>
        <translation>TIME</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="139"/>
        <location filename="../plugin/supplementfunctionmode.cpp" line="155"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="163"/>
        <source>NUMBER</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="179"/>
        <source>FUNCTION</source>
        <translation>FUNCTION</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="198"/>
        <source>TRANSITION</source>
        <translation>TRANSITION</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::VantrelMode</name>
    <message>
        <location filename="../plugin/vantrelmode.cpp" line="28"/>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <location filename="../plugin/vantrelmode.cpp" line="29"/>
        <source>Switch to Console module</source>
        <translation>Switch to Console module</translation>
    </message>
</context>
<context>
    <name>keypad</name>
    <message>
        <location filename="../plugin/keypad.ui" line="5"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="32"/>
        <source>SCREEN</source>
        <translation>SCREEN</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="523"/>
        <source>FREEZE
 PGM</source>
        <translation>FREEZE
 PGM</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="534"/>
        <source>MATCH
 PGM </source>
        <translation>MATCH
 PGM </translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="554"/>
        <source>FTB</source>
        <translation>FTB</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="575"/>
        <source>LAYER</source>
        <translation>LAYER</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1041"/>
        <source>LAYER EDIT</source>
        <translation>LAYER EDIT</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1045"/>
        <location filename="../plugin/keypad.ui" line="2329"/>
        <source>CLEAR</source>
        <translation>CLEAR</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1052"/>
        <location filename="../plugin/keypad.ui" line="2336"/>
        <source>CLEAR
 ALL</source>
        <translation>CLEAR
 ALL</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1076"/>
        <source>TOP</source>
        <translation>TOP</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1083"/>
        <source>BOT
TOM</source>
        <translation>BOT
TOM</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1118"/>
        <source>INPUT</source>
        <translation>INPUT</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1613"/>
        <source>PRESET</source>
        <translation>PRESET</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="2325"/>
        <source>PRESET EDIT</source>
        <translation>PRESET EDIT</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="2360"/>
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="2399"/>
        <source>CUT</source>
        <translation>CUT</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="2410"/>
        <source>TAKE</source>
        <translation>TAKE</translation>
    </message>
</context>
</TS>
