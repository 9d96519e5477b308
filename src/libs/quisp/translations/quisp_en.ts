<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LocalWidget</name>
    <message>
        <location filename="../src/localwidget.cpp" line="32"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../src/localwidget.cpp" line="41"/>
        <source>selected</source>
        <translation>selected</translation>
    </message>
</context>
<context>
    <name>Quisp::CaptionButtonsGraphicsItem</name>
    <message>
        <location filename="../src/captionbuttonsgraphicsitem.cpp" line="168"/>
        <source>MVR</source>
        <translation>MVR</translation>
    </message>
    <message>
        <location filename="../src/captionbuttonsgraphicsitem.cpp" line="169"/>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <location filename="../src/captionbuttonsgraphicsitem.cpp" line="170"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../src/captionbuttonsgraphicsitem.cpp" line="171"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/captionbuttonsgraphicsitem.cpp" line="172"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/captionbuttonsgraphicsitem.cpp" line="173"/>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../src/captionbuttonsgraphicsitem.cpp" line="267"/>
        <source>enable/disable MVR feature</source>
        <translation>enable/disable MVR feature</translation>
    </message>
    <message>
        <location filename="../src/captionbuttonsgraphicsitem.cpp" line="270"/>
        <source>Cancel current operation</source>
        <translation>Cancel current operation</translation>
    </message>
    <message>
        <location filename="../src/captionbuttonsgraphicsitem.cpp" line="273"/>
        <source>Save current configuration</source>
        <translation>Save current configuration</translation>
    </message>
    <message>
        <location filename="../src/captionbuttonsgraphicsitem.cpp" line="276"/>
        <source>Edit input/output card</source>
        <translation>Edit input/output card</translation>
    </message>
    <message>
        <location filename="../src/captionbuttonsgraphicsitem.cpp" line="279"/>
        <source>Synchronize device data</source>
        <translation>Synchronize device data</translation>
    </message>
    <message>
        <location filename="../src/captionbuttonsgraphicsitem.cpp" line="282"/>
        <source>Select next interface</source>
        <translation>Select next interface</translation>
    </message>
</context>
<context>
    <name>Quisp::DevicePanelDrawHelper</name>
    <message>
        <location filename="../src/devicepaneldrawhelper.cpp" line="330"/>
        <source>Power 1</source>
        <translation>Power 1</translation>
    </message>
    <message>
        <location filename="../src/devicepaneldrawhelper.cpp" line="332"/>
        <source>Power 2</source>
        <translation>Power 2</translation>
    </message>
    <message>
        <location filename="../src/devicepaneldrawhelper.cpp" line="376"/>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
</context>
<context>
    <name>Quisp::DevicePanelGraphicsScene</name>
    <message>
        <location filename="../src/devicepanelgraphicsscene.cpp" line="76"/>
        <location filename="../src/devicepanelgraphicsscene.cpp" line="345"/>
        <source>No device has been added, please click the add button in the upper left corner to add the device.</source>
        <translation>No device has been added, please click the add button in the upper left corner to add the device.</translation>
    </message>
    <message>
        <location filename="../src/devicepanelgraphicsscene.cpp" line="435"/>
        <source>Equipment power can be upgraded, please contact local technical support</source>
        <translation>Equipment power can be upgraded, please contact local technical support</translation>
    </message>
    <message>
        <location filename="../src/devicepanelgraphicsscene.cpp" line="453"/>
        <source>interface are used,can not edit!</source>
        <translation>interface are used,can not edit!</translation>
    </message>
    <message>
        <location filename="../src/devicepanelgraphicsscene.cpp" line="507"/>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
</TS>
