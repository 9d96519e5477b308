<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Mordane::Internal::MordaneMode</name>
    <message>
        <location filename="../mordanemode.cpp" line="54"/>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../mordanemode.cpp" line="55"/>
        <source>Switch to preset configuration module</source>
        <translation>切换到预设配置模块</translation>
    </message>
</context>
<context>
    <name>Mordane::Internal::PresetPreviewBase</name>
    <message>
        <location filename="../presetpreview.cpp" line="306"/>
        <source>The output card has been removed</source>
        <translation>输出卡已被移除</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetFunctionWidget</name>
    <message>
        <location filename="../presetfunctionwidget.cpp" line="32"/>
        <source>Save PVW</source>
        <translation>保存 PVW</translation>
    </message>
    <message>
        <location filename="../presetfunctionwidget.cpp" line="35"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetMainWidget</name>
    <message>
        <location filename="../presetmainwidget.cpp" line="228"/>
        <source>Save PGM</source>
        <translation>保存 PGM</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="229"/>
        <source>Save PVW</source>
        <translation>保存 PVW</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="230"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="231"/>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="596"/>
        <source>Syncing device data , please wait.</source>
        <translation>正在同步设备数据，请稍候。</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="648"/>
        <location filename="../presetmainwidget.cpp" line="664"/>
        <location filename="../presetmainwidget.cpp" line="681"/>
        <location filename="../presetmainwidget.cpp" line="695"/>
        <location filename="../presetmainwidget.cpp" line="710"/>
        <location filename="../presetmainwidget.cpp" line="728"/>
        <location filename="../presetmainwidget.cpp" line="768"/>
        <location filename="../presetmainwidget.cpp" line="781"/>
        <location filename="../presetmainwidget.cpp" line="796"/>
        <location filename="../presetmainwidget.cpp" line="804"/>
        <location filename="../presetmainwidget.cpp" line="833"/>
        <location filename="../presetmainwidget.cpp" line="878"/>
        <location filename="../presetmainwidget.cpp" line="894"/>
        <location filename="../presetmainwidget.cpp" line="955"/>
        <location filename="../presetmainwidget.cpp" line="970"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="648"/>
        <location filename="../presetmainwidget.cpp" line="967"/>
        <source>Please create screens!</source>
        <translation>请先创建屏幕！</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="664"/>
        <source>Please select a valid normal screen or AUX screen!</source>
        <translation>请选择有效的普通屏幕或 AUX 屏幕！</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="681"/>
        <location filename="../presetmainwidget.cpp" line="695"/>
        <location filename="../presetmainwidget.cpp" line="781"/>
        <source>Please select preset location!</source>
        <translation>请选择预设位置！</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="710"/>
        <source>Are you sure you want to cover the presets?</source>
        <translation>确定要覆盖这些预设吗？</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="728"/>
        <location filename="../presetmainwidget.cpp" line="796"/>
        <source>Create preset failed!</source>
        <translation>创建预设失败！</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="768"/>
        <source>cover preset [%1] failed!
</source>
        <translation>覆盖预设 [%1] 失败！
</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="804"/>
        <source>Are you sure you want to clean up this preset?</source>
        <translation>确定要清除此预设吗？</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="833"/>
        <source>Are you sure you want to clean up all the presets?</source>
        <translation>确定要清除全部预设吗？</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="878"/>
        <source>The Preset name [%1] already exists!</source>
        <translation>预设名称 [%1] 已存在！</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="894"/>
        <source>Edit preset [%1] failed!
</source>
        <translation>编辑预设 [%1] 失败！
</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="955"/>
        <source>Play preset [%1] failed!
</source>
        <translation>调用预设 [%1] 失败！
</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="969"/>
        <source>Please selete screens!</source>
        <translation>请选择屏幕！</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetSupplementWidget</name>
    <message>
        <location filename="../presetsupplementwidget.cpp" line="156"/>
        <source>Swap</source>
        <translation>交换</translation>
    </message>
    <message>
        <location filename="../presetsupplementwidget.cpp" line="157"/>
        <source>All Cut</source>
        <translation>全部直切</translation>
    </message>
    <message>
        <location filename="../presetsupplementwidget.cpp" line="158"/>
        <source>All Take</source>
        <translation>全部切换</translation>
    </message>
    <message>
        <location filename="../presetsupplementwidget.cpp" line="301"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetWidgetItem</name>
    <message>
        <location filename="../presetwidgetitem.cpp" line="78"/>
        <location filename="../presetwidgetitem.cpp" line="303"/>
        <source>AUX</source>
        <translation>辅助屏</translation>
    </message>
    <message>
        <location filename="../presetwidgetitem.cpp" line="156"/>
        <location filename="../presetwidgetitem.cpp" line="276"/>
        <location filename="../presetwidgetitem.cpp" line="297"/>
        <source>Preset %1</source>
        <translation>预设%1</translation>
    </message>
    <message>
        <location filename="../presetwidgetitem.cpp" line="300"/>
        <source>Save PVW</source>
        <translation>保存 PVW</translation>
    </message>
    <message>
        <location filename="../presetwidgetitem.cpp" line="301"/>
        <source>Save PGM</source>
        <translation>保存 PGM</translation>
    </message>
    <message>
        <location filename="../presetwidgetitem.cpp" line="302"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
</TS>
