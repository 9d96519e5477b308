<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ControlUnit</name>
    <message>
        <location filename="../src/controlunit.cpp" line="9"/>
        <location filename="../src/controlunit.cpp" line="57"/>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="10"/>
        <source>Completed with warnings</source>
        <translation>Completed with warnings</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="11"/>
        <source>Device response timed out</source>
        <translation>Device response timed out</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="12"/>
        <source>Device is in a special mode</source>
        <translation>Device is in a special mode</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="13"/>
        <source>Server not connected</source>
        <translation>Server not connected</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="14"/>
        <source>Refused</source>
        <translation>Refused</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="15"/>
        <source>Device not found on the server</source>
        <translation>Device not found on the server</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="16"/>
        <source>Invalid argument</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="17"/>
        <source>Server executable not found</source>
        <translation>Server executable not found</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="18"/>
        <source>Server version is too old</source>
        <translation>Server version is too old</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="19"/>
        <source>Operation cancelled</source>
        <translation>Operation cancelled</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="20"/>
        <source>Device data could not be read</source>
        <translation>Device data could not be read</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="22"/>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="34"/>
        <location filename="../src/controlunit.cpp" line="55"/>
        <location filename="../src/controlunit.cpp" line="67"/>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="35"/>
        <source>Connect server</source>
        <translation>Connect server</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="36"/>
        <source>Sync begin</source>
        <translation>Sync begin</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="37"/>
        <source>Sync end</source>
        <translation>Sync end</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="38"/>
        <source>Reconnect server</source>
        <translation>Reconnect server</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="39"/>
        <source>Device list refresh</source>
        <translation>Device list refresh</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="40"/>
        <source>Device change auto-report</source>
        <translation>Device change auto-report</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="41"/>
        <source>Device sync</source>
        <translation>Device sync</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="42"/>
        <source>Picture transfer</source>
        <translation>Picture transfer</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="43"/>
        <source>Input capture</source>
        <translation>Input capture</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="44"/>
        <source>PGM capture</source>
        <translation>PGM capture</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="45"/>
        <source>Take finished</source>
        <translation>Take finished</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="46"/>
        <source>BKG transfer</source>
        <translation>BKG transfer</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="47"/>
        <source>Logo transfer</source>
        <translation>Logo transfer</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="48"/>
        <source>Operation %1</source>
        <translation>Operation %1</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="56"/>
        <source>Begin</source>
        <translation>Begin</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="58"/>
        <source>Server unconnected</source>
        <translation>Server unconnected</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="59"/>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="60"/>
        <source>Result %1</source>
        <translation>Result %1</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="68"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="69"/>
        <source>Project file</source>
        <translation>Project file</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="70"/>
        <source>Special %1</source>
        <translation>Special %1</translation>
    </message>
</context>
</TS>
