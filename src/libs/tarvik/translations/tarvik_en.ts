<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Model::DeviceList</name>
    <message>
        <location filename="../src/devicelistcontroler.cpp" line="39"/>
        <source>Parameter is invalid</source>
        <translation>Parameter is invalid</translation>
    </message>
    <message>
        <location filename="../src/devicelistcontroler.cpp" line="45"/>
        <source>Error occurs when casting parameter</source>
        <translation>Error occurs when casting parameter</translation>
    </message>
    <message>
        <location filename="../src/devicelistcontroler.cpp" line="51"/>
        <source>Device IP [%1] exist.</source>
        <translation>Device IP [%1] exist.</translation>
    </message>
</context>
<context>
    <name>Model::Materail</name>
    <message>
        <location filename="../src/devicecontroler_materials.cpp" line="235"/>
        <source>BKG-%1</source>
        <translation>BKG-%1</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_materials.cpp" line="246"/>
        <source>LOGO-%1</source>
        <translation>LOGO-%1</translation>
    </message>
</context>
<context>
    <name>Tarvik::DeviceControler</name>
    <message>
        <location filename="../src/devicecontroler_clear.cpp" line="137"/>
        <location filename="../src/devicecontroler_clear.cpp" line="150"/>
        <source>Are you sure to remove %1?</source>
        <translation>Are you sure to remove %1?</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_clear.cpp" line="153"/>
        <source>Screen is used in </source>
        <translation>Screen is used in </translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_clear.cpp" line="155"/>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_clear.cpp" line="157"/>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_clear.cpp" line="159"/>
        <source>MVR</source>
        <translation>MVR</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_clear.cpp" line="160"/>
        <source>. Are you sure to delete it?</source>
        <translation>. Are you sure to delete it?</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_materials.cpp" line="74"/>
        <source>Image format error unable to read image.</source>
        <translation>Image format error unable to read image.</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_materials.cpp" line="120"/>
        <source>Another material is being created, please try again later.</source>
        <translation>Another material is being created, please try again later.</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="35"/>
        <source>invalid slot type.</source>
        <translation>invalid slot type.</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="48"/>
        <source>OUTPUT card is not exist,MVR can not be enabled.</source>
        <translation>OUTPUT card is not exist,MVR can not be enabled.</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="50"/>
        <source>OUTPUT card must be 4 connectors,MVR can not be enabled.</source>
        <translation>OUTPUT card must be 4 connectors,MVR can not be enabled.</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="52"/>
        <source>The card has been used as VPU,MVR can not be enabled.</source>
        <translation>The card has been used as VPU,MVR can not be enabled.</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="54"/>
        <source>The card  is used for screens,MVR can not be enabled.</source>
        <translation>The card  is used for screens,MVR can not be enabled.</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="63"/>
        <source>The multiviewer is being switched, please try again later.</source>
        <translation>The multiviewer is being switched, please try again later.</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="73"/>
        <source>Invalid model.</source>
        <translation>Invalid model.</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="83"/>
        <source>No device configuration information found. The device ModelId is %1.</source>
        <translation>No device configuration information found. The device ModelId is %1.</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="88"/>
        <source>%1 is not exist.</source>
        <translation>%1 is not exist.</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="92"/>
        <source>Unable to open MVR, Please replace the sub card or switch the capacity and try again.</source>
        <translation>Unable to open MVR, Please replace the sub card or switch the capacity and try again.</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="116"/>
        <source>Remove output failed, while enable  mvr .</source>
        <translation>Remove output failed, while enable  mvr .</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="125"/>
        <source>Command execution failed, while enable or  disable mvr .</source>
        <translation>Command execution failed, while enable or  disable mvr .</translation>
    </message>
    <message>
        <location filename="../src/devicecontroler_mvr.cpp" line="220"/>
        <source>MVR %1</source>
        <translation>MVR %1</translation>
    </message>
</context>
<context>
    <name>Tarvik::PresetControl</name>
    <message>
        <location filename="../src/presetcontrol.cpp" line="68"/>
        <location filename="../src/presetcontrol.cpp" line="153"/>
        <source>Invalid preset object</source>
        <translation>Invalid preset object</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="71"/>
        <location filename="../src/presetcontrol.cpp" line="74"/>
        <location filename="../src/presetcontrol.cpp" line="159"/>
        <location filename="../src/presetcontrol.cpp" line="193"/>
        <source>Invalid parent object</source>
        <translation>Invalid parent object</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="78"/>
        <location filename="../src/presetcontrol.cpp" line="201"/>
        <source>this preset screen: %1 is not found in current device.</source>
        <translation>this preset screen: %1 is not found in current device.</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="81"/>
        <source>(the number of output interfaces does not match).</source>
        <translation>(the number of output interfaces does not match).</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="82"/>
        <source>General screen content loaded successfully.</source>
        <translation>General screen content loaded successfully.</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="100"/>
        <source>There is no %1 Aux screen</source>
        <translation>There is no %1 Aux screen</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="106"/>
        <source>(The number of output interfaces is inconsistent!).</source>
        <translation>(The number of output interfaces is inconsistent!).</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="111"/>
        <source>aux screen content loaded successfully.</source>
        <translation>aux screen content loaded successfully.</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="123"/>
        <location filename="../src/presetcontrol.cpp" line="146"/>
        <source>general screen content failed to load</source>
        <translation>general screen content failed to load</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="129"/>
        <location filename="../src/presetcontrol.cpp" line="146"/>
        <source>aux screen content failed to load</source>
        <translation>aux screen content failed to load</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="143"/>
        <source>preset failed to load</source>
        <translation>preset failed to load</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="171"/>
        <source>The current source was not found!</source>
        <translation>The current source was not found!</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="180"/>
        <source>The current input source %1 type is incorrect</source>
        <translation>The current input source %1 type is incorrect</translation>
    </message>
    <message>
        <location filename="../src/presetcontrol.cpp" line="209"/>
        <source>this preset resource invalid!</source>
        <translation>this preset resource invalid!</translation>
    </message>
</context>
<context>
    <name>Tarvik::ScreenControl</name>
    <message>
        <location filename="../src/screencontrol.cpp" line="290"/>
        <source>Layer %1</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <location filename="../src/screencontrol.cpp" line="300"/>
        <source>layer %1</source>
        <translation>layer %1</translation>
    </message>
</context>
</TS>
