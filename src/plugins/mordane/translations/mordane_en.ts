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
        <location filename="../presetmainwidget.cpp" line="597"/>
        <source>Syncing device data , please wait.</source>
        <translation>Syncing device data , please wait.</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="649"/>
        <location filename="../presetmainwidget.cpp" line="665"/>
        <location filename="../presetmainwidget.cpp" line="682"/>
        <location filename="../presetmainwidget.cpp" line="696"/>
        <location filename="../presetmainwidget.cpp" line="711"/>
        <location filename="../presetmainwidget.cpp" line="729"/>
        <location filename="../presetmainwidget.cpp" line="769"/>
        <location filename="../presetmainwidget.cpp" line="782"/>
        <location filename="../presetmainwidget.cpp" line="797"/>
        <location filename="../presetmainwidget.cpp" line="805"/>
        <location filename="../presetmainwidget.cpp" line="834"/>
        <location filename="../presetmainwidget.cpp" line="879"/>
        <location filename="../presetmainwidget.cpp" line="895"/>
        <location filename="../presetmainwidget.cpp" line="956"/>
        <location filename="../presetmainwidget.cpp" line="971"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="649"/>
        <location filename="../presetmainwidget.cpp" line="968"/>
        <source>Please create screens!</source>
        <translation>Please create screens!</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="665"/>
        <source>Please select a valid normal screen or AUX screen!</source>
        <translation>Please select a valid normal screen or AUX screen!</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="682"/>
        <location filename="../presetmainwidget.cpp" line="696"/>
        <location filename="../presetmainwidget.cpp" line="782"/>
        <source>Please select preset location!</source>
        <translation>Please select preset location!</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="711"/>
        <source>Are you sure you want to cover the presets?</source>
        <translation>Are you sure you want to cover the presets?</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="729"/>
        <location filename="../presetmainwidget.cpp" line="797"/>
        <source>Create preset failed!</source>
        <translation>Create preset failed!</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="769"/>
        <source>cover preset [%1] failed!
</source>
        <translation>cover preset [%1] failed!
</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="805"/>
        <source>Are you sure you want to clean up this preset?</source>
        <translation>Are you sure you want to clean up this preset?</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="834"/>
        <source>Are you sure you want to clean up all the presets?</source>
        <translation>Are you sure you want to clean up all the presets?</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="879"/>
        <source>The Preset name [%1] already exists!</source>
        <translation>The Preset name [%1] already exists!</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="895"/>
        <source>Edit preset [%1] failed!
</source>
        <translation>Edit preset [%1] failed!
</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="956"/>
        <source>Play preset [%1] failed!
</source>
        <translation>Play preset [%1] failed!
</translation>
    </message>
    <message>
        <location filename="../presetmainwidget.cpp" line="970"/>
        <source>Please selete screens!</source>
        <translation>Please select screens!</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetSupplementWidget</name>
    <message>
        <location filename="../presetsupplementwidget.cpp" line="299"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetWidgetItem</name>
    <message>
        <location filename="../presetwidgetitem.cpp" line="156"/>
        <location filename="../presetwidgetitem.cpp" line="276"/>
        <location filename="../presetwidgetitem.cpp" line="295"/>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <location filename="../presetwidgetitem.cpp" line="297"/>
        <source>Save PVW</source>
        <translation>Save PVW</translation>
    </message>
    <message>
        <location filename="../presetwidgetitem.cpp" line="298"/>
        <source>Save PGM</source>
        <translation>Save PGM</translation>
    </message>
    <message>
        <location filename="../presetwidgetitem.cpp" line="299"/>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
</TS>
