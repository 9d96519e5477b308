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
        <source>Not enough resources.</source>
        <translation>Not enough resources.</translation>
    </message>
    <message>
        <location filename="../src/screencommand.cpp" line="201"/>
        <source>The number of screens exceeds the limit!</source>
        <translation>The number of screens exceeds the limit!</translation>
    </message>
    <message>
        <location filename="../src/screencommand.cpp" line="227"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
</TS>
