<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Model</name>
    <message>
        <location filename="../src/commandmanager.cpp" line="67"/>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <location filename="../src/inputcommand.cpp" line="89"/>
        <source>Please select a layer first.</source>
        <translation>Please select a layer first.</translation>
    </message>
    <message>
        <location filename="../src/inputcommand.cpp" line="111"/>
        <location filename="../src/layercommand.cpp" line="469"/>
        <location filename="../src/layercommand.cpp" line="779"/>
        <source>Not enough resources.</source>
        <translation>Not enough resources.</translation>
    </message>
    <message>
        <location filename="../src/screencommand.cpp" line="201"/>
        <source>The number of screens exceeds the limit!</source>
        <translation>The number of screens exceeds the limit!</translation>
    </message>
    <message>
        <location filename="../src/korvopresetcommand.cpp" line="268"/>
        <source>Are you sure you want to delete all the presets?</source>
        <translation>Are you sure you want to delete all the presets?</translation>
    </message>
    <message>
        <location filename="../src/korvopresetcommand.cpp" line="497"/>
        <location filename="../src/korvopresetcommand.cpp" line="611"/>
        <location filename="../src/korvopresetcommand.cpp" line="644"/>
        <location filename="../src/layercommand.cpp" line="698"/>
        <location filename="../src/layertransition.cpp" line="106"/>
        <location filename="../src/screencommand.cpp" line="227"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../src/functioncommand.cpp" line="222"/>
        <source>Saving device data, please wait.</source>
        <translation>Saving device data, please wait.</translation>
    </message>
    <message>
        <location filename="../src/functioncommand.cpp" line="226"/>
        <source>save data successed.</source>
        <translation>Saving data succeeded.</translation>
    </message>
    <message>
        <location filename="../src/functioncommand.cpp" line="226"/>
        <source>save data failure.</source>
        <translation>save data failure.</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="86"/>
        <location filename="../src/layercommand.cpp" line="792"/>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="88"/>
        <location filename="../src/layercommand.cpp" line="236"/>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="90"/>
        <location filename="../src/layercommand.cpp" line="238"/>
        <location filename="../src/layertransition.cpp" line="417"/>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="323"/>
        <location filename="../src/layercommand.cpp" line="620"/>
        <source>The current operation cannot be completed during the screen taking.</source>
        <translation>The current operation cannot be completed during the screen taking.</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="329"/>
        <source>The number of layers exceeds the limit.</source>
        <translation>The number of layers exceeds the limit.</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="336"/>
        <source>No matching input source found.</source>
        <translation>No matching input source found.</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="421"/>
        <source>No SL input source, this operation cannot be completed.</source>
        <translation>No SL input source, this operation cannot be completed.</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="422"/>
        <source>No DL input source, this operation cannot be completed.</source>
        <translation>No DL input source, this operation cannot be completed.</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="423"/>
        <source>No 4K input source, this operation cannot be completed.</source>
        <translation>No 4K input source, this operation cannot be completed.</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="671"/>
        <source>Do you want to remove all the layers from PVW?</source>
        <translation>Do you want to remove all the layers from PVW?</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="792"/>
        <source>DL</source>
        <translation>DL</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="793"/>
        <source>4K</source>
        <translation>4K</translation>
    </message>
</context>
</TS>
