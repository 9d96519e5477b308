<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Model</name>
    <message>
        <source>Page %1</source>
        <translation>第%1页</translation>
    </message>
    <message>
        <source>Please select a layer first.</source>
        <translation>请先选择一个图层。</translation>
    </message>
    <message>
        <source>Not enough resources.</source>
        <translation>资源不足。</translation>
    </message>
    <message>
        <source>The number of screens exceeds the limit!</source>
        <translation>屏幕数量超出上限！</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the presets?</source>
        <translation>确定要删除全部预设吗？</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Saving device data, please wait.</source>
        <translation>正在保存设备数据，请稍候。</translation>
    </message>
    <message>
        <source>save data successed.</source>
        <translation>数据保存成功。</translation>
    </message>
    <message>
        <source>save data failure.</source>
        <translation>数据保存失败。</translation>
    </message>
    <message>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>淡入淡出</translation>
    </message>
    <message>
        <source>The current operation cannot be completed during the screen taking.</source>
        <translation>屏幕切换过程中无法完成当前操作。</translation>
    </message>
    <message>
        <source>The number of layers exceeds the limit.</source>
        <translation>图层数量超出上限。</translation>
    </message>
    <message>
        <source>No matching input source found.</source>
        <translation>未找到匹配的输入源。</translation>
    </message>
    <message>
        <source>No SL input source, this operation cannot be completed.</source>
        <translation>没有 SL 输入源，无法完成此操作。</translation>
    </message>
    <message>
        <source>No DL input source, this operation cannot be completed.</source>
        <translation>没有 DL 输入源，无法完成此操作。</translation>
    </message>
    <message>
        <source>No 4K input source, this operation cannot be completed.</source>
        <translation>没有 4K 输入源，无法完成此操作。</translation>
    </message>
    <message>
        <source>Do you want to remove all the layers from PVW?</source>
        <translation>是否从 PVW 中移除所有图层？</translation>
    </message>
    <message>
        <source>DL</source>
        <translation>DL</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
</context>
</TS>
