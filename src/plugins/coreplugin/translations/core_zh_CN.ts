<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Core</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Configure...</source>
        <comment>msgShowOptionsDialog</comment>
        <translation>配置...</translation>
    </message>
    <message>
        <source>Open Options dialog.</source>
        <comment>msgShowOptionsDialogToolTip (non-mac version)</comment>
        <translation>打开选项对话框。</translation>
    </message>
</context>
<context>
    <name>Core::ICore</name>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>Based on Qt %1 (%2, %3 bit)</source>
        <translation>基于 Qt %1（%2，%3 位）</translation>
    </message>
    <message>
        <source>Picture loading,Progress: %1%</source>
        <translation>图片加载中，进度：%1%</translation>
    </message>
    <message>
        <source>Picture loading[%1]: %2%</source>
        <translation>图片加载中 [%1]：%2%</translation>
    </message>
    <message>
        <source>Capturing pictures,Progress: %1%</source>
        <translation>正在截图，进度：%1%</translation>
    </message>
</context>
<context>
    <name>Core::Internal::CorePlugin</name>
    <message>
        <source>No themes found in installation.</source>
        <translation>安装中未找到任何主题。</translation>
    </message>
    <message>
        <source>%1 - Plugin loader messages</source>
        <translation>%1 - 插件加载信息</translation>
    </message>
</context>
<context>
    <name>Core::Internal::FancyTabWidget</name>
    <message>
        <source>Device</source>
        <comment>设备</comment>
        <translation>设备</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to close the main program?</source>
        <translation>确定要关闭主程序吗？</translation>
    </message>
    <message>
        <source>device is load,current process is %1% (%2 / %3)</source>
        <translation>设备加载中，当前进度 %1%（%2 / %3）</translation>
    </message>
</context>
<context>
    <name>Core::Internal::LockAuxiliaryScreenDialog</name>
    <message>
        <source>Please enter the correct password into the system on the main screen.</source>
        <translation>请在主屏幕上输入正确的密码进入系统。</translation>
    </message>
</context>
<context>
    <name>Core::Internal::LockPrimaryScreenDialog</name>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The password is wrong, please enter it again!</source>
        <translation>密码错误，请重新输入！</translation>
    </message>
</context>
<context>
    <name>Core::Internal::MainWindow</name>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>The device has not been synchronized, please click Sync device data first</source>
        <translation>设备尚未同步，请先点击同步设备数据</translation>
    </message>
    <message>
        <source>The panel cannot be locked: no unlock password is installed.</source>
        <translation>无法锁定面板：未安装解锁密码。</translation>
    </message>
    <message>
        <source>Connect PemoServer failed! Please try again</source>
        <translation>连接服务失败！请重试</translation>
    </message>
    <message>
        <source>Device update error : %1
please restart Server and App</source>
        <translation>设备更新错误：%1
