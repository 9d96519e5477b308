<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Zelk::Utils::PathChooser</name>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
</context>
</TS>
