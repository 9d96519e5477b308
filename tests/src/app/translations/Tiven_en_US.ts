<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Application</name>
    <message>
        <source>Program has been started.</source>
        <translation>[en_US] Program has been started.</translation>
    </message>
</context>
</TS>
