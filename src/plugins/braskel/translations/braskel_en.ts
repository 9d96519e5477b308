<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Braskel::Internal::AddDeviceDialog</name>
    <message>
        <location filename="../src/adddevicedialog.cpp" line="24"/>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <location filename="../src/adddevicedialog.cpp" line="83"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/adddevicedialog.cpp" line="84"/>
        <source>Devices cannot be added to the same address</source>
        <translation>Devices cannot be added to the same address</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::BraskelCenterWidget</name>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="228"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="229"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="231"/>
        <source>HardWare Version</source>
        <translation>HardWare Version</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="232"/>
        <source>Valid Layer</source>
        <translation>Valid Layer</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="233"/>
        <source>Valid Screen</source>
        <translation>Valid Screen</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="234"/>
        <source>Valid Preset</source>
        <translation>Valid Preset</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="235"/>
        <source>Sync Status</source>
        <translation>Sync Status</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="236"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="237"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="362"/>
        <source>Add all input and output , please wait...</source>
        <translation>Add all input and output , please wait...</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="506"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::BraskelCenterWidgetPrivate</name>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="73"/>
        <source>Input Sync</source>
        <translation>Input Sync</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="74"/>
        <source>GenLock</source>
        <translation>GenLock</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="628"/>
        <source>Waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="634"/>
        <source>The device is offline, unable to proceed to the next step!</source>
        <translation>The device is offline, unable to proceed to the next step!</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="637"/>
        <source>Please add at least one input and one output!</source>
        <translation>Please add at least one input and one output!</translation>
    </message>
    <message>
        <location filename="../src/braskelpanelediting.cpp" line="64"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/braskelpanelediting.cpp" line="143"/>
        <source>The VPUs bound to the card in slot %1 have been released.</source>
        <translation>The VPUs bound to the card in slot %1 have been released.</translation>
    </message>
    <message>
        <location filename="../src/braskelpanelediting.cpp" line="310"/>
        <source>Interface are used,cannot complete this operation!</source>
        <translation>Interface are used,cannot complete this operation!</translation>
    </message>
    <message>
        <location filename="../src/braskelpanelediting.cpp" line="317"/>
        <source>Switching subcard mode......</source>
        <translation>Switching subcard mode......</translation>
    </message>
    <message>
        <location filename="../src/braskelpanelediting.cpp" line="405"/>
        <source>Opening multiviewer, please wait a moment...</source>
        <translation>Opening multiviewer, please wait a moment...</translation>
    </message>
    <message>
        <location filename="../src/braskelpanelediting.cpp" line="407"/>
        <source>Closing multiviewer, please wait a moment...</source>
        <translation>Closing multiviewer, please wait a moment...</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::BraskelMode</name>
    <message>
        <location filename="../src/braskelplugin.cpp" line="44"/>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <location filename="../src/braskelplugin.cpp" line="45"/>
        <source>Switch to device configuration module</source>
        <translation>Switch to device configuration module</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::DeviceDetailListWidgetItem</name>
    <message>
        <location filename="../src/devicelistwidget.cpp" line="41"/>
        <source>Remove the device</source>
        <translation>Remove the device</translation>
    </message>
    <message>
        <location filename="../src/devicelistwidget.cpp" line="49"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../src/devicelistwidget.cpp" line="50"/>
        <source>Save the device data</source>
        <translation>Save the device data</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::DeviceListWidget</name>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="545"/>
        <location filename="../src/devicelistwidget.cpp" line="111"/>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <location filename="../src/devicelistwidget.cpp" line="167"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/devicelistwidget.cpp" line="168"/>
        <source>Are you sure to remove the device?</source>
        <translation>Are you sure to remove the device?</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::DeviceSupplement</name>
    <message>
        <location filename="../src/devicesupplement.cpp" line="98"/>
        <source>Please wait...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="356"/>
        <location filename="../src/devicesupplement.cpp" line="529"/>
        <location filename="../src/devicesupplement.cpp" line="551"/>
        <location filename="../src/devicesupplement.cpp" line="863"/>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="607"/>
        <location filename="../src/devicesupplement.cpp" line="650"/>
        <location filename="../src/devicesupplement.cpp" line="716"/>
        <location filename="../src/devicesupplement.cpp" line="799"/>
        <location filename="../src/devicesupplement.cpp" line="832"/>
        <location filename="../src/devicesupplement.cpp" line="880"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="607"/>
        <source>the modify IP is existed, please reset</source>
        <translation>the modify IP is existed, please reset</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="614"/>
        <location filename="../src/devicesupplement.cpp" line="620"/>
        <location filename="../src/devicesupplement.cpp" line="625"/>
        <location filename="../src/devicesupplement.cpp" line="816"/>
        <location filename="../src/devicesupplement.cpp" line="841"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="614"/>
        <source>Device IP address is invalid!</source>
        <translation>Device IP address is invalid!</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="620"/>
        <source>Device maskIP address is invalid!</source>
        <translation>Device maskIP address is invalid!</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="625"/>
        <source>Device gateway is invalid!</source>
        <translation>Device gateway is invalid!</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="650"/>
        <source>Fail to change the network setting of the device!</source>
        <translation>Fail to change the network setting of the device!</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="716"/>
        <source>please select an input source!</source>
        <translation>please select an input source!</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="771"/>
        <source>Are you sure to shutdown?</source>
        <translation>Are you sure to shutdown?</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="772"/>
        <source>Click Yes to immediately shut down the device. Any unsaved data will be lost.Click No to cancel shutdown.</source>
        <translation>Click Yes to immediately shut down the device. Any unsaved data will be lost.Click No to cancel shutdown.</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="775"/>
        <source>Are you sure to restart?</source>
        <translation>Are you sure to restart?</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="776"/>
        <source>Click Yes to immediately restart the device. Any unsaved data will be lost.Click No to cancel restart.</source>
        <translation>Click Yes to immediately restart the device. Any unsaved data will be lost.Click No to cancel restart.</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="782"/>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="799"/>
        <location filename="../src/devicesupplement.cpp" line="832"/>
        <source>Fail to send the command to the device!</source>
        <translation>Fail to send the command to the device!</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="815"/>
        <source>(Save IP)</source>
        <translation>(Save IP)</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="815"/>
        <source>(Save IP &amp; EDID)</source>
        <translation>(Save IP &amp; EDID)</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="816"/>
        <source>Are you sure to reset %1?</source>
        <translation>Are you sure to reset %1?</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="817"/>
        <source>To improve the stability of the device, please power off the device after restoring the factory settings.</source>
        <translation>To improve the stability of the device, please power off the device after restoring the factory settings.</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="841"/>
        <source>Reset to complete</source>
        <translation>Reset to complete</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="880"/>
        <source>please selected vaild input!</source>
        <translation>Please select a valid input!</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::OfflineDeviceFrame</name>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="61"/>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="67"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="73"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="78"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="83"/>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="186"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="192"/>
        <source>Device name can not be empty!</source>
        <translation>Device name can not be empty!</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="201"/>
        <source>Device IP address can not be empty!</source>
        <translation>Device IP address can not be empty!</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="204"/>
        <location filename="../src/offlinedeviceframe.cpp" line="208"/>
        <location filename="../src/offlinedeviceframe.cpp" line="211"/>
        <source>Device IP address is invalid!</source>
        <translation>Device IP address is invalid!</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="213"/>
        <source>Device IP address is already exist!</source>
        <translation>Device IP address is already exist!</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="241"/>
        <source>Syncing device data , please wait.</source>
        <translation>Syncing device data , please wait.</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="260"/>
        <source>The sub-card %1 in slot %2 has no description.</source>
        <translation>The sub-card %1 in slot %2 has no description.</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::OnlineDeviceFrame</name>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="51"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="230"/>
        <source>Add offline device</source>
        <translation>Add offline device</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="242"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="305"/>
        <location filename="../src/onlinedeviceframe.cpp" line="319"/>
        <source>Refresh device data , please wait.</source>
        <translation>Refresh device data , please wait.</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="336"/>
        <source>device numbers is overload!</source>
        <translation>device numbers is overload!</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="357"/>
        <source>Please select at least one device to add!</source>
        <translation>Please select at least one device to add!</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="403"/>
        <location filename="../src/onlinedeviceframe.cpp" line="439"/>
        <source>Syncing device data , please wait.</source>
        <translation>Syncing device data , please wait.</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="423"/>
        <location filename="../src/onlinedeviceframe.cpp" line="445"/>
        <source>Fail to add device
