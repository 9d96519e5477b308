<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>EngineerPropertySettingWidget</name>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="109"/>
        <source>project attribute</source>
        <translation>工程属性</translation>
    </message>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="110"/>
        <source>Project name</source>
        <translation>工程名称</translation>
    </message>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="111"/>
        <source>Commect</source>
        <translation>备注</translation>
    </message>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="112"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="113"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="181"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/engineerpropertysettingwidget.cpp" line="181"/>
        <source>The current file already exists</source>
        <translation>当前文件已存在</translation>
    </message>
</context>
<context>
    <name>Harrowk::Internal::EngineerDocBackup</name>
    <message>
        <location filename="../src/engineerdocbackup.cpp" line="145"/>
        <source>Saving the gallery [%1]...</source>
        <translation>正在保存素材库 [%1]...</translation>
    </message>
    <message>
        <location filename="../src/engineerdocbackup.cpp" line="145"/>
        <source>BKG:</source>
        <translation>背景：</translation>
    </message>
</context>
<context>
    <name>Harrowk::Internal::EngineerDocLoad</name>
    <message>
        <location filename="../src/engineerdocload.cpp" line="193"/>
        <location filename="../src/engineerdocload.cpp" line="198"/>
        <location filename="../src/engineerdocload.cpp" line="203"/>
        <source>read device infomation [%1] failed,reason:%2</source>
        <translation>读取设备信息 [%1] 失败，原因：%2</translation>
    </message>
    <message>
        <location filename="../src/engineerdocload.cpp" line="334"/>
        <source>Send Config to Device</source>
        <translation>正在向设备发送配置</translation>
    </message>
    <message>
        <location filename="../src/engineerdocload.cpp" line="378"/>
        <source>LOGO:</source>
        <translation>台标：</translation>
    </message>
    <message>
        <location filename="../src/engineerdocload.cpp" line="378"/>
        <source>BKG:</source>
        <translation>背景：</translation>
    </message>
