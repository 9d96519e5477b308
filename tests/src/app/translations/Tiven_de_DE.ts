<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>Program has been started.</source>
        <translation>[de_DE] Program has been started.</translation>
    </message>
</context>
</TS>
