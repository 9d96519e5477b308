<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FenwaldWidget</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Align the selected layers to the LEFT border of the screen</source>
        <translation>将所选图层对齐到屏幕左边界</translation>
    </message>
    <message>
        <source>Align the selected layers to the TOP border of the screen</source>
        <translation>将所选图层对齐到屏幕上边界</translation>
    </message>
    <message>
        <source>Align the selected layers to the RIGHT border of the screen</source>
        <translation>将所选图层对齐到屏幕右边界</translation>
    </message>
    <message>
        <source>Align the selected layers to the BOTTOM border of the screen</source>
        <translation>将所选图层对齐到屏幕下边界</translation>
    </message>
    <message>
        <source>Align the selected layers to the horizontal center of the screen</source>
        <translation>将所选图层对齐到屏幕水平中心</translation>
    </message>
    <message>
        <source>Align the selected layers to the vertical center of the screen</source>
        <translation>将所选图层对齐到屏幕垂直中心</translation>
    </message>
    <message>
        <source>Align the selected layers to the center of the screen</source>
        <translation>将所选图层对齐到屏幕中心</translation>
    </message>
    <message>
        <source>Take the Z-Order of the selected layer up</source>
        <translation>所选图层上移一层</translation>
    </message>
    <message>
        <source>Take the Z-Order of the selected layer down</source>
        <translation>所选图层下移一层</translation>
    </message>
    <message>
        <source>Take the Z-Order of the selected layer to the top</source>
        <translation>所选图层置顶</translation>
    </message>
    <message>
        <source>Take the Z-Order of the selected layer to the bottom</source>
        <translation>所选图层置底</translation>
    </message>
    <message>
        <source>Expand the selected layers fill the screen horizontally</source>
        <translation>所选图层水平铺满屏幕</translation>
    </message>
    <message>
        <source>Expand the selected layers fill the screen vertically</source>
        <translation>所选图层垂直铺满屏幕</translation>
    </message>
    <message>
        <source>Expand the selected layers fill the screen fully</source>
        <translation>所选图层铺满屏幕</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Remove selected layers from screen</source>
        <translation>从屏幕删除所选图层</translation>
    </message>
    <message>
        <source>Clear everything in the PVW</source>
        <translation>清空预监内容</translation>
    </message>
    <message>
        <source>Frozen the PVW content</source>
        <translation>冻结预监内容</translation>
    </message>
    <message>
        <source>Reset the postition and size of the layer</source>
        <translation>重置图层的位置和大小</translation>
    </message>
    <message>
        <source>Set the PVW state from PGM</source>
        <translation>以主监状态设置预监</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交换</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>直切</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>T-Bar</source>
        <translation>T型推杆</translation>
    </message>
    <message>
        <source>FTB</source>
        <translation>淡出到黑</translation>
    </message>
    <message>
        <source>Layer Details</source>
        <translation>图层详情</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>All Cut</source>
        <translation>全部直切</translation>
    </message>
    <message>
        <source>All Take</source>
        <translation>全部切换</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Special effect time</source>
        <translation>特效时间</translation>
    </message>
    <message>
        <source>No input source, please add input
 card to device page</source>
        <translation>没有输入源，请在设备页面
添加输入卡</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>BKG</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>台标</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>图库</translation>
    </message>
</context>
<context>
    <name>LayerLayoutWidget</name>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Layer Layout Templates</source>
        <translation>图层布局模板</translation>
    </message>
