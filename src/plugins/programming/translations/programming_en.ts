<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FenwaldWidget</name>
    <message>
        <location filename="../fenwaldwidgetform.h" line="565"/>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="585"/>
        <source>Align the selected layers to the LEFT border of the screen</source>
        <translation>Align the selected layers to the LEFT border of the screen</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="586"/>
        <source>Align the selected layers to the TOP border of the screen</source>
        <translation>Align the selected layers to the TOP border of the screen</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="587"/>
        <source>Align the selected layers to the RIGHT border of the screen</source>
        <translation>Align the selected layers to the RIGHT border of the screen</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="588"/>
        <source>Align the selected layers to the BOTTOM border of the screen</source>
        <translation>Align the selected layers to the BOTTOM border of the screen</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="589"/>
        <source>Align the selected layers to the horizontal center of the screen</source>
        <translation>Align the selected layers to the horizontal center of the screen</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="590"/>
        <source>Align the selected layers to the vertical center of the screen</source>
        <translation>Align the selected layers to the vertical center of the screen</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="591"/>
        <source>Align the selected layers to the center of the screen</source>
        <translation>Align the selected layers to the center of the screen</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="592"/>
        <source>Take the Z-Order of the selected layer up</source>
        <translation>Take the Z-Order of the selected layer up</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="593"/>
        <source>Take the Z-Order of the selected layer down</source>
        <translation>Take the Z-Order of the selected layer down</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="594"/>
        <source>Take the Z-Order of the selected layer to the top</source>
        <translation>Take the Z-Order of the selected layer to the top</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="595"/>
        <source>Take the Z-Order of the selected layer to the bottom</source>
        <translation>Take the Z-Order of the selected layer to the bottom</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="596"/>
        <source>Expand the selected layers fill the screen horizontally</source>
        <translation>Expand the selected layers fill the screen horizontally</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="597"/>
        <source>Expand the selected layers fill the screen vertically</source>
        <translation>Expand the selected layers fill the screen vertically</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="598"/>
        <source>Expand the selected layers fill the screen fully</source>
        <translation>Expand the selected layers fill the screen fully</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="599"/>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="600"/>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="601"/>
        <source>Remove selected layers from screen</source>
        <translation>Remove selected layers from screen</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="602"/>
        <source>Clear everything in the PVW</source>
        <translation>Clear everything in the PVW</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="603"/>
        <source>Frozen the PVW content</source>
        <translation>Frozen the PVW content</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="604"/>
        <source>Reset the postition and size of the layer</source>
        <translation>Reset the position and size of the layer</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="605"/>
        <source>Set the PVW state from PGM</source>
        <translation>Set the PVW state from PGM</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="616"/>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="617"/>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="618"/>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="619"/>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="620"/>
        <source>Take</source>
        <translation>Take</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="621"/>
        <source>T-Bar</source>
        <translation>T-Bar</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="622"/>
        <source>FTB</source>
        <translation>FTB</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="623"/>
        <source>Layer Details</source>
        <translation>Layer Details</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="624"/>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="625"/>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="626"/>
        <source>All Cut</source>
        <translation>All Cut</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="627"/>
        <source>All Take</source>
        <translation>All Take</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="632"/>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="633"/>
        <source>Special effect time</source>
        <translation>Special effect time</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="634"/>
        <source>No input source, please add input
 card to device page</source>
        <translation>No input source, please add input
 card to device page</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="635"/>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="636"/>
        <source>BKG</source>
        <translation>BKG</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="637"/>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="638"/>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
</context>
<context>
    <name>LayerLayoutWidget</name>
    <message>
        <location filename="../layerlayoutwidget.cpp" line="68"/>
        <location filename="../layerlayoutwidget.cpp" line="84"/>
        <source>all</source>
        <translation>all</translation>
    </message>
    <message>
        <location filename="../layerlayoutwidget.cpp" line="82"/>
        <source>Layer Layout Templates</source>
        <translation>Layer Layout Templates</translation>
    </message>
