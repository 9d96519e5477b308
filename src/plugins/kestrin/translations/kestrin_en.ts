<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Kestrin::KestrinModeManager</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
</context>
</TS>
