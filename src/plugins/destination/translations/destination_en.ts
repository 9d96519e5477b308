<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Core</name>
    <message>
        <location filename="../fenwaldwidget.cpp" line="287"/>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::CreateScreenWidget</name>
    <message>
        <location filename="../createscreenwidget.cpp" line="244"/>
        <source>Screen Type:</source>
        <translation>Screen Type:</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="245"/>
        <source>Screen Name:</source>
        <translation>Screen Name:</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="246"/>
        <source>Regular Screen</source>
        <translation>Regular Screen</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="247"/>
        <source>Aux Screen</source>
        <translation>Aux Screen</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="249"/>
        <source>Rows:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="250"/>
        <source>Columns:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="251"/>
        <source>New Screen</source>
        <translation>New Screen</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="363"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="363"/>
        <source>the modify screen name [%1] is existed,please reset</source>
        <translation>The screen name [%1] already exists, please choose another</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="557"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="579"/>
        <source>Incomplete aux screen is not allowed to be created, please complete splicing</source>
        <translation>Incomplete aux screen is not allowed to be created, please complete splicing</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="630"/>
        <location filename="../createscreenwidget.cpp" line="642"/>
        <source>Fail to add screen.</source>
        <translation>Fail to add screen.</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="670"/>
        <location filename="../createscreenwidget.cpp" line="679"/>
        <source>Fail to add aux screen.</source>
        <translation>Fail to add aux screen.</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="931"/>
        <source>the OUTPUT connector type is diffrent by others.</source>
        <translation>The OUTPUT connector type is different from the others.</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="248"/>
        <source>Super Screen</source>
        <translation>Super Screen</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationMode</name>
    <message>
        <location filename="../destinationmode.cpp" line="63"/>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <location filename="../destinationmode.cpp" line="64"/>
        <source>Switch to Screen configuration module</source>
        <translation>Switch to Screen configuration module</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementAdvance</name>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="223"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="224"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="225"/>
        <source>FEnable</source>
        <translation>Fusion enable</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="226"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="227"/>
        <location filename="../destinationsupplementadvance.cpp" line="229"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="228"/>
        <source>fWidth</source>
        <translation>Fusion width</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="230"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="231"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="232"/>
        <source>Fusion settings</source>
        <translation>Fusion settings</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="233"/>
        <source>Output interface location</source>
        <translation>Output interface location</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="234"/>
        <source>Virtual points</source>
        <translation>Virtual points</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementColor</name>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="139"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="140"/>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="142"/>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="143"/>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="144"/>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="146"/>
        <location filename="../destinationsupplementcolor.cpp" line="149"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="148"/>
        <source>Gamma/Hue/Saturation</source>
        <translation>Gamma/Hue/Saturation</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="150"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="151"/>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="152"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="352"/>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>(PGM is frozen, cannot be adjusted temporarily)</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementGeneral</name>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="98"/>
        <location filename="../destinationsupplementgeneral.cpp" line="181"/>
        <source>General Information</source>
        <translation>General Information</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="141"/>
        <location filename="../destinationsupplementgeneral.cpp" line="182"/>
        <source>Test Pattern</source>
        <translation>Test Pattern</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="180"/>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="183"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="184"/>
        <source>Output Number</source>
        <translation>Output Number</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="185"/>
        <source>Mosaic Area</source>
        <translation>Mosaic Area</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="310"/>
        <source>%1*%2</source>
        <translation>%1*%2</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="351"/>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>(PGM is frozen, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="376"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="377"/>
        <source>the modify screen name [%1] is existed,please reset</source>
        <translation>The screen name [%1] already exists, please choose another</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementOutput</name>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="174"/>
        <source>AOI setting</source>
        <translation>AOI setting</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="176"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="177"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="178"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="179"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="181"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="182"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="332"/>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="335"/>
        <source>resolution ratio:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="367"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="367"/>
        <source>Failed to set AOI. Please try again.</source>
        <translation>Failed to set AOI. Please try again.</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::FenwaldWidget</name>
    <message>
        <location filename="../fenwaldwidget.cpp" line="292"/>
        <location filename="../fenwaldwidget.cpp" line="500"/>
        <source>No screen added, please click the add button in the lower left corner to add the screen</source>
        <translation>No screen added, please click the add button in the lower left corner to add the screen</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="305"/>
        <location filename="../fenwaldwidget.cpp" line="1075"/>
        <location filename="../fenwaldwidget.cpp" line="1076"/>
        <location filename="../fenwaldwidget.cpp" line="1196"/>
        <source>The output card has been removed</source>
        <translation>The output card has been removed</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1223"/>
        <location filename="../fenwaldwidget.cpp" line="1234"/>
        <source>Screeen is used in </source>
        <translation>Screen is used in </translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1223"/>
        <location filename="../fenwaldwidget.cpp" line="1244"/>
        <source>AUX Layer</source>
        <translation>AUX Layer</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1223"/>
        <location filename="../fenwaldwidget.cpp" line="1245"/>
        <source>. Are you sure to delete it?</source>
        <translation>. Are you sure to delete it?</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1236"/>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1240"/>
        <source>MVR</source>
        <translation>MVR</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1253"/>
        <source>Are you sure to remove %1?</source>
        <translation>Are you sure to remove %1?</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1255"/>
        <location filename="../fenwaldwidget.cpp" line="1304"/>
        <location filename="../fenwaldwidget.cpp" line="1312"/>
        <location filename="../fenwaldwidget.cpp" line="1362"/>
        <location filename="../fenwaldwidget.cpp" line="1387"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1264"/>
        <location filename="../fenwaldwidget.cpp" line="1297"/>
        <source>Cleaning the data of SCREEN , please wait.</source>
        <translation>Cleaning the data of SCREEN , please wait.</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1304"/>
        <location filename="../fenwaldwidget.cpp" line="1363"/>
        <source>Fail to remove screen.</source>
        <translation>Fail to remove screen.</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1312"/>
        <source>Are you sure to delete all screens?</source>
        <translation>Are you sure to delete all screens?</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1321"/>
        <source>Deleting all screens from device, please wait.</source>
        <translation>Deleting all screens from device, please wait.</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1388"/>
        <source>This operation can not be completed because the current number of additional screens is greater than the maximum number of screens.</source>
        <translation>This operation can not be completed because the current number of additional screens is greater than the maximum number of screens.</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::FlickrScreenItem</name>
    <message>
        <location filename="../flickrscreenitem.cpp" line="104"/>
        <source>Mosaic Area:%1*%2</source>
        <translation>Mosaic Area:%1*%2</translation>
    </message>
    <message>
        <location filename="../flickrscreenitem.cpp" line="105"/>
        <source>%1 Layers</source>
        <translation>%1 Layers</translation>
    </message>
    <message>
        <location filename="../flickrscreenitem.cpp" line="106"/>
        <source>%1 Ouputs</source>
        <translation>%1 Outputs</translation>
    </message>
</context>
<context>
    <name>FenwaldWidget</name>
    <message>
        <location filename="../fenwaldwidget.cpp" line="204"/>
        <location filename="../fenwaldwidget.cpp" line="279"/>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="205"/>
        <location filename="../fenwaldwidget.cpp" line="280"/>
        <source>details</source>
        <translation>details</translation>
    </message>
</context>
<context>
    <name>GridLayoutSettingWidget</name>
    <message>
        <location filename="../gridlayoutsettingwidget.cpp" line="71"/>
        <source>OverView</source>
        <translation>Overview</translation>
    </message>
    <message>
        <location filename="../gridlayoutsettingwidget.cpp" line="77"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../gridlayoutsettingwidget.cpp" line="78"/>
        <source>rows:</source>
        <translation>rows:</translation>
    </message>
    <message>
        <location filename="../gridlayoutsettingwidget.cpp" line="79"/>
        <source>columns:</source>
        <translation>columns:</translation>
    </message>
    <message>
        <location filename="../gridlayoutsettingwidget.cpp" line="151"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../gridlayoutsettingwidget.cpp" line="152"/>
        <source>The count of the items can not be more than %1.</source>
        <translation>The count of the items can not be more than %1.</translation>
    </message>
</context>
<context>
    <name>ScreenDetailView</name>
    <message>
        <location filename="../screendetailcanvas.cpp" line="229"/>
        <location filename="../screendetailview.cpp" line="762"/>
        <source>The output card has been removed</source>
        <translation>The output card has been removed</translation>
    </message>
    <message>
        <location filename="../screendetailcanvas.cpp" line="392"/>
        <location filename="../screendetailedit.cpp" line="56"/>
        <location filename="../screendetailedit.cpp" line="114"/>
        <location filename="../screendetailedit.cpp" line="126"/>
        <location filename="../screendetailedit.cpp" line="133"/>
        <location filename="../screendetailedit.cpp" line="182"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../screendetailcanvas.cpp" line="393"/>
        <location filename="../screendetailedit.cpp" line="823"/>
        <location filename="../screendetailedit.cpp" line="924"/>
        <source>Fail to pdate output org to screen.</source>
        <translation>Fail to update the output origin on the screen.</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="115"/>
        <location filename="../screendetailedit.cpp" line="134"/>
        <source>The output interface has been exhausted and cannot be completed!</source>
        <translation>The output interface has been exhausted and cannot be completed!</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="127"/>
        <source>The AUX interface has been exhausted and cannot be completed!</source>
        <translation>The AUX interface has been exhausted and cannot be completed!</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="145"/>
        <source>This operation will empty the relevant </source>
        <translation>This operation will empty the relevant </translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="156"/>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="159"/>
        <location filename="../screendetailedit.cpp" line="164"/>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="160"/>
        <source>MVR</source>
        <translation>MVR</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="165"/>
        <location filename="../screendetailedit.cpp" line="174"/>
        <source>AUX Layer</source>
        <translation>AUX Layer</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="181"/>
        <source>,Do you want to continue?</source>
        <translation>,Do you want to continue?</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="190"/>
        <source>Cleaning the data of SCREEN , please wait.</source>
        <translation>Cleaning the data of SCREEN , please wait.</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="245"/>
        <location filename="../screendetailedit.cpp" line="251"/>
        <source>the OUTPUT framerate is diffrent by others.</source>
        <translation>The OUTPUT frame rate is different from the others.</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="255"/>
        <source>the OUTPUT connector type is diffrent by others.</source>
        <translation>The OUTPUT connector type is different from the others.</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="358"/>
        <location filename="../screendetailedit.cpp" line="395"/>
        <source>Fail to add output to screen.</source>
        <translation>Fail to add output to screen.</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="389"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="476"/>
        <source>Fail to update output orgPoint.</source>
        <translation>Fail to update output orgPoint.</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="558"/>
        <location filename="../screendetailedit.cpp" line="574"/>
        <source>Fail to remove output from screen.</source>
        <translation>Fail to remove output from screen.</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="716"/>
        <source>please select a screen.</source>
        <translation>please select a screen.</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="727"/>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="753"/>
        <source>Setting screen layout, please wait.</source>
        <translation>Setting screen layout, please wait.</translation>
    </message>
    <message>
        <location filename="../screendetailview.cpp" line="64"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../screendetailview.cpp" line="66"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../screendetailview.cpp" line="68"/>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <location filename="../screendetailview.cpp" line="70"/>
        <source>Advance</source>
        <translation>Advance</translation>
    </message>
</context>
<context>
    <name>ScreenScaleWidget</name>
    <message>
        <location filename="../screenscalewidget.cpp" line="63"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../screenscalewidget.cpp" line="64"/>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../screenscalewidget.cpp" line="65"/>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../screenscalewidget.cpp" line="66"/>
        <source>adapt</source>
        <translation>adapt</translation>
    </message>
</context>
<context>
    <name>VirtualPointWidget</name>
    <message>
        <location filename="../virtualpointwidget.cpp" line="238"/>
        <source>Configure screen size</source>
        <translation>Configure screen size</translation>
    </message>
    <message>
        <location filename="../virtualpointwidget.cpp" line="239"/>
        <location filename="../virtualpointwidget.cpp" line="240"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../virtualpointwidget.cpp" line="241"/>
        <location filename="../virtualpointwidget.cpp" line="242"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../virtualpointwidget.cpp" line="243"/>
        <source>Actual screen size</source>
        <translation>Actual screen size</translation>
    </message>
    <message>
        <location filename="../virtualpointwidget.cpp" line="245"/>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
</context>
</TS>