</context>
<context>
    <name>LiveCaptureDialog</name>
    <message>
        <location filename="../livecapturedialog.cpp" line="22"/>
        <location filename="../livecapturedialog.cpp" line="27"/>
        <location filename="../livecapturedialog.cpp" line="78"/>
        <source>PGM Capture</source>
        <translation>PGM Capture</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="49"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="54"/>
        <source>BKG</source>
        <translation>BKG</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="55"/>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="63"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="67"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="68"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="87"/>
        <source>Size: %1 x %2</source>
        <translation>Size: %1 x %2</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../fenwaldwidget_geometry.cpp" line="389"/>
        <location filename="../layersupplementlayout_ratio.cpp" line="183"/>
        <location filename="../screenoperatewidget_edit.cpp" line="49"/>
        <source>Not enough resources.</source>
        <translation>Not enough resources.</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_drop.cpp" line="148"/>
        <source>The number of layers exceeds the limit.</source>
        <translation>The number of layers exceeds the limit.</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="177"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::EffectWidget</name>
    <message>
        <location filename="../fenwaldwidget.cpp" line="81"/>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="82"/>
        <source>Fade</source>
        <translation>Fade</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="83"/>
        <source>Wipe left</source>
        <translation>Wipe left</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="85"/>
        <source>Wipe right</source>
        <translation>Wipe right</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="87"/>
        <source>Wipe top</source>
        <translation>Wipe top</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="89"/>
        <source>Wipe bottom</source>
        <translation>Wipe bottom</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="91"/>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="93"/>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="112"/>
        <source>Effect %1</source>
        <translation>Effect %1</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::FenwaldWidget</name>
    <message>
        <location filename="../fenwaldwidget.cpp" line="183"/>
        <location filename="../fenwaldwidget.cpp" line="238"/>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="241"/>
        <source>Please select screen</source>
        <translation>Please select screen</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="242"/>
        <source>Device data has been changed, please refresh data</source>
        <translation>Device data has been changed, please refresh data</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="243"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="244"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="245"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="246"/>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="934"/>
        <source>Clear everything in the PGM</source>
        <translation>Clear everything in the PGM</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="937"/>
        <source>Clear everything in the PVW</source>
        <translation>Clear everything in the PVW</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1250"/>
        <source>T-Bar</source>
        <translation>T-Bar</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1557"/>
        <location filename="../fenwaldwidget.cpp" line="1563"/>
        <location filename="../fenwaldwidget_materials.cpp" line="237"/>
        <location filename="../fenwaldwidget_materials.cpp" line="267"/>
        <location filename="../fenwaldwidget_materials.cpp" line="304"/>
        <location filename="../fenwaldwidget_materials.cpp" line="346"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1558"/>
        <source>The PGM is Frozen,current operation not allowed!</source>
        <translation>The PGM is Frozen,current operation not allowed!</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1563"/>
        <source>PGM editing function is not enabled,current operation not allowed!</source>
        <translation>PGM editing function is not enabled,current operation not allowed!</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1591"/>
        <source>Not enough resources.</source>
        <translation>Not enough resources.</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_geometry.cpp" line="68"/>
        <location filename="../fenwaldwidget_geometry.cpp" line="235"/>
        <location filename="../fenwaldwidget_geometry.cpp" line="336"/>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="252"/>
        <location filename="../fenwaldwidget_materials.cpp" line="109"/>
        <source>Add BKG</source>
        <translation>Add BKG</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="254"/>
        <location filename="../fenwaldwidget_materials.cpp" line="109"/>
        <source>Add logo</source>
        <translation>Add logo</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="184"/>
        <location filename="../fenwaldwidget_materials.cpp" line="193"/>
        <location filename="../fenwaldwidget_materials.cpp" line="231"/>
        <location filename="../fenwaldwidget_materials.cpp" line="247"/>
        <location filename="../fenwaldwidget_materials.cpp" line="299"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="185"/>
        <source>The library capacity is full, can&apos;t be added yet</source>
        <translation>The library capacity is full, can&apos;t be added yet</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="194"/>
        <source>The maximum number of pictures has been reached and cannot be added any more.</source>
        <translation>The maximum number of pictures has been reached and cannot be added any more.</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="198"/>
        <source>Choose file</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="198"/>
        <source>image(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>image(*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="232"/>
        <location filename="../fenwaldwidget_materials.cpp" line="248"/>
        <location filename="../fenwaldwidget_materials.cpp" line="299"/>
        <source>Picture exception, please reload.</source>
        <translation>Picture exception, please reload.</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="237"/>
        <source>The picture you added exceeds the BKG width-height limit.</source>
        <translation>The picture you added exceeds the BKG width-height limit.</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="268"/>
        <location filename="../fenwaldwidget_materials.cpp" line="305"/>
        <source>There is not enough space left to complete the operation!</source>
        <translation>There is not enough space left to complete the operation!</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="319"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="346"/>
        <source>Fail to add BKG!</source>
        <translation>Fail to add BKG!</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="346"/>
        <source>Fail to add BKG! %1</source>
        <translation>Fail to add BKG! %1</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerMaskWidget</name>
    <message>
        <location filename="../layermaskwidget.cpp" line="79"/>
        <source>top mask</source>
        <translation>top mask</translation>
    </message>
    <message>
        <location filename="../layermaskwidget.cpp" line="80"/>
        <source>bottom mask</source>
        <translation>bottom mask</translation>
    </message>
    <message>
        <location filename="../layermaskwidget.cpp" line="81"/>
        <source>left mask</source>
        <translation>left mask</translation>
    </message>
    <message>
        <location filename="../layermaskwidget.cpp" line="82"/>
        <source>right mask</source>
        <translation>right mask</translation>
    </message>
    <message>
        <location filename="../layermaskwidget.cpp" line="83"/>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <location filename="../layermaskwidget.cpp" line="84"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerPages</name>
    <message>
        <location filename="../layerpagehelpers.cpp" line="26"/>
        <source>The device did not accept the change.</source>
        <translation>The device did not accept the change.</translation>
    </message>
    <message>
        <location filename="../layersupplementshared.cpp" line="67"/>
        <source>The device did not take the change; the page shows the current values.</source>
        <translation>The device did not take the change; the page shows the current values.</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementColor</name>
    <message>
        <location filename="../layersupplementcolor.cpp" line="139"/>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="140"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="143"/>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="144"/>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="145"/>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="146"/>
        <location filename="../layersupplementcolor.cpp" line="149"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="148"/>
        <source>Hue/Saturation</source>
        <translation>Hue/Saturation</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="150"/>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="151"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="154"/>
        <location filename="../layersupplementcolor.cpp" line="157"/>
        <source>monocolor</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="154"/>
        <location filename="../layersupplementcolor.cpp" line="158"/>
        <source>reversecolor</source>
        <translation>Inverted color</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="156"/>
        <source>monocolor/reversecolor</source>
        <translation>Monochrome/Inverted color</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementGeneral</name>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="297"/>
        <source>General infomation</source>
        <translation>General information</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="298"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="299"/>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="300"/>
        <location filename="../layersupplementgeneral.cpp" line="306"/>
        <location filename="../layersupplementgeneral.cpp" line="311"/>
        <source>Type </source>
        <translation>Type </translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="301"/>
        <location filename="../layersupplementgeneral.cpp" line="307"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="302"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="303"/>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="304"/>
        <source>Diagonal</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="305"/>
        <source>Layer Shap</source>
        <translation>Layer Shape</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="308"/>
        <location filename="../layersupplementgeneral.cpp" line="309"/>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="310"/>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="312"/>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="313"/>
        <source>Soft</source>
        <translation>Soft</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="314"/>
        <source>Halo_in</source>
        <translation>Inner halo</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="315"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="316"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="317"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="318"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="319"/>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="320"/>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="321"/>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="322"/>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="323"/>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="324"/>
        <source>Layer Mask</source>
        <translation>Layer Mask</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="547"/>
        <source>(Border is turned on, cannot be adjusted temporarily)</source>
        <translation>(Border is turned on, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="563"/>
        <source>(Passive layer is turned on, cannot be adjusted temporarily)</source>
        <translation>(Passive layer is turned on, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="571"/>
        <source>(This input source has been intercepted, cannot be adjusted temporarily)</source>
        <translation>(This input source has been intercepted, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="690"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="691"/>
        <source>the modify layer name [%1] is existed,please reset</source>
        <translation>The layer name [%1] already exists, please choose another</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="739"/>
        <source>Tip:No enough resource,can not enable background.</source>
        <translation>Tip: Not enough resources, cannot enable the background.</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral_border.cpp" line="103"/>
        <source>(Shape %1is turned on, cannot be adjusted temporarily)</source>
        <translation>(Shape %1is turned on, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral_border.cpp" line="103"/>
        <source>or mask </source>
        <translation>or mask </translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementInput</name>
    <message>
        <location filename="../layersupplementinput.cpp" line="203"/>
        <source>Source Switching</source>
        <translation>Source Switching</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="204"/>
        <source>Passive</source>
        <translation>Passive</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="205"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="206"/>
        <location filename="../layersupplementinput.cpp" line="210"/>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="207"/>
        <location filename="../layersupplementinput.cpp" line="211"/>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="208"/>
        <location filename="../layersupplementinput.cpp" line="212"/>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="209"/>
        <location filename="../layersupplementinput.cpp" line="213"/>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="214"/>
        <source>Layer Color</source>
        <translation>Layer Color</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="215"/>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="217"/>
        <source>Intercept</source>
        <translation>Intercept</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="218"/>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="219"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="220"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="221"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="222"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="329"/>
        <source>(Shape is turned on, cannot be adjusted temporarily)</source>
        <translation>(Shape is turned on, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="331"/>
        <source>(Input is passive, cannot be adjusted temporarily)</source>
        <translation>(Input is passive, cannot be adjusted temporarily)</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementLayout</name>
    <message>
        <location filename="../layersupplementlayout.cpp" line="167"/>
        <source>Aspect ratio</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="168"/>
        <source>Proportion</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="169"/>
        <location filename="../layersupplementlayout.cpp" line="170"/>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="171"/>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="172"/>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="174"/>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="417"/>
        <source>(The screen is frozen and cannot be adjusted temporarily)</source>
        <translation>(The screen is frozen and cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="419"/>
        <source>(Used as background, temporarily unable to adjust)</source>
        <translation>(Used as background, temporarily unable to adjust)</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementWidget</name>
    <message>
        <location filename="../layersupplementwidget.cpp" line="200"/>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../layersupplementwidget.cpp" line="201"/>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location filename="../layersupplementwidget.cpp" line="202"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location filename="../layersupplementwidget.cpp" line="203"/>
        <source>Input</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::ProgrammingMode</name>
    <message>
        <location filename="../programmingmode.cpp" line="39"/>
        <source>Programming</source>
        <translation>Programming</translation>
    </message>
    <message>
        <location filename="../programmingmode.cpp" line="40"/>
        <source>Switch to programming module</source>
        <translation>Switch to programming module</translation>
    </message>
</context>
<context>
    <name>ScreenOperateWidget</name>
    <message>
        <location filename="../screenoperatewidget.cpp" line="126"/>
        <source>Follow preset</source>
        <translation>Follow preset</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="154"/>
        <location filename="../screenoperatewidget.cpp" line="155"/>
        <location filename="../screenoperatewidget.cpp" line="347"/>
        <location filename="../screenoperatewidget.cpp" line="348"/>
        <source>Resource exceeded, please remove some layers</source>
        <translation>Resource exceeded, please remove some layers</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="346"/>
        <location filename="../screenoperatewidget.cpp" line="875"/>
        <location filename="../screenoperatewidget.cpp" line="876"/>
        <source>The output card has been removed</source>
        <translation>The output card has been removed</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="764"/>
        <location filename="../screenoperatewidget.cpp" line="971"/>
        <source>screen is not complete , please complete at destation.</source>
        <translation>screen is not complete , please complete at destation.</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_drop.cpp" line="56"/>
        <source>The current operation cannot be completed during the screen taking.</source>
        <translation>The current operation cannot be completed during the screen taking.</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_drop.cpp" line="58"/>
        <source>The current operation cannot be completed while matching the PGM.</source>
        <translation>The current operation cannot be completed while matching the PGM.</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_drop.cpp" line="191"/>
        <source>Different window and input source interception are mutually exclusive!</source>
        <translation>Different window and input source interception are mutually exclusive!</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_drop.cpp" line="206"/>
        <location filename="../screenoperatewidget_edit.cpp" line="519"/>
        <location filename="../screenoperatewidget_edit.cpp" line="613"/>
        <location filename="../screenoperatewidget_edit.cpp" line="644"/>
        <source>This operation will cause resources overflow.</source>
        <translation>This operation will cause resources overflow.</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_drop.cpp" line="324"/>
        <source>Unable to update source data to PVW!</source>
        <translation>Unable to update source data to PVW!</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_edit.cpp" line="139"/>
        <location filename="../screenoperatewidget_edit.cpp" line="575"/>
        <source>not enough resources,can not be done.</source>
        <translation>not enough resources,can not be done.</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_edit.cpp" line="238"/>
        <source>Fail to update the layer point!</source>
        <translation>Fail to update the layer point!</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_edit.cpp" line="592"/>
        <source>Fail to update the layer!</source>
        <translation>Fail to update the layer!</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="36"/>
        <location filename="../screenoperatewidget_remove.cpp" line="42"/>
        <location filename="../screenoperatewidget_take.cpp" line="429"/>
        <location filename="../screenoperatewidget_take.cpp" line="436"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="70"/>
        <location filename="../screenoperatewidget_remove.cpp" line="129"/>
        <location filename="../screenoperatewidget_remove.cpp" line="204"/>
        <source>The PGM is Frozen,current operation not allowed!</source>
        <translation>The PGM is Frozen,current operation not allowed!</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="71"/>
        <location filename="../screenoperatewidget_remove.cpp" line="130"/>
        <location filename="../screenoperatewidget_remove.cpp" line="208"/>
        <source>PGM editing function is not enabled,current operation not allowed!</source>
        <translation>PGM editing function is not enabled,current operation not allowed!</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="75"/>
        <source>Are you sure to remove the selected layer?</source>
        <translation>Are you sure to remove the selected layer?</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="85"/>
        <location filename="../screenoperatewidget_remove.cpp" line="91"/>
        <source>Fail to remove the layer!</source>
        <translation>Fail to remove the layer!</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="100"/>
        <location filename="../screenoperatewidget_remove.cpp" line="159"/>
        <location filename="../screenoperatewidget_remove.cpp" line="166"/>
        <source>Unable to remove the layer!</source>
        <translation>Unable to remove the layer!</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="137"/>
        <source>Are you sure to remove %1?</source>
        <translation>Are you sure to remove %1?</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="151"/>
        <location filename="../screenoperatewidget_remove.cpp" line="222"/>
        <location filename="../screenoperatewidget_remove.cpp" line="264"/>
        <location filename="../screenoperatewidget_take.cpp" line="346"/>
        <location filename="../screenoperatewidget_take.cpp" line="401"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="200"/>
        <source>Are you sure to delete all contents in the PVW?</source>
        <translation>Are you sure to delete all contents in the PVW?</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="202"/>
        <source>Are you sure to delete all contents in the PGM?</source>
        <translation>Are you sure to delete all contents in the PGM?</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="258"/>
        <source>Fail to clear the layers!</source>
        <translation>Fail to clear the layers!</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="99"/>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="299"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="352"/>
        <location filename="../screenoperatewidget_take.cpp" line="441"/>
        <source>Please wait,canceling...</source>
        <translation>Please wait,canceling...</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="376"/>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="420"/>
        <location filename="../screenoperatewidget_take.cpp" line="424"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="420"/>
        <source>The maximum number of pictures has been reached and cannot be added any more.</source>
        <translation>The maximum number of pictures has been reached and cannot be added any more.</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="424"/>
        <source>The library capacity is full, can&apos;t be added yet</source>
        <translation>The library capacity is full, can&apos;t be added yet</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="429"/>
        <source>The picture you added exceeds the LOGO width-height limit.</source>
        <translation>The picture you added exceeds the LOGO width-height limit.</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="430"/>
        <source>The picture you added exceeds the BKG width-height limit.</source>
        <translation>The picture you added exceeds the BKG width-height limit.</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="436"/>
        <source>There is not enough space left to complete the operation!</source>
        <translation>There is not enough space left to complete the operation!</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="460"/>
        <source>Fail to add BKG! %1</source>
        <translation>Fail to add BKG! %1</translation>
    </message>
    <message>
        <location filename="../screenoperatewidgetform.h" line="138"/>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <location filename="../screenoperatewidgetform.h" line="139"/>
        <source>PGM</source>
        <translation>PGM</translation>
    </message>
    <message>
        <location filename="../screenoperatewidgetform.h" line="140"/>
        <location filename="../screenoperatewidgetform.h" line="143"/>
        <source>Virtual Points On</source>
        <translation>Virtual Points On</translation>
    </message>
    <message>
        <location filename="../screenoperatewidgetform.h" line="141"/>
        <location filename="../screenoperatewidgetform.h" line="144"/>
        <source>Layer Resource Out</source>
        <translation>Layer Resource Out</translation>
    </message>
    <message>
        <location filename="../screenoperatewidgetform.h" line="142"/>
        <source>PVW</source>
        <translation>PVW</translation>
    </message>
</context>
</TS>
