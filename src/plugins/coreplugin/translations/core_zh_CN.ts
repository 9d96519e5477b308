<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Core</name>
    <message>
        <location filename="../src/mainwindow.cpp" line="1057"/>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <location filename="../src/icore.cpp" line="323"/>
        <source>Configure...</source>
        <comment>msgShowOptionsDialog</comment>
        <translation>配置...</translation>
    </message>
    <message>
        <location filename="../src/icore.cpp" line="328"/>
        <source>Open Options dialog.</source>
        <comment>msgShowOptionsDialogToolTip (non-mac version)</comment>
        <translation>打开选项对话框。</translation>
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
        <translation>基于 Qt %1（%2，%3 位）</translation>
    </message>
    <message>
        <location filename="../src/icore.cpp" line="347"/>
        <source>Picture loading,Progress: %1%</source>
        <translation>图片加载中，进度：%1%</translation>
    </message>
    <message>
        <location filename="../src/icore.cpp" line="348"/>
        <source>Picture loading[%1]: %2%</source>
        <translation>图片加载中 [%1]：%2%</translation>
    </message>
    <message>
        <location filename="../src/icore.cpp" line="352"/>
        <source>Capturing pictures,Progress: %1%</source>
        <translation>正在截图，进度：%1%</translation>
    </message>
</context>
<context>
    <name>Core::Internal::CorePlugin</name>
    <message>
        <location filename="../src/coreplugin.cpp" line="109"/>
        <source>No themes found in installation.</source>
        <translation>安装中未找到任何主题。</translation>
    </message>
    <message>
        <location filename="../src/coreplugin.cpp" line="141"/>
        <source>%1 - Plugin loader messages</source>
        <translation>%1 - 插件加载信息</translation>
    </message>
</context>
<context>
    <name>Core::Internal::EmptyCenterWidget</name>
    <message>
        <location filename="../src/emptycenterwidget.cpp" line="22"/>
        <source>Select a mode above to begin.</source>
        <translation>请在上方选择一个模块开始。</translation>
    </message>
</context>
<context>
    <name>Core::Internal::FancyTabWidget</name>
    <message>
        <location filename="../src/fancytabwidget.cpp" line="490"/>
        <location filename="../src/fancytabwidget.cpp" line="752"/>
        <source>Device</source>
        <comment>设备</comment>
        <translation>设备</translation>
    </message>
    <message>
        <location filename="../src/fancytabwidget.cpp" line="764"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/fancytabwidget.cpp" line="765"/>
        <source>Are you sure to close the main program?</source>
        <translation>确定要关闭主程序吗？</translation>
    </message>
    <message>
        <location filename="../src/fancytabwidget.cpp" line="862"/>
        <source>device is load,current process is %1% (%2 / %3)</source>
        <translation>设备加载中，当前进度 %1%（%2 / %3）</translation>
    </message>
</context>
<context>
    <name>Core::Internal::LockAuxiliaryScreenDialog</name>
    <message>
        <location filename="../src/lockscreendialog.cpp" line="76"/>
        <source>Please enter the correct password into the system on the main screen.</source>
        <translation>请在主屏幕上输入正确的密码进入系统。</translation>
    </message>
</context>
<context>
    <name>Core::Internal::LockPrimaryScreenDialog</name>
    <message>
        <location filename="../src/lockscreendialog.cpp" line="246"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/lockscreendialog.cpp" line="246"/>
        <source>The password is wrong, please enter it again!</source>
        <translation>密码错误，请重新输入！</translation>
    </message>
</context>
<context>
    <name>Core::Internal::MainWindow</name>
    <message>
        <location filename="../src/mainwindow.cpp" line="286"/>
        <location filename="../src/mainwindow.cpp" line="799"/>
        <location filename="../src/mainwindow.cpp" line="1072"/>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <location filename="../src/mainwindow_devices.cpp" line="117"/>
        <source>The device has not been synchronized, please click Sync device data first</source>
        <translation>设备尚未同步，请先点击同步设备数据</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="213"/>
        <source>The panel cannot be locked: no unlock password is installed.</source>
        <translation>无法锁定面板：未安装解锁密码。</translation>
    </message>
    <message>
        <location filename="../src/mainwindow_devices.cpp" line="365"/>
        <source>Connect PemoServer failed! Please try again</source>
        <translation>连接服务失败！请重试</translation>
    </message>
    <message>
        <location filename="../src/mainwindow_devices.cpp" line="373"/>
        <source>Device update error : %1
