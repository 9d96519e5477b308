<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FenwaldWidget</name>
    <message>
        <location filename="../fenwaldwidgetform.h" line="565"/>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="585"/>
        <source>Align the selected layers to the LEFT border of the screen</source>
        <translation>将所选图层对齐到屏幕左边界</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="586"/>
        <source>Align the selected layers to the TOP border of the screen</source>
        <translation>将所选图层对齐到屏幕上边界</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="587"/>
        <source>Align the selected layers to the RIGHT border of the screen</source>
        <translation>将所选图层对齐到屏幕右边界</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="588"/>
        <source>Align the selected layers to the BOTTOM border of the screen</source>
        <translation>将所选图层对齐到屏幕下边界</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="589"/>
        <source>Align the selected layers to the horizontal center of the screen</source>
        <translation>将所选图层对齐到屏幕水平中心</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="590"/>
        <source>Align the selected layers to the vertical center of the screen</source>
        <translation>将所选图层对齐到屏幕垂直中心</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="591"/>
        <source>Align the selected layers to the center of the screen</source>
        <translation>将所选图层对齐到屏幕中心</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="592"/>
        <source>Take the Z-Order of the selected layer up</source>
        <translation>所选图层上移一层</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="593"/>
        <source>Take the Z-Order of the selected layer down</source>
        <translation>所选图层下移一层</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="594"/>
        <source>Take the Z-Order of the selected layer to the top</source>
        <translation>所选图层置顶</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="595"/>
        <source>Take the Z-Order of the selected layer to the bottom</source>
        <translation>所选图层置底</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="596"/>
        <source>Expand the selected layers fill the screen horizontally</source>
        <translation>所选图层水平铺满屏幕</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="597"/>
        <source>Expand the selected layers fill the screen vertically</source>
        <translation>所选图层垂直铺满屏幕</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="598"/>
        <source>Expand the selected layers fill the screen fully</source>
        <translation>所选图层铺满屏幕</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="599"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="600"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="601"/>
        <source>Remove selected layers from screen</source>
        <translation>从屏幕删除所选图层</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="602"/>
        <source>Clear everything in the PVW</source>
        <translation>清空预监内容</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="603"/>
        <source>Frozen the PVW content</source>
        <translation>冻结预监内容</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="604"/>
        <source>Reset the postition and size of the layer</source>
        <translation>重置图层的位置和大小</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="605"/>
        <source>Set the PVW state from PGM</source>
        <translation>以主监状态设置预监</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="616"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="617"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="618"/>
        <source>Swap</source>
        <translation>交换</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="619"/>
        <source>Cut</source>
        <translation>直切</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="620"/>
        <source>Take</source>
        <translation>切换</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="621"/>
        <source>T-Bar</source>
        <translation>T型推杆</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="622"/>
        <source>FTB</source>
        <translation>淡出到黑</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="623"/>
        <source>Layer Details</source>
        <translation>图层详情</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="624"/>
        <source>Shortcut</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="625"/>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="626"/>
        <source>All Cut</source>
        <translation>全部直切</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="627"/>
        <source>All Take</source>
        <translation>全部切换</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="632"/>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="633"/>
        <source>Special effect time</source>
        <translation>特效时间</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="634"/>
        <source>No input source, please add input
 card to device page</source>
        <translation>没有输入源，请在设备页面
添加输入卡</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="635"/>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="636"/>
        <source>BKG</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="637"/>
        <source>Logo</source>
        <translation>台标</translation>
    </message>
    <message>
        <location filename="../fenwaldwidgetform.h" line="638"/>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
</context>
<context>
    <name>LayerLayoutWidget</name>
    <message>
        <location filename="../layerlayoutwidget.cpp" line="68"/>
        <location filename="../layerlayoutwidget.cpp" line="84"/>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../layerlayoutwidget.cpp" line="82"/>
        <source>Layer Layout Templates</source>
        <translation>图层布局模板</translation>
    </message>
