<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Core</name>
    <message>
        <location filename="../src/mainwindow.cpp" line="1057"/>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <location filename="../src/icore.cpp" line="323"/>
        <source>Configure...</source>
        <comment>msgShowOptionsDialog</comment>
        <translation>Configure...</translation>
    </message>
    <message>
        <location filename="../src/icore.cpp" line="328"/>
        <source>Open Options dialog.</source>
        <comment>msgShowOptionsDialogToolTip (non-mac version)</comment>
        <translation>Open Options dialog.</translation>
    </message>
</context>
<context>
    <name>Core::ICore</name>
    <message>
        <location filename="../src/icore.cpp" line="295"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location filename="../src/icore.cpp" line="307"/>
        <source>Based on Qt %1 (%2, %3 bit)</source>
        <translation>Based on Qt %1 (%2, %3 bit)</translation>
    </message>
    <message>
        <location filename="../src/icore.cpp" line="347"/>
        <source>Picture loading,Progress: %1%</source>
        <translation>Picture loading,Progress: %1%</translation>
    </message>
    <message>
        <location filename="../src/icore.cpp" line="348"/>
        <source>Picture loading[%1]: %2%</source>
        <translation>Picture loading[%1]: %2%</translation>
    </message>
    <message>
        <location filename="../src/icore.cpp" line="352"/>
        <source>Capturing pictures,Progress: %1%</source>
        <translation>Capturing pictures,Progress: %1%</translation>
    </message>
</context>
<context>
    <name>Core::Internal::CorePlugin</name>
    <message>
        <location filename="../src/coreplugin.cpp" line="109"/>
        <source>No themes found in installation.</source>
        <translation>No themes found in installation.</translation>
    </message>
    <message>
        <location filename="../src/coreplugin.cpp" line="141"/>
        <source>%1 - Plugin loader messages</source>
        <translation>%1 - Plugin loader messages</translation>
    </message>
</context>
<context>
    <name>Core::Internal::EmptyCenterWidget</name>
    <message>
        <location filename="../src/emptycenterwidget.cpp" line="22"/>
        <source>Select a mode above to begin.</source>
        <translation>Select a mode above to begin.</translation>
    </message>
