<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Core</name>
    <message>
        <location filename="../fenwaldwidget.cpp" line="287"/>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::CreateScreenWidget</name>
    <message>
        <location filename="../createscreenwidget.cpp" line="244"/>
        <source>Screen Type:</source>
        <translation>屏幕类型：</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="245"/>
        <source>Screen Name:</source>
        <translation>屏幕名称：</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="246"/>
        <source>Regular Screen</source>
        <translation>普通屏幕</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="247"/>
        <source>Aux Screen</source>
        <translation>辅助屏</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="249"/>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="250"/>
        <source>Columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="251"/>
        <source>New Screen</source>
        <translation>新建屏幕</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="363"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="363"/>
        <source>the modify screen name [%1] is existed,please reset</source>
        <translation>修改的屏幕名称 [%1] 已存在，请重新设置</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="557"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="579"/>
        <source>Incomplete aux screen is not allowed to be created, please complete splicing</source>
        <translation>不允许创建不完整的辅助屏，请完成拼接</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="630"/>
        <location filename="../createscreenwidget.cpp" line="642"/>
        <source>Fail to add screen.</source>
        <translation>添加屏幕失败。</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="670"/>
        <location filename="../createscreenwidget.cpp" line="679"/>
        <source>Fail to add aux screen.</source>
        <translation>添加辅助屏失败。</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="931"/>
        <source>the OUTPUT connector type is diffrent by others.</source>
        <translation>该输出的接口类型与其他输出不同。</translation>
    </message>
    <message>
        <location filename="../createscreenwidget.cpp" line="248"/>
        <source>Super Screen</source>
        <translation>超级屏幕</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationMode</name>
    <message>
        <location filename="../destinationmode.cpp" line="63"/>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <location filename="../destinationmode.cpp" line="64"/>
        <source>Switch to Screen configuration module</source>
        <translation>切换到屏幕配置模块</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementAdvance</name>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="223"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="224"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="225"/>
        <source>FEnable</source>
        <translation>启用融合</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="226"/>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="227"/>
        <location filename="../destinationsupplementadvance.cpp" line="229"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="228"/>
        <source>fWidth</source>
        <translation>融合宽度</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="230"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="231"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="232"/>
        <source>Fusion settings</source>
        <translation>融合设置</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="233"/>
        <source>Output interface location</source>
        <translation>输出接口位置</translation>
    </message>
    <message>
        <location filename="../destinationsupplementadvance.cpp" line="234"/>
        <source>Virtual points</source>
        <translation>虚拟点</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementColor</name>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="139"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="140"/>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="142"/>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="143"/>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="144"/>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="146"/>
        <location filename="../destinationsupplementcolor.cpp" line="149"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="148"/>
        <source>Gamma/Hue/Saturation</source>
        <translation>伽马/色调/饱和度</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="150"/>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="151"/>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="152"/>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <location filename="../destinationsupplementcolor.cpp" line="352"/>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>（PGM 已冻结，暂时无法调节）</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementGeneral</name>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="98"/>
        <location filename="../destinationsupplementgeneral.cpp" line="181"/>
        <source>General Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="141"/>
        <location filename="../destinationsupplementgeneral.cpp" line="182"/>
        <source>Test Pattern</source>
        <translation>测试画面</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="180"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="183"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="184"/>
        <source>Output Number</source>
        <translation>输出数量</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="185"/>
        <source>Mosaic Area</source>
        <translation>拼接区域</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="310"/>
        <source>%1*%2</source>
        <translation>%1*%2</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="351"/>
        <source>(PGM is frozen, cannot be adjusted temporarily)</source>
        <translation>（PGM 已冻结，暂时无法调节）</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="376"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../destinationsupplementgeneral.cpp" line="377"/>
        <source>the modify screen name [%1] is existed,please reset</source>
        <translation>修改的屏幕名称 [%1] 已存在，请重新设置</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationSupplementOutput</name>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="174"/>
        <source>AOI setting</source>
        <translation>输出区域设置</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="176"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="177"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="178"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="179"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="181"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="182"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="332"/>
        <source>Diagram</source>
        <translation>示意图</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="335"/>
        <source>resolution ratio:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="367"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../destinationsupplementoutput.cpp" line="367"/>
        <source>Failed to set AOI. Please try again.</source>
        <translation>输出区域设置失败，请重试。</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::FenwaldWidget</name>
    <message>
        <location filename="../fenwaldwidget.cpp" line="292"/>
        <location filename="../fenwaldwidget.cpp" line="500"/>
        <source>No screen added, please click the add button in the lower left corner to add the screen</source>
        <translation>尚未添加屏幕，请点击左下角的添加按钮添加屏幕</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="305"/>
        <location filename="../fenwaldwidget.cpp" line="1075"/>
        <location filename="../fenwaldwidget.cpp" line="1076"/>
        <location filename="../fenwaldwidget.cpp" line="1196"/>
        <source>The output card has been removed</source>
        <translation>输出卡已被移除</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1223"/>
        <location filename="../fenwaldwidget.cpp" line="1234"/>
        <source>Screeen is used in </source>
        <translation>屏幕已被用于</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1223"/>
        <location filename="../fenwaldwidget.cpp" line="1244"/>
        <source>AUX Layer</source>
        <translation>辅助屏图层</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1223"/>
        <location filename="../fenwaldwidget.cpp" line="1245"/>
        <source>. Are you sure to delete it?</source>
        <translation>。确定要删除吗？</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1236"/>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1240"/>
        <source>MVR</source>
        <translation>多画面监视</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1253"/>
        <source>Are you sure to remove %1?</source>
        <translation>确定要移除 %1 吗？</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1255"/>
        <location filename="../fenwaldwidget.cpp" line="1304"/>
        <location filename="../fenwaldwidget.cpp" line="1312"/>
        <location filename="../fenwaldwidget.cpp" line="1362"/>
        <location filename="../fenwaldwidget.cpp" line="1387"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1264"/>
        <location filename="../fenwaldwidget.cpp" line="1297"/>
        <source>Cleaning the data of SCREEN , please wait.</source>
        <translation>正在清除屏幕数据，请稍候。</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1304"/>
        <location filename="../fenwaldwidget.cpp" line="1363"/>
        <source>Fail to remove screen.</source>
        <translation>移除屏幕失败。</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1312"/>
        <source>Are you sure to delete all screens?</source>
        <translation>确定要删除所有屏幕吗？</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1321"/>
        <source>Deleting all screens from device, please wait.</source>
        <translation>正在从设备删除所有屏幕，请稍候。</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="1388"/>
        <source>This operation can not be completed because the current number of additional screens is greater than the maximum number of screens.</source>
        <translation>当前屏幕数量已达到最大屏幕数量，无法完成此操作。</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::FlickrScreenItem</name>
    <message>
        <location filename="../flickrscreenitem.cpp" line="104"/>
        <source>Mosaic Area:%1*%2</source>
        <translation>拼接区域：%1*%2</translation>
    </message>
    <message>
        <location filename="../flickrscreenitem.cpp" line="105"/>
        <source>%1 Layers</source>
        <translation>%1 个图层</translation>
    </message>
    <message>
        <location filename="../flickrscreenitem.cpp" line="106"/>
        <source>%1 Ouputs</source>
        <translation>%1 个输出</translation>
    </message>
