<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Model</name>
    <message>
        <location filename="../src/ioproperty.cpp" line="24"/>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="25"/>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="26"/>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="27"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="28"/>
        <source>Vertical bars</source>
        <translation>竖条</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="29"/>
        <source>Horizontal bars</source>
        <translation>横条</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="30"/>
        <source>Checkerboard</source>
        <translation>棋盘格</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="31"/>
        <source>Horizontal red gradient</source>
        <translation>水平红色渐变</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="32"/>
        <source>Horizontal green gradient</source>
        <translation>水平绿色渐变</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="33"/>
        <source>Horizontal blue gradient</source>
        <translation>水平蓝色渐变</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="34"/>
        <source>Horizontal white gradient</source>
        <translation>水平白色渐变</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="35"/>
        <source>Vertical red gradient</source>
        <translation>垂直红色渐变</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="36"/>
        <source>Vertical green gradient</source>
        <translation>垂直绿色渐变</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="37"/>
        <source>Vertical blue gradient</source>
        <translation>垂直蓝色渐变</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="38"/>
        <source>Vertical white gradient</source>
        <translation>垂直白色渐变</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="39"/>
        <source>Horizontal white lines</source>
        <translation>水平白线</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="40"/>
        <source>Vertical white lines</source>
        <translation>垂直白线</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="41"/>
        <source>Backward white slashes</source>
        <translation>白色反斜线</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="42"/>
        <source>Forward white slashes</source>
        <translation>白色斜线</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="43"/>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="44"/>
        <source>Cross hatch</source>
        <translation>交叉网格线</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="45"/>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="46"/>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="47"/>
        <source>Custom picture</source>
        <translation>自定义图片</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="48"/>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="210"/>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>Model::IOProperty</name>
    <message>
        <location filename="../src/ioproperty.cpp" line="69"/>
        <source>Slot %1-%2</source>
        <translation>槽位 %1-%2</translation>
    </message>
</context>
<context>
    <name>Model::UserKey</name>
    <message>
        <location filename="../src/userkey.cpp" line="9"/>
        <source>UserKey%1</source>
        <translation>用户键%1</translation>
    </message>
</context>
</TS>
