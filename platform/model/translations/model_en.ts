<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Model</name>
    <message>
        <location filename="../src/ioproperty.cpp" line="24"/>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="25"/>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="26"/>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="27"/>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="28"/>
        <source>Vertical bars</source>
        <translation>Vertical bars</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="29"/>
        <source>Horizontal bars</source>
        <translation>Horizontal bars</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="30"/>
        <source>Checkerboard</source>
        <translation>Checkerboard</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="31"/>
        <source>Horizontal red gradient</source>
        <translation>Horizontal red gradient</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="32"/>
        <source>Horizontal green gradient</source>
        <translation>Horizontal green gradient</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="33"/>
        <source>Horizontal blue gradient</source>
        <translation>Horizontal blue gradient</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="34"/>
        <source>Horizontal white gradient</source>
        <translation>Horizontal white gradient</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="35"/>
        <source>Vertical red gradient</source>
        <translation>Vertical red gradient</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="36"/>
        <source>Vertical green gradient</source>
        <translation>Vertical green gradient</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="37"/>
        <source>Vertical blue gradient</source>
        <translation>Vertical blue gradient</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="38"/>
        <source>Vertical white gradient</source>
        <translation>Vertical white gradient</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="39"/>
        <source>Horizontal white lines</source>
        <translation>Horizontal white lines</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="40"/>
        <source>Vertical white lines</source>
        <translation>Vertical white lines</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="41"/>
        <source>Backward white slashes</source>
        <translation>Backward white slashes</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="42"/>
        <source>Forward white slashes</source>
        <translation>Forward white slashes</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="43"/>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="44"/>
        <source>Cross hatch</source>
        <translation>Cross hatch</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="45"/>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="46"/>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="47"/>
        <source>Custom picture</source>
        <translation>Custom picture</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="48"/>
        <source>Reserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <location filename="../src/ioproperty.cpp" line="210"/>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>Model::IOProperty</name>
    <message>
        <location filename="../src/ioproperty.cpp" line="69"/>
        <source>Slot %1-%2</source>
        <translation>Slot %1-%2</translation>
    </message>
</context>
<context>
    <name>Model::UserKey</name>
    <message>
        <location filename="../src/userkey.cpp" line="9"/>
        <source>UserKey%1</source>
        <translation>UserKey%1</translation>
    </message>
</context>
</TS>
