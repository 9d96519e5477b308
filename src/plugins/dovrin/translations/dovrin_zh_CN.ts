<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Dovrin::Internal::AuxGraphicsScene</name>
    <message>
        <location filename="../auxgraphics.cpp" line="628"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <location filename="../auxgraphics.cpp" line="693"/>
        <source>The output card has been removed.</source>
        <translation>输出卡已被移除。</translation>
    </message>
</context>
<context>
    <name>Dovrin::Internal::DovrinCenterWidget</name>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="192"/>
        <location filename="../dovrincenterwidget.cpp" line="270"/>
        <source>Cut</source>
        <translation>直切</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="227"/>
        <location filename="../dovrincenterwidget.cpp" line="267"/>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="228"/>
        <location filename="../dovrincenterwidget.cpp" line="268"/>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="237"/>
        <location filename="../dovrincenterwidget.cpp" line="271"/>
        <source>All Cut</source>
        <translation>全部直切</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="239"/>
        <location filename="../dovrincenterwidget.cpp" line="272"/>
        <source>All Take</source>
        <translation>全部切换</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="265"/>
        <source>AUXPanelWidget</source>
        <translation>辅助屏面板</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="266"/>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="269"/>
        <source>Please add screen</source>
        <translation>请添加屏幕</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="277"/>
        <source>Clear all AUX layer</source>
        <translation>清除所有辅助屏图层</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="768"/>
        <location filename="../dovrincenterwidget.cpp" line="783"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="769"/>
        <source>Are you sure to delete all the layers in the screen?</source>
        <translation>确定要删除该屏幕中的所有图层吗？</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="774"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <location filename="../dovrincenterwidget.cpp" line="783"/>
        <source>Some AUX layers could not be removed!</source>
        <translation>部分辅助屏图层无法删除！</translation>
    </message>
</context>
<context>
    <name>Dovrin::Internal::DovrinMode</name>
    <message>
        <location filename="../dovrinmode.cpp" line="50"/>
        <source>AUX</source>
        <translation>辅助屏</translation>
    </message>
    <message>
        <location filename="../dovrinmode.cpp" line="51"/>
        <source>Switch to aux configuration module</source>
        <translation>切换到辅助屏配置模块</translation>
    </message>
</context>
<context>
    <name>Dovrin::Internal::ScreenOperateWidget</name>
    <message>
        <location filename="../screenoperatewidget.cpp" line="52"/>
        <location filename="../screenoperatewidget.cpp" line="714"/>
        <source>Resource exceeded, please remove some layers</source>
        <translation>资源超出，请删除部分图层</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="70"/>
        <location filename="../screenoperatewidget.cpp" line="715"/>
        <source>Follow preset</source>
        <translation>跟随预设</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="234"/>
        <location filename="../screenoperatewidget.cpp" line="719"/>
        <source>screen is not complete , please complete at destation.</source>
        <translation>屏幕配置不完整，请在屏幕配置页面中完成。</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="276"/>
        <source>The output card has been removed</source>
        <translation>输出卡已被移除</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="661"/>
        <source>Follow preset setting failed!</source>
        <translation>跟随预设设置失败！</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="710"/>
        <source>PGM</source>
        <translation>PGM</translation>
    </message>
    <message>
        <location filename="../screenoperatewidget.cpp" line="711"/>
        <source>PVW</source>
        <translation>PVW</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <location filename="../auxgraphics.cpp" line="243"/>
        <source>Not enough resources.</source>
        <translation>资源不足。</translation>
    </message>
</context>
</TS>
