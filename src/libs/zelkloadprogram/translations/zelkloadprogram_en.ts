<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>ProjectFile</source>
        <translation>ProjectFile</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>Zelk::NLoad::IupdatCommand</name>
    <message>
        <source> Device is busy, please try again later</source>
        <translation> Device is busy, please try again later</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
</context>
</TS>