</context>
<context>
    <name>FenwaldWidget</name>
    <message>
        <location filename="../fenwaldwidget.cpp" line="204"/>
        <location filename="../fenwaldwidget.cpp" line="279"/>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <location filename="../fenwaldwidget.cpp" line="205"/>
        <location filename="../fenwaldwidget.cpp" line="280"/>
        <source>details</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>GridLayoutSettingWidget</name>
    <message>
        <location filename="../gridlayoutsettingwidget.cpp" line="71"/>
        <source>OverView</source>
        <translation>概览</translation>
    </message>
    <message>
        <location filename="../gridlayoutsettingwidget.cpp" line="77"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../gridlayoutsettingwidget.cpp" line="78"/>
        <source>rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <location filename="../gridlayoutsettingwidget.cpp" line="79"/>
        <source>columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <location filename="../gridlayoutsettingwidget.cpp" line="151"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../gridlayoutsettingwidget.cpp" line="152"/>
        <source>The count of the items can not be more than %1.</source>
        <translation>数量不能超过 %1。</translation>
    </message>
</context>
<context>
    <name>ScreenDetailView</name>
    <message>
        <location filename="../screendetailcanvas.cpp" line="229"/>
        <location filename="../screendetailview.cpp" line="762"/>
        <source>The output card has been removed</source>
        <translation>输出卡已被移除</translation>
    </message>
    <message>
        <location filename="../screendetailcanvas.cpp" line="392"/>
        <location filename="../screendetailedit.cpp" line="56"/>
        <location filename="../screendetailedit.cpp" line="114"/>
        <location filename="../screendetailedit.cpp" line="126"/>
        <location filename="../screendetailedit.cpp" line="133"/>
        <location filename="../screendetailedit.cpp" line="182"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../screendetailcanvas.cpp" line="393"/>
        <location filename="../screendetailedit.cpp" line="823"/>
        <location filename="../screendetailedit.cpp" line="924"/>
        <source>Fail to pdate output org to screen.</source>
        <translation>更新输出在屏幕中的起点失败。</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="115"/>
        <location filename="../screendetailedit.cpp" line="134"/>
        <source>The output interface has been exhausted and cannot be completed!</source>
        <translation>输出接口已用尽，无法完成！</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="127"/>
        <source>The AUX interface has been exhausted and cannot be completed!</source>
        <translation>辅助屏接口已用尽，无法完成！</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="145"/>
        <source>This operation will empty the relevant </source>
        <translation>此操作将清空相关的</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="156"/>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="159"/>
        <location filename="../screendetailedit.cpp" line="164"/>
        <source>,</source>
        <translation>、</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="160"/>
        <source>MVR</source>
        <translation>多画面监视</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="165"/>
        <location filename="../screendetailedit.cpp" line="174"/>
        <source>AUX Layer</source>
        <translation>辅助屏图层</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="181"/>
        <source>,Do you want to continue?</source>
        <translation>，是否继续？</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="190"/>
        <source>Cleaning the data of SCREEN , please wait.</source>
        <translation>正在清除屏幕数据，请稍候。</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="245"/>
        <location filename="../screendetailedit.cpp" line="251"/>
        <source>the OUTPUT framerate is diffrent by others.</source>
        <translation>该输出的帧率与其他输出不同。</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="255"/>
        <source>the OUTPUT connector type is diffrent by others.</source>
        <translation>该输出的接口类型与其他输出不同。</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="358"/>
        <location filename="../screendetailedit.cpp" line="395"/>
        <source>Fail to add output to screen.</source>
        <translation>向屏幕添加输出失败。</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="389"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="476"/>
        <source>Fail to update output orgPoint.</source>
        <translation>更新输出起点失败。</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="558"/>
        <location filename="../screendetailedit.cpp" line="574"/>
        <source>Fail to remove output from screen.</source>
        <translation>从屏幕移除输出失败。</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="716"/>
        <source>please select a screen.</source>
        <translation>请选择一个屏幕。</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="727"/>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../screendetailedit.cpp" line="753"/>
        <source>Setting screen layout, please wait.</source>
        <translation>正在设置屏幕布局，请稍候。</translation>
    </message>
    <message>
        <location filename="../screendetailview.cpp" line="64"/>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <location filename="../screendetailview.cpp" line="66"/>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../screendetailview.cpp" line="68"/>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <location filename="../screendetailview.cpp" line="70"/>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
</context>
<context>
    <name>ScreenScaleWidget</name>
    <message>
        <location filename="../screenscalewidget.cpp" line="63"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../screenscalewidget.cpp" line="64"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location filename="../screenscalewidget.cpp" line="65"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location filename="../screenscalewidget.cpp" line="66"/>
        <source>adapt</source>
        <translation>适应</translation>
    </message>
</context>
<context>
    <name>VirtualPointWidget</name>
    <message>
        <location filename="../virtualpointwidget.cpp" line="238"/>
        <source>Configure screen size</source>
        <translation>配置屏幕尺寸</translation>
    </message>
    <message>
        <location filename="../virtualpointwidget.cpp" line="239"/>
        <location filename="../virtualpointwidget.cpp" line="240"/>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../virtualpointwidget.cpp" line="241"/>
        <location filename="../virtualpointwidget.cpp" line="242"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../virtualpointwidget.cpp" line="243"/>
        <source>Actual screen size</source>
        <translation>实际屏幕尺寸</translation>
    </message>
    <message>
        <location filename="../virtualpointwidget.cpp" line="245"/>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
</context>
</TS>
