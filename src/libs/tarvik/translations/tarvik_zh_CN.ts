<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Model::DeviceList</name>
    <message>
        <source>Parameter is invalid</source>
        <translation>参数无效</translation>
    </message>
    <message>
        <source>Error occurs when casting parameter</source>
        <translation>参数类型转换出错</translation>
    </message>
    <message>
        <source>Device IP [%1] exist.</source>
        <translation>设备 IP [%1] 已存在。</translation>
    </message>
</context>
<context>
    <name>Model::Materail</name>
    <message>
        <source>BKG-%1</source>
        <translation>背景-%1</translation>
    </message>
    <message>
        <source>LOGO-%1</source>
        <translation>台标-%1</translation>
    </message>
</context>
<context>
    <name>Tarvik::DeviceControler</name>
    <message>
        <source>Are you sure to remove %1?</source>
        <translation>确定要删除 %1 吗？</translation>
    </message>
    <message>
        <source>Screen is used in </source>
        <translation>该屏幕正被</translation>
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
        <source>. Are you sure to delete it?</source>
        <translation>使用，确定要删除吗？</translation>
    </message>
    <message>
        <source>Image format error unable to read image.</source>
        <translation>图片格式错误，无法读取图片。</translation>
    </message>
    <message>
        <source>Another material is being created, please try again later.</source>
        <translation>正在创建另一个素材，请稍后再试。</translation>
    </message>
    <message>
        <source>invalid slot type.</source>
        <translation>槽位类型无效。</translation>
    </message>
    <message>
        <source>OUTPUT card is not exist,MVR can not be enabled.</source>
        <translation>输出卡不存在，无法启用多画面监视。</translation>
    </message>
    <message>
        <source>OUTPUT card must be 4 connectors,MVR can not be enabled.</source>
        <translation>输出卡必须有 4 个接口，无法启用多画面监视。</translation>
    </message>
    <message>
        <source>The card has been used as VPU,MVR can not be enabled.</source>
        <translation>该卡已用作 VPU，无法启用多画面监视。</translation>
    </message>
    <message>
        <source>The card  is used for screens,MVR can not be enabled.</source>
        <translation>该卡已用于屏幕，无法启用多画面监视。</translation>
    </message>
    <message>
        <source>The multiviewer is being switched, please try again later.</source>
        <translation>多画面监视正在切换，请稍后再试。</translation>
    </message>
    <message>
        <source>Invalid model.</source>
        <translation>型号无效。</translation>
    </message>
    <message>
        <source>No device configuration information found. The device ModelId is %1.</source>
        <translation>未找到设备配置信息，设备型号 ID 为 %1。</translation>
    </message>
    <message>
        <source>%1 is not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>Unable to open MVR, Please replace the sub card or switch the capacity and try again.</source>
        <translation>无法开启多画面监视，请更换子卡或切换容量后重试。</translation>
    </message>
    <message>
        <source>Remove output failed, while enable  mvr .</source>
        <translation>启用多画面监视时移除输出失败。</translation>
    </message>
    <message>
        <source>Command execution failed, while enable or  disable mvr .</source>
        <translation>启用或禁用多画面监视时命令执行失败。</translation>
    </message>
    <message>
        <source>MVR %1</source>
        <translation>多画面%1</translation>
    </message>
    <message>
        <source>Storing the picture took too long, please try again.</source>
        <translation>保存图片超时，请重试。</translation>
    </message>
</context>
<context>
    <name>Tarvik::PresetControl</name>
    <message>
        <source>Invalid preset object</source>
        <translation>预设对象无效</translation>
    </message>
    <message>
        <source>Invalid parent object</source>
        <translation>父对象无效</translation>
    </message>
    <message>
        <source>this preset screen: %1 is not found in current device.</source>
        <translation>当前设备中找不到该预设的屏幕：%1。</translation>
    </message>
    <message>
        <source>(the number of output interfaces does not match).</source>
        <translation>（输出接口数量不一致）。</translation>
    </message>
    <message>
        <source>General screen content loaded successfully.</source>
        <translation>普通屏幕内容加载成功。</translation>
    </message>
    <message>
        <source>There is no %1 Aux screen</source>
        <translation>不存在 AUX 屏幕 %1</translation>
    </message>
    <message>
        <source>(The number of output interfaces is inconsistent!).</source>
        <translation>（输出接口数量不一致！）。</translation>
    </message>
    <message>
        <source>aux screen content loaded successfully.</source>
        <translation>AUX 屏幕内容加载成功。</translation>
    </message>
    <message>
        <source>general screen content failed to load</source>
        <translation>普通屏幕内容加载失败</translation>
    </message>
    <message>
        <source>aux screen content failed to load</source>
        <translation>AUX 屏幕内容加载失败</translation>
    </message>
    <message>
        <source>preset failed to load</source>
        <translation>预设加载失败</translation>
    </message>
    <message>
        <source>The current source was not found!</source>
        <translation>未找到当前信号源！</translation>
    </message>
    <message>
        <source>The current input source %1 type is incorrect</source>
        <translation>当前输入源 %1 的类型不正确</translation>
    </message>
    <message>
        <source>this preset resource invalid!</source>
        <translation>该预设资源无效！</translation>
    </message>
</context>
<context>
    <name>Tarvik::ScreenControl</name>
    <message>
        <source>Layer %1</source>
        <translation>图层%1</translation>
    </message>
    <message>
        <source>layer %1</source>
        <translation>图层%1</translation>
    </message>
</context>
</TS>
