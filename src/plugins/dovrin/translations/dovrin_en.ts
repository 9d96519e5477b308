<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Dovrin::Internal::AuxGraphicsScene</name>
    <message>
        <location filename="../auxgraphics.cpp" line="628"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../auxgraphics.cpp" line="693"/>
        <source>The output card has been removed.</source>
        <translation>The output card has been removed.</translation>
    </message>
</context>
<context>
    <name>Dovrin::Internal::DovrinCenterWidget</name>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="192"/>
        <location filename="../dovrincenterwidget.cpp" line="270"/>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="227"/>
        <location filename="../dovrincenterwidget.cpp" line="267"/>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="228"/>
        <location filename="../dovrincenterwidget.cpp" line="268"/>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="237"/>
        <location filename="../dovrincenterwidget.cpp" line="271"/>
        <source>All Cut</source>
        <translation>All Cut</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="239"/>
        <location filename="../dovrincenterwidget.cpp" line="272"/>
        <source>All Take</source>
        <translation>All Take</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="265"/>
        <source>AUXPanelWidget</source>
        <translation>AUX Panel</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="266"/>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="269"/>
        <source>Please add screen</source>
        <translation>Please add screen</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="277"/>
        <source>Clear all AUX layer</source>
        <translation>Clear all AUX layer</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="768"/>
        <location filename="../dovrincenterwidget.cpp" line="783"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="769"/>
        <source>Are you sure to delete all the layers in the screen?</source>
        <translation>Are you sure to delete all the layers in the screen?</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="774"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="783"/>
        <source>Some AUX layers could not be removed!</source>
        <translation>Some AUX layers could not be removed!</translation>
    </message>
</context>
<context>
    <name>Dovrin::Internal::DovrinMode</name>
    <message>
        <location filename="../dovrinmode.cpp" line="50"/>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <location filename="../dovrinmode.cpp" line="51"/>
        <source>Switch to aux configuration module</source>
        <translation>Switch to aux configuration module</translation>
    </message>
</context>
<context>
    <name>Dovrin::Internal::ScreenOperateWidget</name>
    <message>
        <location filename="../screenoperatewidget.cpp" line="52"/>
        <location filename="../screenoperatewidget.cpp" line="714"/>
        <source>Resource exceeded, please remove some layers</source>
        <translation>Resource exceeded, please remove some layers</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="70"/>
        <location filename="../screenoperatewidget.cpp" line="715"/>
        <source>Follow preset</source>
        <translation>Follow preset</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="234"/>
        <location filename="../screenoperatewidget.cpp" line="719"/>
        <source>screen is not complete , please complete at destation.</source>
        <translation>The screen is not complete, please complete it on the Screen page.</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="276"/>
        <source>The output card has been removed</source>
        <translation>The output card has been removed</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="661"/>
        <source>Follow preset setting failed!</source>
        <translation>Follow preset setting failed!</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="710"/>
        <source>PGM</source>
        <translation>PGM</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="711"/>
        <source>PVW</source>
        <translation>PVW</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../auxgraphics.cpp" line="243"/>
        <source>Not enough resources.</source>
        <translation>Not enough resources.</translation>
    </message>
</context>
</TS>