</context>
<context>
    <name>Core::Internal::FancyTabWidget</name>
    <message>
        <location filename="../src/fancytabwidget.cpp" line="490"/>
        <location filename="../src/fancytabwidget.cpp" line="752"/>
        <source>Device</source>
        <comment>设备</comment>
        <translation>Device</translation>
    </message>
    <message>
        <location filename="../src/fancytabwidget.cpp" line="764"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/fancytabwidget.cpp" line="765"/>
        <source>Are you sure to close the main program?</source>
        <translation>Are you sure to close the main program?</translation>
    </message>
    <message>
        <location filename="../src/fancytabwidget.cpp" line="862"/>
        <source>device is load,current process is %1% (%2 / %3)</source>
        <translation>Loading the device, progress %1% (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>Core::Internal::LockAuxiliaryScreenDialog</name>
    <message>
        <location filename="../src/lockscreendialog.cpp" line="76"/>
        <source>Please enter the correct password into the system on the main screen.</source>
        <translation>Please enter the correct password into the system on the main screen.</translation>
    </message>
</context>
<context>
    <name>Core::Internal::LockPrimaryScreenDialog</name>
    <message>
        <location filename="../src/lockscreendialog.cpp" line="246"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/lockscreendialog.cpp" line="246"/>
        <source>The password is wrong, please enter it again!</source>
        <translation>The password is wrong, please enter it again!</translation>
    </message>
</context>
<context>
    <name>Core::Internal::MainWindow</name>
    <message>
        <location filename="../src/mainwindow.cpp" line="286"/>
        <location filename="../src/mainwindow.cpp" line="799"/>
        <location filename="../src/mainwindow.cpp" line="1072"/>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="551"/>
        <location filename="../src/mainwindow.cpp" line="630"/>
        <location filename="../src/mainwindow.cpp" line="708"/>
        <location filename="../src/mainwindow.cpp" line="777"/>
        <location filename="../src/mainwindow.cpp" line="991"/>
        <location filename="../src/mainwindow.cpp" line="1017"/>
        <location filename="../src/mainwindow_devices.cpp" line="117"/>
        <location filename="../src/mainwindow_devices.cpp" line="366"/>
        <location filename="../src/mainwindow_devices.cpp" line="374"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1056"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="384"/>
        <source>Application language switching completed.</source>
        <translation>Application language switching completed.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="213"/>
        <source>The panel cannot be locked: no unlock password is installed.</source>
        <translation>The panel cannot be locked: no unlock password is installed.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="630"/>
        <source>The path &quot;%1&quot; does not exist.</source>
        <translation>The path &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="709"/>
        <source>The service in the current system is incompatible with the software version, please click to confirm the restart service, click Cancel will not operate the normal device, click close to exit the software.</source>
        <translation>The service in the current system is incompatible with the software version, please click to confirm the restart service, click Cancel will not operate the normal device, click close to exit the software.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="772"/>
        <source>Saving device data , please wait.</source>
        <translation>Saving device data , please wait.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="777"/>
        <source>save data successed</source>
        <translation>Saving data succeeded</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="777"/>
        <source>save data failure</source>
        <translation>save data failure</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="802"/>
        <location filename="../src/mainwindow.cpp" line="813"/>
        <location filename="../src/mainwindow.cpp" line="947"/>
        <location filename="../src/mainwindow.cpp" line="1074"/>
        <source>Pemo Server:Unconnected,click the button to connect the server.</source>
        <translation>Pemo Server:Unconnected,click the button to connect the server.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="809"/>
        <location filename="../src/mainwindow.cpp" line="1073"/>
        <source>Pemo Server:Connected,click the button to reconnect the server.</source>
        <translation>Pemo Server:Connected,click the button to reconnect the server.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="883"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="885"/>
        <source>:%1</source>
        <translation>:%1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="893"/>
        <location filename="../src/mainwindow.cpp" line="905"/>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="899"/>
        <source>%1, failure reason: device %2 %3 %4</source>
        <translation>%1, failure reason: device %2 %3 %4</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="903"/>
        <source>%1, failure reason: %2 %3</source>
        <translation>%1, failure reason: %2 %3</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="910"/>
        <source>Sync failed, updating synchronized device data, please wait ...</source>
        <translation>Sync failed, updating synchronized device data, please wait ...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="946"/>
        <source>The server is being closed.</source>
        <translation>The server is being closed.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1058"/>
        <source>Property (Ctrl+Q)</source>
        <translation>Property (Ctrl+Q)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1060"/>
        <source>Switching the current language of software</source>
        <translation>Switching the current language of software</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1062"/>
        <source>Sync device data</source>
        <translation>Sync device data</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1064"/>
        <source>Save device data</source>
        <translation>Save device data</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1065"/>
        <source>Reconnect Server</source>
        <translation>Reconnect Server</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1061"/>
        <source>Read Device Data</source>
        <translation>Read Device Data</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1063"/>
        <source>Save Device Data</source>
        <translation>Save Device Data</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="584"/>
        <source>Initializing the system,please wait...</source>
        <translation>Initializing the system,please wait...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="661"/>
        <location filename="../src/mainwindow.cpp" line="713"/>
        <source>Starting server , please wait.</source>
        <translation>Starting server , please wait.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="669"/>
        <location filename="../src/mainwindow.cpp" line="740"/>
        <location filename="../src/mainwindow.cpp" line="750"/>
        <location filename="../src/mainwindow.cpp" line="820"/>
        <location filename="../src/mainwindow_devices.cpp" line="120"/>
        <location filename="../src/mainwindow_devices.cpp" line="403"/>
        <source>Sync device data , please wait.</source>
        <translation>Sync device data , please wait.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow_devices.cpp" line="117"/>
        <source>The device has not been synchronized, please click Sync device data first</source>
        <translation>The device has not been synchronized, please click Sync device data first</translation>
    </message>
    <message>
        <location filename="../src/mainwindow_devices.cpp" line="365"/>
        <source>Connect PemoServer failed! Please try again</source>
        <translation>Connect PemoServer failed! Please try again</translation>
    </message>
    <message>
        <location filename="../src/mainwindow_devices.cpp" line="373"/>
        <source>Device update error : %1
please restart Server and App</source>
        <translation>Device update error : %1
please restart Server and App</translation>
    </message>
    <message>
        <location filename="../src/mainwindow_devices.cpp" line="385"/>
        <source>detected abnormal device data</source>
        <translation>detected abnormal device data</translation>
    </message>
    <message>
        <location filename="../src/mainwindow_devices.cpp" line="387"/>
        <source>The system detects device data anomalies. Please reset the device or contact technical support.</source>
        <translation>The system detects device data anomalies. Please reset the device or contact technical support.</translation>
    </message>
</context>
<context>
    <name>Core::Internal::ThemeChooser</name>
    <message>
        <location filename="../src/themeentry.cpp" line="155"/>
        <source>Current theme: %1</source>
        <translation>Current theme: %1</translation>
    </message>
    <message>
        <location filename="../src/themeentry.cpp" line="178"/>
        <source>Restart Required</source>
        <translation>Restart Required</translation>
    </message>
    <message>
        <location filename="../src/themeentry.cpp" line="179"/>
        <source>The theme change will take effect after a restart of software.</source>
        <translation>The theme change will take effect after a restart of software.</translation>
    </message>
</context>
<context>
    <name>Core::Internal::ThemeEntry</name>
    <message>
        <location filename="../src/themeentry.cpp" line="48"/>
        <source>unnamed</source>
        <translation>unnamed</translation>
    </message>
</context>
<context>
    <name>Core::Internal::VersionDialog</name>
    <message>
        <location filename="../src/versiondialog.cpp" line="18"/>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <location filename="../src/versiondialog.cpp" line="32"/>
        <source>&lt;h3&gt;%1&lt;/h3&gt;%2&lt;br/&gt;%3%4%5&lt;br/&gt;Copyright %6-%7 %8. All rights reserved.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;%2&lt;br/&gt;%3%4%5&lt;br/&gt;Copyright %6-%7 %8. All rights reserved.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../src/versiondialog.cpp" line="41"/>
        <source>&lt;br/&gt;Built on %1 %2&lt;br/&gt;</source>
        <translation>&lt;br/&gt;Built on %1 %2&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../src/versiondialog.cpp" line="42"/>
        <source>&lt;br/&gt;From revision %1&lt;br/&gt;</source>
        <translation>&lt;br/&gt;From revision %1&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>Core::Internal::Vorrel</name>
    <message>
        <location filename="../src/vorrel.cpp" line="32"/>
        <source>Waring</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/vorrel.cpp" line="45"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location filename="../src/vorrel.cpp" line="46"/>
        <source>Are you sure to enter automated test mode?</source>
        <translation>Are you sure to enter automated test mode?</translation>
    </message>
    <message>
        <location filename="../src/vorrel.cpp" line="54"/>
        <source>There is no device,can not enter automated test mode!</source>
        <translation>There is no device,can not enter automated test mode!</translation>
    </message>
    <message>
        <location filename="../src/vorrel.cpp" line="56"/>
        <source>There is no input,can not enter automated test mode!</source>
        <translation>There is no input,can not enter automated test mode!</translation>
    </message>
    <message>
        <location filename="../src/vorrel.cpp" line="58"/>
        <source>There is no output,can not enter automated test mode!</source>
        <translation>There is no output,can not enter automated test mode!</translation>
    </message>
</context>
<context>
    <name>Core::ModeManager</name>
    <message>
        <location filename="../src/modemanager.cpp" line="185"/>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
</context>
<context>
    <name>Core::PropertyPopupPlaceHolder</name>
    <message>
        <location filename="../src/propertypopup.cpp" line="268"/>
        <source>device is load,current process is %1% (%2 / %3)</source>
        <translation>Loading the device, progress %1% (%2 / %3)</translation>
    </message>
</context>
<context>
    <name>DeviceTableInfoDialog</name>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="61"/>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="61"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="61"/>
        <source>EquipType</source>
        <translation>EquipType</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="62"/>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="62"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="62"/>
        <location filename="../src/devicetableinfodialog.cpp" line="179"/>
        <source>Reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="99"/>
        <source>Server %1</source>
        <translation>Server %1</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="155"/>
        <location filename="../src/devicetableinfodialog.cpp" line="169"/>
        <source>Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="169"/>
        <location filename="../src/devicetableinfodialog.cpp" line="202"/>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="203"/>
        <source>Device reconnecting , please wait.</source>
        <translation>Device reconnecting , please wait.</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="211"/>
        <source>Starting server , please wait.</source>
        <translation>Starting server , please wait.</translation>
    </message>
</context>
</TS>
