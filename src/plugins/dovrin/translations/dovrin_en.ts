<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Dovrin::Internal::DovrinMode</name>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>Switch to aux configuration module</source>
        <translation>Switch to aux configuration module</translation>
    </message>
</context>
</TS>
