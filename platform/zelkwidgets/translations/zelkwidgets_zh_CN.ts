<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Zelk::Widgets::FramelessDialog</name>
    <message>
        <location filename="../src/framelessdialog.cpp" line="50"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/framelessdialog.cpp" line="51"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Zelk::Widgets::FramelessMessageBox</name>
    <message>
        <location filename="../src/framelessmessagebox.cpp" line="97"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../src/framelessmessagebox.cpp" line="99"/>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>Zelk::Widgets::TitleBar</name>
    <message>
        <location filename="../src/titlebar.cpp" line="99"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location filename="../src/titlebar.cpp" line="100"/>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <location filename="../src/titlebar.cpp" line="101"/>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <location filename="../src/titlebar.cpp" line="102"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
