<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Zelk::Widgets::FramelessDialog</name>
    <message>
        <location filename="../src/framelessdialog.cpp" line="50"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/framelessdialog.cpp" line="51"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Zelk::Widgets::FramelessMessageBox</name>
    <message>
        <location filename="../src/framelessmessagebox.cpp" line="97"/>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../src/framelessmessagebox.cpp" line="99"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Zelk::Widgets::TitleBar</name>
    <message>
        <location filename="../src/titlebar.cpp" line="99"/>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <location filename="../src/titlebar.cpp" line="100"/>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <location filename="../src/titlebar.cpp" line="101"/>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location filename="../src/titlebar.cpp" line="102"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
