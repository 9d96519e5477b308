<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Model</name>
    <message>
        <location filename="../src/commandmanager.cpp" line="67"/>
        <source>Page %1</source>
        <translation>第%1页</translation>
    </message>
    <message>
        <location filename="../src/inputcommand.cpp" line="89"/>
        <source>Please select a layer first.</source>
        <translation>请先选择一个图层。</translation>
    </message>
    <message>
        <location filename="../src/inputcommand.cpp" line="111"/>
        <location filename="../src/layercommand.cpp" line="469"/>
        <location filename="../src/layercommand.cpp" line="779"/>
        <source>Not enough resources.</source>
        <translation>资源不足。</translation>
    </message>
    <message>
        <location filename="../src/screencommand.cpp" line="201"/>
        <source>The number of screens exceeds the limit!</source>
        <translation>屏幕数量超出上限！</translation>
    </message>
    <message>
        <location filename="../src/korvopresetcommand.cpp" line="268"/>
        <source>Are you sure you want to delete all the presets?</source>
        <translation>确定要删除全部预设吗？</translation>
    </message>
    <message>
        <location filename="../src/korvopresetcommand.cpp" line="497"/>
        <location filename="../src/korvopresetcommand.cpp" line="611"/>
        <location filename="../src/korvopresetcommand.cpp" line="644"/>
        <location filename="../src/layercommand.cpp" line="698"/>
        <location filename="../src/layertransition.cpp" line="106"/>
        <location filename="../src/screencommand.cpp" line="227"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <location filename="../src/functioncommand.cpp" line="222"/>
        <source>Saving device data, please wait.</source>
        <translation>正在保存设备数据，请稍候。</translation>
    </message>
    <message>
        <location filename="../src/functioncommand.cpp" line="226"/>
        <source>save data successed.</source>
        <translation>数据保存成功。</translation>
    </message>
    <message>
        <location filename="../src/functioncommand.cpp" line="226"/>
        <source>save data failure.</source>
        <translation>数据保存失败。</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="86"/>
        <location filename="../src/layercommand.cpp" line="792"/>
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="88"/>
        <location filename="../src/layercommand.cpp" line="236"/>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="90"/>
        <location filename="../src/layercommand.cpp" line="238"/>
        <location filename="../src/layertransition.cpp" line="417"/>
        <source>Fade</source>
        <translation>淡入淡出</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="323"/>
        <location filename="../src/layercommand.cpp" line="620"/>
        <source>The current operation cannot be completed during the screen taking.</source>
        <translation>屏幕切换过程中无法完成当前操作。</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="329"/>
        <source>The number of layers exceeds the limit.</source>
        <translation>图层数量超出上限。</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="336"/>
        <source>No matching input source found.</source>
        <translation>未找到匹配的输入源。</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="421"/>
        <source>No SL input source, this operation cannot be completed.</source>
        <translation>没有 SL 输入源，无法完成此操作。</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="422"/>
        <source>No DL input source, this operation cannot be completed.</source>
        <translation>没有 DL 输入源，无法完成此操作。</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="423"/>
        <source>No 4K input source, this operation cannot be completed.</source>
        <translation>没有 4K 输入源，无法完成此操作。</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="671"/>
        <source>Do you want to remove all the layers from PVW?</source>
        <translation>是否从 PVW 中移除所有图层？</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="792"/>
        <source>DL</source>
        <translation>DL</translation>
    </message>
    <message>
        <location filename="../src/layercommand.cpp" line="793"/>
        <source>4K</source>
        <translation>4K</translation>
    </message>
</context>
</TS>
