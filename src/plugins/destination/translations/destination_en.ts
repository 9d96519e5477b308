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
        <translation>The screen name [%1] already exists, please choose another</translation>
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
        <translation>The OUTPUT connector type is different from the others.</translation>
    </message>
    <message>
        <source>Super Screen</source>
        <translation>Super Screen</translation>
    </message>
    <message>
        <source>Adding screen,please wait...</source>
        <translation>Adding screen,please wait...</translation>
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
    <name>Destination::Internal::DestinationSupplementAdvance</name>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>FEnable</source>
        <translation>Fusion enable</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>fWidth</source>
        <translation>Fusion width</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Fusion settings</source>
        <translation>Fusion settings</translation>
    </message>
    <message>
        <source>Output interface location</source>
        <translation>Output interface location</translation>
    </message>
    <message>
        <source>Virtual points</source>
        <translation>Virtual points</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementColor</name>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Gamma/Hue/Saturation</source>
        <translation>Gamma/Hue/Saturation</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>(PGM is frozen, cannot be adjusted temporarily)</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementGeneral</name>
    <message>
        <source>General Information</source>
        <translation>General Information</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Test Pattern</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Output Number</source>
        <translation>Output Number</translation>
    </message>
    <message>
        <source>Mosaic Area</source>
        <translation>Mosaic Area</translation>
    </message>
    <message>
        <source>%1*%2</source>
        <translation>%1*%2</translation>
    </message>
    <message>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>(PGM is frozen, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>the modify screen name [%1] is existed,please reset</source>
        <translation>The screen name [%1] already exists, please choose another</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementOutput</name>
    <message>
        <source>AOI setting</source>
        <translation>AOI setting</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>resolution ratio:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Failed to set AOI. Please try again.</source>
        <translation>Failed to set AOI. Please try again.</translation>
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
        <translation>Screen is used in </translation>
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
        <translation>%1 Outputs</translation>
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
    <name>GridLayoutSettingWidget</name>
    <message>
        <source>OverView</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>rows:</source>
        <translation>rows:</translation>
    </message>
    <message>
        <source>columns:</source>
        <translation>columns:</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>The count of the items can not be more than %1.</source>
        <translation>The count of the items can not be more than %1.</translation>
    </message>
</context>
<context>
    <name>ScreenDetailView</name>
    <message>
        <source>The output card has been removed</source>
        <translation>The output card has been removed</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Fail to pdate output org to screen.</source>
        <translation>Fail to update the output origin on the screen.</translation>
    </message>
    <message>
        <source>The output interface has been exhausted and cannot be completed!</source>
        <translation>The output interface has been exhausted and cannot be completed!</translation>
    </message>
    <message>
        <source>The AUX interface has been exhausted and cannot be completed!</source>
        <translation>The AUX interface has been exhausted and cannot be completed!</translation>
    </message>
    <message>
        <source>This operation will empty the relevant </source>
        <translation>This operation will empty the relevant </translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>MVR</source>
        <translation>MVR</translation>
    </message>
    <message>
        <source>AUX Layer</source>
        <translation>AUX Layer</translation>
    </message>
    <message>
        <source>,Do you want to continue?</source>
        <translation>,Do you want to continue?</translation>
    </message>
    <message>
        <source>Cleaning the data of SCREEN , please wait.</source>
        <translation>Cleaning the data of SCREEN , please wait.</translation>
    </message>
    <message>
        <source>the OUTPUT framerate is diffrent by others.</source>
        <translation>The OUTPUT frame rate is different from the others.</translation>
    </message>
    <message>
        <source>the OUTPUT connector type is diffrent by others.</source>
        <translation>The OUTPUT connector type is different from the others.</translation>
    </message>
    <message>
        <source>Fail to add output to screen.</source>
        <translation>Fail to add output to screen.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Fail to update output orgPoint.</source>
        <translation>Fail to update output orgPoint.</translation>
    </message>
    <message>
        <source>Fail to remove output from screen.</source>
        <translation>Fail to remove output from screen.</translation>
    </message>
    <message>
        <source>please select a screen.</source>
        <translation>please select a screen.</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Setting screen layout, please wait.</source>
        <translation>Setting screen layout, please wait.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Advance</translation>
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
<context>
    <name>VirtualPointWidget</name>
    <message>
        <source>Configure screen size</source>
        <translation>Configure screen size</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Actual screen size</source>
        <translation>Actual screen size</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
</context>
</TS>
