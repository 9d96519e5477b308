<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Lindor::Internal::LindorCenterWidget</name>
    <message>
        <source>The connector information of the input cannot be read, so the resolution is not sent.</source>
        <translation>无法读取该输入的接口信息，因此未发送此分辨率。</translation>
    </message>
</context>
</TS>
