<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ECPresetWidget</name>
    <message>
        <location filename="../plugin/ecpresetwidget.cpp" line="274"/>
        <source>PRESET</source>
        <translation>PRESET</translation>
    </message>
    <message>
        <location filename="../plugin/ecpresetwidget.cpp" line="275"/>
        <source>Unbind All</source>
        <translation>Unbind All</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../plugin/ecpresetwidget.cpp" line="395"/>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>Oskan::Internal::ECPresetWidgetPrivate</name>
    <message>
        <location filename="../plugin/ecpresetwidget.cpp" line="299"/>
        <source>Unbind the all servers</source>
        <translation>Unbind all servers</translation>
    </message>
    <message>
        <location filename="../plugin/ecpresetwidget.cpp" line="522"/>
        <source>Are you sure to delete all relations?</source>
        <translation>Are you sure to delete all relations?</translation>
    </message>
</context>
<context>
    <name>Oskan::Internal::OskanCenterWidget</name>
    <message>
        <location filename="../plugin/oskancenterwidget.cpp" line="238"/>
        <source>Delete Peripheral</source>
        <translation>Delete Peripheral</translation>
    </message>
    <message>
        <location filename="../plugin/oskancenterwidget.cpp" line="252"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../plugin/oskancenterwidget.cpp" line="254"/>
        <source>Meida Server</source>
        <translation>Media Server</translation>
    </message>
    <message>
        <location filename="../plugin/oskancenterwidget.cpp" line="255"/>
        <source>Peripheral Type:</source>
        <translation>Peripheral Type:</translation>
    </message>
    <message>
        <location filename="../plugin/oskancenterwidget.cpp" line="256"/>
        <source>Media Server</source>
        <translation>Media Server</translation>
    </message>
    <message>
        <location filename="../plugin/oskancenterwidget.cpp" line="257"/>
        <source>Peripheral Name:</source>
        <translation>Peripheral Name:</translation>
    </message>
    <message>
        <location filename="../plugin/oskancenterwidget.cpp" line="258"/>
        <source>IP：</source>
        <translation>IP：</translation>
    </message>
    <message>
        <location filename="../plugin/oskancenterwidget.cpp" line="259"/>
        <source>Property:</source>
        <translation>Property:</translation>
    </message>
    <message>
        <location filename="../plugin/oskancenterwidget.cpp" line="260"/>
        <source>Unempty</source>
        <translation>Not empty</translation>
    </message>
    <message>
        <location filename="../plugin/oskancenterwidget.cpp" line="261"/>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <location filename="../plugin/oskancenterwidget.cpp" line="262"/>
        <source>No external device, please connect the device</source>
        <translation>No external device, please connect the device</translation>
    </message>
    <message>
        <location filename="../plugin/oskancenterwidget.cpp" line="314"/>
        <source>Are you sure to delete  server?</source>
        <translation>Are you sure to delete the server?</translation>
    </message>
</context>
<context>
    <name>Oskan::Internal::OskanMode</name>
    <message>
        <location filename="../plugin/oskanmode.cpp" line="29"/>
        <source>Peripheral</source>
        <translation>Peripheral</translation>
    </message>
    <message>
        <location filename="../plugin/oskanmode.cpp" line="30"/>
        <source>Switch to peripheral module</source>
        <translation>Switch to peripheral module</translation>
    </message>
</context>
<context>
    <name>Oskan::MediaProgramItem</name>
    <message>
        <location filename="../plugin/mediaprogramlistwidget.cpp" line="101"/>
        <location filename="../plugin/mediaprogramlistwidget.cpp" line="131"/>
        <source>NULL</source>
        <translation>NULL</translation>
    </message>
    <message>
        <location filename="../plugin/mediaprogramlistwidget.cpp" line="102"/>
        <location filename="../plugin/mediaprogramlistwidget.cpp" line="132"/>
        <source>Unbind the console buttons</source>
        <translation>Unbind the console buttons</translation>
    </message>
</context>
<context>
    <name>Oskan::MediaProgramListWidget</name>
    <message>
        <location filename="../plugin/mediaprogramlistwidget.cpp" line="453"/>
        <source>Program binding</source>
        <translation>Program binding</translation>
    </message>
    <message>
        <location filename="../plugin/mediaprogramlistwidget.cpp" line="498"/>
        <source>Unbind</source>
        <translation>Unbind</translation>
    </message>
</context>
<context>
    <name>Oskan::PeripheralListWidget</name>
    <message>
        <location filename="../plugin/peripherallistwidget.cpp" line="107"/>
        <source>No external device, please refresh the list.</source>
        <translation>No external device, please refresh the list.</translation>
    </message>
</context>
</TS>
