<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Mordane::Internal::MordaneMode</name>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Switch to preset configuration module</source>
        <translation>切换到预设配置模块</translation>
    </message>
</context>
<context>
    <name>Mordane::Internal::PresetPreviewBase</name>
    <message>
        <source>The output card has been removed</source>
        <translation>输出卡已被移除</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetFunctionWidget</name>
    <message>
        <source>Save PVW</source>
        <translation>保存 PVW</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetMainWidget</name>
    <message>
        <source>Save PGM</source>
        <translation>保存 PGM</translation>
    </message>
    <message>
        <source>Save PVW</source>
        <translation>保存 PVW</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Syncing device data , please wait.</source>
        <translation>正在同步设备数据，请稍候。</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please create screens!</source>
        <translation>请先创建屏幕！</translation>
    </message>
    <message>
        <source>Please select a valid normal screen or AUX screen!</source>
        <translation>请选择有效的普通屏幕或 AUX 屏幕！</translation>
    </message>
    <message>
        <source>Please select preset location!</source>
        <translation>请选择预设位置！</translation>
    </message>
    <message>
        <source>Are you sure you want to cover the presets?</source>
        <translation>确定要覆盖这些预设吗？</translation>
    </message>
    <message>
        <source>Create preset failed!</source>
        <translation>创建预设失败！</translation>
    </message>
    <message>
        <source>cover preset [%1] failed!
</source>
        <translation>覆盖预设 [%1] 失败！
</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up this preset?</source>
        <translation>确定要清除此预设吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all the presets?</source>
        <translation>确定要清除全部预设吗？</translation>
    </message>
    <message>
        <source>The Preset name [%1] already exists!</source>
        <translation>预设名称 [%1] 已存在！</translation>
    </message>
    <message>
        <source>Edit preset [%1] failed!
</source>
        <translation>编辑预设 [%1] 失败！
</translation>
    </message>
    <message>
        <source>Play preset [%1] failed!
</source>
        <translation>调用预设 [%1] 失败！
</translation>
    </message>
    <message>
        <source>Please selete screens!</source>
        <translation>请选择屏幕！</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetSupplementWidget</name>
    <message>
        <source>Swap</source>
        <translation>交换</translation>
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
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetWidgetItem</name>
    <message>
        <source>AUX</source>
        <translation>辅助屏</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>预设%1</translation>
    </message>
    <message>
        <source>Save PVW</source>
        <translation>保存 PVW</translation>
    </message>
    <message>
        <source>Save PGM</source>
        <translation>保存 PGM</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
</TS>
