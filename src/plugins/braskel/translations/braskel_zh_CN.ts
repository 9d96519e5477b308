<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Braskel::Internal::AddDeviceDialog</name>
    <message>
        <location filename="../src/adddevicedialog.cpp" line="24"/>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <location filename="../src/adddevicedialog.cpp" line="83"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/adddevicedialog.cpp" line="84"/>
        <source>Devices cannot be added to the same address</source>
        <translation>不能添加相同地址的设备</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::BraskelCenterWidget</name>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="228"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="229"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="231"/>
        <source>HardWare Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="232"/>
        <source>Valid Layer</source>
        <translation>可用图层</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="233"/>
        <source>Valid Screen</source>
        <translation>可用屏幕</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="234"/>
        <source>Valid Preset</source>
        <translation>可用预设</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="235"/>
        <source>Sync Status</source>
        <translation>同步状态</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="236"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="237"/>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="362"/>
        <source>Add all input and output , please wait...</source>
        <translation>正在添加全部输入和输出，请稍候...</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="506"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::BraskelCenterWidgetPrivate</name>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="73"/>
        <source>Input Sync</source>
        <translation>输入同步</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="74"/>
        <source>GenLock</source>
        <translation>同步锁相</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="628"/>
        <source>Waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="634"/>
        <source>The device is offline, unable to proceed to the next step!</source>
        <translation>设备离线，无法进行下一步！</translation>
    </message>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="637"/>
        <source>Please add at least one input and one output!</source>
        <translation>请至少添加一个输入和一个输出！</translation>
    </message>
    <message>
        <location filename="../src/braskelpanelediting.cpp" line="64"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/braskelpanelediting.cpp" line="143"/>
        <source>The VPUs bound to the card in slot %1 have been released.</source>
        <translation>槽位%1的板卡绑定的VPU已被释放。</translation>
    </message>
    <message>
        <location filename="../src/braskelpanelediting.cpp" line="310"/>
        <source>Interface are used,cannot complete this operation!</source>
        <translation>接口已被使用，无法完成此操作！</translation>
    </message>
    <message>
        <location filename="../src/braskelpanelediting.cpp" line="317"/>
        <source>Switching subcard mode......</source>
        <translation>正在切换子卡模式......</translation>
    </message>
    <message>
        <location filename="../src/braskelpanelediting.cpp" line="405"/>
        <source>Opening multiviewer, please wait a moment...</source>
        <translation>正在打开多画面监视，请稍候...</translation>
    </message>
    <message>
        <location filename="../src/braskelpanelediting.cpp" line="407"/>
        <source>Closing multiviewer, please wait a moment...</source>
        <translation>正在关闭多画面监视，请稍候...</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::BraskelMode</name>
    <message>
        <location filename="../src/braskelplugin.cpp" line="44"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location filename="../src/braskelplugin.cpp" line="45"/>
        <source>Switch to device configuration module</source>
        <translation>切换到设备配置模块</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::DeviceDetailListWidgetItem</name>
    <message>
        <location filename="../src/devicelistwidget.cpp" line="41"/>
        <source>Remove the device</source>
        <translation>移除设备</translation>
    </message>
    <message>
        <location filename="../src/devicelistwidget.cpp" line="49"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../src/devicelistwidget.cpp" line="50"/>
        <source>Save the device data</source>
        <translation>保存设备数据</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::DeviceListWidget</name>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="545"/>
        <location filename="../src/devicelistwidget.cpp" line="111"/>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <location filename="../src/devicelistwidget.cpp" line="167"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/devicelistwidget.cpp" line="168"/>
        <source>Are you sure to remove the device?</source>
        <translation>确定要移除该设备吗？</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::DeviceSupplement</name>
    <message>
        <location filename="../src/devicesupplement.cpp" line="98"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="356"/>
        <location filename="../src/devicesupplement.cpp" line="529"/>
        <location filename="../src/devicesupplement.cpp" line="551"/>
        <location filename="../src/devicesupplement.cpp" line="863"/>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="607"/>
        <location filename="../src/devicesupplement.cpp" line="650"/>
        <location filename="../src/devicesupplement.cpp" line="716"/>
        <location filename="../src/devicesupplement.cpp" line="799"/>
        <location filename="../src/devicesupplement.cpp" line="832"/>
        <location filename="../src/devicesupplement.cpp" line="880"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="607"/>
        <source>the modify IP is existed, please reset</source>
        <translation>修改的IP已存在，请重新设置</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="614"/>
        <location filename="../src/devicesupplement.cpp" line="620"/>
        <location filename="../src/devicesupplement.cpp" line="625"/>
        <location filename="../src/devicesupplement.cpp" line="816"/>
        <location filename="../src/devicesupplement.cpp" line="841"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="614"/>
        <source>Device IP address is invalid!</source>
        <translation>设备IP地址无效！</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="620"/>
        <source>Device maskIP address is invalid!</source>
        <translation>设备子网掩码无效！</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="625"/>
        <source>Device gateway is invalid!</source>
        <translation>设备网关无效！</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="650"/>
        <source>Fail to change the network setting of the device!</source>
        <translation>修改设备网络设置失败！</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="716"/>
        <source>please select an input source!</source>
        <translation>请选择一个输入源！</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="771"/>
        <source>Are you sure to shutdown?</source>
        <translation>确定要关机吗？</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="772"/>
        <source>Click Yes to immediately shut down the device. Any unsaved data will be lost.Click No to cancel shutdown.</source>
        <translation>点击“是”立即关闭设备，未保存的数据将丢失。点击“否”取消关机。</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="775"/>
        <source>Are you sure to restart?</source>
        <translation>确定要重启吗？</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="776"/>
        <source>Click Yes to immediately restart the device. Any unsaved data will be lost.Click No to cancel restart.</source>
        <translation>点击“是”立即重启设备，未保存的数据将丢失。点击“否”取消重启。</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="782"/>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="799"/>
        <location filename="../src/devicesupplement.cpp" line="832"/>
        <source>Fail to send the command to the device!</source>
        <translation>向设备发送命令失败！</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="815"/>
        <source>(Save IP)</source>
        <translation>（保留IP）</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="815"/>
        <source>(Save IP &amp; EDID)</source>
        <translation>（保留IP和EDID）</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="816"/>
        <source>Are you sure to reset %1?</source>
        <translation>确定要恢复出厂设置%1吗？</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="817"/>
        <source>To improve the stability of the device, please power off the device after restoring the factory settings.</source>
        <translation>为提高设备稳定性，恢复出厂设置后请将设备断电重启。</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="841"/>
        <source>Reset to complete</source>
        <translation>恢复出厂设置完成</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="880"/>
        <source>please selected vaild input!</source>
        <translation>请选择有效的输入！</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::OfflineDeviceFrame</name>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="61"/>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="67"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="73"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="78"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="83"/>
        <source>Slot</source>
        <translation>槽位</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="186"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="192"/>
        <source>Device name can not be empty!</source>
        <translation>设备名称不能为空！</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="201"/>
        <source>Device IP address can not be empty!</source>
        <translation>设备IP地址不能为空！</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="204"/>
        <location filename="../src/offlinedeviceframe.cpp" line="208"/>
        <location filename="../src/offlinedeviceframe.cpp" line="211"/>
        <source>Device IP address is invalid!</source>
        <translation>设备IP地址无效！</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="213"/>
        <source>Device IP address is already exist!</source>
        <translation>设备IP地址已存在！</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="241"/>
        <source>Syncing device data , please wait.</source>
        <translation>正在同步设备数据，请稍候。</translation>
    </message>
    <message>
        <location filename="../src/offlinedeviceframe.cpp" line="260"/>
        <source>The sub-card %1 in slot %2 has no description.</source>
        <translation>槽位%2的子卡%1没有描述信息。</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::OnlineDeviceFrame</name>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="51"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="230"/>
        <source>Add offline device</source>
        <translation>添加离线设备</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="242"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="305"/>
        <location filename="../src/onlinedeviceframe.cpp" line="319"/>
        <source>Refresh device data , please wait.</source>
        <translation>正在刷新设备数据，请稍候。</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="336"/>
        <source>device numbers is overload!</source>
        <translation>设备数量超出上限！</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="357"/>
        <source>Please select at least one device to add!</source>
        <translation>请至少选择一个要添加的设备！</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="403"/>
        <location filename="../src/onlinedeviceframe.cpp" line="439"/>
        <source>Syncing device data , please wait.</source>
        <translation>正在同步设备数据，请稍候。</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="423"/>
        <location filename="../src/onlinedeviceframe.cpp" line="445"/>
        <source>Fail to add device
