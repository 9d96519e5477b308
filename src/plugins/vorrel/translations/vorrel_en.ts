<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Vorrel::Internal::AgeingTest</name>
    <message>
        <location filename="../src/ageingtest.cpp" line="192"/>
        <location filename="../src/ageingtest.cpp" line="262"/>
        <source>Not configured, please click one button configuration</source>
        <translation>Not configured, please click one button configuration</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="198"/>
        <source>Step1 Click on [Configuration] to make the device fully loaded</source>
        <translation>Step1 Click on [Configuration] to make the device fully loaded</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="199"/>
        <source>configuretion</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="200"/>
        <source>Step2 Take test and cut-scene test respectively</source>
        <translation>Step2 Take test and cut-scene test respectively</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="201"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="202"/>
        <source>Page Turning</source>
        <translation>Page Turning</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="221"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="249"/>
        <location filename="../src/ageingtest.cpp" line="804"/>
        <source>please add device.</source>
        <translation>Please add a device.</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="273"/>
        <source>There is no actived input.</source>
        <translation>There is no active input.</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="281"/>
        <source>%1 is not exsit.Unable to open MVR and add subcard</source>
        <translation>%1 does not exist. Unable to open MVR and add the subcard</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="286"/>
        <source>configurating...</source>
        <translation>Configuring...</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="291"/>
        <source>configing data , please wait.</source>
        <translation>Configuring data, please wait.</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="299"/>
        <source>configurate failed</source>
        <translation>Configuration failed</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="302"/>
        <source>configurate end</source>
        <translation>Configuration finished</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="305"/>
        <source>configurate MVR failed</source>
        <translation>Configuring MVR failed</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="370"/>
        <source>%1 create layers failed!</source>
        <translation>%1 create layers failed!</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="374"/>
        <source>%1-%2 set window data failed!</source>
        <translation>%1-%2 set window data failed!</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="493"/>
        <source>Update Output FrameTimingData failed.</source>
        <translation>Update Output FrameTimingData failed.</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="568"/>
        <source>no screens to save preset.</source>
        <translation>No screens to save the preset.</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="596"/>
        <source>Create preset%1 failed.</source>
        <translation>Create preset%1 failed.</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="679"/>
        <source>Page down</source>
        <translation>Page down</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="679"/>
        <source>Page up</source>
        <translation>Page up</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="732"/>
        <source>unable to add input to MVR.</source>
        <translation>Unable to add the input to MVR.</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="743"/>
        <source>unable to add PGM to MVR.</source>
        <translation>Unable to add PGM to MVR.</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="803"/>
        <source>There is no screen on the device, the ageing test is stopped.</source>
        <translation>There is no screen on the device, the ageing test is stopped.</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="830"/>
        <source>taking, please wait.</source>
        <translation>taking, please wait.</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="193"/>
        <location filename="../src/ageingtest.cpp" line="882"/>
        <location filename="../src/ageingtest.cpp" line="888"/>
        <source>preset1</source>
        <translation>preset1</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="892"/>
        <source>preset2</source>
        <translation>preset2</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="897"/>
        <source>preset128</source>
        <translation>preset128</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="928"/>
        <source>play preset failed.</source>
        <translation>Playing the preset failed.</translation>
    </message>
    <message>
        <location filename="../src/ageingtest.cpp" line="932"/>
        <source>playing preset , please wait.</source>
        <translation>playing preset , please wait.</translation>
    </message>
</context>
<context>
    <name>Vorrel::Internal::InterfaceTest</name>
    <message>
        <location filename="../src/interfacetest.cpp" line="111"/>
        <source>Please connect the signal to the corresponding position of the input identified on the panel.</source>
        <translation>Please connect the signal to the corresponding position of the input identified on the panel.</translation>
    </message>
    <message>
        <location filename="../src/interfacetest.cpp" line="176"/>
        <location filename="../src/interfacetest.cpp" line="261"/>
        <source>Testing the interface, please wait.</source>
        <translation>Testing the interface, please wait.</translation>
    </message>
</context>
<context>
    <name>Vorrel::Internal::SourceStatistics</name>
    <message>
        <location filename="../src/sourcestatistics.cpp" line="68"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../src/sourcestatistics.cpp" line="69"/>
        <source>Input source loss statistics</source>
        <translation>Input source loss statistics</translation>
    </message>
    <message>
        <location filename="../src/sourcestatistics.cpp" line="70"/>
        <source>Obtain</source>
        <translation>Obtain</translation>
    </message>
    <message>
        <location filename="../src/sourcestatistics.cpp" line="71"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../src/sourcestatistics.cpp" line="93"/>
        <source>Input %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <location filename="../src/sourcestatistics.cpp" line="100"/>
        <source>Port-%1</source>
        <translation>Port-%1</translation>
    </message>
    <message>
        <location filename="../src/sourcestatistics.cpp" line="145"/>
        <source>Obtaining the data, please wait.</source>
        <translation>Obtaining the data, please wait.</translation>
    </message>
</context>
<context>
    <name>Vorrel::Internal::TestPanelWidget</name>
    <message>
        <location filename="../src/testpanelwidget.cpp" line="113"/>
        <source>exit</source>
        <translation>exit</translation>
    </message>
    <message>
        <location filename="../src/testpanelwidget.cpp" line="115"/>
        <source>interface test</source>
        <translation>interface test</translation>
    </message>
    <message>
        <location filename="../src/testpanelwidget.cpp" line="117"/>
        <source>ageing test</source>
        <translation>ageing test</translation>
    </message>
    <message>
        <location filename="../src/testpanelwidget.cpp" line="133"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/testpanelwidget.cpp" line="134"/>
        <source>The test mode removes every screen, preset and multiviewer window of the device. Continue?</source>
        <translation>The test mode removes every screen, preset and multiviewer window of the device. Continue?</translation>
    </message>
    <message>
        <location filename="../src/testpanelwidget.cpp" line="187"/>
        <source>Disabling MVR...Please wait.</source>
        <translation>Disabling MVR...Please wait.</translation>
    </message>
    <message>
        <location filename="../src/testpanelwidget.cpp" line="196"/>
        <source>Enabling MVR... Please wait.</source>
        <translation>Enabling MVR... Please wait.</translation>
    </message>
    <message>
        <location filename="../src/testpanelwidget.cpp" line="209"/>
        <source>Exiting test mode... Please wait.</source>
        <translation>Exiting test mode... Please wait.</translation>
    </message>
</context>
<context>
    <name>Vorrel::Internal::VorrelMode</name>
    <message>
        <location filename="../src/vorrelplugin.cpp" line="40"/>
        <source>Vorrel</source>
        <translation>Automated Test</translation>
    </message>
    <message>
        <location filename="../src/vorrelplugin.cpp" line="41"/>
        <source>Switch to Vorrel module</source>
        <translation>Switch to automated test module</translation>
    </message>
    <message>
        <location filename="../src/vorrelplugin.cpp" line="47"/>
        <source>The ageing test is running; leave the test mode with &quot;exit&quot;.</source>
        <translation>The ageing test is running; leave the test mode with &quot;exit&quot;.</translation>
    </message>
</context>
</TS>
