<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FootNote</name>
    <message>
        <source>Type: VPU</source>
        <translation>类型：VPU</translation>
    </message>
    <message>
        <source>Type: OUTPUT</source>
        <translation>类型：输出</translation>
    </message>
    <message>
        <source>Max Layers: %1 MIX</source>
        <translation>最大图层数：%1 MIX</translation>
    </message>
</context>
<context>
    <name>Jastro</name>
    <message>
        <source>Out card has been used for SCREEN , can not be VPU.</source>
        <translation>该输出卡已用于屏幕，不能设为 VPU。</translation>
    </message>
    <message>
        <source>The Out Card has been used for screen, setting VPU will erase all layers , are you sure to continue?</source>
        <translation>该输出卡已用于屏幕，设为 VPU 将清除所有图层，确定继续吗？</translation>
    </message>
</context>
<context>
    <name>ResourcesItem</name>
    <message>
        <source>Resource</source>
        <translation>资源</translation>
    </message>
</context>
</TS>
