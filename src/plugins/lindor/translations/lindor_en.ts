<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Core</name>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="330"/>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>InputGeneralContent</name>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="6"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="13"/>
        <source>Basic Information</source>
        <translation>Basic Information</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="14"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="18"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="22"/>
        <source>Connector Capacity</source>
        <translation>Connector Capacity</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="26"/>
        <source>Input Resolution</source>
        <translation>Input Resolution</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="31"/>
        <source>Color Space</source>
        <translation>Color Space</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="33"/>
        <source>Bit Depth</source>
        <translation>Bit Depth</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="38"/>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="41"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="43"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="44"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="45"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="46"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="50"/>
        <location filename="../src/inputgeneralcontent.ui" line="52"/>
        <source>HDCP</source>
        <translation>HDCP</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputItemPushButton</name>
    <message>
        <location filename="../src/inputitempushbutton.cpp" line="183"/>
        <location filename="../src/inputitempushbutton.cpp" line="208"/>
        <source>No Signal</source>
        <translation>No Signal</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementColor</name>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="190"/>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>(PGM is frozen, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="310"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="311"/>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="313"/>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="314"/>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="315"/>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="317"/>
        <location filename="../src/inputsupplementcolor.cpp" line="320"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="319"/>
        <source>Gamma/Hue/Saturation</source>
        <translation>Gamma/Hue/Saturation</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="321"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="322"/>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="323"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementEdit</name>
    <message>
        <location filename="../src/inputsupplementedit.cpp" line="72"/>
        <location filename="../src/inputsupplementedit.cpp" line="74"/>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementedit.cpp" line="212"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../src/inputtiming.cpp" line="126"/>
        <source>Maximum supported bandwidth:%1M,Current bandwidth:%2M.</source>
        <translation>Maximum supported bandwidth:%1M,Current bandwidth:%2M.</translation>
    </message>
    <message>
        <location filename="../src/lindorhelpers.cpp" line="177"/>
        <source>The bandwidth exceeded the max bandwidth limit!</source>
        <translation>The bandwidth exceeded the max bandwidth limit!</translation>
    </message>
    <message>
        <location filename="../src/lindorhelpers.cpp" line="186"/>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementGeneral</name>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="110"/>
        <source>RGB Full Range</source>
        <translation>RGB Full Range</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="112"/>
        <source>RGB Reduced Range</source>
        <translation>RGB Reduced Range</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="114"/>
        <source>SMPTE Full Range</source>
        <translation>SMPTE Full Range</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="116"/>
        <source>SMPTE Reduced Range</source>
        <translation>SMPTE Reduced Range</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="199"/>
        <location filename="../src/inputsupplementgeneral.cpp" line="278"/>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="327"/>
        <source>(Shape is turned on, cannot be adjusted temporarily)</source>
        <translation>(Shape is turned on, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="363"/>
        <source>No Signal</source>
        <translation>No Signal</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="525"/>
        <location filename="../src/inputsupplementgeneral.cpp" line="545"/>
        <location filename="../src/inputsupplementgeneral.cpp" line="716"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="526"/>
        <source>The Input name [%1] already exists,please reset!</source>
        <translation>The Input name [%1] already exists,please reset!</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="545"/>
        <source>Fail to modify the input name.</source>
        <translation>Fail to modify the input name.</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="716"/>
        <source>Failed to set HDCP. Please try again.</source>
        <translation>Failed to set HDCP. Please try again.</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementMatting</name>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="245"/>
        <source>Cutout</source>
        <translation>Cutout</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="246"/>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="247"/>
        <source>Brightness cutout</source>
        <translation>Brightness cutout</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="248"/>
        <source>Color cutout</source>
        <translation>Color cutout</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="249"/>
        <source>Brightness threshold</source>
        <translation>Brightness threshold</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="250"/>
        <source>brightness gain</source>
        <translation>brightness gain</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="251"/>
        <source>Pickup</source>
        <translation>Pickup</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="252"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="253"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="254"/>
        <source>horizontal coordinates</source>
        <translation>horizontal coordinates</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="255"/>
        <source>vertical coordinate</source>
        <translation>vertical coordinate</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="256"/>
        <source>background R Value</source>
        <translation>background R Value</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="257"/>
        <source>background G Value</source>
        <translation>background G Value</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="258"/>
        <source>background B Value</source>
        <translation>background B Value</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="259"/>
        <location filename="../src/inputsupplementmatting.cpp" line="260"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="261"/>
        <source>Background the threshold</source>
        <translation>Background threshold</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="262"/>
        <source>Prospects for threshold</source>
        <translation>Foreground threshold</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="550"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementWidget</name>
    <message>
        <location filename="../src/inputsupplementwidget.cpp" line="88"/>
        <location filename="../src/inputsupplementwidget.cpp" line="529"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementwidget.cpp" line="90"/>
        <location filename="../src/inputsupplementwidget.cpp" line="275"/>
        <location filename="../src/inputsupplementwidget.cpp" line="531"/>
        <source>EDID</source>
        <translation>EDID</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementwidget.cpp" line="92"/>
        <location filename="../src/inputsupplementwidget.cpp" line="532"/>
        <location filename="../src/inputsupplementwidget.cpp" line="535"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementwidget.cpp" line="94"/>
        <location filename="../src/inputsupplementwidget.cpp" line="533"/>
        <location filename="../src/inputsupplementwidget.cpp" line="536"/>
        <source>Matting</source>
        <translation>Matting</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::LindorCenterWidget</name>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="317"/>
        <location filename="../src/lindorcenterwidget.cpp" line="385"/>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="320"/>
        <location filename="../src/lindorcenterwidget.cpp" line="371"/>
        <source>No Signal</source>
        <translation>No Signal</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="322"/>
        <location filename="../src/lindorcenterwidget.cpp" line="358"/>
        <source>Please choose</source>
        <translation>Please choose</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="324"/>
        <source>No input source, please add input card to device page</source>
        <translation>No input source, please add input card to device page</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="325"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="326"/>
        <source>Current resolution</source>
        <translation>Current resolution</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="327"/>
        <source>Preset resolution</source>
        <translation>Preset resolution</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="328"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="456"/>
        <location filename="../src/lindorcenterwidget.cpp" line="465"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="456"/>
        <source>The input name [%1] already exists!</source>
        <translation>The input name [%1] already exists!</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="465"/>
        <source>Fail to modify the input name.</source>
        <translation>Fail to modify the input name.</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="483"/>
        <source>Updating input data , please wait.</source>
        <translation>Updating input data , please wait.</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="585"/>
        <source>The connector information of the input cannot be read, so the resolution is not sent.</source>
        <translation>The connector information of the input cannot be read, so the resolution is not sent.</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="614"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::LindorMode</name>
    <message>
        <location filename="../src/lindorplugin.cpp" line="53"/>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <location filename="../src/lindorplugin.cpp" line="54"/>
        <source>Switch to input configuration module</source>
        <translation>Switch to input configuration module</translation>
    </message>
</context>
</TS>
