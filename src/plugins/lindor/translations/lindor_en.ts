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
    <name>InputGeneralContent</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Basic Information</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Connector Capacity</source>
        <translation>Connector Capacity</translation>
    </message>
    <message>
        <source>Input Resolution</source>
        <translation>Input Resolution</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Color Space</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Bit Depth</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
        <source>HDCP</source>
        <translation>HDCP</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputItemPushButton</name>
    <message>
        <source>No Signal</source>
        <translation>No Signal</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementColor</name>
    <message>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>(PGM is frozen, cannot be adjusted temporarily)</translation>
    </message>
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
</context>
<context>
    <name>Lindor::Internal::InputSupplementEdit</name>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Maximum supported bandwidth:%1M,Current bandwidth:%2M.</source>
        <translation>Maximum supported bandwidth:%1M,Current bandwidth:%2M.</translation>
    </message>
    <message>
        <source>The bandwidth exceeded the max bandwidth limit!</source>
        <translation>The bandwidth exceeded the max bandwidth limit!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementGeneral</name>
    <message>
        <source>RGB Full Range</source>
        <translation>RGB Full Range</translation>
    </message>
    <message>
        <source>RGB Reduced Range</source>
        <translation>RGB Reduced Range</translation>
    </message>
    <message>
        <source>SMPTE Full Range</source>
        <translation>SMPTE Full Range</translation>
    </message>
    <message>
        <source>SMPTE Reduced Range</source>
        <translation>SMPTE Reduced Range</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>(Shape is turned on, cannot be adjusted temporarily)</source>
        <translation>(Shape is turned on, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>No Signal</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>The Input name [%1] already exists,please reset!</source>
        <translation>The Input name [%1] already exists,please reset!</translation>
    </message>
    <message>
        <source>Fail to modify the input name.</source>
        <translation>Fail to modify the input name.</translation>
    </message>
    <message>
        <source>Failed to set HDCP. Please try again.</source>
        <translation>Failed to set HDCP. Please try again.</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementMatting</name>
    <message>
        <source>Cutout</source>
        <translation>Cutout</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Brightness cutout</source>
        <translation>Brightness cutout</translation>
    </message>
    <message>
        <source>Color cutout</source>
        <translation>Color cutout</translation>
    </message>
    <message>
        <source>Brightness threshold</source>
        <translation>Brightness threshold</translation>
    </message>
    <message>
        <source>brightness gain</source>
        <translation>brightness gain</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>Pickup</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>horizontal coordinates</source>
        <translation>horizontal coordinates</translation>
    </message>
    <message>
        <source>vertical coordinate</source>
        <translation>vertical coordinate</translation>
    </message>
    <message>
        <source>background R Value</source>
        <translation>background R Value</translation>
    </message>
    <message>
        <source>background G Value</source>
        <translation>background G Value</translation>
    </message>
    <message>
        <source>background B Value</source>
        <translation>background B Value</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Background the threshold</source>
        <translation>Background threshold</translation>
    </message>
    <message>
        <source>Prospects for threshold</source>
        <translation>Foreground threshold</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementWidget</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>EDID</source>
        <translation>EDID</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Matting</source>
        <translation>Matting</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::LindorCenterWidget</name>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>No Signal</translation>
    </message>
    <message>
        <source>Please choose</source>
        <translation>Please choose</translation>
    </message>
    <message>
        <source>No input source, please add input card to device page</source>
        <translation>No input source, please add input card to device page</translation>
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
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>The input name [%1] already exists!</source>
        <translation>The input name [%1] already exists!</translation>
    </message>
    <message>
        <source>Fail to modify the input name.</source>
        <translation>Fail to modify the input name.</translation>
    </message>
    <message>
        <source>Updating input data , please wait.</source>
        <translation>Updating input data , please wait.</translation>
    </message>
    <message>
        <source>The connector information of the input cannot be read, so the resolution is not sent.</source>
        <translation>The connector information of the input cannot be read, so the resolution is not sent.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::LindorMode</name>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Switch to input configuration module</source>
        <translation>Switch to input configuration module</translation>
    </message>
</context>
</TS>
