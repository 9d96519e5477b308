<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Braskel::Internal::AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Devices cannot be added to the same address</source>
        <translation>Devices cannot be added to the same address</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::BraskelCenterWidget</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>HardWare Version</source>
        <translation>HardWare Version</translation>
    </message>
    <message>
        <source>Valid Layer</source>
        <translation>Valid Layer</translation>
    </message>
    <message>
        <source>Valid Screen</source>
        <translation>Valid Screen</translation>
    </message>
    <message>
        <source>Valid Preset</source>
        <translation>Valid Preset</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Sync Status</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Add all input and output , please wait...</source>
        <translation>Add all input and output , please wait...</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::BraskelCenterWidgetPrivate</name>
    <message>
        <source>Input Sync</source>
        <translation>Input Sync</translation>
    </message>
    <message>
        <source>GenLock</source>
        <translation>GenLock</translation>
    </message>
    <message>
        <source>Waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The device is offline, unable to proceed to the next step!</source>
        <translation>The device is offline, unable to proceed to the next step!</translation>
    </message>
    <message>
        <source>Please add at least one input and one output!</source>
        <translation>Please add at least one input and one output!</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>The VPUs bound to the card in slot %1 have been released.</source>
        <translation>The VPUs bound to the card in slot %1 have been released.</translation>
    </message>
    <message>
        <source>Interface are used,cannot complete this operation!</source>
        <translation>Interface are used,cannot complete this operation!</translation>
    </message>
    <message>
        <source>Switching subcard mode......</source>
        <translation>Switching subcard mode......</translation>
    </message>
    <message>
        <source>Opening multiviewer, please wait a moment...</source>
        <translation>Opening multiviewer, please wait a moment...</translation>
    </message>
    <message>
        <source>Closing multiviewer, please wait a moment...</source>
        <translation>Closing multiviewer, please wait a moment...</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::BraskelMode</name>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Switch to device configuration module</source>
        <translation>Switch to device configuration module</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::DeviceDetailListWidgetItem</name>
    <message>
        <source>Remove the device</source>
        <translation>Remove the device</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save the device data</source>
        <translation>Save the device data</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::DeviceListWidget</name>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Are you sure to remove the device?</source>
        <translation>Are you sure to remove the device?</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::DeviceSupplement</name>
    <message>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>the modify IP is existed, please reset</source>
        <translation>the modify IP is existed, please reset</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Device IP address is invalid!</source>
        <translation>Device IP address is invalid!</translation>
    </message>
    <message>
        <source>Device maskIP address is invalid!</source>
        <translation>Device maskIP address is invalid!</translation>
    </message>
    <message>
        <source>Device gateway is invalid!</source>
        <translation>Device gateway is invalid!</translation>
    </message>
    <message>
        <source>Fail to change the network setting of the device!</source>
        <translation>Fail to change the network setting of the device!</translation>
    </message>
    <message>
        <source>please select an input source!</source>
        <translation>please select an input source!</translation>
    </message>
    <message>
        <source>Are you sure to shutdown?</source>
        <translation>Are you sure to shutdown?</translation>
    </message>
    <message>
        <source>Click Yes to immediately shut down the device. Any unsaved data will be lost.Click No to cancel shutdown.</source>
        <translation>Click Yes to immediately shut down the device. Any unsaved data will be lost.Click No to cancel shutdown.</translation>
    </message>
    <message>
        <source>Are you sure to restart?</source>
        <translation>Are you sure to restart?</translation>
    </message>
    <message>
        <source>Click Yes to immediately restart the device. Any unsaved data will be lost.Click No to cancel restart.</source>
        <translation>Click Yes to immediately restart the device. Any unsaved data will be lost.Click No to cancel restart.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Fail to send the command to the device!</source>
        <translation>Fail to send the command to the device!</translation>
    </message>
    <message>
        <source>(Save IP)</source>
        <translation>(Save IP)</translation>
    </message>
    <message>
        <source>(Save IP &amp; EDID)</source>
        <translation>(Save IP &amp; EDID)</translation>
    </message>
    <message>
        <source>Are you sure to reset %1?</source>
        <translation>Are you sure to reset %1?</translation>
    </message>
    <message>
        <source>To improve the stability of the device, please power off the device after restoring the factory settings.</source>
        <translation>To improve the stability of the device, please power off the device after restoring the factory settings.</translation>
    </message>
    <message>
        <source>Reset to complete</source>
        <translation>Reset to complete</translation>
    </message>
    <message>
        <source>please selected vaild input!</source>
        <translation>Please select a valid input!</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::OfflineDeviceFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Device name can not be empty!</source>
        <translation>Device name can not be empty!</translation>
    </message>
    <message>
        <source>Device IP address can not be empty!</source>
        <translation>Device IP address can not be empty!</translation>
    </message>
    <message>
        <source>Device IP address is invalid!</source>
        <translation>Device IP address is invalid!</translation>
    </message>
    <message>
        <source>Device IP address is already exist!</source>
        <translation>Device IP address is already exist!</translation>
    </message>
    <message>
        <source>Syncing device data , please wait.</source>
        <translation>Syncing device data , please wait.</translation>
    </message>
    <message>
        <source>The sub-card %1 in slot %2 has no description.</source>
        <translation>The sub-card %1 in slot %2 has no description.</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::OnlineDeviceFrame</name>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Add offline device</source>
        <translation>Add offline device</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Refresh device data , please wait.</source>
        <translation>Refresh device data , please wait.</translation>
    </message>
    <message>
        <source>device numbers is overload!</source>
        <translation>device numbers is overload!</translation>
    </message>
    <message>
        <source>Please select at least one device to add!</source>
        <translation>Please select at least one device to add!</translation>
    </message>
    <message>
        <source>Syncing device data , please wait.</source>
        <translation>Syncing device data , please wait.</translation>
    </message>
    <message>
        <source>Fail to add device
%1</source>
        <translation>Fail to add device
%1</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::OnlineDeviceTableModel</name>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>DeviceSupplementWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>Basic Information</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardware Version</translation>
    </message>
    <message>
        <source>Available Screens</source>
        <translation>Available Screens</translation>
    </message>
    <message>
        <source>Available Presets</source>
        <translation>Available Presets</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <source>Available Layers</source>
        <translation>Available Layers</translation>
    </message>
    <message>
        <source>Internet Setting</source>
        <translation>Internet Setting</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnet Mask</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation>Sync Mode</translation>
    </message>
    <message>
        <source>Reset Setting</source>
        <translation>Reset Setting</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Genlock</source>
        <translation>Genlock</translation>
    </message>
    <message>
        <source>Sync with main input source</source>
        <translation>Sync with main input source</translation>
    </message>
    <message>
        <source>Save IP</source>
        <translation>Save IP</translation>
    </message>
    <message>
        <source>Save IP&amp;EDID</source>
        <translation>Save IP&amp;EDID</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Shut down</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>TypeSelectedWidget</name>
    <message>
        <source>Capacity:</source>
        <translation>Capacity:</translation>
    </message>
    <message>
        <source>Connector:</source>
        <translation>Connector:</translation>
    </message>
</context>
</TS>
