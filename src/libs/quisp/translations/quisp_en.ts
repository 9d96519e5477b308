<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LocalWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selected</translation>
    </message>
</context>
<context>
    <name>Quisp::CaptionButtonsGraphicsItem</name>
    <message>
        <source>MVR</source>
        <translation>MVR</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>enable/disable MVR feature</source>
        <translation>enable/disable MVR feature</translation>
    </message>
    <message>
        <source>Cancel current operation</source>
        <translation>Cancel current operation</translation>
    </message>
    <message>
        <source>Save current configuration</source>
        <translation>Save current configuration</translation>
    </message>
    <message>
        <source>Edit input/output card</source>
        <translation>Edit input/output card</translation>
    </message>
    <message>
        <source>Synchronize device data</source>
        <translation>Synchronize device data</translation>
    </message>
    <message>
        <source>Select next interface</source>
        <translation>Select next interface</translation>
    </message>
</context>
<context>
    <name>Quisp::DevicePanelDrawHelper</name>
    <message>
        <source>Power 1</source>
        <translation>Power 1</translation>
    </message>
    <message>
        <source>Power 2</source>
        <translation>Power 2</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
</context>
<context>
    <name>Quisp::DevicePanelGraphicsScene</name>
    <message>
        <source>No device has been added, please click the add button in the upper left corner to add the device.</source>
        <translation>No device has been added, please click the add button in the upper left corner to add the device.</translation>
    </message>
    <message>
        <source>Equipment power can be upgraded, please contact local technical support</source>
        <translation>Equipment power can be upgraded, please contact local technical support</translation>
    </message>
    <message>
        <source>interface are used,can not edit!</source>
        <translation>interface are used,can not edit!</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
</TS>
