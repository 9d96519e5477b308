<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Core</name>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="253"/>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementColor</name>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="135"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="136"/>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="137"/>
        <source>Gamma/Hue/Saturation</source>
        <translation>Gamma/Hue/Saturation</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="139"/>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="140"/>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="141"/>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="143"/>
        <location filename="../outputsupplementcolor.cpp" line="145"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="146"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="147"/>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="148"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="319"/>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>(PGM is frozen, cannot be adjusted temporarily)</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementEdid</name>
    <message>
        <location filename="../outputsupplementedid.cpp" line="67"/>
        <location filename="../outputsupplementedid.cpp" line="68"/>
        <source>Advance</source>
        <translation>Advance</translation>
    </message>
    <message>
        <location filename="../outputsupplementedid.cpp" line="196"/>
        <source>(Already used on screen &quot;%1&quot;, cannot be adjusted temporarily)</source>
        <translation>(Already used on screen &quot;%1&quot;, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <location filename="../outputtiming.cpp" line="135"/>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <location filename="../outputtiming.cpp" line="137"/>
        <source>The bandwidth exceeded the max bandwidth limit!</source>
        <translation>The bandwidth exceeded the max bandwidth limit!</translation>
    </message>
    <message>
        <location filename="../outputtiming.cpp" line="138"/>
        <source>Maximum supported bandwidth:%1M,Current bandwidth:%2M.</source>
        <translation>Maximum supported bandwidth:%1M,Current bandwidth:%2M.</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementGeneral</name>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="279"/>
        <source>Basic Information</source>
        <translation>Basic Information</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="280"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="281"/>
        <source>Connection capacity</source>
        <translation>Connection capacity</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="283"/>
        <source>Encryption</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="288"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="289"/>
        <source>Output resolution</source>
        <translation>Output resolution</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="290"/>
        <source>Color space</source>
        <translation>Color space</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="291"/>
        <source>Sample Rate</source>
        <translation>Sample Rate</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="292"/>
        <source>Bit Depth</source>
        <translation>Bit Depth</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="293"/>
        <source>HDCP encryption</source>
        <translation>HDCP encryption</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="294"/>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="295"/>
        <source>Test mode</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="296"/>
        <source>AOI</source>
        <translation>AOI</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="450"/>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>(PGM is frozen, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="508"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="529"/>
        <source>Fail to modify the colorSpace data!</source>
        <translation>Fail to modify the colorSpace data!</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="545"/>
        <source>Fail to modify the sampleRate data!</source>
        <translation>Fail to modify the sampleRate data!</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="561"/>
        <source>Fail to modify the bitDepth data.</source>
        <translation>Fail to modify the bitDepth data.</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="570"/>
        <source>Fail to modify the HDCP encryption.</source>
        <translation>Fail to modify the HDCP encryption.</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="588"/>
        <source>The Output name [%1] already exists,please reset!</source>
        <translation>The Output name [%1] already exists,please reset!</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="606"/>
        <source>Fail to modify the output name.</source>
        <translation>Fail to modify the output name.</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="629"/>
        <location filename="../outputsupplementgeneral.cpp" line="648"/>
        <source>Fail to modify the testpicture data!</source>
        <translation>Fail to modify the testpicture data!</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementWidget</name>
    <message>
        <location filename="../outputsupplementwidget.cpp" line="73"/>
        <location filename="../outputsupplementwidget.cpp" line="128"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../outputsupplementwidget.cpp" line="74"/>
        <location filename="../outputsupplementwidget.cpp" line="129"/>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <location filename="../outputsupplementwidget.cpp" line="75"/>
        <location filename="../outputsupplementwidget.cpp" line="130"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::SelvaneCenterWidget</name>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="245"/>
        <location filename="../selvanecenterwidget.cpp" line="434"/>
        <source>Please choose</source>
        <translation>Please choose</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="247"/>
        <location filename="../selvanecenterwidget.cpp" line="463"/>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="248"/>
        <source>No output source, please add output card to device page</source>
        <translation>No output source, please add output card to device page</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="249"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="250"/>
        <source>Current resolution</source>
        <translation>Current resolution</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="251"/>
        <source>Preset resolution</source>
        <translation>Preset resolution</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="252"/>
        <source>Output Property</source>
        <translation>Output Property</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="255"/>
        <source>VPU Setting</source>
        <translation>VPU Setting</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="494"/>
        <location filename="../selvanecenterwidget.cpp" line="501"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="494"/>
        <source>The Output name [%1] already exists!</source>
        <translation>The Output name [%1] already exists!</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="501"/>
        <source>Fail to modify the output name.</source>
        <translation>Fail to modify the output name.</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="561"/>
        <source>Modify output timing failed!</source>
        <translation>Modify output timing failed!</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::SelvaneMode</name>
    <message>
        <location filename="../selvanemode.cpp" line="50"/>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <location filename="../selvanemode.cpp" line="51"/>
        <source>Switch to output configuration module</source>
        <translation>Switch to output configuration module</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::VpuBinder</name>
    <message>
        <location filename="../vpubinder.cpp" line="103"/>
        <source>Clearing the screen %1 failed.</source>
        <translation>Clearing the screen %1 failed.</translation>
    </message>
    <message>
        <location filename="../vpubinder.cpp" line="113"/>
        <source>Releasing the VPU %1 from %2 failed.</source>
        <translation>Releasing the VPU %1 from %2 failed.</translation>
    </message>
    <message>
        <location filename="../vpubinder.cpp" line="129"/>
        <source>Removing the output %1 failed.</source>
        <translation>Removing the output %1 failed.</translation>
    </message>
    <message>
        <location filename="../vpubinder.cpp" line="133"/>
        <source>Setting %1 as VPU of %2 failed.</source>
        <translation>Setting %1 as VPU of %2 failed.</translation>
    </message>
</context>
<context>
    <name>VPUSettingWidget</name>
    <message>
        <location filename="../vpusettingwidget.ui" line="14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../vpusettingwidget.ui" line="37"/>
        <location filename="../vpusettingwidget.cpp" line="46"/>
        <source>VPU Setting: Drag Resource To Set VPU for OUTPUT</source>
        <translation>VPU Setting: Drag Resource To Set VPU for OUTPUT</translation>
    </message>
    <message>
        <location filename="../vpusettingwidget.ui" line="79"/>
        <location filename="../vpusettingwidget.cpp" line="47"/>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../vpusettingwidget.ui" line="86"/>
        <location filename="../vpusettingwidget.cpp" line="48"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../vpusettingwidget.cpp" line="26"/>
        <location filename="../vpusettingwidget.cpp" line="31"/>
        <location filename="../vpusettingwidget.cpp" line="73"/>
        <location filename="../vpusettingwidget.cpp" line="101"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../vpusettingwidget.cpp" line="102"/>
        <source>The Out Card has been used for screen, setting VPU will erase all layers , are you sure to continue?</source>
        <translation>The Out Card has been used for screen, setting VPU will erase all layers , are you sure to continue?</translation>
    </message>
    <message>
        <location filename="../vpusettingwidget.cpp" line="74"/>
        <source>%1
The VPU setting stopped there; the view shows the device as it is now.</source>
        <translation>%1
The VPU setting stopped there; the view shows the device as it is now.</translation>
    </message>
</context>
</TS>
