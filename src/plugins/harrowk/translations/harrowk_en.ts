<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>EngineerPropertySettingWidget</name>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="109"/>
        <source>project attribute</source>
        <translation>Project attributes</translation>
    </message>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="110"/>
        <source>Project name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="111"/>
        <source>Commect</source>
        <translation>Comment</translation>
    </message>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="112"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="113"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="181"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="181"/>
        <source>The current file already exists</source>
        <translation>The current file already exists</translation>
    </message>
</context>
<context>
    <name>Harrowk::Internal::EngineerDocBackup</name>
    <message>
        <location filename="../src/engineerdocbackup.cpp" line="145"/>
        <source>Saving the gallery [%1]...</source>
        <translation>Saving the gallery [%1]...</translation>
    </message>
    <message>
        <location filename="../src/engineerdocbackup.cpp" line="145"/>
        <source>BKG:</source>
        <translation>BKG:</translation>
    </message>
</context>
<context>
    <name>Harrowk::Internal::EngineerDocLoad</name>
    <message>
        <location filename="../src/engineerdocload.cpp" line="193"/>
        <location filename="../src/engineerdocload.cpp" line="198"/>
        <location filename="../src/engineerdocload.cpp" line="203"/>
        <source>read device infomation [%1] failed,reason:%2</source>
        <translation>Reading device information [%1] failed, reason: %2</translation>
    </message>
    <message>
        <location filename="../src/engineerdocload.cpp" line="334"/>
        <source>Send Config to Device</source>
        <translation>Send Config to Device</translation>
    </message>
    <message>
        <location filename="../src/engineerdocload.cpp" line="378"/>
        <source>LOGO:</source>
        <translation>LOGO:</translation>
    </message>
    <message>
        <location filename="../src/engineerdocload.cpp" line="378"/>
        <source>BKG:</source>
        <translation>BKG:</translation>
    </message>
