<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Korvo::Widgets::AttributeSetWidget</name>
    <message>
        <location filename="../src/attributesetwidget.cpp" line="119"/>
        <source>Mask</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <location filename="../src/attributesetwidget.cpp" line="122"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::CheckedOutputs</name>
    <message>
        <location filename="../src/checkedoutputs.cpp" line="33"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location filename="../src/checkedoutputs.cpp" line="42"/>
        <source>Selected</source>
        <translation>已选</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ColorSliders</name>
    <message>
        <location filename="../src/colorwidget.cpp" line="81"/>
        <source>R</source>
        <translation>红</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="82"/>
        <source>G</source>
        <translation>绿</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="83"/>
        <source>B</source>
        <translation>蓝</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ColorWidget</name>
    <message>
        <location filename="../src/colorwidget.cpp" line="163"/>
        <source>title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="166"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="186"/>
        <source>Overall</source>
        <translation>整体</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="187"/>
        <source>R</source>
        <translation>红</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="188"/>
        <source>G</source>
        <translation>绿</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="189"/>
        <source>B</source>
        <translation>蓝</translation>
    </message>
    <message>
        <location filename="../src/colorwidget.cpp" line="190"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ConnectorContentWidget</name>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="254"/>
        <source>Not implemented connector type</source>
        <translation>暂不支持的接口类型</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="259"/>
        <source>SDI Connector Settings</source>
        <translation>SDI 接口设置</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="266"/>
        <source>HDMI Connector Settings</source>
        <translation>HDMI 接口设置</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="277"/>
        <source>DVI Connector Settings</source>
        <translation>DVI 接口设置</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ConnectorWidget</name>
    <message>
        <location filename="../src/connectorwidget.cpp" line="186"/>
        <source>Connector Set</source>
        <translation>接口设置</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::DMTEditFrame</name>
    <message>
        <location filename="../src/dmteditframe.cpp" line="41"/>
        <location filename="../src/dmteditframe.cpp" line="132"/>
        <source>Horizontal </source>
        <translation>行</translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="42"/>
        <location filename="../src/dmteditframe.cpp" line="134"/>
        <source>Vertical </source>
        <translation>场</translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="84"/>
        <source>Existing Template</source>
        <translation>现有模板</translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="85"/>
        <source>Custom Template</source>
        <translation>自定义模板</translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="125"/>
        <source>Choose EDID templates file</source>
        <translation>选择 EDID 模板文件</translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="141"/>
        <source>Refresh Rate</source>
        <translation>刷新率</translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="523"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/dmteditframe.cpp" line="524"/>
        <source>Failed to read EDID file!
%1
%2</source>
        <translation>读取 EDID 文件失败！
