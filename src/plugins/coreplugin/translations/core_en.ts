<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Core::Internal::MainWindow</name>
    <message>
        <source>The device server cannot listen on port %1: %2 holds it. Close that program and reconnect the server.</source>
        <translation>The device server cannot listen on port %1: %2 holds it. Close that program and reconnect the server.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>a process of user %1</source>
        <translation>a process of user %1</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Application language switching completed.</source>
        <translation>Application language switching completed.</translation>
    </message>
    <message>
        <source>Switching the current language of software</source>
        <translation>Switching the current language of software</translation>
    </message>
    <message>
        <source>Sync device data</source>
        <translation>Sync device data</translation>
    </message>
    <message>
        <source>Save device data</source>
        <translation>Save device data</translation>
    </message>
    <message>
        <source>Reconnect Server</source>
        <translation>Reconnect Server</translation>
    </message>
    <message>
        <source>Read Device Data</source>
        <translation>Read Device Data</translation>
    </message>
    <message>
        <source>Save Device Data</source>
        <translation>Save Device Data</translation>
    </message>
    <message>
        <source>Initializing the system,please wait...</source>
        <translation>Initializing the system,please wait...</translation>
    </message>
    <message>
        <source>Starting server , please wait.</source>
        <translation>Starting server , please wait.</translation>
    </message>
    <message>
        <source>Sync device data , please wait.</source>
        <translation>Sync device data , please wait.</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
</TS>