</context>
<context>
    <name>Harrowk::Internal::EngineerDocOperWidget</name>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="171"/>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="172"/>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="173"/>
        <source>Import Project</source>
        <translation>Import Project</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="174"/>
        <source>Apply Others</source>
        <translation>Apply Others</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="175"/>
        <source>ALL Save as</source>
        <translation>ALL Save as</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="176"/>
        <source>All Delete</source>
        <translation>All Delete</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="177"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="400"/>
        <source>Project file</source>
        <translation>Project file</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="177"/>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="177"/>
        <source>Operations</source>
        <translation>Operations</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="355"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="358"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="361"/>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="364"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="380"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="383"/>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="402"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="512"/>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="435"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="455"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="507"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="520"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="543"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="565"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="595"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="654"/>
        <location filename="../src/engineerdocruns.cpp" line="139"/>
        <location filename="../src/engineerdocruns.cpp" line="156"/>
        <location filename="../src/engineerdocruns.cpp" line="163"/>
        <location filename="../src/engineerdocruns.cpp" line="252"/>
        <location filename="../src/engineerdocruns.cpp" line="412"/>
        <location filename="../src/engineerdocruns.cpp" line="485"/>
        <location filename="../src/engineerdocruns.cpp" line="530"/>
        <source>Remind</source>
        <translation>Remind</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="435"/>
        <source>Not enough space to import all selected files.</source>
        <translation>Not enough space to import all selected files.</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="438"/>
        <source>Import project files,please wait...</source>
        <translation>Import project files,please wait...</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="453"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="496"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="541"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="588"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="619"/>
        <location filename="../src/engineerdocruns.cpp" line="63"/>
        <location filename="../src/engineerdocruns.cpp" line="86"/>
        <location filename="../src/engineerdocruns.cpp" line="94"/>
        <location filename="../src/engineerdocruns.cpp" line="101"/>
        <location filename="../src/engineerdocruns.cpp" line="132"/>
        <location filename="../src/engineerdocruns.cpp" line="145"/>
        <location filename="../src/engineerdocruns.cpp" line="170"/>
        <location filename="../src/engineerdocruns.cpp" line="310"/>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="455"/>
        <source>Import as success</source>
        <translation>Import succeeded</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="470"/>
        <source>The file[%1] context is invalid.</source>
        <translation>The content of the file [%1] is invalid.</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="474"/>
        <source>Import project file [%1] failed</source>
        <translation>Import project file [%1] failed</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="479"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="511"/>
        <source>choose Des Directory</source>
        <translation>Choose the destination folder</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="497"/>
        <source>Cannot save the file because there is not enough storage available.</source>
        <translation>Cannot save the file because there is not enough storage available.</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="507"/>
        <location filename="../src/engineerdocruns.cpp" line="139"/>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="518"/>
        <source>Project File [%1] already exist. Please change file name and try again</source>
        <translation>Project File [%1] already exist. Please change file name and try again</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="528"/>
        <source>save as project file,please wait...</source>
        <translation>save as project file,please wait...</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="543"/>
        <source>save as success</source>
        <translation>save as success</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="557"/>
        <source>save as [%1] failed</source>
        <translation>save as [%1] failed</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="565"/>
        <source>Confirm to delete the selected project file?</source>
        <translation>Confirm to delete the selected project file?</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="588"/>
        <source>Delete project file failed!</source>
        <translation>Delete project file failed!</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="595"/>
        <source>Confirm to delete all project file?</source>
        <translation>Confirm to delete all project file?</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="620"/>
        <source>Delete project file [%1] failed!</source>
        <translation>Delete project file [%1] failed!</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="654"/>
        <source>File rename failed</source>
        <translation>File rename failed</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="63"/>
        <location filename="../src/engineerdocruns.cpp" line="132"/>
        <location filename="../src/engineerdocruns.cpp" line="145"/>
        <source>Please select a device.</source>
        <translation>Please select a device.</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="86"/>
        <location filename="../src/engineerdocruns.cpp" line="477"/>
        <location filename="../src/engineerdocruns.cpp" line="503"/>
        <source>Failed to get device information</source>
        <translation>Failed to get device information</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="95"/>
        <source>Insufficient default path space to perform current operation</source>
        <translation>Insufficient default path space to perform current operation</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="101"/>
        <location filename="../src/engineerdocruns.cpp" line="171"/>
        <source>No default project name is free in the project folder.</source>
        <translation>No default project name is free in the project folder.</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="156"/>
        <source>The file does not exist or the file format is incorrect.</source>
        <translation>The file does not exist or the file format is incorrect.</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="163"/>
        <source>Whether the current configuration needs to be backed up before the project file is imported?</source>
        <translation>Whether the current configuration needs to be backed up before the project file is imported?</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="207"/>
        <location filename="../src/engineerdocruns.cpp" line="223"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="208"/>
        <source>Please wait while the project file is exported</source>
        <translation>Please wait while the project file is exported</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="252"/>
        <source>The backup project file is missing or damaged; nothing was imported.</source>
        <translation>The backup project file is missing or damaged; nothing was imported.</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="310"/>
        <source> Restore factory failed </source>
        <translation> Restore factory failed </translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="320"/>
        <source>Start save project file</source>
        <translation>Start save project file</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="340"/>
        <location filename="../src/engineerdocruns.cpp" line="358"/>
        <source>Sync device data , please wait.</source>
        <translation>Sync device data , please wait.</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="376"/>
        <source>Restore factory,please wait...</source>
        <translation>Restore factory,please wait...</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="413"/>
        <source>The device was restored to its factory state before the import; its configuration is now incomplete.</source>
        <translation>The device was restored to its factory state before the import; its configuration is now incomplete.</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="462"/>
        <source>Failed to export bkg</source>
        <translation>Failed to export bkg</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="465"/>
        <source>Offline device resource file is incomplete</source>
        <translation>Offline device resource file is incomplete</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="468"/>
        <location filename="../src/engineerdocruns.cpp" line="493"/>
        <source>User cancels current operation</source>
        <translation>User cancels current operation</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="471"/>
        <source>Failed to encrypt file</source>
        <translation>Failed to encrypt file</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="474"/>
        <source>Failed to save json file</source>
        <translation>Failed to save json file</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="480"/>
        <source>Failed to export preset</source>
        <translation>Failed to export preset</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="497"/>
        <source>Incorrect file content</source>
        <translation>Incorrect file content</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="500"/>
        <source>Input or output card mismatch</source>
        <translation>Input or output card mismatch</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="506"/>
        <source>Failed to decompress file</source>
        <translation>Failed to decompress file</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="510"/>
        <source>Project file import failed</source>
        <translation>Project file import failed</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="513"/>
        <source>Incorrect JSON file</source>
        <translation>Incorrect JSON file</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="516"/>
        <source>Device type mismatch</source>
        <translation>Device type mismatch</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="519"/>
        <source>Protocol version mismatch</source>
        <translation>Protocol version mismatch</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="522"/>
        <source>apply gallery failed</source>
        <translation>apply gallery failed</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="525"/>
        <source>Incorrect gallery file.</source>
        <translation>Incorrect gallery file.</translation>
    </message>
</context>
<context>
    <name>Harrowk::Internal::HarrowkMode</name>
    <message>
        <location filename="../src/harrowkmode.cpp" line="26"/>
        <source>Project File</source>
        <translation>Project File</translation>
    </message>
    <message>
        <location filename="../src/harrowkmode.cpp" line="27"/>
        <source>Switch to project file module</source>
        <translation>Switch to project file module</translation>
    </message>
</context>
</TS>
