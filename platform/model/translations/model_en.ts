<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Model</name>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Vertical bars</source>
        <translation>Vertical bars</translation>
    </message>
    <message>
        <source>Horizontal bars</source>
        <translation>Horizontal bars</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Checkerboard</translation>
    </message>
    <message>
        <source>Horizontal red gradient</source>
        <translation>Horizontal red gradient</translation>
    </message>
    <message>
        <source>Horizontal green gradient</source>
        <translation>Horizontal green gradient</translation>
    </message>
    <message>
        <source>Horizontal blue gradient</source>
        <translation>Horizontal blue gradient</translation>
    </message>
    <message>
        <source>Horizontal white gradient</source>
        <translation>Horizontal white gradient</translation>
    </message>
    <message>
        <source>Vertical red gradient</source>
        <translation>Vertical red gradient</translation>
    </message>
    <message>
        <source>Vertical green gradient</source>
        <translation>Vertical green gradient</translation>
    </message>
    <message>
        <source>Vertical blue gradient</source>
        <translation>Vertical blue gradient</translation>
    </message>
    <message>
        <source>Vertical white gradient</source>
        <translation>Vertical white gradient</translation>
    </message>
    <message>
        <source>Horizontal white lines</source>
        <translation>Horizontal white lines</translation>
    </message>
    <message>
        <source>Vertical white lines</source>
        <translation>Vertical white lines</translation>
    </message>
    <message>
        <source>Backward white slashes</source>
        <translation>Backward white slashes</translation>
    </message>
    <message>
        <source>Forward white slashes</source>
        <translation>Forward white slashes</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Cross hatch</source>
        <translation>Cross hatch</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Custom picture</source>
        <translation>Custom picture</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>Model::IOProperty</name>
    <message>
        <source>Slot %1-%2</source>
        <translation>Slot %1-%2</translation>
    </message>
</context>
<context>
    <name>Model::UserKey</name>
    <message>
        <source>UserKey%1</source>
        <translation>UserKey%1</translation>
    </message>
</context>
</TS>
