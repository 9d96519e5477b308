<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ECPresetWidget</name>
    <message>
        <source>PRESET</source>
        <translation>PRESET</translation>
    </message>
    <message>
        <source>Unbind All</source>
        <translation>Unbind All</translation>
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
    <name>Oskan::Internal::ECPresetWidgetPrivate</name>
    <message>
        <source>Unbind the all servers</source>
        <translation>Unbind all servers</translation>
    </message>
    <message>
        <source>Are you sure to delete all relations?</source>
        <translation>Are you sure to delete all relations?</translation>
    </message>
</context>
<context>
    <name>Oskan::Internal::OskanCenterWidget</name>
    <message>
        <source>Delete Peripheral</source>
        <translation>Delete Peripheral</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Meida Server</source>
        <translation>Media Server</translation>
    </message>
    <message>
        <source>Peripheral Type:</source>
        <translation>Peripheral Type:</translation>
    </message>
    <message>
        <source>Media Server</source>
        <translation>Media Server</translation>
    </message>
    <message>
        <source>Peripheral Name:</source>
        <translation>Peripheral Name:</translation>
    </message>
    <message>
        <source>IP：</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>Property:</translation>
    </message>
    <message>
        <source>Unempty</source>
        <translation>Not empty</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>No external device, please connect the device</source>
        <translation>No external device, please connect the device</translation>
    </message>
    <message>
        <source>Are you sure to delete  server?</source>
        <translation>Are you sure to delete the server?</translation>
    </message>
</context>
<context>
    <name>Oskan::Internal::OskanMode</name>
    <message>
        <source>Peripheral</source>
        <translation>Peripheral</translation>
    </message>
    <message>
        <source>Switch to peripheral module</source>
        <translation>Switch to peripheral module</translation>
    </message>
</context>
<context>
    <name>Oskan::MediaProgramItem</name>
    <message>
        <source>NULL</source>
        <translation>NULL</translation>
    </message>
    <message>
        <source>Unbind the console buttons</source>
        <translation>Unbind the console buttons</translation>
    </message>
</context>
<context>
    <name>Oskan::MediaProgramListWidget</name>
    <message>
        <source>Program binding</source>
        <translation>Program binding</translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation>Unbind</translation>
    </message>
</context>
<context>
    <name>Oskan::PeripheralListWidget</name>
    <message>
        <source>No external device, please refresh the list.</source>
        <translation>No external device, please refresh the list.</translation>
    </message>
</context>
</TS>