</context>
<context>
    <name>Harrowk::Internal::EngineerDocOperWidget</name>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="171"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="172"/>
        <source>Save Project</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="173"/>
        <source>Import Project</source>
        <translation>导入工程</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="174"/>
        <source>Apply Others</source>
        <translation>应用到其他设备</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="175"/>
        <source>ALL Save as</source>
        <translation>全部另存为</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="176"/>
        <source>All Delete</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="177"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="400"/>
        <source>Project file</source>
        <translation>工程文件</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="177"/>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="177"/>
        <source>Operations</source>
        <translation>操作</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="355"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="358"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="361"/>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="364"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="380"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="383"/>
        <source>Project</source>
        <translation>工程</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="402"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="512"/>
        <source>file</source>
        <translation>文件</translation>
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
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="435"/>
        <source>Not enough space to import all selected files.</source>
        <translation>空间不足，无法导入所有选中的文件。</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="438"/>
        <source>Import project files,please wait...</source>
        <translation>正在导入工程文件，请稍候...</translation>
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
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="455"/>
        <source>Import as success</source>
        <translation>导入成功</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="470"/>
        <source>The file[%1] context is invalid.</source>
        <translation>文件 [%1] 内容无效。</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="474"/>
        <source>Import project file [%1] failed</source>
        <translation>导入工程文件 [%1] 失败</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="479"/>
        <location filename="../src/engineerdocoperwidget.cpp" line="511"/>
        <source>choose Des Directory</source>
        <translation>选择目标文件夹</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="497"/>
        <source>Cannot save the file because there is not enough storage available.</source>
        <translation>存储空间不足，无法保存文件。</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="507"/>
        <location filename="../src/engineerdocruns.cpp" line="139"/>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="518"/>
        <source>Project File [%1] already exist. Please change file name and try again</source>
        <translation>工程文件 [%1] 已存在，请修改文件名后重试</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="528"/>
        <source>save as project file,please wait...</source>
        <translation>正在另存为工程文件，请稍候...</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="543"/>
        <source>save as success</source>
        <translation>另存为成功</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="557"/>
        <source>save as [%1] failed</source>
        <translation>另存为 [%1] 失败</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="565"/>
        <source>Confirm to delete the selected project file?</source>
        <translation>确定要删除选中的工程文件吗？</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="588"/>
        <source>Delete project file failed!</source>
        <translation>删除工程文件失败！</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="595"/>
        <source>Confirm to delete all project file?</source>
        <translation>确定要删除全部工程文件吗？</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="620"/>
        <source>Delete project file [%1] failed!</source>
        <translation>删除工程文件 [%1] 失败！</translation>
    </message>
    <message>
        <location filename="../src/engineerdocoperwidget.cpp" line="654"/>
        <source>File rename failed</source>
        <translation>文件重命名失败</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="63"/>
        <location filename="../src/engineerdocruns.cpp" line="132"/>
        <location filename="../src/engineerdocruns.cpp" line="145"/>
        <source>Please select a device.</source>
        <translation>请选择一个设备。</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="86"/>
        <location filename="../src/engineerdocruns.cpp" line="477"/>
        <location filename="../src/engineerdocruns.cpp" line="503"/>
        <source>Failed to get device information</source>
        <translation>获取设备信息失败</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="95"/>
        <source>Insufficient default path space to perform current operation</source>
        <translation>默认路径空间不足，无法执行当前操作</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="101"/>
        <location filename="../src/engineerdocruns.cpp" line="171"/>
        <source>No default project name is free in the project folder.</source>
        <translation>工程文件夹中已没有可用的默认工程名称。</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="156"/>
        <source>The file does not exist or the file format is incorrect.</source>
        <translation>文件不存在或文件格式不正确。</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="163"/>
        <source>Whether the current configuration needs to be backed up before the project file is imported?</source>
        <translation>导入工程文件前是否需要备份当前配置？</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="207"/>
        <location filename="../src/engineerdocruns.cpp" line="223"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="208"/>
        <source>Please wait while the project file is exported</source>
        <translation>正在导出工程文件，请稍候</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="252"/>
        <source>The backup project file is missing or damaged; nothing was imported.</source>
        <translation>备份的工程文件缺失或已损坏，未导入任何内容。</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="310"/>
        <source> Restore factory failed </source>
        <translation> 恢复出厂设置失败 </translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="320"/>
        <source>Start save project file</source>
        <translation>开始保存工程文件</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="340"/>
        <location filename="../src/engineerdocruns.cpp" line="358"/>
        <source>Sync device data , please wait.</source>
        <translation>正在同步设备数据，请稍候。</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="376"/>
        <source>Restore factory,please wait...</source>
        <translation>正在恢复出厂设置，请稍候...</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="413"/>
        <source>The device was restored to its factory state before the import; its configuration is now incomplete.</source>
        <translation>导入前设备已恢复为出厂状态，其配置现已不完整。</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="462"/>
        <source>Failed to export bkg</source>
        <translation>导出背景失败</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="465"/>
        <source>Offline device resource file is incomplete</source>
        <translation>离线设备资源文件不完整</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="468"/>
        <location filename="../src/engineerdocruns.cpp" line="493"/>
        <source>User cancels current operation</source>
        <translation>用户取消了当前操作</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="471"/>
        <source>Failed to encrypt file</source>
        <translation>文件加密失败</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="474"/>
        <source>Failed to save json file</source>
        <translation>保存 JSON 文件失败</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="480"/>
        <source>Failed to export preset</source>
        <translation>导出预设失败</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="497"/>
        <source>Incorrect file content</source>
        <translation>文件内容不正确</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="500"/>
        <source>Input or output card mismatch</source>
        <translation>输入卡或输出卡不匹配</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="506"/>
        <source>Failed to decompress file</source>
        <translation>文件解压失败</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="510"/>
        <source>Project file import failed</source>
        <translation>工程文件导入失败</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="513"/>
        <source>Incorrect JSON file</source>
        <translation>JSON 文件不正确</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="516"/>
        <source>Device type mismatch</source>
        <translation>设备类型不匹配</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="519"/>
        <source>Protocol version mismatch</source>
        <translation>协议版本不匹配</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="522"/>
        <source>apply gallery failed</source>
        <translation>应用素材库失败</translation>
    </message>
    <message>
        <location filename="../src/engineerdocruns.cpp" line="525"/>
        <source>Incorrect gallery file.</source>
        <translation>素材库文件不正确。</translation>
    </message>
</context>
<context>
    <name>Harrowk::Internal::HarrowkMode</name>
    <message>
        <location filename="../src/harrowkmode.cpp" line="26"/>
        <source>Project File</source>
        <translation>工程文件</translation>
    </message>
    <message>
        <location filename="../src/harrowkmode.cpp" line="27"/>
        <source>Switch to project file module</source>
        <translation>切换到工程文件模块</translation>
    </message>
</context>
</TS>
