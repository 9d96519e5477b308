<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Core</name>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Configure...</source>
        <comment>msgShowOptionsDialog</comment>
        <translation>Configure...</translation>
    </message>
    <message>
        <source>Open Options dialog.</source>
        <comment>msgShowOptionsDialogToolTip (non-mac version)</comment>
        <translation>Open Options dialog.</translation>
    </message>
</context>
<context>
    <name>Core::ICore</name>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Based on Qt %1 (%2, %3 bit)</source>
        <translation>Based on Qt %1 (%2, %3 bit)</translation>
    </message>
    <message>
        <source>Picture loading,Progress: %1%</source>
        <translation>Picture loading,Progress: %1%</translation>
    </message>
    <message>
        <source>Picture loading[%1]: %2%</source>
        <translation>Picture loading[%1]: %2%</translation>
    </message>
    <message>
        <source>Capturing pictures,Progress: %1%</source>
        <translation>Capturing pictures,Progress: %1%</translation>
    </message>
</context>
<context>
    <name>Core::Internal::CorePlugin</name>
    <message>
        <source>No themes found in installation.</source>
        <translation>No themes found in installation.</translation>
    </message>
    <message>
        <source>%1 - Plugin loader messages</source>
        <translation>%1 - Plugin loader messages</translation>
    </message>
