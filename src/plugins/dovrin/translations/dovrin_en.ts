<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Dovrin::Internal::AuxGraphicsScene</name>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>The output card has been removed.</source>
        <translation>The output card has been removed.</translation>
    </message>
</context>
<context>
    <name>Dovrin::Internal::DovrinCenterWidget</name>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>All Cut</source>
        <translation>All Cut</translation>
    </message>
    <message>
        <source>All Take</source>
        <translation>All Take</translation>
    </message>
    <message>
        <source>AUXPanelWidget</source>
        <translation>AUX Panel</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Please add screen</source>
        <translation>Please add screen</translation>
    </message>
    <message>
        <source>Clear all AUX layer</source>
        <translation>Clear all AUX layer</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Are you sure to delete all the layers in the screen?</source>
        <translation>Are you sure to delete all the layers in the screen?</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Dovrin::Internal::DovrinMode</name>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>Switch to aux configuration module</source>
        <translation>Switch to aux configuration module</translation>
    </message>
</context>
<context>
    <name>Dovrin::Internal::ScreenOperateWidget</name>
    <message>
        <source>Resource exceeded, please remove some layers</source>
        <translation>Resource exceeded, please remove some layers</translation>
    </message>
    <message>
        <source>Follow preset</source>
        <translation>Follow preset</translation>
    </message>
    <message>
        <source>screen is not complete , please complete at destation.</source>
        <translation>The screen is not complete, please complete it on the Screen page.</translation>
    </message>
    <message>
        <source>The output card has been removed</source>
        <translation>The output card has been removed</translation>
    </message>
    <message>
        <source>PGM</source>
        <translation>PGM</translation>
    </message>
    <message>
        <source>PVW</source>
        <translation>PVW</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Not enough resources.</source>
        <translation>Not enough resources.</translation>
    </message>
</context>
</TS>
