<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Vorrel::Internal::AgeingTest</name>
    <message>
        <source>Not configured, please click one button configuration</source>
        <translation>未配置，请点击一键配置</translation>
    </message>
    <message>
        <source>Step1 Click on [Configuration] to make the device fully loaded</source>
        <translation>第一步 点击[配置]使设备满载</translation>
    </message>
    <message>
        <source>configuretion</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Step2 Take test and cut-scene test respectively</source>
        <translation>第二步 分别进行切换测试和场景切换测试</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Page Turning</source>
        <translation>翻页</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>please add device.</source>
        <translation>请添加设备。</translation>
    </message>
    <message>
        <source>There is no actived input.</source>
        <translation>没有已激活的输入。</translation>
    </message>
    <message>
        <source>%1 is not exsit.Unable to open MVR and add subcard</source>
        <translation>%1 不存在，无法打开多画面监视并添加子卡</translation>
    </message>
    <message>
        <source>configurating...</source>
        <translation>正在配置...</translation>
    </message>
    <message>
        <source>configing data , please wait.</source>
        <translation>正在配置数据，请稍候。</translation>
    </message>
    <message>
        <source>configurate failed</source>
        <translation>配置失败</translation>
    </message>
    <message>
        <source>configurate end</source>
        <translation>配置完成</translation>
    </message>
    <message>
        <source>configurate MVR failed</source>
        <translation>配置多画面监视失败</translation>
    </message>
    <message>
        <source>%1 create layers failed!</source>
        <translation>%1 创建图层失败！</translation>
    </message>
    <message>
        <source>%1-%2 set window data failed!</source>
        <translation>%1-%2 设置窗口数据失败！</translation>
    </message>
    <message>
        <source>Update Output FrameTimingData failed.</source>
        <translation>更新输出帧时序数据失败。</translation>
    </message>
    <message>
        <source>no screens to save preset.</source>
        <translation>没有可保存预设的屏幕。</translation>
    </message>
    <message>
        <source>Create preset%1 failed.</source>
        <translation>创建预设%1失败。</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>unable to add input to MVR.</source>
        <translation>无法将输入添加到多画面监视。</translation>
    </message>
    <message>
        <source>unable to add PGM to MVR.</source>
        <translation>无法将 PGM 添加到多画面监视。</translation>
    </message>
    <message>
        <source>There is no screen on the device, the ageing test is stopped.</source>
        <translation>设备上没有屏幕，老化测试已停止。</translation>
    </message>
    <message>
        <source>The device does not answer, the ageing test is stopped.</source>
        <translation>设备没有应答，老化测试已停止。</translation>
    </message>
    <message>
        <source>taking, please wait.</source>
        <translation>正在切换，请稍候。</translation>
    </message>
    <message>
        <source>preset1</source>
        <translation>预设1</translation>
    </message>
    <message>
        <source>preset2</source>
        <translation>预设2</translation>
    </message>
    <message>
        <source>preset128</source>
        <translation>预设128</translation>
    </message>
    <message>
        <source>play preset failed.</source>
        <translation>调用预设失败。</translation>
    </message>
    <message>
        <source>playing preset , please wait.</source>
        <translation>正在调用预设，请稍候。</translation>
    </message>
</context>
<context>
    <name>Vorrel::Internal::InterfaceTest</name>
    <message>
        <source>Please connect the signal to the corresponding position of the input identified on the panel.</source>
        <translation>请将信号接入面板上标识的输入对应位置。</translation>
    </message>
    <message>
        <source>Testing the interface, please wait.</source>
        <translation>正在测试接口，请稍候。</translation>
    </message>
</context>
<context>
    <name>Vorrel::Internal::SourceStatistics</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Input source loss statistics</source>
        <translation>输入源丢失统计</translation>
    </message>
    <message>
        <source>Obtain</source>
        <translation>获取</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>输入 %1</translation>
    </message>
    <message>
        <source>Port-%1</source>
        <translation>端口-%1</translation>
    </message>
    <message>
        <source>Obtaining the data, please wait.</source>
        <translation>正在获取数据，请稍候。</translation>
    </message>
</context>
<context>
    <name>Vorrel::Internal::TestPanelWidget</name>
    <message>
        <source>exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>interface test</source>
        <translation>接口测试</translation>
    </message>
    <message>
        <source>ageing test</source>
        <translation>老化测试</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The test mode removes every screen, preset and multiviewer window of the device. Continue?</source>
        <translation>测试模式将删除设备的所有屏幕、预设和多画面监视窗口。是否继续？</translation>
    </message>
    <message>
        <source>Disabling MVR...Please wait.</source>
        <translation>正在关闭多画面监视...请稍候。</translation>
    </message>
    <message>
        <source>Enabling MVR... Please wait.</source>
        <translation>正在开启多画面监视...请稍候。</translation>
    </message>
    <message>
        <source>Exiting test mode... Please wait.</source>
        <translation>正在退出测试模式...请稍候。</translation>
    </message>
</context>
<context>
    <name>Vorrel::Internal::VorrelMode</name>
    <message>
        <source>Vorrel</source>
        <translation>自动测试</translation>
    </message>
    <message>
        <source>Switch to Vorrel module</source>
        <translation>切换到自动测试模块</translation>
    </message>
    <message>
        <source>The ageing test is running; leave the test mode with &quot;exit&quot;.</source>
        <translation>老化测试正在运行，请点击“退出”离开测试模式。</translation>
    </message>
</context>
</TS>
