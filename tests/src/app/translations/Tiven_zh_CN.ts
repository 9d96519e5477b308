<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Application</name>
    <message>
        <source>Program has been started.</source>
        <translation>[zh_CN] Program has been started.</translation>
    </message>
</context>
</TS>
