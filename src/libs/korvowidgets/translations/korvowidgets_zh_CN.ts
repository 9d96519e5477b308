<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Korvo::Widgets::AttributeSetWidget</name>
    <message>
        <source>Mask</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::CheckedOutputs</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ColorSliders</name>
    <message>
        <source>R</source>
        <translation>红</translation>
    </message>
    <message>
        <source>G</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>B</source>
        <translation>蓝</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ColorWidget</name>
    <message>
        <source>title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>整体</translation>
    </message>
    <message>
        <source>R</source>
        <translation>红</translation>
    </message>
    <message>
        <source>G</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>B</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ConnectorContentWidget</name>
    <message>
        <source>Not implemented connector type</source>
        <translation>暂不支持的接口类型</translation>
    </message>
    <message>
        <source>SDI Connector Settings</source>
        <translation>SDI 接口设置</translation>
    </message>
    <message>
        <source>HDMI Connector Settings</source>
        <translation>HDMI 接口设置</translation>
    </message>
    <message>
        <source>DVI Connector Settings</source>
        <translation>DVI 接口设置</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ConnectorWidget</name>
    <message>
        <source>Connector Set</source>
        <translation>接口设置</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::DMTEditFrame</name>
    <message>
        <source>Horizontal </source>
        <translation>行</translation>
    </message>
    <message>
        <source>Vertical </source>
        <translation>场</translation>
    </message>
    <message>
        <source>Existing Template</source>
        <translation>现有模板</translation>
    </message>
    <message>
        <source>Custom Template</source>
        <translation>自定义模板</translation>
    </message>
    <message>
        <source>Choose EDID templates file</source>
        <translation>选择 EDID 模板文件</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>刷新率</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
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
        <source>SL</source>
        <translation>单链路</translation>
    </message>
    <message>
        <source>DL</source>
        <translation>双链路</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>Color/Sample/Bit</source>
        <translation>色彩/采样/位深</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>色彩范围</translation>
    </message>
    <message>
        <source>Connector Capacity</source>
        <translation>接口容量</translation>
    </message>
    <message>
        <source>RGB/4:4:4/8</source>
        <translation>RGB/4:4:4/8</translation>
    </message>
    <message>
        <source>YCbCr/4:2:2/10</source>
        <translation>YCbCr/4:2:2/10</translation>
    </message>
    <message>
        <source>RGB_Full_Range</source>
        <translation>RGB 全范围</translation>
    </message>
    <message>
        <source>RGB_Reduced_Range</source>
        <translation>RGB 限制范围</translation>
    </message>
    <message>
        <source>SMPTE_Full_Range</source>
        <translation>SMPTE 全范围</translation>
    </message>
    <message>
        <source>SMPTE_Reduced_Range</source>
        <translation>SMPTE 限制范围</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EdidDMTSchemaDisplayWidget</name>
    <message>
        <source>Active Video</source>
        <translation>有效视频</translation>
    </message>
    <message>
        <source>Hor Sync Time</source>
        <translation>行同步时间</translation>
    </message>
    <message>
        <source>H Back Porch</source>
        <translation>行后肩</translation>
    </message>
    <message>
        <source>Hor Active Video</source>
        <translation>行有效视频</translation>
    </message>
    <message>
        <source>H Front Porch</source>
        <translation>行前肩</translation>
    </message>
    <message>
        <source>Ver Sync Time</source>
        <translation>场同步时间</translation>
    </message>
    <message>
        <source>V Back Porch</source>
        <translation>场后肩</translation>
    </message>
    <message>
        <source>Ver Acive Video</source>
        <translation>场有效视频</translation>
    </message>
    <message>
        <source>V Front Porch</source>
        <translation>场前肩</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EdidSupplement</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>FreshRate</source>
        <translation>刷新率</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EdidSupplementAdvanced</name>
    <message>
        <source>Horizontal total width</source>
        <translation>行总宽度</translation>
    </message>
    <message>
        <source>Horizontal Addr Time</source>
        <translation>行有效时间</translation>
    </message>
    <message>
        <source>Horizontal front shoulder</source>
        <translation>行前肩</translation>
    </message>
    <message>
        <source>Horizontal synchronization</source>
        <translation>行同步</translation>
    </message>
    <message>
        <source>Horizontal polarity</source>
        <translation>行极性</translation>
    </message>
    <message>
        <source>Vertical total width</source>
        <translation>场总宽度</translation>
    </message>
    <message>
        <source>Vertical Addr Time</source>
        <translation>场有效时间</translation>
    </message>
    <message>
        <source>Vertical front shoulder</source>
        <translation>场前肩</translation>
    </message>
    <message>
        <source>Vertical sync</source>
        <translation>场同步</translation>
    </message>
    <message>
        <source>Vertical polarity</source>
        <translation>场极性</translation>
    </message>
    <message>
        <source>Refresh rate</source>
        <translation>刷新率</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::EmptyPropertyContentWidget</name>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>No Data</source>
        <translation>无数据</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::FileBrowseWidget</name>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Scanning picture. . .</source>
        <translation>正在扫描图片...</translation>
    </message>
    <message>
        <source>Browse pictures</source>
        <translation>浏览图片</translation>
    </message>
    <message>
        <source>The image being scanned is complete. . .</source>
        <translation>图片扫描完成...</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::FileDialogEx</name>
    <message>
        <source>USB Disks</source>
        <translation>U 盘</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>MutiSelect</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>%1
