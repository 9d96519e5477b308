<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Configuration::Internal::ConfigurationPlugin</name>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
</context>
</TS>
