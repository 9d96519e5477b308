<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Core::Internal::MainWindow</name>
    <message>
        <source>The device server cannot listen on port %1: %2 holds it. Close that program and reconnect the server.</source>
        <translation>设备服务无法监听端口 %1：%2 占用了该端口。请关闭该程序后重新连接服务。</translation>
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
    <name>Core</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
</TS>
