<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FootNote</name>
    <message>
        <source>Type: VPU</source>
        <translation>Type: VPU</translation>
    </message>
    <message>
        <source>Type: OUTPUT</source>
        <translation>Type: OUTPUT</translation>
    </message>
    <message>
        <source>Max Layers: %1 MIX</source>
        <translation>Max Layers: %1 MIX</translation>
    </message>
</context>
<context>
    <name>Jastro</name>
    <message>
        <source>Out card has been used for SCREEN , can not be VPU.</source>
        <translation>Out card has been used for SCREEN , can not be VPU.</translation>
    </message>
    <message>
        <source>The Out Card has been used for screen, setting VPU will erase all layers , are you sure to continue?</source>
        <translation>The Out Card has been used for screen, setting VPU will erase all layers , are you sure to continue?</translation>
    </message>
</context>
<context>
    <name>ResourcesItem</name>
    <message>
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
</context>
</TS>
