<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Harrowk::Internal::EngineerDocOperWidget</name>
    <message>
        <source>Checking the project file, please wait.</source>
        <translation>Checking the project file, please wait.</translation>
    </message>
    <message>
        <source>The project file unpacks to more than %1, the limit of unpacked size; nothing was imported.</source>
        <translation>The project file unpacks to more than %1, the limit of unpacked size; nothing was imported.</translation>
    </message>
    <message>
        <source>The project file, or an entry of it, unpacks to more than %1 times its packed size; nothing was imported.</source>
        <translation>The project file, or an entry of it, unpacks to more than %1 times its packed size; nothing was imported.</translation>
    </message>
    <message>
        <source>Not enough free disk space to unpack the project file: %1 needed, %2 free; nothing was imported.</source>
        <translation>Not enough free disk space to unpack the project file: %1 needed, %2 free; nothing was imported.</translation>
    </message>
    <message>
        <source>Nothing already sent to the device is rolled back: it was restored to its factory state before the import and now holds only part of the project.</source>
        <translation>Nothing already sent to the device is rolled back: it was restored to its factory state before the import and now holds only part of the project.</translation>
    </message>
</context>
</TS>