</context>
<context>
    <name>Core::Internal::FancyTabWidget</name>
    <message>
        <source>Device</source>
        <comment>设备</comment>
        <translation>Device</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Are you sure to close the main program?</source>
        <translation>Are you sure to close the main program?</translation>
    </message>
    <message>
        <source>device is load,current process is %1% (%2 / %3)</source>
        <translation>Loading the device, progress %1% (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>Core::Internal::LockAuxiliaryScreenDialog</name>
    <message>
        <source>Please enter the correct password into the system on the main screen.</source>
        <translation>Please enter the correct password into the system on the main screen.</translation>
    </message>
</context>
<context>
    <name>Core::Internal::LockPrimaryScreenDialog</name>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>The password is wrong, please enter it again!</source>
        <translation>The password is wrong, please enter it again!</translation>
    </message>
</context>
<context>
    <name>Core::Internal::MainWindow</name>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Application language switching completed.</source>
        <translation>Application language switching completed.</translation>
    </message>
    <message>
        <source>The panel cannot be locked: no unlock password is installed.</source>
        <translation>The panel cannot be locked: no unlock password is installed.</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>a process of user %1</source>
        <translation>a process of user %1</translation>
    </message>
    <message>
        <source>The device server cannot listen on port %1: %2 holds it. Close that program and reconnect the server.</source>
        <translation>The device server cannot listen on port %1: %2 holds it. Close that program and reconnect the server.</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; does not exist.</source>
        <translation>The path &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>The service in the current system is incompatible with the software version, please click to confirm the restart service, click Cancel will not operate the normal device, click close to exit the software.</source>
        <translation>The service in the current system is incompatible with the software version, please click to confirm the restart service, click Cancel will not operate the normal device, click close to exit the software.</translation>
    </message>
    <message>
        <source>Saving device data , please wait.</source>
        <translation>Saving device data , please wait.</translation>
    </message>
    <message>
        <source>save data successed</source>
        <translation>Saving data succeeded</translation>
    </message>
    <message>
        <source>save data failure</source>
        <translation>save data failure</translation>
    </message>
    <message>
        <source>Pemo Server:Unconnected,click the button to connect the server.</source>
        <translation>Pemo Server:Unconnected,click the button to connect the server.</translation>
    </message>
    <message>
        <source>Pemo Server:Connected,click the button to reconnect the server.</source>
        <translation>Pemo Server:Connected,click the button to reconnect the server.</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>:%1</source>
        <translation>:%1</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>%1, failure reason: device %2 %3 %4</source>
        <translation>%1, failure reason: device %2 %3 %4</translation>
    </message>
    <message>
        <source>%1, failure reason: %2 %3</source>
        <translation>%1, failure reason: %2 %3</translation>
    </message>
    <message>
        <source>Sync failed, updating synchronized device data, please wait ...</source>
        <translation>Sync failed, updating synchronized device data, please wait ...</translation>
    </message>
    <message>
        <source>The server is being closed.</source>
        <translation>The server is being closed.</translation>
    </message>
    <message>
        <source>Property (Ctrl+Q)</source>
        <translation>Property (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Switching the current language of software</source>
        <translation>Switching the current language of software</translation>
    </message>
    <message>
        <source>Sync device data</source>
        <translation>Sync device data</translation>
    </message>
    <message>
        <source>Save device data</source>
        <translation>Save device data</translation>
    </message>
    <message>
        <source>Reconnect Server</source>
        <translation>Reconnect Server</translation>
    </message>
    <message>
        <source>Read Device Data</source>
        <translation>Read Device Data</translation>
    </message>
    <message>
        <source>Save Device Data</source>
        <translation>Save Device Data</translation>
    </message>
    <message>
        <source>Initializing the system,please wait...</source>
        <translation>Initializing the system,please wait...</translation>
    </message>
    <message>
        <source>Starting server , please wait.</source>
        <translation>Starting server , please wait.</translation>
    </message>
    <message>
        <source>Sync device data , please wait.</source>
        <translation>Sync device data , please wait.</translation>
    </message>
    <message>
        <source>The device has not been synchronized, please click Sync device data first</source>
        <translation>The device has not been synchronized, please click Sync device data first</translation>
    </message>
    <message>
        <source>Connect PemoServer failed! Please try again</source>
        <translation>Connect PemoServer failed! Please try again</translation>
    </message>
    <message>
        <source>Device update error : %1
please restart Server and App</source>
        <translation>Device update error : %1
please restart Server and App</translation>
    </message>
    <message>
        <source>detected abnormal device data</source>
        <translation>detected abnormal device data</translation>
    </message>
    <message>
        <source>The system detects device data anomalies. Please reset the device or contact technical support.</source>
        <translation>The system detects device data anomalies. Please reset the device or contact technical support.</translation>
    </message>
</context>
<context>
    <name>Core::Internal::ThemeChooser</name>
    <message>
        <source>Current theme: %1</source>
        <translation>Current theme: %1</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Restart Required</translation>
    </message>
    <message>
        <source>The theme change will take effect after a restart of software.</source>
        <translation>The theme change will take effect after a restart of software.</translation>
    </message>
</context>
<context>
    <name>Core::Internal::ThemeEntry</name>
    <message>
        <source>unnamed</source>
        <translation>unnamed</translation>
    </message>
</context>
<context>
    <name>Core::Internal::VersionDialog</name>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;%2&lt;br/&gt;%3%4%5&lt;br/&gt;Copyright %6-%7 %8. All rights reserved.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;%2&lt;br/&gt;%3%4%5&lt;br/&gt;Copyright %6-%7 %8. All rights reserved.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Built on %1 %2&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Built on %1 %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;From revision %1&lt;br/&gt;</source>
        <translation>&lt;br/&gt;From revision %1&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>Core::Internal::Vorrel</name>
    <message>
        <source>Waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Are you sure to enter automated test mode?</source>
        <translation>Are you sure to enter automated test mode?</translation>
    </message>
    <message>
        <source>There is no device,can not enter automated test mode!</source>
        <translation>There is no device,can not enter automated test mode!</translation>
    </message>
    <message>
        <source>There is no input,can not enter automated test mode!</source>
        <translation>There is no input,can not enter automated test mode!</translation>
    </message>
    <message>
        <source>There is no output,can not enter automated test mode!</source>
        <translation>There is no output,can not enter automated test mode!</translation>
    </message>
</context>
<context>
    <name>Core::ModeManager</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>Core::PropertyPopupPlaceHolder</name>
    <message>
        <source>device is load,current process is %1% (%2 / %3)</source>
        <translation>Loading the device, progress %1% (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>DeviceTableInfoDialog</name>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>EquipType</source>
        <translation>EquipType</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>Server %1</source>
        <translation>Server %1</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>Device reconnecting , please wait.</source>
        <translation>Device reconnecting , please wait.</translation>
    </message>
    <message>
        <source>Starting server , please wait.</source>
        <translation>Starting server , please wait.</translation>
    </message>
</context>
</TS>
