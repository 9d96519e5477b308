<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Lindor::Internal::LindorCenterWidget</name>
    <message>
        <source>The connector information of the input cannot be read, so the resolution is not sent.</source>
        <translation>The connector information of the input cannot be read, so the resolution is not sent.</translation>
    </message>
</context>
</TS>
