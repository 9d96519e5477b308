<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Dovrin::Internal::AuxGraphicsScene</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>The output card has been removed.</source>
        <translation>输出卡已被移除。</translation>
    </message>
</context>
<context>
    <name>Dovrin::Internal::DovrinCenterWidget</name>
    <message>
        <source>Cut</source>
        <translation>直切</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>All Cut</source>
        <translation>全部直切</translation>
    </message>
    <message>
        <source>All Take</source>
        <translation>全部切换</translation>
    </message>
    <message>
        <source>AUXPanelWidget</source>
        <translation>辅助屏面板</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Please add screen</source>
        <translation>请添加屏幕</translation>
    </message>
    <message>
        <source>Clear all AUX layer</source>
        <translation>清除所有辅助屏图层</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to delete all the layers in the screen?</source>
        <translation>确定要删除该屏幕中的所有图层吗？</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>Dovrin::Internal::DovrinMode</name>
    <message>
        <source>AUX</source>
        <translation>辅助屏</translation>
    </message>
    <message>
        <source>Switch to aux configuration module</source>
        <translation>切换到辅助屏配置模块</translation>
    </message>
</context>
<context>
    <name>Dovrin::Internal::ScreenOperateWidget</name>
    <message>
        <source>Resource exceeded, please remove some layers</source>
        <translation>资源超出，请删除部分图层</translation>
    </message>
    <message>
        <source>Follow preset</source>
        <translation>跟随预设</translation>
    </message>
    <message>
        <source>screen is not complete , please complete at destation.</source>
        <translation>屏幕配置不完整，请在屏幕配置页面中完成。</translation>
    </message>
    <message>
        <source>The output card has been removed</source>
        <translation>输出卡已被移除</translation>
    </message>
    <message>
        <source>PGM</source>
        <translation>PGM</translation>
    </message>
    <message>
        <source>PVW</source>
        <translation>PVW</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Not enough resources.</source>
        <translation>资源不足。</translation>
    </message>
</context>
</TS>
