<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/iupdatcommand.cpp" line="290"/>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location filename="../src/iupdatcommand.cpp" line="291"/>
        <source>ProjectFile</source>
        <translation>ProjectFile</translation>
    </message>
    <message>
        <location filename="../src/iupdatcommand.cpp" line="292"/>
        <source>Shutdown</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <location filename="../src/iupdatcommand.cpp" line="293"/>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location filename="../src/iupdatcommand.cpp" line="294"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>Zelk::NLoad::IupdatCommand</name>
    <message>
        <location filename="../src/iupdatcommand.cpp" line="297"/>
        <source> Device is busy, please try again later</source>
        <translation> Device is busy, please try again later</translation>
    </message>
    <message>
        <location filename="../src/iupdatcommand.cpp" line="297"/>
        <source> %1</source>
        <translation> %1</translation>
    </message>
</context>
</TS>
