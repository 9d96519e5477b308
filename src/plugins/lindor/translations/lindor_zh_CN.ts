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
    <name>InputGeneralContent</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Connector Capacity</source>
        <translation>接口容量</translation>
    </message>
    <message>
        <source>Input Resolution</source>
        <translation>输入分辨率</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>色彩空间</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>位深</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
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
        <source>HDCP</source>
        <translation>HDCP</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputItemPushButton</name>
    <message>
        <source>No Signal</source>
        <translation>无信号</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementColor</name>
    <message>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>（PGM 已冻结，暂时无法调节）</translation>
    </message>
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
</context>
<context>
    <name>Lindor::Internal::InputSupplementEdit</name>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Maximum supported bandwidth:%1M,Current bandwidth:%2M.</source>
        <translation>最大支持带宽：%1M，当前带宽：%2M。</translation>
    </message>
    <message>
        <source>The bandwidth exceeded the max bandwidth limit!</source>
        <translation>带宽超出最大带宽限制！</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementGeneral</name>
    <message>
        <source>RGB Full Range</source>
        <translation>RGB 全范围</translation>
    </message>
    <message>
        <source>RGB Reduced Range</source>
        <translation>RGB 限制范围</translation>
    </message>
    <message>
        <source>SMPTE Full Range</source>
        <translation>SMPTE 全范围</translation>
    </message>
    <message>
        <source>SMPTE Reduced Range</source>
        <translation>SMPTE 限制范围</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>(Shape is turned on, cannot be adjusted temporarily)</source>
        <translation>（已开启形状，暂时无法调节）</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>无信号</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The Input name [%1] already exists,please reset!</source>
        <translation>输入名称 [%1] 已存在，请重新设置！</translation>
    </message>
    <message>
        <source>Fail to modify the input name.</source>
        <translation>修改输入名称失败。</translation>
    </message>
    <message>
        <source>Failed to set HDCP. Please try again.</source>
        <translation>HDCP 设置失败，请重试。</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementMatting</name>
    <message>
        <source>Cutout</source>
        <translation>抠像</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Brightness cutout</source>
        <translation>亮度抠像</translation>
    </message>
    <message>
        <source>Color cutout</source>
        <translation>色度抠像</translation>
    </message>
    <message>
        <source>Brightness threshold</source>
        <translation>亮度阈值</translation>
    </message>
    <message>
        <source>brightness gain</source>
        <translation>亮度增益</translation>
    </message>
    <message>
        <source>Pickup</source>
        <translation>取色</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>horizontal coordinates</source>
        <translation>水平坐标</translation>
    </message>
    <message>
        <source>vertical coordinate</source>
        <translation>垂直坐标</translation>
    </message>
    <message>
        <source>background R Value</source>
        <translation>背景 R 值</translation>
    </message>
    <message>
        <source>background G Value</source>
        <translation>背景 G 值</translation>
    </message>
    <message>
        <source>background B Value</source>
        <translation>背景 B 值</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Background the threshold</source>
        <translation>背景阈值</translation>
    </message>
    <message>
        <source>Prospects for threshold</source>
        <translation>前景阈值</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementWidget</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>EDID</source>
        <translation>EDID</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Matting</source>
        <translation>抠像</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::LindorCenterWidget</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>No Signal</source>
        <translation>无信号</translation>
    </message>
    <message>
        <source>Please choose</source>
        <translation>请选择</translation>
    </message>
    <message>
        <source>No input source, please add input card to device page</source>
        <translation>没有输入源，请在设备页面添加输入卡</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Current resolution</source>
        <translation>当前分辨率</translation>
    </message>
    <message>
        <source>Preset resolution</source>
        <translation>预设分辨率</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The input name [%1] already exists!</source>
        <translation>输入名称 [%1] 已存在！</translation>
    </message>
    <message>
        <source>Fail to modify the input name.</source>
        <translation>修改输入名称失败。</translation>
    </message>
    <message>
        <source>Updating input data , please wait.</source>
        <translation>正在更新输入数据，请稍候。</translation>
    </message>
    <message>
        <source>The connector information of the input cannot be read, so the resolution is not sent.</source>
        <translation>无法读取该输入的接口信息，因此未发送此分辨率。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::LindorMode</name>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Switch to input configuration module</source>
        <translation>切换到输入配置模块</translation>
    </message>
</context>
</TS>
