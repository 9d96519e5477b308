<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Model::DeviceList</name>
    <message>
        <source>Parameter is invalid</source>
        <translation>Parameter is invalid</translation>
    </message>
    <message>
        <source>Error occurs when casting parameter</source>
        <translation>Error occurs when casting parameter</translation>
    </message>
    <message>
        <source>Device IP [%1] exist.</source>
        <translation>Device IP [%1] exist.</translation>
    </message>
</context>
<context>
    <name>Model::Materail</name>
    <message>
        <source>BKG-%1</source>
        <translation>BKG-%1</translation>
    </message>
    <message>
        <source>LOGO-%1</source>
        <translation>LOGO-%1</translation>
    </message>
</context>
<context>
    <name>Tarvik::DeviceControler</name>
    <message>
        <source>Are you sure to remove %1?</source>
        <translation>Are you sure to remove %1?</translation>
    </message>
    <message>
        <source>Screen is used in </source>
        <translation>Screen is used in </translation>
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
        <source>. Are you sure to delete it?</source>
        <translation>. Are you sure to delete it?</translation>
    </message>
    <message>
        <source>Image format error unable to read image.</source>
        <translation>Image format error unable to read image.</translation>
    </message>
    <message>
        <source>Another material is being created, please try again later.</source>
        <translation>Another material is being created, please try again later.</translation>
    </message>
    <message>
        <source>invalid slot type.</source>
        <translation>invalid slot type.</translation>
    </message>
    <message>
        <source>OUTPUT card is not exist,MVR can not be enabled.</source>
        <translation>OUTPUT card is not exist,MVR can not be enabled.</translation>
    </message>
    <message>
        <source>OUTPUT card must be 4 connectors,MVR can not be enabled.</source>
        <translation>OUTPUT card must be 4 connectors,MVR can not be enabled.</translation>
    </message>
    <message>
        <source>The card has been used as VPU,MVR can not be enabled.</source>
        <translation>The card has been used as VPU,MVR can not be enabled.</translation>
    </message>
    <message>
        <source>The card  is used for screens,MVR can not be enabled.</source>
        <translation>The card  is used for screens,MVR can not be enabled.</translation>
    </message>
    <message>
        <source>The multiviewer is being switched, please try again later.</source>
        <translation>The multiviewer is being switched, please try again later.</translation>
    </message>
    <message>
        <source>Invalid model.</source>
        <translation>Invalid model.</translation>
    </message>
    <message>
        <source>No device configuration information found. The device ModelId is %1.</source>
        <translation>No device configuration information found. The device ModelId is %1.</translation>
    </message>
    <message>
        <source>%1 is not exist.</source>
        <translation>%1 is not exist.</translation>
    </message>
    <message>
        <source>Unable to open MVR, Please replace the sub card or switch the capacity and try again.</source>
        <translation>Unable to open MVR, Please replace the sub card or switch the capacity and try again.</translation>
    </message>
    <message>
        <source>Remove output failed, while enable  mvr .</source>
        <translation>Remove output failed, while enable  mvr .</translation>
    </message>
    <message>
        <source>Command execution failed, while enable or  disable mvr .</source>
        <translation>Command execution failed, while enable or  disable mvr .</translation>
    </message>
    <message>
        <source>MVR %1</source>
        <translation>MVR %1</translation>
    </message>
    <message>
        <source>Storing the picture took too long, please try again.</source>
        <translation>Storing the picture took too long, please try again.</translation>
    </message>
</context>
<context>
    <name>Tarvik::PresetControl</name>
    <message>
        <source>Invalid preset object</source>
        <translation>Invalid preset object</translation>
    </message>
    <message>
        <source>Invalid parent object</source>
        <translation>Invalid parent object</translation>
    </message>
    <message>
        <source>this preset screen: %1 is not found in current device.</source>
        <translation>this preset screen: %1 is not found in current device.</translation>
    </message>
    <message>
        <source>(the number of output interfaces does not match).</source>
        <translation>(the number of output interfaces does not match).</translation>
    </message>
    <message>
        <source>General screen content loaded successfully.</source>
        <translation>General screen content loaded successfully.</translation>
    </message>
    <message>
        <source>There is no %1 Aux screen</source>
        <translation>There is no %1 Aux screen</translation>
    </message>
    <message>
        <source>(The number of output interfaces is inconsistent!).</source>
        <translation>(The number of output interfaces is inconsistent!).</translation>
    </message>
    <message>
        <source>aux screen content loaded successfully.</source>
        <translation>aux screen content loaded successfully.</translation>
    </message>
    <message>
        <source>general screen content failed to load</source>
        <translation>general screen content failed to load</translation>
    </message>
    <message>
        <source>aux screen content failed to load</source>
        <translation>aux screen content failed to load</translation>
    </message>
    <message>
        <source>preset failed to load</source>
        <translation>preset failed to load</translation>
    </message>
    <message>
        <source>The current source was not found!</source>
        <translation>The current source was not found!</translation>
    </message>
    <message>
        <source>The current input source %1 type is incorrect</source>
        <translation>The current input source %1 type is incorrect</translation>
    </message>
    <message>
        <source>this preset resource invalid!</source>
        <translation>this preset resource invalid!</translation>
    </message>
</context>
<context>
    <name>Tarvik::ScreenControl</name>
    <message>
        <source>Layer %1</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>layer %1</translation>
    </message>
</context>
</TS>