请重启服务和软件</translation>
    </message>
    <message>
        <source>detected abnormal device data</source>
        <translation>检测到设备数据异常</translation>
    </message>
    <message>
        <source>The system detects device data anomalies. Please reset the device or contact technical support.</source>
        <translation>系统检测到设备数据异常，请重置设备或联系技术支持。</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Application language switching completed.</source>
        <translation>应用程序语言切换完成。</translation>
    </message>
    <message>
        <source>process %1</source>
        <translation>进程 %1</translation>
    </message>
    <message>
        <source>a process of user %1</source>
        <translation>用户 %1 的进程</translation>
    </message>
    <message>
        <source>The device server cannot listen on port %1: %2 holds it. Close that program and reconnect the server.</source>
        <translation>设备服务无法监听端口 %1：%2 占用了该端口。请关闭该程序后重新连接服务。</translation>
    </message>
    <message>
        <source>The path &quot;%1&quot; does not exist.</source>
        <translation>路径“%1”不存在。</translation>
    </message>
    <message>
        <source>The service in the current system is incompatible with the software version, please click to confirm the restart service, click Cancel will not operate the normal device, click close to exit the software.</source>
        <translation>当前系统中的服务与软件版本不兼容。点击确定将重启服务；点击取消将无法正常操作设备；点击关闭将退出软件。</translation>
    </message>
    <message>
        <source>Saving device data , please wait.</source>
        <translation>正在保存设备数据，请稍候。</translation>
    </message>
    <message>
        <source>save data successed</source>
        <translation>数据保存成功</translation>
    </message>
    <message>
        <source>save data failure</source>
        <translation>数据保存失败</translation>
    </message>
    <message>
        <source>Pemo Server:Unconnected,click the button to connect the server.</source>
        <translation>服务：未连接，点击按钮连接服务。</translation>
    </message>
    <message>
        <source>Pemo Server:Connected,click the button to reconnect the server.</source>
        <translation>服务：已连接，点击按钮重新连接服务。</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>:%1</source>
        <translation>：%1</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>%1, failure reason: device %2 %3 %4</source>
        <translation>%1，失败原因：设备 %2 %3 %4</translation>
    </message>
    <message>
        <source>%1, failure reason: %2 %3</source>
        <translation>%1，失败原因：%2 %3</translation>
    </message>
    <message>
        <source>Sync failed, updating synchronized device data, please wait ...</source>
        <translation>同步失败，正在更新已同步的设备数据，请稍候...</translation>
    </message>
    <message>
        <source>The server is being closed.</source>
        <translation>服务正在关闭。</translation>
    </message>
    <message>
        <source>Property (Ctrl+Q)</source>
        <translation>属性 (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Switching the current language of software</source>
        <translation>切换软件当前语言</translation>
    </message>
    <message>
        <source>Sync device data</source>
        <translation>同步设备数据</translation>
    </message>
    <message>
        <source>Save device data</source>
        <translation>保存设备数据</translation>
    </message>
    <message>
        <source>Reconnect Server</source>
        <translation>重新连接服务</translation>
    </message>
    <message>
        <source>Read Device Data</source>
        <translation>读取设备数据</translation>
    </message>
    <message>
        <source>Save Device Data</source>
        <translation>保存设备数据</translation>
    </message>
    <message>
        <source>Initializing the system,please wait...</source>
        <translation>系统初始化中，请稍候...</translation>
    </message>
    <message>
        <source>Starting server , please wait.</source>
        <translation>正在启动服务，请稍候。</translation>
    </message>
    <message>
        <source>Sync device data , please wait.</source>
        <translation>正在同步设备数据，请稍候。</translation>
    </message>
</context>
<context>
    <name>Core::Internal::ThemeChooser</name>
    <message>
        <source>Current theme: %1</source>
        <translation>当前主题：%1</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <source>The theme change will take effect after a restart of software.</source>
        <translation>主题更改将在软件重启后生效。</translation>
    </message>
</context>
<context>
    <name>Core::Internal::ThemeEntry</name>
    <message>
        <source>unnamed</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>Core::Internal::VersionDialog</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;%1&lt;/h3&gt;%2&lt;br/&gt;%3%4%5&lt;br/&gt;Copyright %6-%7 %8. All rights reserved.&lt;br/&gt;&lt;br/&gt;</source>
        <translation>&lt;h3&gt;%1&lt;/h3&gt;%2&lt;br/&gt;%3%4%5&lt;br/&gt;版权所有 %6-%7 %8。保留所有权利。&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;Built on %1 %2&lt;br/&gt;</source>
        <translation>&lt;br/&gt;构建于 %1 %2&lt;br/&gt;</translation>
    </message>
    <message>
        <source>&lt;br/&gt;From revision %1&lt;br/&gt;</source>
        <translation>&lt;br/&gt;源自修订版 %1&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>Core::Internal::Vorrel</name>
    <message>
        <source>Waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Are you sure to enter automated test mode?</source>
        <translation>确定要进入自动测试模式吗？</translation>
    </message>
    <message>
        <source>There is no device,can not enter automated test mode!</source>
        <translation>没有设备，无法进入自动测试模式！</translation>
    </message>
    <message>
        <source>There is no input,can not enter automated test mode!</source>
        <translation>没有输入，无法进入自动测试模式！</translation>
    </message>
    <message>
        <source>There is no output,can not enter automated test mode!</source>
        <translation>没有输出，无法进入自动测试模式！</translation>
    </message>
</context>
<context>
    <name>Core::ModeManager</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>Core::PropertyPopupPlaceHolder</name>
    <message>
        <source>device is load,current process is %1% (%2 / %3)</source>
        <translation>设备加载中，当前进度 %1%（%2 / %3）</translation>
    </message>
</context>
<context>
    <name>DeviceTableInfoDialog</name>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>EquipType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <source>Server %1</source>
        <translation>服务 %1</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>连接中</translation>
    </message>
    <message>
        <source>Device reconnecting , please wait.</source>
        <translation>设备重新连接中，请稍候。</translation>
    </message>
    <message>
        <source>Starting server , please wait.</source>
        <translation>正在启动服务，请稍候。</translation>
    </message>
</context>
</TS>
