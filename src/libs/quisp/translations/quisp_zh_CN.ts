<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LocalWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>已选择</translation>
    </message>
</context>
<context>
    <name>Quisp::CaptionButtonsGraphicsItem</name>
    <message>
        <source>MVR</source>
        <translation>多画面</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>enable/disable MVR feature</source>
        <translation>启用/禁用多画面监视功能</translation>
    </message>
    <message>
        <source>Cancel current operation</source>
        <translation>取消当前操作</translation>
    </message>
    <message>
        <source>Save current configuration</source>
        <translation>保存当前配置</translation>
    </message>
    <message>
        <source>Edit input/output card</source>
        <translation>编辑输入/输出卡</translation>
    </message>
    <message>
        <source>Synchronize device data</source>
        <translation>同步设备数据</translation>
    </message>
    <message>
        <source>Select next interface</source>
        <translation>选择下一个接口</translation>
    </message>
</context>
<context>
    <name>Quisp::DevicePanelDrawHelper</name>
    <message>
        <source>Power 1</source>
        <translation>电源 1</translation>
    </message>
    <message>
        <source>Power 2</source>
        <translation>电源 2</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>网口</translation>
    </message>
</context>
<context>
    <name>Quisp::DevicePanelGraphicsScene</name>
    <message>
        <source>No device has been added, please click the add button in the upper left corner to add the device.</source>
        <translation>尚未添加设备，请点击左上角的添加按钮添加设备。</translation>
    </message>
    <message>
        <source>Equipment power can be upgraded, please contact local technical support</source>
        <translation>设备电源可升级，请联系当地技术支持</translation>
    </message>
    <message>
        <source>interface are used,can not edit!</source>
        <translation>接口已被使用，无法编辑！</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
</TS>