%1
%2</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::DVIConnectorWidget</name>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="93"/>
        <location filename="../src/connectorcontentwidget.cpp" line="156"/>
        <source>SL</source>
        <translation>单链路</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="95"/>
        <location filename="../src/connectorcontentwidget.cpp" line="156"/>
        <source>DL</source>
        <translation>双链路</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="97"/>
        <location filename="../src/connectorcontentwidget.cpp" line="156"/>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="120"/>
        <source>Color/Sample/Bit</source>
        <translation>色彩/采样/位深</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="120"/>
        <source>Color Range</source>
        <translation>色彩范围</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="121"/>
        <source>Connector Capacity</source>
        <translation>接口容量</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="145"/>
        <source>RGB/4:4:4/8</source>
        <translation>RGB/4:4:4/8</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="145"/>
        <source>YCbCr/4:2:2/10</source>
        <translation>YCbCr/4:2:2/10</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="151"/>
        <source>RGB_Full_Range</source>
        <translation>RGB 全范围</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="151"/>
        <source>RGB_Reduced_Range</source>
        <translation>RGB 限制范围</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="151"/>
        <source>SMPTE_Full_Range</source>
        <translation>SMPTE 全范围</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="151"/>
        <source>SMPTE_Reduced_Range</source>
        <translation>SMPTE 限制范围</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EdidDMTSchemaDisplayWidget</name>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="68"/>
        <source>Active Video</source>
        <translation>有效视频</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="90"/>
        <source>Hor Sync Time</source>
        <translation>行同步时间</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="92"/>
        <source>H Back Porch</source>
        <translation>行后肩</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="94"/>
        <source>Hor Active Video</source>
        <translation>行有效视频</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="96"/>
        <source>H Front Porch</source>
        <translation>行前肩</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="132"/>
        <source>Ver Sync Time</source>
        <translation>场同步时间</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="132"/>
        <source>V Back Porch</source>
        <translation>场后肩</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="133"/>
        <source>Ver Acive Video</source>
        <translation>场有效视频</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="133"/>
        <source>V Front Porch</source>
        <translation>场前肩</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EdidSupplement</name>
    <message>
        <location filename="../src/edidsupplement.cpp" line="216"/>
        <location filename="../src/edidsupplement.cpp" line="252"/>
        <location filename="../src/edidsupplement.cpp" line="258"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../src/edidsupplement.cpp" line="251"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location filename="../src/edidsupplement.cpp" line="253"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../src/edidsupplement.cpp" line="254"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../src/edidsupplement.cpp" line="255"/>
        <source>FreshRate</source>
        <translation>刷新率</translation>
    </message>
    <message>
        <location filename="../src/edidsupplement.cpp" line="256"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EdidSupplementAdvanced</name>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="251"/>
        <source>Horizontal total width</source>
        <translation>行总宽度</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="252"/>
        <source>Horizontal Addr Time</source>
        <translation>行有效时间</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="253"/>
        <source>Horizontal front shoulder</source>
        <translation>行前肩</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="254"/>
        <source>Horizontal synchronization</source>
        <translation>行同步</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="255"/>
        <source>Horizontal polarity</source>
        <translation>行极性</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="256"/>
        <source>Vertical total width</source>
        <translation>场总宽度</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="257"/>
        <source>Vertical Addr Time</source>
        <translation>场有效时间</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="258"/>
        <source>Vertical front shoulder</source>
        <translation>场前肩</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="259"/>
        <source>Vertical sync</source>
        <translation>场同步</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="260"/>
        <source>Vertical polarity</source>
        <translation>场极性</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="261"/>
        <source>Refresh rate</source>
        <translation>刷新率</translation>
    </message>
    <message>
        <location filename="../src/edidsupplementadvanced.cpp" line="262"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EmptyPropertyContentWidget</name>
    <message>
        <location filename="../src/ipropertysubwidget.cpp" line="53"/>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <location filename="../src/ipropertysubwidget.cpp" line="56"/>
        <source>No Data</source>
        <translation>无数据</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::FileBrowseWidget</name>
    <message>
        <location filename="../src/filebrowsewidget.cpp" line="209"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/filebrowsewidget.cpp" line="209"/>
        <location filename="../src/filebrowsewidget.cpp" line="332"/>
        <source>Scanning picture. . .</source>
        <translation>正在扫描图片...</translation>
    </message>
    <message>
        <location filename="../src/filebrowsewidget.cpp" line="235"/>
        <source>Browse pictures</source>
        <translation>浏览图片</translation>
    </message>
    <message>
        <location filename="../src/filebrowsewidget.cpp" line="280"/>
        <source>The image being scanned is complete. . .</source>
        <translation>图片扫描完成...</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::FileDialogEx</name>
    <message>
        <location filename="../src/filedialogex.cpp" line="99"/>
        <source>USB Disks</source>
        <translation>U 盘</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="142"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="144"/>
        <source>MutiSelect</source>
        <translation>多选</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="171"/>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="178"/>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="186"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="188"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="331"/>
        <source>Directories</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="674"/>
        <source>%1
