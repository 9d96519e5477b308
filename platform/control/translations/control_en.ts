<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ControlUnit</name>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Completed with warnings</source>
        <translation>Completed with warnings</translation>
    </message>
    <message>
        <source>Device response timed out</source>
        <translation>Device response timed out</translation>
    </message>
    <message>
        <source>Device is in a special mode</source>
        <translation>Device is in a special mode</translation>
    </message>
    <message>
        <source>Server not connected</source>
        <translation>Server not connected</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>Device not found on the server</source>
        <translation>Device not found on the server</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Server executable not found</source>
        <translation>Server executable not found</translation>
    </message>
    <message>
        <source>Server version is too old</source>
        <translation>Server version is too old</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>Operation cancelled</translation>
    </message>
    <message>
        <source>Device data could not be read</source>
        <translation>Device data could not be read</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Connect server</source>
        <translation>Connect server</translation>
    </message>
    <message>
        <source>Sync begin</source>
        <translation>Sync begin</translation>
    </message>
    <message>
        <source>Sync end</source>
        <translation>Sync end</translation>
    </message>
    <message>
        <source>Reconnect server</source>
        <translation>Reconnect server</translation>
    </message>
    <message>
        <source>Device list refresh</source>
        <translation>Device list refresh</translation>
    </message>
    <message>
        <source>Device change auto-report</source>
        <translation>Device change auto-report</translation>
    </message>
    <message>
        <source>Device sync</source>
        <translation>Device sync</translation>
    </message>
    <message>
        <source>Picture transfer</source>
        <translation>Picture transfer</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>Input capture</translation>
    </message>
    <message>
        <source>PGM capture</source>
        <translation>PGM capture</translation>
    </message>
    <message>
        <source>Take finished</source>
        <translation>Take finished</translation>
    </message>
    <message>
        <source>BKG transfer</source>
        <translation>BKG transfer</translation>
    </message>
    <message>
        <source>Logo transfer</source>
        <translation>Logo transfer</translation>
    </message>
    <message>
        <source>Operation %1</source>
        <translation>Operation %1</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Server unconnected</source>
        <translation>Server unconnected</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>Result %1</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Project file</source>
        <translation>Project file</translation>
    </message>
    <message>
        <source>Special %1</source>
        <translation>Special %1</translation>
    </message>
    <message>
        <source>Create on the device</source>
        <translation>Create on the device</translation>
    </message>
    <message>
        <source>Change on the device</source>
        <translation>Change on the device</translation>
    </message>
    <message>
        <source>Query of the device</source>
        <translation>Query of the device</translation>
    </message>
    <message>
        <source>Removal on the device</source>
        <translation>Removal on the device</translation>
    </message>
    <message>
        <source>Changes on the device</source>
        <translation>Changes on the device</translation>
    </message>
    <message>
        <source>Transaction on the device</source>
        <translation>Transaction on the device</translation>
    </message>
    <message>
        <source>Device special mode</source>
        <translation>Device special mode</translation>
    </message>
    <message>
        <source>Cancel on the device</source>
        <translation>Cancel on the device</translation>
    </message>
    <message>
        <source>Storing the device data</source>
        <translation>Storing the device data</translation>
    </message>
</context>
</TS>
