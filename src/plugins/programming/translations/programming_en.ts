<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>FenwaldWidget</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Align the selected layers to the LEFT border of the screen</source>
        <translation>Align the selected layers to the LEFT border of the screen</translation>
    </message>
    <message>
        <source>Align the selected layers to the TOP border of the screen</source>
        <translation>Align the selected layers to the TOP border of the screen</translation>
    </message>
    <message>
        <source>Align the selected layers to the RIGHT border of the screen</source>
        <translation>Align the selected layers to the RIGHT border of the screen</translation>
    </message>
    <message>
        <source>Align the selected layers to the BOTTOM border of the screen</source>
        <translation>Align the selected layers to the BOTTOM border of the screen</translation>
    </message>
    <message>
        <source>Align the selected layers to the horizontal center of the screen</source>
        <translation>Align the selected layers to the horizontal center of the screen</translation>
    </message>
    <message>
        <source>Align the selected layers to the vertical center of the screen</source>
        <translation>Align the selected layers to the vertical center of the screen</translation>
    </message>
    <message>
        <source>Align the selected layers to the center of the screen</source>
        <translation>Align the selected layers to the center of the screen</translation>
    </message>
    <message>
        <source>Take the Z-Order of the selected layer up</source>
        <translation>Take the Z-Order of the selected layer up</translation>
    </message>
    <message>
        <source>Take the Z-Order of the selected layer down</source>
        <translation>Take the Z-Order of the selected layer down</translation>
    </message>
    <message>
        <source>Take the Z-Order of the selected layer to the top</source>
        <translation>Take the Z-Order of the selected layer to the top</translation>
    </message>
    <message>
        <source>Take the Z-Order of the selected layer to the bottom</source>
        <translation>Take the Z-Order of the selected layer to the bottom</translation>
    </message>
    <message>
        <source>Expand the selected layers fill the screen horizontally</source>
        <translation>Expand the selected layers fill the screen horizontally</translation>
    </message>
    <message>
        <source>Expand the selected layers fill the screen vertically</source>
        <translation>Expand the selected layers fill the screen vertically</translation>
    </message>
    <message>
        <source>Expand the selected layers fill the screen fully</source>
        <translation>Expand the selected layers fill the screen fully</translation>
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
        <source>Remove selected layers from screen</source>
        <translation>Remove selected layers from screen</translation>
    </message>
    <message>
        <source>Clear everything in the PVW</source>
        <translation>Clear everything in the PVW</translation>
    </message>
    <message>
        <source>Frozen the PVW content</source>
        <translation>Frozen the PVW content</translation>
    </message>
    <message>
        <source>Reset the postition and size of the layer</source>
        <translation>Reset the position and size of the layer</translation>
    </message>
    <message>
        <source>Set the PVW state from PGM</source>
        <translation>Set the PVW state from PGM</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>T-Bar</source>
        <translation>T-Bar</translation>
    </message>
    <message>
        <source>FTB</source>
        <translation>FTB</translation>
    </message>
    <message>
        <source>Layer Details</source>
        <translation>Layer Details</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>All Cut</source>
        <translation>All Cut</translation>
    </message>
    <message>
        <source>All Take</source>
        <translation>All Take</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Special effect time</source>
        <translation>Special effect time</translation>
    </message>
    <message>
        <source>No input source, please add input
 card to device page</source>
        <translation>No input source, please add input
 card to device page</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>BKG</source>
        <translation>BKG</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
</context>
<context>
    <name>LayerLayoutWidget</name>
    <message>
        <source>all</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Layer Layout Templates</source>
        <translation>Layer Layout Templates</translation>
    </message>