The file name cannot be used here.
Please give a name in the listed folder.</source>
        <translation>%1
此处不能使用该文件名。
请在列出的文件夹中输入名称。</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="682"/>
        <source>%1
The file name is too long.
Please give a name of at most %2 bytes.</source>
        <translation>%1
文件名过长。
请输入不超过 %2 字节的名称。</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="690"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换？</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="706"/>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
未找到文件。
请确认文件名是否正确。</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="723"/>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
未找到文件夹。
请确认文件夹名称是否正确。</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::FileDialogExRightListModel</name>
    <message>
        <location filename="../src/filedialogexrightlistmodel.cpp" line="163"/>
        <source>Go to parent</source>
        <translation>返回上一级</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::HDMIConnectorWidget</name>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="183"/>
        <source>ColorSpace/Samping/Bitdepth</source>
        <translation>色彩空间/采样/位深</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="184"/>
        <source>Color Range</source>
        <translation>色彩范围</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="185"/>
        <source>Connect Capacity</source>
        <translation>接口容量</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ImageQualityFrame</name>
    <message>
        <location filename="../src/imagequalityframe.cpp" line="38"/>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <location filename="../src/imagequalityframe.cpp" line="43"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::InputDetailListWidgetItem</name>
    <message>
        <location filename="../src/inputdetaillistwidgetitem.cpp" line="113"/>
        <source>No signal</source>
        <translation>无信号</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::InputListWidget</name>
    <message>
        <location filename="../src/inputlistwidget.cpp" line="102"/>
        <source>No input sources. Please add input cards on Device page.</source>
        <translation>没有输入源，请在设备页面添加输入卡。</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::InterceptWidget</name>
    <message>
        <location filename="../src/interceptwidget.cpp" line="45"/>
        <source>Intercept</source>
        <translation>截取</translation>
    </message>
    <message>
        <location filename="../src/interceptwidget.cpp" line="48"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../src/interceptwidget.cpp" line="72"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../src/interceptwidget.cpp" line="73"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../src/interceptwidget.cpp" line="74"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../src/interceptwidget.cpp" line="75"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::Internal::FileDialogExPrivate</name>
    <message>
        <location filename="../src/filedialogex.cpp" line="616"/>
        <location filename="../src/filedialogex.cpp" line="622"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="618"/>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <location filename="../src/filedialogex.cpp" line="620"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::LayerWidget</name>
    <message>
        <location filename="../src/layerwidget.cpp" line="41"/>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <location filename="../src/layerwidget.cpp" line="41"/>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <location filename="../src/layerwidget.cpp" line="41"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::MaterailCutDialog</name>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="269"/>
        <source>Clipping pictures</source>
        <translation>裁剪图片</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="283"/>
        <source>Maximum support resolution:%1*%2,current resolution:%3*%4.</source>
        <translation>最大支持分辨率：%1*%2，当前分辨率：%3*%4。</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="295"/>
        <source>Picture beyond maximum limit.</source>
        <translation>图片超出最大限制。</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="310"/>
        <source>Cutting</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="311"/>
        <source>Auto scaling</source>
        <translation>自动缩放</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::MaterailScaleWidget</name>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="220"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="220"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::PolarityWidget</name>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="299"/>
        <source>Total</source>
        <translation>总数</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="300"/>
        <source>Front Proch</source>
        <translation>前肩</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="301"/>
        <source>Active</source>
        <translation>有效</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="302"/>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="310"/>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="313"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="314"/>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::PresetResolutionDialog</name>
    <message>
        <location filename="../src/presetresolutiondialog.cpp" line="75"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::PresupposeDialolg</name>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="85"/>
        <source>please select standard resolution</source>
        <translation>请选择标准分辨率</translation>
    </message>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="86"/>
        <source>please select standard frequence</source>
        <translation>请选择标准刷新率</translation>
    </message>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="87"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="88"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="116"/>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="255"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/presupposedialolg.cpp" line="256"/>
        <source>Please select the complete standard data</source>
        <translation>请选择完整的标准参数</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ResolutionWidget</name>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="66"/>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="67"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="89"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="91"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../src/resolutionwidget.cpp" line="93"/>
        <source>Refresh Rate</source>
        <translation>刷新率</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SDIConnectorWidget</name>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="106"/>
        <source>HD 1.5G</source>
        <translation>HD 1.5G</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="108"/>
        <source>HD 3G</source>
        <translation>HD 3G</translation>
    </message>
    <message>
        <location filename="../src/connectorcontentwidget.cpp" line="214"/>
        <source>SDIType</source>
        <translation>SDI 类型</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ScreenHeaderListWidget</name>
    <message>
        <location filename="../src/screenheaderlistwidget.cpp" line="36"/>
        <location filename="../src/screenheaderlistwidget.cpp" line="73"/>
        <source>MultiSelect</source>
        <translation>多选</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ScreenListWidget</name>
    <message>
        <location filename="../src/screenlistwidget.cpp" line="51"/>
        <source> and </source>
        <translation>和</translation>
    </message>
    <message>
        <location filename="../src/screenlistwidget.cpp" line="54"/>
        <source>No %1 available. Please add them on Screen page.</source>
        <translation>没有可用的 %1，请在屏幕页面添加。</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SearchWidget</name>
    <message>
        <location filename="../src/checkedoutputs.cpp" line="84"/>
        <location filename="../src/checkedoutputs.cpp" line="87"/>
        <source>search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SpecialColorWidget</name>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="34"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="45"/>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="50"/>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="54"/>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SpecialColorsWidget</name>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="177"/>
        <source>Gammar</source>
        <translation>伽马</translation>
    </message>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="179"/>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <location filename="../src/specialcolorwidget.cpp" line="181"/>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SupplememtInterceptWidget</name>
    <message>
        <location filename="../src/supplememtinterceptwidget.cpp" line="23"/>
        <location filename="../src/supplememtinterceptwidget.cpp" line="370"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../src/supplememtinterceptwidget.cpp" line="24"/>
        <location filename="../src/supplememtinterceptwidget.cpp" line="371"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../src/supplememtinterceptwidget.cpp" line="35"/>
        <location filename="../src/supplememtinterceptwidget.cpp" line="379"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../src/supplememtinterceptwidget.cpp" line="378"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::TestPictureWidget</name>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="63"/>
        <source>Test Picture</source>
        <translation>测试画面</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="70"/>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="71"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="81"/>
        <source>Test Pattern</source>
        <translation>测试图案</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="85"/>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="96"/>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="96"/>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="96"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location filename="../src/testpicturewidget.cpp" line="115"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::tbar</name>
    <message>
        <location filename="../src/tbar.cpp" line="21"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>MaterailCutWidget</name>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="91"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="92"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="93"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../src/materailcutdialog.cpp" line="94"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/connectorwidget.cpp" line="88"/>
        <source>Slot %1</source>
        <translation>槽位 %1</translation>
    </message>
    <message>
        <location filename="../src/connectorwidget.cpp" line="89"/>
        <source>Connector %1</source>
        <translation>接口 %1</translation>
    </message>
</context>
<context>
    <name>TestPictureFrames</name>
    <message>
        <location filename="../src/testpictureframes.cpp" line="261"/>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <location filename="../src/testpictureframes.cpp" line="262"/>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <location filename="../src/testpictureframes.cpp" line="263"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
</context>
<context>
    <name>color</name>
    <message>
        <location filename="../src/supplememtcolorwidget.cpp" line="22"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../src/supplememtcolorwidget.cpp" line="42"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>testpattern</name>
    <message>
        <location filename="../src/testpictureframes.cpp" line="27"/>
        <source>testpattern</source>
        <translation>测试图案</translation>
    </message>
</context>
</TS>