please restart Server and App</source>
        <translation>设备更新错误：%1
请重启服务和软件</translation>
    </message>
    <message>
        <location filename="../src/mainwindow_devices.cpp" line="385"/>
        <source>detected abnormal device data</source>
        <translation>检测到设备数据异常</translation>
    </message>
    <message>
        <location filename="../src/mainwindow_devices.cpp" line="387"/>
        <source>The system detects device data anomalies. Please reset the device or contact technical support.</source>
        <translation>系统检测到设备数据异常，请重置设备或联系技术支持。</translation>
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
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1056"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="384"/>
        <source>Application language switching completed.</source>
        <translation>应用程序语言切换完成。</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="630"/>
        <source>The path &quot;%1&quot; does not exist.</source>
        <translation>路径“%1”不存在。</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="709"/>
        <source>The service in the current system is incompatible with the software version, please click to confirm the restart service, click Cancel will not operate the normal device, click close to exit the software.</source>
        <translation>当前系统中的服务与软件版本不兼容。点击确定将重启服务；点击取消将无法正常操作设备；点击关闭将退出软件。</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="772"/>
        <source>Saving device data , please wait.</source>
        <translation>正在保存设备数据，请稍候。</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="777"/>
        <source>save data successed</source>
        <translation>数据保存成功</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="777"/>
        <source>save data failure</source>
        <translation>数据保存失败</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="802"/>
        <location filename="../src/mainwindow.cpp" line="813"/>
        <location filename="../src/mainwindow.cpp" line="947"/>
        <location filename="../src/mainwindow.cpp" line="1074"/>
        <source>Pemo Server:Unconnected,click the button to connect the server.</source>
        <translation>服务：未连接，点击按钮连接服务。</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="809"/>
        <location filename="../src/mainwindow.cpp" line="1073"/>
        <source>Pemo Server:Connected,click the button to reconnect the server.</source>
        <translation>服务：已连接，点击按钮重新连接服务。</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="883"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="885"/>
        <source>:%1</source>
        <translation>：%1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="893"/>
        <location filename="../src/mainwindow.cpp" line="905"/>
        <source>(%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="899"/>
        <source>%1, failure reason: device %2 %3 %4</source>
        <translation>%1，失败原因：设备 %2 %3 %4</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="903"/>
        <source>%1, failure reason: %2 %3</source>
        <translation>%1，失败原因：%2 %3</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="910"/>
        <source>Sync failed, updating synchronized device data, please wait ...</source>
        <translation>同步失败，正在更新已同步的设备数据，请稍候...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="946"/>
        <source>The server is being closed.</source>
        <translation>服务正在关闭。</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1058"/>
        <source>Property (Ctrl+Q)</source>
        <translation>属性 (Ctrl+Q)</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1060"/>
        <source>Switching the current language of software</source>
        <translation>切换软件当前语言</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1062"/>
        <source>Sync device data</source>
        <translation>同步设备数据</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1064"/>
        <source>Save device data</source>
        <translation>保存设备数据</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1065"/>
        <source>Reconnect Server</source>
        <translation>重新连接服务</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1061"/>
        <source>Read Device Data</source>
        <translation>读取设备数据</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="1063"/>
        <source>Save Device Data</source>
        <translation>保存设备数据</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="584"/>
        <source>Initializing the system,please wait...</source>
        <translation>系统初始化中，请稍候...</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="661"/>
        <location filename="../src/mainwindow.cpp" line="713"/>
        <source>Starting server , please wait.</source>
        <translation>正在启动服务，请稍候。</translation>
    </message>
    <message>
        <location filename="../src/mainwindow.cpp" line="669"/>
        <location filename="../src/mainwindow.cpp" line="740"/>
        <location filename="../src/mainwindow.cpp" line="750"/>
        <location filename="../src/mainwindow.cpp" line="820"/>
        <location filename="../src/mainwindow_devices.cpp" line="120"/>
        <location filename="../src/mainwindow_devices.cpp" line="403"/>
        <source>Sync device data , please wait.</source>
        <translation>正在同步设备数据，请稍候。</translation>
    </message>
</context>
<context>
    <name>Core::Internal::ThemeChooser</name>
    <message>
        <location filename="../src/themeentry.cpp" line="155"/>
        <source>Current theme: %1</source>
        <translation>当前主题：%1</translation>
    </message>
    <message>
        <location filename="../src/themeentry.cpp" line="178"/>
        <source>Restart Required</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <location filename="../src/themeentry.cpp" line="179"/>
        <source>The theme change will take effect after a restart of software.</source>
        <translation>主题更改将在软件重启后生效。</translation>
    </message>
</context>
<context>
    <name>Core::Internal::ThemeEntry</name>
    <message>
        <location filename="../src/themeentry.cpp" line="48"/>
        <source>unnamed</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>Core::Internal::VersionDialog</name>
    <message>
        <location filename="../src/versiondialog.cpp" line="18"/>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <location filename="../src/versiondialog.cpp" line="32"/>
        <source>&lt;h3&gt;%1&lt;/h3&gt;%2&lt;br/&gt;%3%4%5&lt;br/&gt;Copyright %6-%7 %8. All rights reserved.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;%2&lt;br/&gt;%3%4%5&lt;br/&gt;版权所有 %6-%7 %8。保留所有权利。&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../src/versiondialog.cpp" line="41"/>
        <source>&lt;br/&gt;Built on %1 %2&lt;br/&gt;</source>
        <translation>&lt;br/&gt;构建于 %1 %2&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../src/versiondialog.cpp" line="42"/>
        <source>&lt;br/&gt;From revision %1&lt;br/&gt;</source>
        <translation>&lt;br/&gt;源自修订版 %1&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>Core::Internal::Vorrel</name>
    <message>
        <location filename="../src/vorrel.cpp" line="32"/>
        <source>Waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../src/vorrel.cpp" line="45"/>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <location filename="../src/vorrel.cpp" line="46"/>
        <source>Are you sure to enter automated test mode?</source>
        <translation>确定要进入自动测试模式吗？</translation>
    </message>
    <message>
        <location filename="../src/vorrel.cpp" line="54"/>
        <source>There is no device,can not enter automated test mode!</source>
        <translation>没有设备，无法进入自动测试模式！</translation>
    </message>
    <message>
        <location filename="../src/vorrel.cpp" line="56"/>
        <source>There is no input,can not enter automated test mode!</source>
        <translation>没有输入，无法进入自动测试模式！</translation>
    </message>
    <message>
        <location filename="../src/vorrel.cpp" line="58"/>
        <source>There is no output,can not enter automated test mode!</source>
        <translation>没有输出，无法进入自动测试模式！</translation>
    </message>
</context>
<context>
    <name>Core::ModeManager</name>
    <message>
        <location filename="../src/modemanager.cpp" line="185"/>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>Core::PropertyPopupPlaceHolder</name>
    <message>
        <location filename="../src/propertypopup.cpp" line="268"/>
        <source>device is load,current process is %1% (%2 / %3)</source>
        <translation>设备加载中，当前进度 %1%（%2 / %3）</translation>
    </message>
</context>
<context>
    <name>DeviceTableInfoDialog</name>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="61"/>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="61"/>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="61"/>
        <source>EquipType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="62"/>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="62"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="62"/>
        <location filename="../src/devicetableinfodialog.cpp" line="179"/>
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="99"/>
        <source>Server %1</source>
        <translation>服务 %1</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="155"/>
        <location filename="../src/devicetableinfodialog.cpp" line="169"/>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="169"/>
        <location filename="../src/devicetableinfodialog.cpp" line="202"/>
        <source>Connecting</source>
        <translation>连接中</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="203"/>
        <source>Device reconnecting , please wait.</source>
        <translation>设备重新连接中，请稍候。</translation>
    </message>
    <message>
        <location filename="../src/devicetableinfodialog.cpp" line="211"/>
        <source>Starting server , please wait.</source>
        <translation>正在启动服务，请稍候。</translation>
    </message>
</context>
</TS>