%1</source>
        <translation>添加设备失败
%1</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::OnlineDeviceTableModel</name>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="102"/>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="102"/>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="135"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="137"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="139"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../src/onlinedeviceframe.cpp" line="141"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <location filename="../src/braskelcenterwidget.cpp" line="210"/>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>DeviceSupplementWidget</name>
    <message>
        <location filename="../src/devicesupplement.cpp" line="320"/>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="321"/>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="322"/>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="323"/>
        <source>Available Screens</source>
        <translation>可用屏幕</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="324"/>
        <source>Available Presets</source>
        <translation>可用预设</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="325"/>
        <source>MAC Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="326"/>
        <source>Available Layers</source>
        <translation>可用图层</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="327"/>
        <source>Internet Setting</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="328"/>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="329"/>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="330"/>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="331"/>
        <source>Sync Mode</source>
        <translation>同步模式</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="332"/>
        <source>Reset Setting</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="333"/>
        <location filename="../src/devicesupplement.cpp" line="348"/>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="339"/>
        <location filename="../src/devicesupplement.cpp" line="343"/>
        <location filename="../src/devicesupplement.cpp" line="347"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="340"/>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="341"/>
        <source>Genlock</source>
        <translation>同步锁相</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="342"/>
        <source>Sync with main input source</source>
        <translation>与主输入源同步</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="344"/>
        <source>Save IP</source>
        <translation>保留IP</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="345"/>
        <source>Save IP&amp;EDID</source>
        <translation>保留IP和EDID</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="346"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="349"/>
        <source>Shut down</source>
        <translation>关机</translation>
    </message>
    <message>
        <location filename="../src/devicesupplement.cpp" line="351"/>
        <source>Input</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>TypeSelectedWidget</name>
    <message>
        <location filename="../src/typeselectedwidget.cpp" line="62"/>
        <source>Capacity:</source>
        <translation>容量：</translation>
    </message>
    <message>
        <location filename="../src/typeselectedwidget.cpp" line="64"/>
        <source>Connector:</source>
        <translation>接口：</translation>
    </message>
</context>
</TS>
