<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ECPresetWidget</name>
    <message>
        <source>PRESET</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Unbind All</source>
        <translation>全部解绑</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Page %1</source>
        <translation>第%1页</translation>
    </message>
</context>
<context>
    <name>Oskan::Internal::ECPresetWidgetPrivate</name>
    <message>
        <source>Unbind the all servers</source>
        <translation>解绑所有服务器</translation>
    </message>
    <message>
        <source>Are you sure to delete all relations?</source>
        <translation>确定要删除所有绑定关系吗？</translation>
    </message>
</context>
<context>
    <name>Oskan::Internal::OskanCenterWidget</name>
    <message>
        <source>Delete Peripheral</source>
        <translation>删除外设</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Meida Server</source>
        <translation>媒体服务器</translation>
    </message>
    <message>
        <source>Peripheral Type:</source>
        <translation>外设类型：</translation>
    </message>
    <message>
        <source>Media Server</source>
        <translation>媒体服务器</translation>
    </message>
    <message>
        <source>Peripheral Name:</source>
        <translation>外设名称：</translation>
    </message>
    <message>
        <source>IP：</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Property:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>Unempty</source>
        <translation>非空</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>No external device, please connect the device</source>
        <translation>没有外部设备，请连接设备</translation>
    </message>
    <message>
        <source>Are you sure to delete  server?</source>
        <translation>确定要删除该服务器吗？</translation>
    </message>
</context>
<context>
    <name>Oskan::Internal::OskanMode</name>
    <message>
        <source>Peripheral</source>
        <translation>外设</translation>
    </message>
    <message>
        <source>Switch to peripheral module</source>
        <translation>切换到外设模块</translation>
    </message>
</context>
<context>
    <name>Oskan::MediaProgramItem</name>
    <message>
        <source>NULL</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Unbind the console buttons</source>
        <translation>解绑控台按键</translation>
    </message>
</context>
<context>
    <name>Oskan::MediaProgramListWidget</name>
    <message>
        <source>Program binding</source>
        <translation>节目绑定</translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation>解绑</translation>
    </message>
</context>
<context>
    <name>Oskan::PeripheralListWidget</name>
    <message>
        <source>No external device, please refresh the list.</source>
        <translation>没有外部设备，请刷新列表。</translation>
    </message>
</context>
</TS>
