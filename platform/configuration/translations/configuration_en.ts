<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Configuration::Internal::ConfigurationPlugin</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
</context>
</TS>
