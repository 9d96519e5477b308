<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Core</name>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="253"/>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementColor</name>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="135"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="136"/>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="137"/>
        <source>Gamma/Hue/Saturation</source>
        <translation>伽马/色调/饱和度</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="139"/>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="140"/>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="141"/>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="143"/>
        <location filename="../outputsupplementcolor.cpp" line="145"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="146"/>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="147"/>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="148"/>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <location filename="../outputsupplementcolor.cpp" line="319"/>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>（PGM 已冻结，暂时无法调节）</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementEdid</name>
    <message>
        <location filename="../outputsupplementedid.cpp" line="67"/>
        <location filename="../outputsupplementedid.cpp" line="68"/>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <location filename="../outputsupplementedid.cpp" line="196"/>
        <source>(Already used on screen &quot;%1&quot;, cannot be adjusted temporarily)</source>
        <translation>（已用于屏幕“%1”，暂时无法调节）</translation>
    </message>
    <message>
        <location filename="../outputtiming.cpp" line="135"/>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../outputtiming.cpp" line="137"/>
        <source>The bandwidth exceeded the max bandwidth limit!</source>
        <translation>带宽超过最大带宽限制！</translation>
    </message>
    <message>
        <location filename="../outputtiming.cpp" line="138"/>
        <source>Maximum supported bandwidth:%1M,Current bandwidth:%2M.</source>
        <translation>最大支持带宽：%1M，当前带宽：%2M。</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementGeneral</name>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="279"/>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="280"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="281"/>
        <source>Connection capacity</source>
        <translation>接口容量</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="283"/>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="288"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="289"/>
        <source>Output resolution</source>
        <translation>输出分辨率</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="290"/>
        <source>Color space</source>
        <translation>色彩空间</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="291"/>
        <source>Sample Rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="292"/>
        <source>Bit Depth</source>
        <translation>位深</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="293"/>
        <source>HDCP encryption</source>
        <translation>HDCP 加密</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="294"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="295"/>
        <source>Test mode</source>
        <translation>测试模式</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="296"/>
        <source>AOI</source>
        <translation>输出区域</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="450"/>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>（PGM 已冻结，暂时无法调节）</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="508"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="529"/>
        <source>Fail to modify the colorSpace data!</source>
        <translation>修改色彩空间失败！</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="545"/>
        <source>Fail to modify the sampleRate data!</source>
        <translation>修改采样率失败！</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="561"/>
        <source>Fail to modify the bitDepth data.</source>
        <translation>修改位深失败。</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="570"/>
        <source>Fail to modify the HDCP encryption.</source>
        <translation>修改 HDCP 加密失败。</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="588"/>
        <source>The Output name [%1] already exists,please reset!</source>
        <translation>输出名称 [%1] 已存在，请重新设置！</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="606"/>
        <source>Fail to modify the output name.</source>
        <translation>修改输出名称失败。</translation>
    </message>
    <message>
        <location filename="../outputsupplementgeneral.cpp" line="629"/>
        <location filename="../outputsupplementgeneral.cpp" line="648"/>
        <source>Fail to modify the testpicture data!</source>
        <translation>修改测试画面失败！</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::OutputSupplementWidget</name>
    <message>
        <location filename="../outputsupplementwidget.cpp" line="73"/>
        <location filename="../outputsupplementwidget.cpp" line="128"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location filename="../outputsupplementwidget.cpp" line="74"/>
        <location filename="../outputsupplementwidget.cpp" line="129"/>
        <source>Timing</source>
        <translation>时序</translation>
    </message>
    <message>
        <location filename="../outputsupplementwidget.cpp" line="75"/>
        <location filename="../outputsupplementwidget.cpp" line="130"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::SelvaneCenterWidget</name>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="245"/>
        <location filename="../selvanecenterwidget.cpp" line="434"/>
        <source>Please choose</source>
        <translation>请选择</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="247"/>
        <location filename="../selvanecenterwidget.cpp" line="463"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="248"/>
        <source>No output source, please add output card to device page</source>
        <translation>没有输出源，请在设备页面添加输出卡</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="249"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="250"/>
        <source>Current resolution</source>
        <translation>当前分辨率</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="251"/>
        <source>Preset resolution</source>
        <translation>预设分辨率</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="252"/>
        <source>Output Property</source>
        <translation>输出属性</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="255"/>
        <source>VPU Setting</source>
        <translation>VPU 设置</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="494"/>
        <location filename="../selvanecenterwidget.cpp" line="501"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="494"/>
        <source>The Output name [%1] already exists!</source>
        <translation>输出名称 [%1] 已存在！</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="501"/>
        <source>Fail to modify the output name.</source>
        <translation>修改输出名称失败。</translation>
    </message>
    <message>
        <location filename="../selvanecenterwidget.cpp" line="561"/>
        <source>Modify output timing failed!</source>
        <translation>修改输出时序失败！</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::SelvaneMode</name>
    <message>
        <location filename="../selvanemode.cpp" line="50"/>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <location filename="../selvanemode.cpp" line="51"/>
        <source>Switch to output configuration module</source>
        <translation>切换到输出配置模块</translation>
    </message>
</context>
<context>
    <name>Selvane::Internal::VpuBinder</name>
    <message>
        <location filename="../vpubinder.cpp" line="103"/>
        <source>Clearing the screen %1 failed.</source>
        <translation>清除屏幕 %1 失败。</translation>
    </message>
    <message>
        <location filename="../vpubinder.cpp" line="113"/>
        <source>Releasing the VPU %1 from %2 failed.</source>
        <translation>从 %2 解除 VPU %1 失败。</translation>
    </message>
    <message>
        <location filename="../vpubinder.cpp" line="129"/>
        <source>Removing the output %1 failed.</source>
        <translation>删除输出 %1 失败。</translation>
    </message>
    <message>
        <location filename="../vpubinder.cpp" line="133"/>
        <source>Setting %1 as VPU of %2 failed.</source>
        <translation>将 %1 设为 %2 的 VPU 失败。</translation>
    </message>
</context>
<context>
    <name>VPUSettingWidget</name>
    <message>
        <location filename="../vpusettingwidget.ui" line="14"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../vpusettingwidget.ui" line="37"/>
        <location filename="../vpusettingwidget.cpp" line="46"/>
        <source>VPU Setting: Drag Resource To Set VPU for OUTPUT</source>
        <translation>VPU 设置：拖动资源为输出设置 VPU</translation>
    </message>
    <message>
        <location filename="../vpusettingwidget.ui" line="79"/>
        <location filename="../vpusettingwidget.cpp" line="47"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../vpusettingwidget.ui" line="86"/>
        <location filename="../vpusettingwidget.cpp" line="48"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../vpusettingwidget.cpp" line="26"/>
        <location filename="../vpusettingwidget.cpp" line="31"/>
        <location filename="../vpusettingwidget.cpp" line="73"/>
        <location filename="../vpusettingwidget.cpp" line="101"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../vpusettingwidget.cpp" line="102"/>
        <source>The Out Card has been used for screen, setting VPU will erase all layers , are you sure to continue?</source>
        <translation>输出卡已用于屏幕，设置 VPU 将清除所有图层，确定继续吗？</translation>
    </message>
    <message>
        <location filename="../vpusettingwidget.cpp" line="74"/>
        <source>%1
The VPU setting stopped there; the view shows the device as it is now.</source>
        <translation>%1
VPU 设置已在此停止；视图显示设备的当前状态。</translation>
    </message>
</context>
</TS>
