<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Model</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Please select a layer first.</source>
        <translation>Please select a layer first.</translation>
    </message>
    <message>
        <source>Not enough resources.</source>
        <translation>Not enough resources.</translation>
    </message>
    <message>
        <source>The number of screens exceeds the limit!</source>
        <translation>The number of screens exceeds the limit!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the presets?</source>
        <translation>Are you sure you want to delete all the presets?</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Saving device data, please wait.</source>
        <translation>Saving device data, please wait.</translation>
    </message>
    <message>
        <source>save data successed.</source>
        <translation>Saving data succeeded.</translation>
    </message>
    <message>
        <source>save data failure.</source>
        <translation>save data failure.</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>The current operation cannot be completed during the screen taking.</source>
        <translation>The current operation cannot be completed during the screen taking.</translation>
    </message>
    <message>
        <source>The number of layers exceeds the limit.</source>
        <translation>The number of layers exceeds the limit.</translation>
    </message>
    <message>
        <source>No matching input source found.</source>
        <translation>No matching input source found.</translation>
    </message>
    <message>
        <source>No SL input source, this operation cannot be completed.</source>
        <translation>No SL input source, this operation cannot be completed.</translation>
    </message>
    <message>
        <source>No DL input source, this operation cannot be completed.</source>
        <translation>No DL input source, this operation cannot be completed.</translation>
    </message>
    <message>
        <source>No 4K input source, this operation cannot be completed.</source>
        <translation>No 4K input source, this operation cannot be completed.</translation>
    </message>
    <message>
        <source>Do you want to remove all the layers from PVW?</source>
        <translation>Do you want to remove all the layers from PVW?</translation>
    </message>
    <message>
        <source>DL</source>
        <translation>DL</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
</context>
</TS>
