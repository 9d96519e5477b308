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
<context>
    <name>Mordane::Internal::PresetPreviewBase</name>
    <message>
        <source>The output card has been removed</source>
        <translation>The output card has been removed</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetFunctionWidget</name>
    <message>
        <source>Save PVW</source>
        <translation>Save PVW</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetMainWidget</name>
    <message>
        <source>Save PGM</source>
        <translation>Save PGM</translation>
    </message>
    <message>
        <source>Save PVW</source>
        <translation>Save PVW</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Syncing device data , please wait.</source>
        <translation>Syncing device data , please wait.</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Please create screens!</source>
        <translation>Please create screens!</translation>
    </message>
    <message>
        <source>Please select a valid normal screen or AUX screen!</source>
        <translation>Please select a valid normal screen or AUX screen!</translation>
    </message>
    <message>
        <source>Please select preset location!</source>
        <translation>Please select preset location!</translation>
    </message>
    <message>
        <source>Are you sure you want to cover the presets?</source>
        <translation>Are you sure you want to cover the presets?</translation>
    </message>
    <message>
        <source>Create preset failed!</source>
        <translation>Create preset failed!</translation>
    </message>
    <message>
        <source>cover preset [%1] failed!
</source>
        <translation>cover preset [%1] failed!
</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up this preset?</source>
        <translation>Are you sure you want to clean up this preset?</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all the presets?</source>
        <translation>Are you sure you want to clean up all the presets?</translation>
    </message>
    <message>
        <source>The Preset name [%1] already exists!</source>
        <translation>The Preset name [%1] already exists!</translation>
    </message>
    <message>
        <source>Edit preset [%1] failed!
</source>
        <translation>Edit preset [%1] failed!
</translation>
    </message>
    <message>
        <source>Play preset [%1] failed!
</source>
        <translation>Play preset [%1] failed!
</translation>
    </message>
    <message>
        <source>Please selete screens!</source>
        <translation>Please select screens!</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetSupplementWidget</name>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>All Cut</source>
        <translation>All Cut</translation>
    </message>
    <message>
        <source>All Take</source>
        <translation>All Take</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
</context>
<context>
    <name>Mordane::PresetWidgetItem</name>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>Save PVW</source>
        <translation>Save PVW</translation>
    </message>
    <message>
        <source>Save PGM</source>
        <translation>Save PGM</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
</context>
</TS>
