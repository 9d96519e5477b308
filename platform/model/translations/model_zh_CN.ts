<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Model</name>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Vertical bars</source>
        <translation>竖条</translation>
    </message>
    <message>
        <source>Horizontal bars</source>
        <translation>横条</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>棋盘格</translation>
    </message>
    <message>
        <source>Horizontal red gradient</source>
        <translation>水平红色渐变</translation>
    </message>
    <message>
        <source>Horizontal green gradient</source>
        <translation>水平绿色渐变</translation>
    </message>
    <message>
        <source>Horizontal blue gradient</source>
        <translation>水平蓝色渐变</translation>
    </message>
    <message>
        <source>Horizontal white gradient</source>
        <translation>水平白色渐变</translation>
    </message>
    <message>
        <source>Vertical red gradient</source>
        <translation>垂直红色渐变</translation>
    </message>
    <message>
        <source>Vertical green gradient</source>
        <translation>垂直绿色渐变</translation>
    </message>
    <message>
        <source>Vertical blue gradient</source>
        <translation>垂直蓝色渐变</translation>
    </message>
    <message>
        <source>Vertical white gradient</source>
        <translation>垂直白色渐变</translation>
    </message>
    <message>
        <source>Horizontal white lines</source>
        <translation>水平白线</translation>
    </message>
    <message>
        <source>Vertical white lines</source>
        <translation>垂直白线</translation>
    </message>
    <message>
        <source>Backward white slashes</source>
        <translation>白色反斜线</translation>
    </message>
    <message>
        <source>Forward white slashes</source>
        <translation>白色斜线</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Cross hatch</source>
        <translation>交叉网格线</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Custom picture</source>
        <translation>自定义图片</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>Model::IOProperty</name>
    <message>
        <source>Slot %1-%2</source>
        <translation>槽位 %1-%2</translation>
    </message>
</context>
<context>
    <name>Model::UserKey</name>
    <message>
        <source>UserKey%1</source>
        <translation>用户键%1</translation>
    </message>
</context>
</TS>
