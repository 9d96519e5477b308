<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Vorrel::Internal::AgeingTest</name>
    <message>
        <source>Not configured, please click one button configuration</source>
        <translation>Not configured, please click one button configuration</translation>
    </message>
    <message>
        <source>Step1 Click on [Configuration] to make the device fully loaded</source>
        <translation>Step1 Click on [Configuration] to make the device fully loaded</translation>
    </message>
    <message>
        <source>configuretion</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Step2 Take test and cut-scene test respectively</source>
        <translation>Step2 Take test and cut-scene test respectively</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Page Turning</source>
        <translation>Page Turning</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>please add device.</source>
        <translation>Please add a device.</translation>
    </message>
    <message>
        <source>There is no actived input.</source>
        <translation>There is no active input.</translation>
    </message>
    <message>
        <source>%1 is not exsit.Unable to open MVR and add subcard</source>
        <translation>%1 does not exist. Unable to open MVR and add the subcard</translation>
    </message>
    <message>
        <source>configurating...</source>
        <translation>Configuring...</translation>
    </message>
    <message>
        <source>configing data , please wait.</source>
        <translation>Configuring data, please wait.</translation>
    </message>
    <message>
        <source>configurate failed</source>
        <translation>Configuration failed</translation>
    </message>
    <message>
        <source>configurate end</source>
        <translation>Configuration finished</translation>
    </message>
    <message>
        <source>configurate MVR failed</source>
        <translation>Configuring MVR failed</translation>
    </message>
    <message>
        <source>%1 create layers failed!</source>
        <translation>%1 create layers failed!</translation>
    </message>
    <message>
        <source>%1-%2 set window data failed!</source>
        <translation>%1-%2 set window data failed!</translation>
    </message>
    <message>
        <source>Update Output FrameTimingData failed.</source>
        <translation>Update Output FrameTimingData failed.</translation>
    </message>
    <message>
        <source>no screens to save preset.</source>
        <translation>No screens to save the preset.</translation>
    </message>
    <message>
        <source>Create preset%1 failed.</source>
        <translation>Create preset%1 failed.</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Page down</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Page up</translation>
    </message>
    <message>
        <source>unable to add input to MVR.</source>
        <translation>Unable to add the input to MVR.</translation>
    </message>
    <message>
        <source>unable to add PGM to MVR.</source>
        <translation>Unable to add PGM to MVR.</translation>
    </message>
    <message>
        <source>There is no screen on the device, the ageing test is stopped.</source>
        <translation>There is no screen on the device, the ageing test is stopped.</translation>
    </message>
    <message>
        <source>The device does not answer, the ageing test is stopped.</source>
        <translation>The device does not answer, the ageing test is stopped.</translation>
    </message>
    <message>
        <source>taking, please wait.</source>
        <translation>taking, please wait.</translation>
    </message>
    <message>
        <source>preset1</source>
        <translation>preset1</translation>
    </message>
    <message>
        <source>preset2</source>
        <translation>preset2</translation>
    </message>
    <message>
        <source>preset128</source>
        <translation>preset128</translation>
    </message>
    <message>
        <source>play preset failed.</source>
        <translation>Playing the preset failed.</translation>
    </message>
    <message>
        <source>playing preset , please wait.</source>
        <translation>playing preset , please wait.</translation>
    </message>
</context>
<context>
    <name>Vorrel::Internal::InterfaceTest</name>
    <message>
        <source>Please connect the signal to the corresponding position of the input identified on the panel.</source>
        <translation>Please connect the signal to the corresponding position of the input identified on the panel.</translation>
    </message>
    <message>
        <source>Testing the interface, please wait.</source>
        <translation>Testing the interface, please wait.</translation>
    </message>
</context>
<context>
    <name>Vorrel::Internal::SourceStatistics</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Input source loss statistics</source>
        <translation>Input source loss statistics</translation>
    </message>
    <message>
        <source>Obtain</source>
        <translation>Obtain</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Port-%1</source>
        <translation>Port-%1</translation>
    </message>
    <message>
        <source>Obtaining the data, please wait.</source>
        <translation>Obtaining the data, please wait.</translation>
    </message>
</context>
<context>
    <name>Vorrel::Internal::TestPanelWidget</name>
    <message>
        <source>exit</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>interface test</source>
        <translation>interface test</translation>
    </message>
    <message>
        <source>ageing test</source>
        <translation>ageing test</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <source>The test mode removes every screen, preset and multiviewer window of the device. Continue?</source>
        <translation>The test mode removes every screen, preset and multiviewer window of the device. Continue?</translation>
    </message>
    <message>
        <source>Disabling MVR...Please wait.</source>
        <translation>Disabling MVR...Please wait.</translation>
    </message>
    <message>
        <source>Enabling MVR... Please wait.</source>
        <translation>Enabling MVR... Please wait.</translation>
    </message>
    <message>
        <source>Exiting test mode... Please wait.</source>
        <translation>Exiting test mode... Please wait.</translation>
    </message>
</context>
<context>
    <name>Vorrel::Internal::VorrelMode</name>
    <message>
        <source>Vorrel</source>
        <translation>Automated Test</translation>
    </message>
    <message>
        <source>Switch to Vorrel module</source>
        <translation>Switch to automated test module</translation>
    </message>
    <message>
        <source>The ageing test is running; leave the test mode with &quot;exit&quot;.</source>
        <translation>The ageing test is running; leave the test mode with &quot;exit&quot;.</translation>
    </message>
</context>
</TS>
