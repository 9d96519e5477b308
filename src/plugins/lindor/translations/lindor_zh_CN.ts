<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Core</name>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="330"/>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>InputGeneralContent</name>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="6"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="13"/>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="14"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="18"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="22"/>
        <source>Connector Capacity</source>
        <translation>接口容量</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="26"/>
        <source>Input Resolution</source>
        <translation>输入分辨率</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="31"/>
        <source>Color Space</source>
        <translation>色彩空间</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="33"/>
        <source>Bit Depth</source>
        <translation>位深</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="38"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="41"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="43"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="44"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="45"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="46"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../src/inputgeneralcontent.ui" line="50"/>
        <location filename="../src/inputgeneralcontent.ui" line="52"/>
        <source>HDCP</source>
        <translation>HDCP</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputItemPushButton</name>
    <message>
        <location filename="../src/inputitempushbutton.cpp" line="183"/>
        <location filename="../src/inputitempushbutton.cpp" line="208"/>
        <source>No Signal</source>
        <translation>无信号</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementColor</name>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="190"/>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>（PGM 已冻结，暂时无法调节）</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="310"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="311"/>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="313"/>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="314"/>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="315"/>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="317"/>
        <location filename="../src/inputsupplementcolor.cpp" line="320"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="319"/>
        <source>Gamma/Hue/Saturation</source>
        <translation>伽马/色调/饱和度</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="321"/>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="322"/>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementcolor.cpp" line="323"/>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementEdit</name>
    <message>
        <location filename="../src/inputsupplementedit.cpp" line="72"/>
        <location filename="../src/inputsupplementedit.cpp" line="74"/>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementedit.cpp" line="212"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <location filename="../src/inputtiming.cpp" line="126"/>
        <source>Maximum supported bandwidth:%1M,Current bandwidth:%2M.</source>
        <translation>最大支持带宽：%1M，当前带宽：%2M。</translation>
    </message>
    <message>
        <location filename="../src/lindorhelpers.cpp" line="177"/>
        <source>The bandwidth exceeded the max bandwidth limit!</source>
        <translation>带宽超出最大带宽限制！</translation>
    </message>
    <message>
        <location filename="../src/lindorhelpers.cpp" line="186"/>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementGeneral</name>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="110"/>
        <source>RGB Full Range</source>
        <translation>RGB 全范围</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="112"/>
        <source>RGB Reduced Range</source>
        <translation>RGB 限制范围</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="114"/>
        <source>SMPTE Full Range</source>
        <translation>SMPTE 全范围</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="116"/>
        <source>SMPTE Reduced Range</source>
        <translation>SMPTE 限制范围</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="199"/>
        <location filename="../src/inputsupplementgeneral.cpp" line="278"/>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="327"/>
        <source>(Shape is turned on, cannot be adjusted temporarily)</source>
        <translation>（已开启形状，暂时无法调节）</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="363"/>
        <source>No Signal</source>
        <translation>无信号</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="525"/>
        <location filename="../src/inputsupplementgeneral.cpp" line="545"/>
        <location filename="../src/inputsupplementgeneral.cpp" line="716"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="526"/>
        <source>The Input name [%1] already exists,please reset!</source>
        <translation>输入名称 [%1] 已存在，请重新设置！</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="545"/>
        <source>Fail to modify the input name.</source>
        <translation>修改输入名称失败。</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementgeneral.cpp" line="716"/>
        <source>Failed to set HDCP. Please try again.</source>
        <translation>HDCP 设置失败，请重试。</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementMatting</name>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="245"/>
        <source>Cutout</source>
        <translation>抠像</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="246"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="247"/>
        <source>Brightness cutout</source>
        <translation>亮度抠像</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="248"/>
        <source>Color cutout</source>
        <translation>色度抠像</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="249"/>
        <source>Brightness threshold</source>
        <translation>亮度阈值</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="250"/>
        <source>brightness gain</source>
        <translation>亮度增益</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="251"/>
        <source>Pickup</source>
        <translation>取色</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="252"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="253"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="254"/>
        <source>horizontal coordinates</source>
        <translation>水平坐标</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="255"/>
        <source>vertical coordinate</source>
        <translation>垂直坐标</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="256"/>
        <source>background R Value</source>
        <translation>背景 R 值</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="257"/>
        <source>background G Value</source>
        <translation>背景 G 值</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="258"/>
        <source>background B Value</source>
        <translation>背景 B 值</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="259"/>
        <location filename="../src/inputsupplementmatting.cpp" line="260"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="261"/>
        <source>Background the threshold</source>
        <translation>背景阈值</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="262"/>
        <source>Prospects for threshold</source>
        <translation>前景阈值</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementmatting.cpp" line="550"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::InputSupplementWidget</name>
    <message>
        <location filename="../src/inputsupplementwidget.cpp" line="88"/>
        <location filename="../src/inputsupplementwidget.cpp" line="529"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementwidget.cpp" line="90"/>
        <location filename="../src/inputsupplementwidget.cpp" line="275"/>
        <location filename="../src/inputsupplementwidget.cpp" line="531"/>
        <source>EDID</source>
        <translation>EDID</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementwidget.cpp" line="92"/>
        <location filename="../src/inputsupplementwidget.cpp" line="532"/>
        <location filename="../src/inputsupplementwidget.cpp" line="535"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../src/inputsupplementwidget.cpp" line="94"/>
        <location filename="../src/inputsupplementwidget.cpp" line="533"/>
        <location filename="../src/inputsupplementwidget.cpp" line="536"/>
        <source>Matting</source>
        <translation>抠像</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::LindorCenterWidget</name>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="317"/>
        <location filename="../src/lindorcenterwidget.cpp" line="385"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="320"/>
        <location filename="../src/lindorcenterwidget.cpp" line="371"/>
        <source>No Signal</source>
        <translation>无信号</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="322"/>
        <location filename="../src/lindorcenterwidget.cpp" line="358"/>
        <source>Please choose</source>
        <translation>请选择</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="324"/>
        <source>No input source, please add input card to device page</source>
        <translation>没有输入源，请在设备页面添加输入卡</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="325"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="326"/>
        <source>Current resolution</source>
        <translation>当前分辨率</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="327"/>
        <source>Preset resolution</source>
        <translation>预设分辨率</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="328"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="456"/>
        <location filename="../src/lindorcenterwidget.cpp" line="465"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="456"/>
        <source>The input name [%1] already exists!</source>
        <translation>输入名称 [%1] 已存在！</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="465"/>
        <source>Fail to modify the input name.</source>
        <translation>修改输入名称失败。</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="483"/>
        <source>Updating input data , please wait.</source>
        <translation>正在更新输入数据，请稍候。</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="585"/>
        <source>The connector information of the input cannot be read, so the resolution is not sent.</source>
        <translation>无法读取该输入的接口信息，因此未发送此分辨率。</translation>
    </message>
    <message>
        <location filename="../src/lindorcenterwidget.cpp" line="614"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>Lindor::Internal::LindorMode</name>
    <message>
        <location filename="../src/lindorplugin.cpp" line="53"/>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <location filename="../src/lindorplugin.cpp" line="54"/>
        <source>Switch to input configuration module</source>
        <translation>切换到输入配置模块</translation>
    </message>
</context>
</TS>
