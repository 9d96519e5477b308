<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ControlUnit</name>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Completed with warnings</source>
        <translation>已完成，但有警告</translation>
    </message>
    <message>
        <source>Device response timed out</source>
        <translation>设备响应超时</translation>
    </message>
    <message>
        <source>Device is in a special mode</source>
        <translation>设备处于特殊模式</translation>
    </message>
    <message>
        <source>Server not connected</source>
        <translation>服务未连接</translation>
    </message>
    <message>
        <source>Refused</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Device not found on the server</source>
        <translation>服务中未找到该设备</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>参数无效</translation>
    </message>
    <message>
        <source>Server executable not found</source>
        <translation>未找到服务程序</translation>
    </message>
    <message>
        <source>Server version is too old</source>
        <translation>服务版本过旧</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>Device data could not be read</source>
        <translation>无法读取设备数据</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Connect server</source>
        <translation>连接服务</translation>
    </message>
    <message>
        <source>Sync begin</source>
        <translation>开始同步</translation>
    </message>
    <message>
        <source>Sync end</source>
        <translation>同步结束</translation>
    </message>
    <message>
        <source>Reconnect server</source>
        <translation>重新连接服务</translation>
    </message>
    <message>
        <source>Device list refresh</source>
        <translation>刷新设备列表</translation>
    </message>
    <message>
        <source>Device change auto-report</source>
        <translation>设备变更自动上报</translation>
    </message>
    <message>
        <source>Device sync</source>
        <translation>设备同步</translation>
    </message>
    <message>
        <source>Picture transfer</source>
        <translation>图片传输</translation>
    </message>
    <message>
        <source>Input capture</source>
        <translation>输入截图</translation>
    </message>
    <message>
        <source>PGM capture</source>
        <translation>PGM 截图</translation>
    </message>
    <message>
        <source>Take finished</source>
        <translation>切换完成</translation>
    </message>
    <message>
        <source>BKG transfer</source>
        <translation>背景传输</translation>
    </message>
    <message>
        <source>Logo transfer</source>
        <translation>台标传输</translation>
    </message>
    <message>
        <source>Operation %1</source>
        <translation>操作 %1</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Server unconnected</source>
        <translation>服务未连接</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Result %1</source>
        <translation>结果 %1</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Project file</source>
        <translation>工程文件</translation>
    </message>
    <message>
        <source>Special %1</source>
        <translation>特殊操作 %1</translation>
    </message>
    <message>
        <source>Create on the device</source>
        <translation>在设备上创建</translation>
    </message>
    <message>
        <source>Change on the device</source>
        <translation>在设备上修改</translation>
    </message>
    <message>
        <source>Query of the device</source>
        <translation>查询设备</translation>
    </message>
    <message>
        <source>Removal on the device</source>
        <translation>从设备上删除</translation>
    </message>
    <message>
        <source>Changes on the device</source>
        <translation>在设备上批量修改</translation>
    </message>
    <message>
        <source>Transaction on the device</source>
        <translation>设备事务</translation>
    </message>
    <message>
        <source>Device special mode</source>
        <translation>设备特殊模式</translation>
    </message>
    <message>
        <source>Cancel on the device</source>
        <translation>取消设备操作</translation>
    </message>
    <message>
        <source>Storing the device data</source>
        <translation>正在保存设备数据</translation>
    </message>
</context>
</TS>