</context>
<context>
    <name>LiveCaptureDialog</name>
    <message>
        <location filename="../livecapturedialog.cpp" line="22"/>
        <location filename="../livecapturedialog.cpp" line="27"/>
        <location filename="../livecapturedialog.cpp" line="78"/>
        <source>PGM Capture</source>
        <translation>主监截图</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="49"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="54"/>
        <source>BKG</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="55"/>
        <source>LOGO</source>
        <translation>台标</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="63"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="67"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="68"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../livecapturedialog.cpp" line="87"/>
        <source>Size: %1 x %2</source>
        <translation>尺寸：%1 x %2</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../fenwaldwidget_geometry.cpp" line="389"/>
        <location filename="../layersupplementlayout_ratio.cpp" line="183"/>
        <location filename="../screenoperatewidget_edit.cpp" line="49"/>
        <source>Not enough resources.</source>
        <translation>资源不足。</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_drop.cpp" line="148"/>
        <source>The number of layers exceeds the limit.</source>
        <translation>图层数量超出限制。</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="177"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::EffectWidget</name>
    <message>
        <location filename="../fenwaldwidget.cpp" line="81"/>
        <source>Cut</source>
        <translation>直切</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="82"/>
        <source>Fade</source>
        <translation>淡入淡出</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="83"/>
        <source>Wipe left</source>
        <translation>左擦除</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="85"/>
        <source>Wipe right</source>
        <translation>右擦除</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="87"/>
        <source>Wipe top</source>
        <translation>上擦除</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="89"/>
        <source>Wipe bottom</source>
        <translation>下擦除</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="91"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="93"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="112"/>
        <source>Effect %1</source>
        <translation>特效 %1</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::FenwaldWidget</name>
    <message>
        <location filename="../fenwaldwidget.cpp" line="183"/>
        <location filename="../fenwaldwidget.cpp" line="238"/>
        <source>Multi</source>
        <translation>多屏</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="241"/>
        <source>Please select screen</source>
        <translation>请选择屏幕</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="242"/>
        <source>Device data has been changed, please refresh data</source>
        <translation>设备数据已改变，请刷新数据</translation>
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
        <translation>宽</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="246"/>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="934"/>
        <source>Clear everything in the PGM</source>
        <translation>清空主监内容</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="937"/>
        <source>Clear everything in the PVW</source>
        <translation>清空预监内容</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1250"/>
        <source>T-Bar</source>
        <translation>T型推杆</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1557"/>
        <location filename="../fenwaldwidget.cpp" line="1563"/>
        <location filename="../fenwaldwidget_materials.cpp" line="237"/>
        <location filename="../fenwaldwidget_materials.cpp" line="267"/>
        <location filename="../fenwaldwidget_materials.cpp" line="304"/>
        <location filename="../fenwaldwidget_materials.cpp" line="346"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1558"/>
        <source>The PGM is Frozen,current operation not allowed!</source>
        <translation>主监已冻结，不允许当前操作！</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1563"/>
        <source>PGM editing function is not enabled,current operation not allowed!</source>
        <translation>主监编辑功能未开启，不允许当前操作！</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1591"/>
        <source>Not enough resources.</source>
        <translation>资源不足。</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_geometry.cpp" line="68"/>
        <location filename="../fenwaldwidget_geometry.cpp" line="235"/>
        <location filename="../fenwaldwidget_geometry.cpp" line="336"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="252"/>
        <location filename="../fenwaldwidget_materials.cpp" line="109"/>
        <source>Add BKG</source>
        <translation>添加背景</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="254"/>
        <location filename="../fenwaldwidget_materials.cpp" line="109"/>
        <source>Add logo</source>
        <translation>添加台标</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="184"/>
        <location filename="../fenwaldwidget_materials.cpp" line="193"/>
        <location filename="../fenwaldwidget_materials.cpp" line="231"/>
        <location filename="../fenwaldwidget_materials.cpp" line="247"/>
        <location filename="../fenwaldwidget_materials.cpp" line="299"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="185"/>
        <source>The library capacity is full, can&apos;t be added yet</source>
        <translation>素材库容量已满，暂时无法添加</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="194"/>
        <source>The maximum number of pictures has been reached and cannot be added any more.</source>
        <translation>图片数量已达上限，无法继续添加。</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="198"/>
        <source>Choose file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="198"/>
        <source>image(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>图片(*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="232"/>
        <location filename="../fenwaldwidget_materials.cpp" line="248"/>
        <location filename="../fenwaldwidget_materials.cpp" line="299"/>
        <source>Picture exception, please reload.</source>
        <translation>图片异常，请重新加载。</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="237"/>
        <source>The picture you added exceeds the BKG width-height limit.</source>
        <translation>添加的图片超出背景宽高限制。</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="268"/>
        <location filename="../fenwaldwidget_materials.cpp" line="305"/>
        <source>There is not enough space left to complete the operation!</source>
        <translation>剩余空间不足，无法完成操作！</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="319"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="346"/>
        <source>Fail to add BKG!</source>
        <translation>添加背景失败！</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget_materials.cpp" line="346"/>
        <source>Fail to add BKG! %1</source>
        <translation>添加背景失败！%1</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerMaskWidget</name>
    <message>
        <location filename="../layermaskwidget.cpp" line="79"/>
        <source>top mask</source>
        <translation>上遮罩</translation>
    </message>
    <message>
        <location filename="../layermaskwidget.cpp" line="80"/>
        <source>bottom mask</source>
        <translation>下遮罩</translation>
    </message>
    <message>
        <location filename="../layermaskwidget.cpp" line="81"/>
        <source>left mask</source>
        <translation>左遮罩</translation>
    </message>
    <message>
        <location filename="../layermaskwidget.cpp" line="82"/>
        <source>right mask</source>
        <translation>右遮罩</translation>
    </message>
    <message>
        <location filename="../layermaskwidget.cpp" line="83"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../layermaskwidget.cpp" line="84"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerPages</name>
    <message>
        <location filename="../layerpagehelpers.cpp" line="26"/>
        <source>The device did not accept the change.</source>
        <translation>设备未接受此更改。</translation>
    </message>
    <message>
        <location filename="../layersupplementshared.cpp" line="67"/>
        <source>The device did not take the change; the page shows the current values.</source>
        <translation>设备未执行此更改，页面显示的是当前值。</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementColor</name>
    <message>
        <location filename="../layersupplementcolor.cpp" line="139"/>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="140"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="143"/>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="144"/>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="145"/>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="146"/>
        <location filename="../layersupplementcolor.cpp" line="149"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="148"/>
        <source>Hue/Saturation</source>
        <translation>色调/饱和度</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="150"/>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="151"/>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="154"/>
        <location filename="../layersupplementcolor.cpp" line="157"/>
        <source>monocolor</source>
        <translation>单色</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="154"/>
        <location filename="../layersupplementcolor.cpp" line="158"/>
        <source>reversecolor</source>
        <translation>反色</translation>
    </message>
    <message>
        <location filename="../layersupplementcolor.cpp" line="156"/>
        <source>monocolor/reversecolor</source>
        <translation>单色/反色</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementGeneral</name>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="297"/>
        <source>General infomation</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="298"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="299"/>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="300"/>
        <location filename="../layersupplementgeneral.cpp" line="306"/>
        <location filename="../layersupplementgeneral.cpp" line="311"/>
        <source>Type </source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="301"/>
        <location filename="../layersupplementgeneral.cpp" line="307"/>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="302"/>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="303"/>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="304"/>
        <source>Diagonal</source>
        <translation>对角</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="305"/>
        <source>Layer Shap</source>
        <translation>图层形状</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="308"/>
        <location filename="../layersupplementgeneral.cpp" line="309"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="310"/>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="312"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="313"/>
        <source>Soft</source>
        <translation>柔边</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="314"/>
        <source>Halo_in</source>
        <translation>内光晕</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="315"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="316"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="317"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="318"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="319"/>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="320"/>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="321"/>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="322"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="323"/>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="324"/>
        <source>Layer Mask</source>
        <translation>图层遮罩</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="547"/>
        <source>(Border is turned on, cannot be adjusted temporarily)</source>
        <translation>（已开启边框，暂时无法调节）</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="563"/>
        <source>(Passive layer is turned on, cannot be adjusted temporarily)</source>
        <translation>（已开启被动图层，暂时无法调节）</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="571"/>
        <source>(This input source has been intercepted, cannot be adjusted temporarily)</source>
        <translation>（该输入源已截取，暂时无法调节）</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="690"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="691"/>
        <source>the modify layer name [%1] is existed,please reset</source>
        <translation>修改的图层名称 [%1] 已存在，请重新设置</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral.cpp" line="739"/>
        <source>Tip:No enough resource,can not enable background.</source>
        <translation>提示：资源不足，无法启用背景。</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral_border.cpp" line="103"/>
        <source>(Shape %1is turned on, cannot be adjusted temporarily)</source>
        <translation>（已开启形状%1，暂时无法调节）</translation>
    </message>
    <message>
        <location filename="../layersupplementgeneral_border.cpp" line="103"/>
        <source>or mask </source>
        <translation>或遮罩</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementInput</name>
    <message>
        <location filename="../layersupplementinput.cpp" line="203"/>
        <source>Source Switching</source>
        <translation>信号源切换</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="204"/>
        <source>Passive</source>
        <translation>被动</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="205"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="206"/>
        <location filename="../layersupplementinput.cpp" line="210"/>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="207"/>
        <location filename="../layersupplementinput.cpp" line="211"/>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="208"/>
        <location filename="../layersupplementinput.cpp" line="212"/>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="209"/>
        <location filename="../layersupplementinput.cpp" line="213"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="214"/>
        <source>Layer Color</source>
        <translation>图层颜色</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="215"/>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="217"/>
        <source>Intercept</source>
        <translation>截取</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="218"/>
        <source>Enabled</source>
        <translation>启用</translation>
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
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="222"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="329"/>
        <source>(Shape is turned on, cannot be adjusted temporarily)</source>
        <translation>（已开启形状，暂时无法调节）</translation>
    </message>
    <message>
        <location filename="../layersupplementinput.cpp" line="331"/>
        <source>(Input is passive, cannot be adjusted temporarily)</source>
        <translation>（输入为被动模式，暂时无法调节）</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementLayout</name>
    <message>
        <location filename="../layersupplementlayout.cpp" line="167"/>
        <source>Aspect ratio</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="168"/>
        <source>Proportion</source>
        <translation>比例</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="169"/>
        <location filename="../layersupplementlayout.cpp" line="170"/>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="171"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="172"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="174"/>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="417"/>
        <source>(The screen is frozen and cannot be adjusted temporarily)</source>
        <translation>（屏幕已冻结，暂时无法调节）</translation>
    </message>
    <message>
        <location filename="../layersupplementlayout.cpp" line="419"/>
        <source>(Used as background, temporarily unable to adjust)</source>
        <translation>（已用作背景，暂时无法调节）</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementWidget</name>
    <message>
        <location filename="../layersupplementwidget.cpp" line="200"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location filename="../layersupplementwidget.cpp" line="201"/>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <location filename="../layersupplementwidget.cpp" line="202"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../layersupplementwidget.cpp" line="203"/>
        <source>Input</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::ProgrammingMode</name>
    <message>
        <location filename="../programmingmode.cpp" line="39"/>
        <source>Programming</source>
        <translation>图层</translation>
    </message>
    <message>
        <location filename="../programmingmode.cpp" line="40"/>
        <source>Switch to programming module</source>
        <translation>切换到图层模块</translation>
    </message>
</context>
<context>
    <name>ScreenOperateWidget</name>
    <message>
        <location filename="../screenoperatewidget.cpp" line="126"/>
        <source>Follow preset</source>
        <translation>跟随预设</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="154"/>
        <location filename="../screenoperatewidget.cpp" line="155"/>
        <location filename="../screenoperatewidget.cpp" line="347"/>
        <location filename="../screenoperatewidget.cpp" line="348"/>
        <source>Resource exceeded, please remove some layers</source>
        <translation>资源超出，请删除部分图层</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="346"/>
        <location filename="../screenoperatewidget.cpp" line="875"/>
        <location filename="../screenoperatewidget.cpp" line="876"/>
        <source>The output card has been removed</source>
        <translation>输出卡已被移除</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="764"/>
        <location filename="../screenoperatewidget.cpp" line="971"/>
        <source>screen is not complete , please complete at destation.</source>
        <translation>屏幕不完整，请在屏幕配置中补全。</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_drop.cpp" line="56"/>
        <source>The current operation cannot be completed during the screen taking.</source>
        <translation>屏幕过渡期间无法完成当前操作。</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_drop.cpp" line="58"/>
        <source>The current operation cannot be completed while matching the PGM.</source>
        <translation>匹配主监期间无法完成当前操作。</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_drop.cpp" line="191"/>
        <source>Different window and input source interception are mutually exclusive!</source>
        <translation>开窗不同与输入源截取互斥！</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_drop.cpp" line="206"/>
        <location filename="../screenoperatewidget_edit.cpp" line="519"/>
        <location filename="../screenoperatewidget_edit.cpp" line="613"/>
        <location filename="../screenoperatewidget_edit.cpp" line="644"/>
        <source>This operation will cause resources overflow.</source>
        <translation>该操作将导致资源溢出。</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_drop.cpp" line="324"/>
        <source>Unable to update source data to PVW!</source>
        <translation>无法将源数据更新到预监！</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_edit.cpp" line="139"/>
        <location filename="../screenoperatewidget_edit.cpp" line="575"/>
        <source>not enough resources,can not be done.</source>
        <translation>资源不足，无法完成。</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_edit.cpp" line="238"/>
        <source>Fail to update the layer point!</source>
        <translation>更新图层位置失败！</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_edit.cpp" line="592"/>
        <source>Fail to update the layer!</source>
        <translation>更新图层失败！</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="36"/>
        <location filename="../screenoperatewidget_remove.cpp" line="42"/>
        <location filename="../screenoperatewidget_take.cpp" line="429"/>
        <location filename="../screenoperatewidget_take.cpp" line="436"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="70"/>
        <location filename="../screenoperatewidget_remove.cpp" line="129"/>
        <location filename="../screenoperatewidget_remove.cpp" line="204"/>
        <source>The PGM is Frozen,current operation not allowed!</source>
        <translation>主监已冻结，不允许当前操作！</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="71"/>
        <location filename="../screenoperatewidget_remove.cpp" line="130"/>
        <location filename="../screenoperatewidget_remove.cpp" line="208"/>
        <source>PGM editing function is not enabled,current operation not allowed!</source>
        <translation>主监编辑功能未开启，不允许当前操作！</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="75"/>
        <source>Are you sure to remove the selected layer?</source>
        <translation>确定删除所选图层吗？</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="85"/>
        <location filename="../screenoperatewidget_remove.cpp" line="91"/>
        <source>Fail to remove the layer!</source>
        <translation>删除图层失败！</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="100"/>
        <location filename="../screenoperatewidget_remove.cpp" line="159"/>
        <location filename="../screenoperatewidget_remove.cpp" line="166"/>
        <source>Unable to remove the layer!</source>
        <translation>无法删除图层！</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="137"/>
        <source>Are you sure to remove %1?</source>
        <translation>确定删除 %1 吗？</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="151"/>
        <location filename="../screenoperatewidget_remove.cpp" line="222"/>
        <location filename="../screenoperatewidget_remove.cpp" line="264"/>
        <location filename="../screenoperatewidget_take.cpp" line="346"/>
        <location filename="../screenoperatewidget_take.cpp" line="401"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="200"/>
        <source>Are you sure to delete all contents in the PVW?</source>
        <translation>确定删除预监中的全部内容吗？</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="202"/>
        <source>Are you sure to delete all contents in the PGM?</source>
        <translation>确定删除主监中的全部内容吗？</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_remove.cpp" line="258"/>
        <source>Fail to clear the layers!</source>
        <translation>清空图层失败！</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="99"/>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="299"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="352"/>
        <location filename="../screenoperatewidget_take.cpp" line="441"/>
        <source>Please wait,canceling...</source>
        <translation>请稍候，正在取消...</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="376"/>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="420"/>
        <location filename="../screenoperatewidget_take.cpp" line="424"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="420"/>
        <source>The maximum number of pictures has been reached and cannot be added any more.</source>
        <translation>图片数量已达上限，无法继续添加。</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="424"/>
        <source>The library capacity is full, can&apos;t be added yet</source>
        <translation>素材库容量已满，暂时无法添加</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="429"/>
        <source>The picture you added exceeds the LOGO width-height limit.</source>
        <translation>添加的图片超出台标宽高限制。</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="430"/>
        <source>The picture you added exceeds the BKG width-height limit.</source>
        <translation>添加的图片超出背景宽高限制。</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="436"/>
        <source>There is not enough space left to complete the operation!</source>
        <translation>剩余空间不足，无法完成操作！</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget_take.cpp" line="460"/>
        <source>Fail to add BKG! %1</source>
        <translation>添加背景失败！%1</translation>
    </message>
    <message>
        <location filename="../screenoperatewidgetform.h" line="138"/>
        <source>Frame</source>
        <translation>框架</translation>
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
        <translation>虚拟点已开启</translation>
    </message>
    <message>
        <location filename="../screenoperatewidgetform.h" line="141"/>
        <location filename="../screenoperatewidgetform.h" line="144"/>
        <source>Layer Resource Out</source>
        <translation>图层资源超出</translation>
    </message>
    <message>
        <location filename="../screenoperatewidgetform.h" line="142"/>
        <source>PVW</source>
        <translation>PVW</translation>
    </message>
</context>
</TS>
