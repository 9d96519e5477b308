<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Core</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::CreateScreenWidget</name>
    <message>
        <source>Screen Type:</source>
        <translation>屏幕类型：</translation>
    </message>
    <message>
        <source>Screen Name:</source>
        <translation>屏幕名称：</translation>
    </message>
    <message>
        <source>Regular Screen</source>
        <translation>普通屏幕</translation>
    </message>
    <message>
        <source>Aux Screen</source>
        <translation>辅助屏</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>新建屏幕</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>the modify screen name [%1] is existed,please reset</source>
        <translation>修改的屏幕名称 [%1] 已存在，请重新设置</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Incomplete aux screen is not allowed to be created, please complete splicing</source>
        <translation>不允许创建不完整的辅助屏，请完成拼接</translation>
    </message>
    <message>
        <source>Fail to add screen.</source>
        <translation>添加屏幕失败。</translation>
    </message>
    <message>
        <source>Fail to add aux screen.</source>
        <translation>添加辅助屏失败。</translation>
    </message>
    <message>
        <source>the OUTPUT connector type is diffrent by others.</source>
        <translation>该输出的接口类型与其他输出不同。</translation>
    </message>
    <message>
        <source>Super Screen</source>
        <translation>超级屏幕</translation>
    </message>
    <message>
        <source>Adding screen,please wait...</source>
        <translation>正在添加屏幕，请稍候...</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationMode</name>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Switch to Screen configuration module</source>
        <translation>切换到屏幕配置模块</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementAdvance</name>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>FEnable</source>
        <translation>启用融合</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>fWidth</source>
        <translation>融合宽度</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Fusion settings</source>
        <translation>融合设置</translation>
    </message>
    <message>
        <source>Output interface location</source>
        <translation>输出接口位置</translation>
    </message>
    <message>
        <source>Virtual points</source>
        <translation>虚拟点</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementColor</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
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
        <source>Gamma/Hue/Saturation</source>
        <translation>伽马/色调/饱和度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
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
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>（PGM 已冻结，暂时无法调节）</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementGeneral</name>
    <message>
        <source>General Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>测试画面</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Output Number</source>
        <translation>输出数量</translation>
    </message>
    <message>
        <source>Mosaic Area</source>
        <translation>拼接区域</translation>
    </message>
    <message>
        <source>%1*%2</source>
        <translation>%1*%2</translation>
    </message>
    <message>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>（PGM 已冻结，暂时无法调节）</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>the modify screen name [%1] is existed,please reset</source>
        <translation>修改的屏幕名称 [%1] 已存在，请重新设置</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementOutput</name>
    <message>
        <source>AOI setting</source>
        <translation>输出区域设置</translation>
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
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>示意图</translation>
    </message>
    <message>
        <source>resolution ratio:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Failed to set AOI. Please try again.</source>
        <translation>输出区域设置失败，请重试。</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::FenwaldWidget</name>
    <message>
        <source>No screen added, please click the add button in the lower left corner to add the screen</source>
        <translation>尚未添加屏幕，请点击左下角的添加按钮添加屏幕</translation>
    </message>
    <message>
        <source>The output card has been removed</source>
        <translation>输出卡已被移除</translation>
    </message>
    <message>
        <source>Screeen is used in </source>
        <translation>屏幕已被用于</translation>
    </message>
    <message>
        <source>AUX Layer</source>
        <translation>辅助屏图层</translation>
    </message>
    <message>
        <source>. Are you sure to delete it?</source>
        <translation>。确定要删除吗？</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>MVR</source>
        <translation>多画面监视</translation>
    </message>
    <message>
        <source>Are you sure to remove %1?</source>
        <translation>确定要移除 %1 吗？</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cleaning the data of SCREEN , please wait.</source>
        <translation>正在清除屏幕数据，请稍候。</translation>
    </message>
    <message>
        <source>Fail to remove screen.</source>
        <translation>移除屏幕失败。</translation>
    </message>
    <message>
        <source>Are you sure to delete all screens?</source>
        <translation>确定要删除所有屏幕吗？</translation>
    </message>
    <message>
        <source>Deleting all screens from device, please wait.</source>
        <translation>正在从设备删除所有屏幕，请稍候。</translation>
    </message>
    <message>
        <source>This operation can not be completed because the current number of additional screens is greater than the maximum number of screens.</source>
        <translation>当前屏幕数量已达到最大屏幕数量，无法完成此操作。</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::FlickrScreenItem</name>
    <message>
        <source>Mosaic Area:%1*%2</source>
        <translation>拼接区域：%1*%2</translation>
    </message>
    <message>
        <source>%1 Layers</source>
        <translation>%1 个图层</translation>
    </message>
    <message>
        <source>%1 Ouputs</source>
        <translation>%1 个输出</translation>
    </message>
</context>
<context>
    <name>FenwaldWidget</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>details</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>GridLayoutSettingWidget</name>
    <message>
        <source>OverView</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The count of the items can not be more than %1.</source>
        <translation>数量不能超过 %1。</translation>
    </message>
</context>
<context>
    <name>ScreenDetailView</name>
    <message>
        <source>The output card has been removed</source>
        <translation>输出卡已被移除</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Fail to pdate output org to screen.</source>
        <translation>更新输出在屏幕中的起点失败。</translation>
    </message>
    <message>
        <source>The output interface has been exhausted and cannot be completed!</source>
        <translation>输出接口已用尽，无法完成！</translation>
    </message>
    <message>
        <source>The AUX interface has been exhausted and cannot be completed!</source>
        <translation>辅助屏接口已用尽，无法完成！</translation>
    </message>
    <message>
        <source>This operation will empty the relevant </source>
        <translation>此操作将清空相关的</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>,</source>
        <translation>、</translation>
    </message>
    <message>
        <source>MVR</source>
        <translation>多画面监视</translation>
    </message>
    <message>
        <source>AUX Layer</source>
        <translation>辅助屏图层</translation>
    </message>
    <message>
        <source>,Do you want to continue?</source>
        <translation>，是否继续？</translation>
    </message>
    <message>
        <source>Cleaning the data of SCREEN , please wait.</source>
        <translation>正在清除屏幕数据，请稍候。</translation>
    </message>
    <message>
        <source>the OUTPUT framerate is diffrent by others.</source>
        <translation>该输出的帧率与其他输出不同。</translation>
    </message>
    <message>
        <source>the OUTPUT connector type is diffrent by others.</source>
        <translation>该输出的接口类型与其他输出不同。</translation>
    </message>
    <message>
        <source>Fail to add output to screen.</source>
        <translation>向屏幕添加输出失败。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Fail to update output orgPoint.</source>
        <translation>更新输出起点失败。</translation>
    </message>
    <message>
        <source>Fail to remove output from screen.</source>
        <translation>从屏幕移除输出失败。</translation>
    </message>
    <message>
        <source>please select a screen.</source>
        <translation>请选择一个屏幕。</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Setting screen layout, please wait.</source>
        <translation>正在设置屏幕布局，请稍候。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
</context>
<context>
    <name>ScreenScaleWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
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
        <source>adapt</source>
        <translation>适应</translation>
    </message>
</context>
<context>
    <name>VirtualPointWidget</name>
    <message>
        <source>Configure screen size</source>
        <translation>配置屏幕尺寸</translation>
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
        <source>Actual screen size</source>
        <translation>实际屏幕尺寸</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
</context>
</TS>
