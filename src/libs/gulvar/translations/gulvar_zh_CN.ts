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
        <source>Not enough resources.</source>
        <translation>资源不足。</translation>
    </message>
    <message>
        <location filename="../src/screencommand.cpp" line="201"/>
        <source>The number of screens exceeds the limit!</source>
        <translation>屏幕数量超出上限！</translation>
    </message>
    <message>
        <location filename="../src/screencommand.cpp" line="227"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
</TS>
