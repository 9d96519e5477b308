<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Restore</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>ProjectFile</source>
        <translation>工程文件</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>Zelk::NLoad::IupdatCommand</name>
    <message>
        <source> Device is busy, please try again later</source>
        <translation> 设备忙，请稍后再试</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
</context>
</TS>