</context>
<context>
    <name>LiveCaptureDialog</name>
    <message>
        <source>PGM Capture</source>
        <translation>PGM Capture</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>BKG</source>
        <translation>BKG</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Size: %1 x %2</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Not enough resources.</source>
        <translation>Not enough resources.</translation>
    </message>
    <message>
        <source>The number of layers exceeds the limit.</source>
        <translation>The number of layers exceeds the limit.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::EffectWidget</name>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Fade</translation>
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
        <source>Effect %1</source>
        <translation>Effect %1</translation>
    </message>
    <message>
        <source>Wipe from top - left</source>
        <translation>Wipe from top - left</translation>
    </message>
    <message>
        <source>Wipe from left</source>
        <translation>Wipe from left</translation>
    </message>
    <message>
        <source>Wipe from bottom - left</source>
        <translation>Wipe from bottom - left</translation>
    </message>
    <message>
        <source>Wipe from bottom</source>
        <translation>Wipe from bottom</translation>
    </message>
    <message>
        <source>Wipe from bottom - right</source>
        <translation>Wipe from bottom - right</translation>
    </message>
    <message>
        <source>Wipe from right</source>
        <translation>Wipe from right</translation>
    </message>
    <message>
        <source>Wipe from top - right</source>
        <translation>Wipe from top - right</translation>
    </message>
    <message>
        <source>Wipe from top</source>
        <translation>Wipe from top</translation>
    </message>
    <message>
        <source>Horizontal out</source>
        <translation>Horizontal out</translation>
    </message>
    <message>
        <source>Vertical out</source>
        <translation>Vertical out</translation>
    </message>
    <message>
        <source>Cover from top-left</source>
        <translation>Cover from top-left</translation>
    </message>
    <message>
        <source>Cover from left</source>
        <translation>Cover from left</translation>
    </message>
    <message>
        <source>Cover from bottom-left</source>
        <translation>Cover from bottom-left</translation>
    </message>
    <message>
        <source>Cover from bottom</source>
        <translation>Cover from bottom</translation>
    </message>
    <message>
        <source>Cover from bottom-right</source>
        <translation>Cover from bottom-right</translation>
    </message>
    <message>
        <source>Cover from right</source>
        <translation>Cover from right</translation>
    </message>
    <message>
        <source>Cover from top-Right</source>
        <translation>Cover from top-Right</translation>
    </message>
    <message>
        <source>Cover from top</source>
        <translation>Cover from top</translation>
    </message>
    <message>
        <source>Vertical in</source>
        <translation>Vertical in</translation>
    </message>
    <message>
        <source>Horizontal in</source>
        <translation>Horizontal in</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::FenwaldWidget</name>
    <message>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Please select screen</source>
        <translation>Please select screen</translation>
    </message>
    <message>
        <source>Device data has been changed, please refresh data</source>
        <translation>Device data has been changed, please refresh data</translation>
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
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Clear everything in the PGM</source>
        <translation>Clear everything in the PGM</translation>
    </message>
    <message>
        <source>Clear everything in the PVW</source>
        <translation>Clear everything in the PVW</translation>
    </message>
    <message>
        <source>T-Bar</source>
        <translation>T-Bar</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>The PGM is Frozen,current operation not allowed!</source>
        <translation>The PGM is Frozen,current operation not allowed!</translation>
    </message>
    <message>
        <source>PGM editing function is not enabled,current operation not allowed!</source>
        <translation>PGM editing function is not enabled,current operation not allowed!</translation>
    </message>
    <message>
        <source>Not enough resources.</source>
        <translation>Not enough resources.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Add BKG</source>
        <translation>Add BKG</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Add logo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The library capacity is full, can&apos;t be added yet</source>
        <translation>The library capacity is full, can&apos;t be added yet</translation>
    </message>
    <message>
        <source>The maximum number of pictures has been reached and cannot be added any more.</source>
        <translation>The maximum number of pictures has been reached and cannot be added any more.</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>image(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>image(*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>Picture exception, please reload.</source>
        <translation>Picture exception, please reload.</translation>
    </message>
    <message>
        <source>The picture you added exceeds the BKG width-height limit.</source>
        <translation>The picture you added exceeds the BKG width-height limit.</translation>
    </message>
    <message>
        <source>There is not enough space left to complete the operation!</source>
        <translation>There is not enough space left to complete the operation!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Fail to add BKG!</source>
        <translation>Fail to add BKG!</translation>
    </message>
    <message>
        <source>Fail to add BKG! %1</source>
        <translation>Fail to add BKG! %1</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerMaskWidget</name>
    <message>
        <source>top mask</source>
        <translation>top mask</translation>
    </message>
    <message>
        <source>bottom mask</source>
        <translation>bottom mask</translation>
    </message>
    <message>
        <source>left mask</source>
        <translation>left mask</translation>
    </message>
    <message>
        <source>right mask</source>
        <translation>right mask</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerPages</name>
    <message>
        <source>The device did not accept the change.</source>
        <translation>The device did not accept the change.</translation>
    </message>
    <message>
        <source>The device did not take the change; the page shows the current values.</source>
        <translation>The device did not take the change; the page shows the current values.</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementColor</name>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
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
        <source>Hue/Saturation</source>
        <translation>Hue/Saturation</translation>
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
        <source>monocolor</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>reversecolor</source>
        <translation>Inverted color</translation>
    </message>
    <message>
        <source>monocolor/reversecolor</source>
        <translation>Monochrome/Inverted color</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementGeneral</name>
    <message>
        <source>General infomation</source>
        <translation>General information</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>Type </translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>Layer Shap</source>
        <translation>Layer Shape</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Halo_in</source>
        <translation>Inner halo</translation>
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
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>Layer Mask</source>
        <translation>Layer Mask</translation>
    </message>
    <message>
        <source>(Border is turned on, cannot be adjusted temporarily)</source>
        <translation>(Border is turned on, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <source>(Passive layer is turned on, cannot be adjusted temporarily)</source>
        <translation>(Passive layer is turned on, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <source>(This input source has been intercepted, cannot be adjusted temporarily)</source>
        <translation>(This input source has been intercepted, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>the modify layer name [%1] is existed,please reset</source>
        <translation>The layer name [%1] already exists, please choose another</translation>
    </message>
    <message>
        <source>Tip:No enough resource,can not enable background.</source>
        <translation>Tip: Not enough resources, cannot enable the background.</translation>
    </message>
    <message>
        <source>(Shape %1is turned on, cannot be adjusted temporarily)</source>
        <translation>(Shape %1is turned on, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <source>or mask </source>
        <translation>or mask </translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementInput</name>
    <message>
        <source>Source Switching</source>
        <translation>Source Switching</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passive</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>Layer Color</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Intercept</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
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
        <source>(Shape is turned on, cannot be adjusted temporarily)</source>
        <translation>(Shape is turned on, cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <source>(Input is passive, cannot be adjusted temporarily)</source>
        <translation>(Input is passive, cannot be adjusted temporarily)</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementLayout</name>
    <message>
        <source>Aspect ratio</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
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
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>(The screen is frozen and cannot be adjusted temporarily)</source>
        <translation>(The screen is frozen and cannot be adjusted temporarily)</translation>
    </message>
    <message>
        <source>(Used as background, temporarily unable to adjust)</source>
        <translation>(Used as background, temporarily unable to adjust)</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementWidget</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::ProgrammingMode</name>
    <message>
        <source>Programming</source>
        <translation>Programming</translation>
    </message>
    <message>
        <source>Switch to programming module</source>
        <translation>Switch to programming module</translation>
    </message>
</context>
<context>
    <name>ScreenOperateWidget</name>
    <message>
        <source>Follow preset</source>
        <translation>Follow preset</translation>
    </message>
    <message>
        <source>Resource exceeded, please remove some layers</source>
        <translation>Resource exceeded, please remove some layers</translation>
    </message>
    <message>
        <source>The output card has been removed</source>
        <translation>The output card has been removed</translation>
    </message>
    <message>
        <source>screen is not complete , please complete at destation.</source>
        <translation>screen is not complete , please complete at destation.</translation>
    </message>
    <message>
        <source>The current operation cannot be completed during the screen taking.</source>
        <translation>The current operation cannot be completed during the screen taking.</translation>
    </message>
    <message>
        <source>The current operation cannot be completed while matching the PGM.</source>
        <translation>The current operation cannot be completed while matching the PGM.</translation>
    </message>
    <message>
        <source>Different window and input source interception are mutually exclusive!</source>
        <translation>Different window and input source interception are mutually exclusive!</translation>
    </message>
    <message>
        <source>This operation will cause resources overflow.</source>
        <translation>This operation will cause resources overflow.</translation>
    </message>
    <message>
        <source>Unable to update source data to PVW!</source>
        <translation>Unable to update source data to PVW!</translation>
    </message>
    <message>
        <source>not enough resources,can not be done.</source>
        <translation>not enough resources,can not be done.</translation>
    </message>
    <message>
        <source>Fail to update the layer point!</source>
        <translation>Fail to update the layer point!</translation>
    </message>
    <message>
        <source>Fail to update the layer!</source>
        <translation>Fail to update the layer!</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>The PGM is Frozen,current operation not allowed!</source>
        <translation>The PGM is Frozen,current operation not allowed!</translation>
    </message>
    <message>
        <source>PGM editing function is not enabled,current operation not allowed!</source>
        <translation>PGM editing function is not enabled,current operation not allowed!</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected layer?</source>
        <translation>Are you sure to remove the selected layer?</translation>
    </message>
    <message>
        <source>Fail to remove the layer!</source>
        <translation>Fail to remove the layer!</translation>
    </message>
    <message>
        <source>Unable to remove the layer!</source>
        <translation>Unable to remove the layer!</translation>
    </message>
    <message>
        <source>Are you sure to remove %1?</source>
        <translation>Are you sure to remove %1?</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Are you sure to delete all contents in the PVW?</source>
        <translation>Are you sure to delete all contents in the PVW?</translation>
    </message>
    <message>
        <source>Are you sure to delete all contents in the PGM?</source>
        <translation>Are you sure to delete all contents in the PGM?</translation>
    </message>
    <message>
        <source>Fail to clear the layers!</source>
        <translation>Fail to clear the layers!</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Please wait,canceling...</source>
        <translation>Please wait,canceling...</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The maximum number of pictures has been reached and cannot be added any more.</source>
        <translation>The maximum number of pictures has been reached and cannot be added any more.</translation>
    </message>
    <message>
        <source>The library capacity is full, can&apos;t be added yet</source>
        <translation>The library capacity is full, can&apos;t be added yet</translation>
    </message>
    <message>
        <source>The picture you added exceeds the LOGO width-height limit.</source>
        <translation>The picture you added exceeds the LOGO width-height limit.</translation>
    </message>
    <message>
        <source>The picture you added exceeds the BKG width-height limit.</source>
        <translation>The picture you added exceeds the BKG width-height limit.</translation>
    </message>
    <message>
        <source>There is not enough space left to complete the operation!</source>
        <translation>There is not enough space left to complete the operation!</translation>
    </message>
    <message>
        <source>Fail to add BKG! %1</source>
        <translation>Fail to add BKG! %1</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>PGM</source>
        <translation>PGM</translation>
    </message>
    <message>
        <source>Virtual Points On</source>
        <translation>Virtual Points On</translation>
    </message>
    <message>
        <source>Layer Resource Out</source>
        <translation>Layer Resource Out</translation>
    </message>
    <message>
        <source>PVW</source>
        <translation>PVW</translation>
    </message>
</context>
</TS>
