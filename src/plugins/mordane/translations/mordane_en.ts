<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Mordane::Internal::MordaneMode</name>
    <message>
        <location filename="../mordanemode.cpp" line="54"/>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location filename="../mordanemode.cpp" line="55"/>
        <source>Switch to preset configuration module</source>
        <translation>Switch to preset configuration module</translation>
    </message>
</context>
<context>
    <name>Mordane::Internal::PresetPreviewBase</name>
    <message>
        <location filename="../presetpreview.cpp" line="306"/>
        <source>The output card has been removed</source>
        <translation>The output card has been removed</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetFunctionWidget</name>
    <message>
        <location filename="../presetfunctionwidget.cpp" line="32"/>
        <source>Save PVW</source>
        <translation>Save PVW</translation>
    </message>
    <message>
        <location filename="../presetfunctionwidget.cpp" line="35"/>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetMainWidget</name>
    <message>
        <location filename="../presetmainwidget.cpp" line="228"/>
        <source>Save PGM</source>
        <translation>Save PGM</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="229"/>
        <source>Save PVW</source>
        <translation>Save PVW</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="230"/>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="231"/>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="596"/>
        <source>Syncing device data , please wait.</source>
        <translation>Syncing device data , please wait.</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="648"/>
        <location filename="../presetmainwidget.cpp" line="664"/>
        <location filename="../presetmainwidget.cpp" line="681"/>
        <location filename="../presetmainwidget.cpp" line="695"/>
        <location filename="../presetmainwidget.cpp" line="710"/>
        <location filename="../presetmainwidget.cpp" line="728"/>
        <location filename="../presetmainwidget.cpp" line="768"/>
        <location filename="../presetmainwidget.cpp" line="781"/>
        <location filename="../presetmainwidget.cpp" line="796"/>
        <location filename="../presetmainwidget.cpp" line="804"/>
        <location filename="../presetmainwidget.cpp" line="833"/>
        <location filename="../presetmainwidget.cpp" line="878"/>
        <location filename="../presetmainwidget.cpp" line="894"/>
        <location filename="../presetmainwidget.cpp" line="955"/>
        <location filename="../presetmainwidget.cpp" line="970"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="648"/>
        <location filename="../presetmainwidget.cpp" line="967"/>
        <source>Please create screens!</source>
        <translation>Please create screens!</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="664"/>
        <source>Please select a valid normal screen or AUX screen!</source>
        <translation>Please select a valid normal screen or AUX screen!</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="681"/>
        <location filename="../presetmainwidget.cpp" line="695"/>
        <location filename="../presetmainwidget.cpp" line="781"/>
        <source>Please select preset location!</source>
        <translation>Please select preset location!</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="710"/>
        <source>Are you sure you want to cover the presets?</source>
        <translation>Are you sure you want to cover the presets?</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="728"/>
        <location filename="../presetmainwidget.cpp" line="796"/>
        <source>Create preset failed!</source>
        <translation>Create preset failed!</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="768"/>
        <source>cover preset [%1] failed!
</source>
        <translation>cover preset [%1] failed!
</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="804"/>
        <source>Are you sure you want to clean up this preset?</source>
        <translation>Are you sure you want to clean up this preset?</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="833"/>
        <source>Are you sure you want to clean up all the presets?</source>
        <translation>Are you sure you want to clean up all the presets?</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="878"/>
        <source>The Preset name [%1] already exists!</source>
        <translation>The Preset name [%1] already exists!</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="894"/>
        <source>Edit preset [%1] failed!
</source>
        <translation>Edit preset [%1] failed!
</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="955"/>
        <source>Play preset [%1] failed!
</source>
        <translation>Play preset [%1] failed!
</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="969"/>
        <source>Please selete screens!</source>
        <translation>Please select screens!</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetSupplementWidget</name>
    <message>
        <location filename="../presetsupplementwidget.cpp" line="156"/>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <location filename="../presetsupplementwidget.cpp" line="157"/>
        <source>All Cut</source>
        <translation>All Cut</translation>
    </message>
    <message>
        <location filename="../presetsupplementwidget.cpp" line="158"/>
        <source>All Take</source>
        <translation>All Take</translation>
    </message>
    <message>
        <location filename="../presetsupplementwidget.cpp" line="301"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetWidgetItem</name>
    <message>
        <location filename="../presetwidgetitem.cpp" line="78"/>
        <location filename="../presetwidgetitem.cpp" line="303"/>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <location filename="../presetwidgetitem.cpp" line="156"/>
        <location filename="../presetwidgetitem.cpp" line="276"/>
        <location filename="../presetwidgetitem.cpp" line="297"/>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <location filename="../presetwidgetitem.cpp" line="300"/>
        <source>Save PVW</source>
        <translation>Save PVW</translation>
    </message>
    <message>
        <location filename="../presetwidgetitem.cpp" line="301"/>
        <source>Save PGM</source>
        <translation>Save PGM</translation>
    </message>
    <message>
        <location filename="../presetwidgetitem.cpp" line="302"/>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
</TS>
