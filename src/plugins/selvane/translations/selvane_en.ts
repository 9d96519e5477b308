<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Core</name>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementColor</name>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Gamma/Hue/Saturation</source>
        <translation>Gamma/Hue/Saturation</translation>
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
    <name>Selvane::Internal::OutputSupplementEdid</name>
    <message>
        <source>Advance</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>(Already used on screen &quot;%1&quot;, cannot be adjusted temporarily)</source>
        <translation>(Already used on screen &quot;%1&quot;, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>The bandwidth exceeded the max bandwidth limit!</source>
        <translation>The bandwidth exceeded the max bandwidth limit!</translation>
    </message>
    <message>
        <source>Maximum supported bandwidth:%1M,Current bandwidth:%2M.</source>
        <translation>Maximum supported bandwidth:%1M,Current bandwidth:%2M.</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementGeneral</name>
    <message>
        <source>Basic Information</source>
        <translation>Basic Information</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Connection capacity</source>
        <translation>Connection capacity</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Output resolution</source>
        <translation>Output resolution</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Color space</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Sample Rate</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Bit Depth</translation>
    </message>
    <message>
        <source>HDCP encryption</source>
        <translation>HDCP encryption</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>AOI</source>
        <translation>AOI</translation>
    </message>
    <message>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>(PGM is frozen, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Fail to modify the colorSpace data!</source>
        <translation>Fail to modify the colorSpace data!</translation>
    </message>
    <message>
        <source>Fail to modify the sampleRate data!</source>
        <translation>Fail to modify the sampleRate data!</translation>
    </message>
    <message>
        <source>Fail to modify the bitDepth data.</source>
        <translation>Fail to modify the bitDepth data.</translation>
    </message>
    <message>
        <source>Fail to modify the HDCP encryption.</source>
        <translation>Fail to modify the HDCP encryption.</translation>
    </message>
    <message>
        <source>The Output name [%1] already exists,please reset!</source>
        <translation>The Output name [%1] already exists,please reset!</translation>
    </message>
    <message>
        <source>Fail to modify the output name.</source>
        <translation>Fail to modify the output name.</translation>
    </message>
    <message>
        <source>Fail to modify the testpicture data!</source>
        <translation>Fail to modify the testpicture data!</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementWidget</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Timing</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::SelvaneCenterWidget</name>
    <message>
        <source>Please choose</source>
        <translation>Please choose</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>No output source, please add output card to device page</source>
        <translation>No output source, please add output card to device page</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Current resolution</source>
        <translation>Current resolution</translation>
    </message>
    <message>
        <source>Preset resolution</source>
        <translation>Preset resolution</translation>
    </message>
    <message>
        <source>Output Property</source>
        <translation>Output Property</translation>
    </message>
    <message>
        <source>VPU Setting</source>
        <translation>VPU Setting</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>The Output name [%1] already exists!</source>
        <translation>The Output name [%1] already exists!</translation>
    </message>
    <message>
        <source>Fail to modify the output name.</source>
        <translation>Fail to modify the output name.</translation>
    </message>
    <message>
        <source>Modify output timing failed!</source>
        <translation>Modify output timing failed!</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::SelvaneMode</name>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Switch to output configuration module</source>
        <translation>Switch to output configuration module</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::VpuBinder</name>
    <message>
        <source>Clearing the screen %1 failed.</source>
        <translation>Clearing the screen %1 failed.</translation>
    </message>
    <message>
        <source>Releasing the VPU %1 from %2 failed.</source>
        <translation>Releasing the VPU %1 from %2 failed.</translation>
    </message>
    <message>
        <source>Removing the output %1 failed.</source>
        <translation>Removing the output %1 failed.</translation>
    </message>
    <message>
        <source>Setting %1 as VPU of %2 failed.</source>
        <translation>Setting %1 as VPU of %2 failed.</translation>
    </message>
</context>
<context>
    <name>VPUSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>VPU Setting: Drag Resource To Set VPU for OUTPUT</source>
        <translation>VPU Setting: Drag Resource To Set VPU for OUTPUT</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>The Out Card has been used for screen, setting VPU will erase all layers , are you sure to continue?</source>
        <translation>The Out Card has been used for screen, setting VPU will erase all layers , are you sure to continue?</translation>
    </message>
    <message>
        <source>%1
The VPU setting stopped there; the view shows the device as it is now.</source>
        <translation>%1
The VPU setting stopped there; the view shows the device as it is now.</translation>
    </message>
</context>
</TS>
