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
</TS>
