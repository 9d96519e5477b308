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
    <name>Selvane::Internal::OutputSupplementColor</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Gamma/Hue/Saturation</source>
        <translation>伽马/色调/饱和度</translation>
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
    <name>Selvane::Internal::OutputSupplementEdid</name>
    <message>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>(Already used on screen &quot;%1&quot;, cannot be adjusted temporarily)</source>
        <translation>（已用于屏幕“%1”，暂时无法调节）</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The bandwidth exceeded the max bandwidth limit!</source>
        <translation>带宽超过最大带宽限制！</translation>
    </message>
    <message>
        <source>Maximum supported bandwidth:%1M,Current bandwidth:%2M.</source>
        <translation>最大支持带宽：%1M，当前带宽：%2M。</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementGeneral</name>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Connection capacity</source>
        <translation>接口容量</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Output resolution</source>
        <translation>输出分辨率</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>色彩空间</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>位深</translation>
    </message>
    <message>
        <source>HDCP encryption</source>
        <translation>HDCP 加密</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>测试模式</translation>
    </message>
    <message>
        <source>AOI</source>
        <translation>输出区域</translation>
    </message>
    <message>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>（PGM 已冻结，暂时无法调节）</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Fail to modify the colorSpace data!</source>
        <translation>修改色彩空间失败！</translation>
    </message>
    <message>
        <source>Fail to modify the sampleRate data!</source>
        <translation>修改采样率失败！</translation>
    </message>
    <message>
        <source>Fail to modify the bitDepth data.</source>
        <translation>修改位深失败。</translation>
    </message>
    <message>
        <source>Fail to modify the HDCP encryption.</source>
        <translation>修改 HDCP 加密失败。</translation>
    </message>
    <message>
        <source>The Output name [%1] already exists,please reset!</source>
        <translation>输出名称 [%1] 已存在，请重新设置！</translation>
    </message>
    <message>
        <source>Fail to modify the output name.</source>
        <translation>修改输出名称失败。</translation>
    </message>
    <message>
        <source>Fail to modify the testpicture data!</source>
        <translation>修改测试画面失败！</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementWidget</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>时序</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::SelvaneCenterWidget</name>
    <message>
        <source>Please choose</source>
        <translation>请选择</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>No output source, please add output card to device page</source>
        <translation>没有输出源，请在设备页面添加输出卡</translation>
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
        <source>Output Property</source>
        <translation>输出属性</translation>
    </message>
    <message>
        <source>VPU Setting</source>
        <translation>VPU 设置</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The Output name [%1] already exists!</source>
        <translation>输出名称 [%1] 已存在！</translation>
    </message>
    <message>
        <source>Fail to modify the output name.</source>
        <translation>修改输出名称失败。</translation>
    </message>
    <message>
        <source>Modify output timing failed!</source>
        <translation>修改输出时序失败！</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::SelvaneMode</name>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Switch to output configuration module</source>
        <translation>切换到输出配置模块</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::VpuBinder</name>
    <message>
        <source>Clearing the screen %1 failed.</source>
        <translation>清除屏幕 %1 失败。</translation>
    </message>
    <message>
        <source>Releasing the VPU %1 from %2 failed.</source>
        <translation>从 %2 解除 VPU %1 失败。</translation>
    </message>
    <message>
        <source>Removing the output %1 failed.</source>
        <translation>删除输出 %1 失败。</translation>
    </message>
    <message>
        <source>Setting %1 as VPU of %2 failed.</source>
        <translation>将 %1 设为 %2 的 VPU 失败。</translation>
    </message>
</context>
<context>
    <name>VPUSettingWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>VPU Setting: Drag Resource To Set VPU for OUTPUT</source>
        <translation>VPU 设置：拖动资源为输出设置 VPU</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The Out Card has been used for screen, setting VPU will erase all layers , are you sure to continue?</source>
        <translation>输出卡已用于屏幕，设置 VPU 将清除所有图层，确定继续吗？</translation>
    </message>
    <message>
        <source>%1
The VPU setting stopped there; the view shows the device as it is now.</source>
        <translation>%1
VPU 设置已在此停止；视图显示设备的当前状态。</translation>
    </message>
</context>
</TS>