%1</source>
        <translation>Fail to add device
%1</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::OnlineDeviceTableModel</name>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="102"/>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="102"/>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="135"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="137"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="139"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="141"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="210"/>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>DeviceSupplementWidget</name>
    <message>
        <location filename="../src/devicesupplement.cpp" line="320"/>
        <source>Basic Information</source>
        <translation>Basic Information</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="321"/>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="322"/>
        <source>Hardware Version</source>
        <translation>Hardware Version</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="323"/>
        <source>Available Screens</source>
        <translation>Available Screens</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="324"/>
        <source>Available Presets</source>
        <translation>Available Presets</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="325"/>
        <source>MAC Address</source>
        <translation>MAC Address</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="326"/>
        <source>Available Layers</source>
        <translation>Available Layers</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="327"/>
        <source>Internet Setting</source>
        <translation>Internet Setting</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="328"/>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="329"/>
        <source>Subnet Mask</source>
        <translation>Subnet Mask</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="330"/>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="331"/>
        <source>Sync Mode</source>
        <translation>Sync Mode</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="332"/>
        <source>Reset Setting</source>
        <translation>Reset Setting</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="333"/>
        <location filename="../src/devicesupplement.cpp" line="348"/>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="339"/>
        <location filename="../src/devicesupplement.cpp" line="343"/>
        <location filename="../src/devicesupplement.cpp" line="347"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="340"/>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="341"/>
        <source>Genlock</source>
        <translation>Genlock</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="342"/>
        <source>Sync with main input source</source>
        <translation>Sync with main input source</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="344"/>
        <source>Save IP</source>
        <translation>Save IP</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="345"/>
        <source>Save IP&amp;EDID</source>
        <translation>Save IP&amp;EDID</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="346"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="349"/>
        <source>Shut down</source>
        <translation>Shut down</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="351"/>
        <source>Input</source>
        <translation>Input</translation>
    </message>
</context>
<context>
    <name>TypeSelectedWidget</name>
    <message>
        <location filename="../src/typeselectedwidget.cpp" line="62"/>
        <source>Capacity:</source>
        <translation>Capacity:</translation>
    </message>
    <message>
        <location filename="../src/typeselectedwidget.cpp" line="64"/>
        <source>Connector:</source>
        <translation>Connector:</translation>
    </message>
</context>
</TS>
