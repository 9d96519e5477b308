<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Dovrin::Internal::DovrinMode</name>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>Switch to aux configuration module</source>
        <translation>切换到AUX配置模块</translation>
    </message>
</context>
</TS>
