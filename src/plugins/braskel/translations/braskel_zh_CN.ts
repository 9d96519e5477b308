<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Braskel::Internal::AddDeviceDialog</name>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Devices cannot be added to the same address</source>
        <translation>不能添加相同地址的设备</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::BraskelCenterWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>HardWare Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Valid Layer</source>
        <translation>可用图层</translation>
    </message>
    <message>
        <source>Valid Screen</source>
        <translation>可用屏幕</translation>
    </message>
    <message>
        <source>Valid Preset</source>
        <translation>可用预设</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>同步状态</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Add all input and output , please wait...</source>
        <translation>正在添加全部输入和输出，请稍候...</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::BraskelCenterWidgetPrivate</name>
    <message>
        <source>Input Sync</source>
        <translation>输入同步</translation>
    </message>
    <message>
        <source>GenLock</source>
        <translation>同步锁相</translation>
    </message>
    <message>
        <source>Waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The device is offline, unable to proceed to the next step!</source>
        <translation>设备离线，无法进行下一步！</translation>
    </message>
    <message>
        <source>Please add at least one input and one output!</source>
        <translation>请至少添加一个输入和一个输出！</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The VPUs bound to the card in slot %1 have been released.</source>
        <translation>槽位%1的板卡绑定的VPU已被释放。</translation>
    </message>
    <message>
        <source>Interface are used,cannot complete this operation!</source>
        <translation>接口已被使用，无法完成此操作！</translation>
    </message>
    <message>
        <source>Switching subcard mode......</source>
        <translation>正在切换子卡模式......</translation>
    </message>
    <message>
        <source>Opening multiviewer, please wait a moment...</source>
        <translation>正在打开多画面监视，请稍候...</translation>
    </message>
    <message>
        <source>Closing multiviewer, please wait a moment...</source>
        <translation>正在关闭多画面监视，请稍候...</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::BraskelMode</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Switch to device configuration module</source>
        <translation>切换到设备配置模块</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::DeviceDetailListWidgetItem</name>
    <message>
        <source>Remove the device</source>
        <translation>移除设备</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save the device data</source>
        <translation>保存设备数据</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::DeviceListWidget</name>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to remove the device?</source>
        <translation>确定要移除该设备吗？</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::DeviceSupplement</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>the modify IP is existed, please reset</source>
        <translation>修改的IP已存在，请重新设置</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Device IP address is invalid!</source>
        <translation>设备IP地址无效！</translation>
    </message>
    <message>
        <source>Device maskIP address is invalid!</source>
        <translation>设备子网掩码无效！</translation>
    </message>
    <message>
        <source>Device gateway is invalid!</source>
        <translation>设备网关无效！</translation>
    </message>
    <message>
        <source>Fail to change the network setting of the device!</source>
        <translation>修改设备网络设置失败！</translation>
    </message>
    <message>
        <source>please select an input source!</source>
        <translation>请选择一个输入源！</translation>
    </message>
    <message>
        <source>Are you sure to shutdown?</source>
        <translation>确定要关机吗？</translation>
    </message>
    <message>
        <source>Click Yes to immediately shut down the device. Any unsaved data will be lost.Click No to cancel shutdown.</source>
        <translation>点击“是”立即关闭设备，未保存的数据将丢失。点击“否”取消关机。</translation>
    </message>
    <message>
        <source>Are you sure to restart?</source>
        <translation>确定要重启吗？</translation>
    </message>
    <message>
        <source>Click Yes to immediately restart the device. Any unsaved data will be lost.Click No to cancel restart.</source>
        <translation>点击“是”立即重启设备，未保存的数据将丢失。点击“否”取消重启。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Fail to send the command to the device!</source>
        <translation>向设备发送命令失败！</translation>
    </message>
    <message>
        <source>(Save IP)</source>
        <translation>（保留IP）</translation>
    </message>
    <message>
        <source>(Save IP &amp; EDID)</source>
        <translation>（保留IP和EDID）</translation>
    </message>
    <message>
        <source>Are you sure to reset %1?</source>
        <translation>确定要恢复出厂设置%1吗？</translation>
    </message>
    <message>
        <source>To improve the stability of the device, please power off the device after restoring the factory settings.</source>
        <translation>为提高设备稳定性，恢复出厂设置后请将设备断电重启。</translation>
    </message>
    <message>
        <source>Reset to complete</source>
        <translation>恢复出厂设置完成</translation>
    </message>
    <message>
        <source>please selected vaild input!</source>
        <translation>请选择有效的输入！</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::OfflineDeviceFrame</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>槽位</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Device name can not be empty!</source>
        <translation>设备名称不能为空！</translation>
    </message>
    <message>
        <source>Device IP address can not be empty!</source>
        <translation>设备IP地址不能为空！</translation>
    </message>
    <message>
        <source>Device IP address is invalid!</source>
        <translation>设备IP地址无效！</translation>
    </message>
    <message>
        <source>Device IP address is already exist!</source>
        <translation>设备IP地址已存在！</translation>
    </message>
    <message>
        <source>Syncing device data , please wait.</source>
        <translation>正在同步设备数据，请稍候。</translation>
    </message>
    <message>
        <source>The sub-card %1 in slot %2 has no description.</source>
        <translation>槽位%2的子卡%1没有描述信息。</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::OnlineDeviceFrame</name>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Add offline device</source>
        <translation>添加离线设备</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh device data , please wait.</source>
        <translation>正在刷新设备数据，请稍候。</translation>
    </message>
    <message>
        <source>device numbers is overload!</source>
        <translation>设备数量超出上限！</translation>
    </message>
    <message>
        <source>Please select at least one device to add!</source>
        <translation>请至少选择一个要添加的设备！</translation>
    </message>
    <message>
        <source>Syncing device data , please wait.</source>
        <translation>正在同步设备数据，请稍候。</translation>
    </message>
    <message>
        <source>Fail to add device
%1</source>
        <translation>添加设备失败
%1</translation>
    </message>
</context>
<context>
    <name>Braskel::Internal::OnlineDeviceTableModel</name>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>DeviceSupplementWidget</name>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Available Screens</source>
        <translation>可用屏幕</translation>
    </message>
    <message>
        <source>Available Presets</source>
        <translation>可用预设</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Available Layers</source>
        <translation>可用图层</translation>
    </message>
    <message>
        <source>Internet Setting</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Sync Mode</source>
        <translation>同步模式</translation>
    </message>
    <message>
        <source>Reset Setting</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Genlock</source>
        <translation>同步锁相</translation>
    </message>
    <message>
        <source>Sync with main input source</source>
        <translation>与主输入源同步</translation>
    </message>
    <message>
        <source>Save IP</source>
        <translation>保留IP</translation>
    </message>
    <message>
        <source>Save IP&amp;EDID</source>
        <translation>保留IP和EDID</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>TypeSelectedWidget</name>
    <message>
        <source>Capacity:</source>
        <translation>容量：</translation>
    </message>
    <message>
        <source>Connector:</source>
        <translation>接口：</translation>
    </message>
</context>
</TS>