</context>
<context>
    <name>LiveCaptureDialog</name>
    <message>
        <source>PGM Capture</source>
        <translation>主监截图</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>BKG</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>台标</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Size: %1 x %2</source>
        <translation>尺寸：%1 x %2</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Not enough resources.</source>
        <translation>资源不足。</translation>
    </message>
    <message>
        <source>The number of layers exceeds the limit.</source>
        <translation>图层数量超出限制。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::EffectWidget</name>
    <message>
        <source>Cut</source>
        <translation>直切</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>淡入淡出</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Effect %1</source>
        <translation>特效 %1</translation>
    </message>
    <message>
        <source>Wipe from top - left</source>
        <translation>左上擦除</translation>
    </message>
    <message>
        <source>Wipe from left</source>
        <translation>左侧擦除</translation>
    </message>
    <message>
        <source>Wipe from bottom - left</source>
        <translation>左下擦除</translation>
    </message>
    <message>
        <source>Wipe from bottom</source>
        <translation>底部擦除</translation>
    </message>
    <message>
        <source>Wipe from bottom - right</source>
        <translation>右下擦除</translation>
    </message>
    <message>
        <source>Wipe from right</source>
        <translation>右侧擦除</translation>
    </message>
    <message>
        <source>Wipe from top - right</source>
        <translation>右上擦除</translation>
    </message>
    <message>
        <source>Wipe from top</source>
        <translation>顶部擦除</translation>
    </message>
    <message>
        <source>Horizontal out</source>
        <translation>水平展开</translation>
    </message>
    <message>
        <source>Vertical out</source>
        <translation>垂直展开</translation>
    </message>
    <message>
        <source>Cover from top-left</source>
        <translation>左上覆盖</translation>
    </message>
    <message>
        <source>Cover from left</source>
        <translation>左侧覆盖</translation>
    </message>
    <message>
        <source>Cover from bottom-left</source>
        <translation>左下覆盖</translation>
    </message>
    <message>
        <source>Cover from bottom</source>
        <translation>底部覆盖</translation>
    </message>
    <message>
        <source>Cover from bottom-right</source>
        <translation>右下覆盖</translation>
    </message>
    <message>
        <source>Cover from right</source>
        <translation>右侧覆盖</translation>
    </message>
    <message>
        <source>Cover from top-Right</source>
        <translation>右上覆盖</translation>
    </message>
    <message>
        <source>Cover from top</source>
        <translation>顶部覆盖</translation>
    </message>
    <message>
        <source>Vertical in</source>
        <translation>垂直收合</translation>
    </message>
    <message>
        <source>Horizontal in</source>
        <translation>水平收合</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::FenwaldWidget</name>
    <message>
        <source>Multi</source>
        <translation>多屏</translation>
    </message>
    <message>
        <source>Please select screen</source>
        <translation>请选择屏幕</translation>
    </message>
    <message>
        <source>Device data has been changed, please refresh data</source>
        <translation>设备数据已改变，请刷新数据</translation>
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
        <translation>宽</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Clear everything in the PGM</source>
        <translation>清空主监内容</translation>
    </message>
    <message>
        <source>Clear everything in the PVW</source>
        <translation>清空预监内容</translation>
    </message>
    <message>
        <source>T-Bar</source>
        <translation>T型推杆</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The PGM is Frozen,current operation not allowed!</source>
        <translation>主监已冻结，不允许当前操作！</translation>
    </message>
    <message>
        <source>PGM editing function is not enabled,current operation not allowed!</source>
        <translation>主监编辑功能未开启，不允许当前操作！</translation>
    </message>
    <message>
        <source>Not enough resources.</source>
        <translation>资源不足。</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Add BKG</source>
        <translation>添加背景</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>添加台标</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The library capacity is full, can&apos;t be added yet</source>
        <translation>素材库容量已满，暂时无法添加</translation>
    </message>
    <message>
        <source>The maximum number of pictures has been reached and cannot be added any more.</source>
        <translation>图片数量已达上限，无法继续添加。</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>image(*.bmp *.jpg *.jpeg *.png)</source>
        <translation>图片(*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>Picture exception, please reload.</source>
        <translation>图片异常，请重新加载。</translation>
    </message>
    <message>
        <source>The picture you added exceeds the BKG width-height limit.</source>
        <translation>添加的图片超出背景宽高限制。</translation>
    </message>
    <message>
        <source>There is not enough space left to complete the operation!</source>
        <translation>剩余空间不足，无法完成操作！</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Fail to add BKG!</source>
        <translation>添加背景失败！</translation>
    </message>
    <message>
        <source>Fail to add BKG! %1</source>
        <translation>添加背景失败！%1</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerMaskWidget</name>
    <message>
        <source>top mask</source>
        <translation>上遮罩</translation>
    </message>
    <message>
        <source>bottom mask</source>
        <translation>下遮罩</translation>
    </message>
    <message>
        <source>left mask</source>
        <translation>左遮罩</translation>
    </message>
    <message>
        <source>right mask</source>
        <translation>右遮罩</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerPages</name>
    <message>
        <source>The device did not accept the change.</source>
        <translation>设备未接受此更改。</translation>
    </message>
    <message>
        <source>The device did not take the change; the page shows the current values.</source>
        <translation>设备未执行此更改，页面显示的是当前值。</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementColor</name>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>色调/饱和度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>monocolor</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>reversecolor</source>
        <translation>反色</translation>
    </message>
    <message>
        <source>monocolor/reversecolor</source>
        <translation>单色/反色</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementGeneral</name>
    <message>
        <source>General infomation</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Type </source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Diagonal</source>
        <translation>对角</translation>
    </message>
    <message>
        <source>Layer Shap</source>
        <translation>图层形状</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>柔边</translation>
    </message>
    <message>
        <source>Halo_in</source>
        <translation>内光晕</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Layer Mask</source>
        <translation>图层遮罩</translation>
    </message>
    <message>
        <source>(Border is turned on, cannot be adjusted temporarily)</source>
        <translation>（已开启边框，暂时无法调节）</translation>
    </message>
    <message>
        <source>(Passive layer is turned on, cannot be adjusted temporarily)</source>
        <translation>（已开启被动图层，暂时无法调节）</translation>
    </message>
    <message>
        <source>(This input source has been intercepted, cannot be adjusted temporarily)</source>
        <translation>（该输入源已截取，暂时无法调节）</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>the modify layer name [%1] is existed,please reset</source>
        <translation>修改的图层名称 [%1] 已存在，请重新设置</translation>
    </message>
    <message>
        <source>Tip:No enough resource,can not enable background.</source>
        <translation>提示：资源不足，无法启用背景。</translation>
    </message>
    <message>
        <source>(Shape %1is turned on, cannot be adjusted temporarily)</source>
        <translation>（已开启形状%1，暂时无法调节）</translation>
    </message>
    <message>
        <source>or mask </source>
        <translation>或遮罩</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementInput</name>
    <message>
        <source>Source Switching</source>
        <translation>信号源切换</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>被动</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>图层颜色</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>截取</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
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
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>(Shape is turned on, cannot be adjusted temporarily)</source>
        <translation>（已开启形状，暂时无法调节）</translation>
    </message>
    <message>
        <source>(Input is passive, cannot be adjusted temporarily)</source>
        <translation>（输入为被动模式，暂时无法调节）</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementLayout</name>
    <message>
        <source>Aspect ratio</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>(The screen is frozen and cannot be adjusted temporarily)</source>
        <translation>（屏幕已冻结，暂时无法调节）</translation>
    </message>
    <message>
        <source>(Used as background, temporarily unable to adjust)</source>
        <translation>（已用作背景，暂时无法调节）</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::LayerSupplementWidget</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>Programming::Internal::ProgrammingMode</name>
    <message>
        <source>Programming</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Switch to programming module</source>
        <translation>切换到图层模块</translation>
    </message>
</context>
<context>
    <name>ScreenOperateWidget</name>
    <message>
        <source>Follow preset</source>
        <translation>跟随预设</translation>
    </message>
    <message>
        <source>Resource exceeded, please remove some layers</source>
        <translation>资源超出，请删除部分图层</translation>
    </message>
    <message>
        <source>The output card has been removed</source>
        <translation>输出卡已被移除</translation>
    </message>
    <message>
        <source>screen is not complete , please complete at destation.</source>
        <translation>屏幕不完整，请在屏幕配置中补全。</translation>
    </message>
    <message>
        <source>The current operation cannot be completed during the screen taking.</source>
        <translation>屏幕过渡期间无法完成当前操作。</translation>
    </message>
    <message>
        <source>The current operation cannot be completed while matching the PGM.</source>
        <translation>匹配主监期间无法完成当前操作。</translation>
    </message>
    <message>
        <source>Different window and input source interception are mutually exclusive!</source>
        <translation>开窗不同与输入源截取互斥！</translation>
    </message>
    <message>
        <source>This operation will cause resources overflow.</source>
        <translation>该操作将导致资源溢出。</translation>
    </message>
    <message>
        <source>Unable to update source data to PVW!</source>
        <translation>无法将源数据更新到预监！</translation>
    </message>
    <message>
        <source>not enough resources,can not be done.</source>
        <translation>资源不足，无法完成。</translation>
    </message>
    <message>
        <source>Fail to update the layer point!</source>
        <translation>更新图层位置失败！</translation>
    </message>
    <message>
        <source>Fail to update the layer!</source>
        <translation>更新图层失败！</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The PGM is Frozen,current operation not allowed!</source>
        <translation>主监已冻结，不允许当前操作！</translation>
    </message>
    <message>
        <source>PGM editing function is not enabled,current operation not allowed!</source>
        <translation>主监编辑功能未开启，不允许当前操作！</translation>
    </message>
    <message>
        <source>Are you sure to remove the selected layer?</source>
        <translation>确定删除所选图层吗？</translation>
    </message>
    <message>
        <source>Fail to remove the layer!</source>
        <translation>删除图层失败！</translation>
    </message>
    <message>
        <source>Unable to remove the layer!</source>
        <translation>无法删除图层！</translation>
    </message>
    <message>
        <source>Are you sure to remove %1?</source>
        <translation>确定删除 %1 吗？</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Are you sure to delete all contents in the PVW?</source>
        <translation>确定删除预监中的全部内容吗？</translation>
    </message>
    <message>
        <source>Are you sure to delete all contents in the PGM?</source>
        <translation>确定删除主监中的全部内容吗？</translation>
    </message>
    <message>
        <source>Fail to clear the layers!</source>
        <translation>清空图层失败！</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please wait,canceling...</source>
        <translation>请稍候，正在取消...</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The maximum number of pictures has been reached and cannot be added any more.</source>
        <translation>图片数量已达上限，无法继续添加。</translation>
    </message>
    <message>
        <source>The library capacity is full, can&apos;t be added yet</source>
        <translation>素材库容量已满，暂时无法添加</translation>
    </message>
    <message>
        <source>The picture you added exceeds the LOGO width-height limit.</source>
        <translation>添加的图片超出台标宽高限制。</translation>
    </message>
    <message>
        <source>The picture you added exceeds the BKG width-height limit.</source>
        <translation>添加的图片超出背景宽高限制。</translation>
    </message>
    <message>
        <source>There is not enough space left to complete the operation!</source>
        <translation>剩余空间不足，无法完成操作！</translation>
    </message>
    <message>
        <source>Fail to add BKG! %1</source>
        <translation>添加背景失败！%1</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>PGM</source>
        <translation>PGM</translation>
    </message>
    <message>
        <source>Virtual Points On</source>
        <translation>虚拟点已开启</translation>
    </message>
    <message>
        <source>Layer Resource Out</source>
        <translation>图层资源超出</translation>
    </message>
    <message>
        <source>PVW</source>
        <translation>PVW</translation>
    </message>
</context>
</TS>
