<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ControlUnit</name>
    <message>
        <location filename="../src/controlunit.cpp" line="9"/>
        <location filename="../src/controlunit.cpp" line="57"/>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="10"/>
        <source>Completed with warnings</source>
        <translation>已完成，但有警告</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="11"/>
        <source>Device response timed out</source>
        <translation>设备响应超时</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="12"/>
        <source>Device is in a special mode</source>
        <translation>设备处于特殊模式</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="13"/>
        <source>Server not connected</source>
        <translation>服务未连接</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="14"/>
        <source>Refused</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="15"/>
        <source>Device not found on the server</source>
        <translation>服务中未找到该设备</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="16"/>
        <source>Invalid argument</source>
        <translation>参数无效</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="17"/>
        <source>Server executable not found</source>
        <translation>未找到服务程序</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="18"/>
        <source>Server version is too old</source>
        <translation>服务版本过旧</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="19"/>
        <source>Operation cancelled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="20"/>
        <source>Device data could not be read</source>
        <translation>无法读取设备数据</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="22"/>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="34"/>
        <location filename="../src/controlunit.cpp" line="55"/>
        <location filename="../src/controlunit.cpp" line="67"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="35"/>
        <source>Connect server</source>
        <translation>连接服务</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="36"/>
        <source>Sync begin</source>
        <translation>开始同步</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="37"/>
        <source>Sync end</source>
        <translation>同步结束</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="38"/>
        <source>Reconnect server</source>
        <translation>重新连接服务</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="39"/>
        <source>Device list refresh</source>
        <translation>刷新设备列表</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="40"/>
        <source>Device change auto-report</source>
        <translation>设备变更自动上报</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="41"/>
        <source>Device sync</source>
        <translation>设备同步</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="42"/>
        <source>Picture transfer</source>
        <translation>图片传输</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="43"/>
        <source>Input capture</source>
        <translation>输入截图</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="44"/>
        <source>PGM capture</source>
        <translation>PGM 截图</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="45"/>
        <source>Take finished</source>
        <translation>切换完成</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="46"/>
        <source>BKG transfer</source>
        <translation>背景传输</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="47"/>
        <source>Logo transfer</source>
        <translation>台标传输</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="48"/>
        <source>Operation %1</source>
        <translation>操作 %1</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="56"/>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="58"/>
        <source>Server unconnected</source>
        <translation>服务未连接</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="59"/>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="60"/>
        <source>Result %1</source>
        <translation>结果 %1</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="68"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="69"/>
        <source>Project file</source>
        <translation>工程文件</translation>
    </message>
    <message>
        <location filename="../src/controlunit.cpp" line="70"/>
        <source>Special %1</source>
        <translation>特殊操作 %1</translation>
    </message>
</context>
</TS>
