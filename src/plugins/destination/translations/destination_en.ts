<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Core</name>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::CreateScreenWidget</name>
    <message>
        <source>Screen Type:</source>
        <translation>Screen Type:</translation>
    </message>
    <message>
        <source>Screen Name:</source>
        <translation>Screen Name:</translation>
    </message>
    <message>
        <source>Regular Screen</source>
        <translation>Regular Screen</translation>
    </message>
    <message>
        <source>Aux Screen</source>
        <translation>Aux Screen</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>the modify screen name [%1] is existed,please reset</source>
        <translation>the modify screen name [%1] is existed,please reset</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Incomplete aux screen is not allowed to be created, please complete splicing</source>
        <translation>Incomplete aux screen is not allowed to be created, please complete splicing</translation>
    </message>
    <message>
        <source>Fail to add screen.</source>
        <translation>Fail to add screen.</translation>
    </message>
    <message>
        <source>Fail to add aux screen.</source>
        <translation>Fail to add aux screen.</translation>
    </message>
    <message>
        <source>the OUTPUT connector type is diffrent by others.</source>
        <translation>the OUTPUT connector type is diffrent by others.</translation>
    </message>
    <message>
        <source>Super Screen</source>
        <translation>Super Screen</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationMode</name>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Switch to Screen configuration module</source>
        <translation>Switch to Screen configuration module</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::FenwaldWidget</name>
    <message>
        <source>No screen added, please click the add button in the lower left corner to add the screen</source>
        <translation>No screen added, please click the add button in the lower left corner to add the screen</translation>
    </message>
    <message>
        <source>The output card has been removed</source>
        <translation>The output card has been removed</translation>
    </message>
    <message>
        <source>Screeen is used in </source>
        <translation>Screeen is used in </translation>
    </message>
    <message>
        <source>AUX Layer</source>
        <translation>AUX Layer</translation>
    </message>
    <message>
        <source>. Are you sure to delete it?</source>
        <translation>. Are you sure to delete it?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>MVR</source>
        <translation>MVR</translation>
    </message>
    <message>
        <source>Are you sure to remove %1?</source>
        <translation>Are you sure to remove %1?</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Cleaning the data of SCREEN , please wait.</source>
        <translation>Cleaning the data of SCREEN , please wait.</translation>
    </message>
    <message>
        <source>Fail to remove screen.</source>
        <translation>Fail to remove screen.</translation>
    </message>
    <message>
        <source>Are you sure to delete all screens?</source>
        <translation>Are you sure to delete all screens?</translation>
    </message>
    <message>
        <source>Deleting all screens from device, please wait.</source>
        <translation>Deleting all screens from device, please wait.</translation>
    </message>
    <message>
        <source>This operation can not be completed because the current number of additional screens is greater than the maximum number of screens.</source>
        <translation>This operation can not be completed because the current number of additional screens is greater than the maximum number of screens.</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::FlickrScreenItem</name>
    <message>
        <source>Mosaic Area:%1*%2</source>
        <translation>Mosaic Area:%1*%2</translation>
    </message>
    <message>
        <source>%1 Layers</source>
        <translation>%1 Layers</translation>
    </message>
    <message>
        <source>%1 Ouputs</source>
        <translation>%1 Ouputs</translation>
    </message>
</context>
<context>
    <name>FenwaldWidget</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>details</source>
        <translation>details</translation>
    </message>
</context>
<context>
    <name>ScreenScaleWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>adapt</source>
        <translation>adapt</translation>
    </message>
</context>
</TS>
