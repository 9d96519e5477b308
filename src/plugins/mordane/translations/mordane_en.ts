<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Mordane::Internal::MordaneMode</name>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Switch to preset configuration module</source>
        <translation>Switch to preset configuration module</translation>
    </message>
</context>
</TS>