The file name cannot be used here.
Please give a name in the listed folder.</source>
        <translation>%1
此处不能使用该文件名。
请在列出的文件夹中输入名称。</translation>
    </message>
    <message>
        <source>%1
The file name is too long.
Please give a name of at most %2 bytes.</source>
        <translation>%1
文件名过长。
请输入不超过 %2 字节的名称。</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换？</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
未找到文件。
请确认文件名是否正确。</translation>
    </message>
    <message>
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
        <source>Go to parent</source>
        <translation>返回上一级</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::HDMIConnectorWidget</name>
    <message>
        <source>ColorSpace/Samping/Bitdepth</source>
        <translation>色彩空间/采样/位深</translation>
    </message>
    <message>
        <source>Color Range</source>
        <translation>色彩范围</translation>
    </message>
    <message>
        <source>Connect Capacity</source>
        <translation>接口容量</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ImageQualityFrame</name>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::InputDetailListWidgetItem</name>
    <message>
        <source>No signal</source>
        <translation>无信号</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::InputListWidget</name>
    <message>
        <source>No input sources. Please add input cards on Device page.</source>
        <translation>没有输入源，请在设备页面添加输入卡。</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::InterceptWidget</name>
    <message>
        <source>Intercept</source>
        <translation>截取</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::Internal::FileDialogExPrivate</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::LayerWidget</name>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::MaterailCutDialog</name>
    <message>
        <source>Clipping pictures</source>
        <translation>裁剪图片</translation>
    </message>
    <message>
        <source>Maximum support resolution:%1*%2,current resolution:%3*%4.</source>
        <translation>最大支持分辨率：%1*%2，当前分辨率：%3*%4。</translation>
    </message>
    <message>
        <source>Picture beyond maximum limit.</source>
        <translation>图片超出最大限制。</translation>
    </message>
    <message>
        <source>Cutting</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Auto scaling</source>
        <translation>自动缩放</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::MaterailScaleWidget</name>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::PolarityWidget</name>
    <message>
        <source>Total</source>
        <translation>总数</translation>
    </message>
    <message>
        <source>Front Proch</source>
        <translation>前肩</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::PresetResolutionDialog</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::PresupposeDialolg</name>
    <message>
        <source>please select standard resolution</source>
        <translation>请选择标准分辨率</translation>
    </message>
    <message>
        <source>please select standard frequence</source>
        <translation>请选择标准刷新率</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select the complete standard data</source>
        <translation>请选择完整的标准参数</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ResolutionWidget</name>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>刷新率</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SDIConnectorWidget</name>
    <message>
        <source>HD 1.5G</source>
        <translation>HD 1.5G</translation>
    </message>
    <message>
        <source>HD 3G</source>
        <translation>HD 3G</translation>
    </message>
    <message>
        <source>SDIType</source>
        <translation>SDI 类型</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ScreenHeaderListWidget</name>
    <message>
        <source>MultiSelect</source>
        <translation>多选</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::ScreenListWidget</name>
    <message>
        <source> and </source>
        <translation>和</translation>
    </message>
    <message>
        <source>No %1 available. Please add them on Screen page.</source>
        <translation>没有可用的 %1，请在屏幕页面添加。</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SearchWidget</name>
    <message>
        <source>search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SpecialColorWidget</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SpecialColorsWidget</name>
    <message>
        <source>Gammar</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::SupplememtInterceptWidget</name>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::TestPictureWidget</name>
    <message>
        <source>Test Picture</source>
        <translation>测试画面</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>测试图案</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>Korvo::Widgets::tbar</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>MaterailCutWidget</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Slot %1</source>
        <translation>槽位 %1</translation>
    </message>
    <message>
        <source>Connector %1</source>
        <translation>接口 %1</translation>
    </message>
</context>
<context>
    <name>TestPictureFrames</name>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
</context>
<context>
    <name>color</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>testpattern</name>
    <message>
        <source>testpattern</source>
        <translation>测试图案</translation>
    </message>
</context>
</TS>
