<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConsoleFloatWidget</name>
    <message>
        <source>Gooseneck lamp</source>
        <translation>鹅颈灯</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Front panel lamp</source>
        <translation>前面板灯</translation>
    </message>
    <message>
        <source>LOGO lamp</source>
        <translation>LOGO 灯</translation>
    </message>
    <message>
        <source>LCD brightness</source>
        <translation>LCD 亮度</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Dual network settings</source>
        <translation>双网口设置</translation>
    </message>
    <message>
        <source>Working Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Independent</source>
        <translation>独立</translation>
    </message>
    <message>
        <source>ETH2</source>
        <translation>ETH2</translation>
    </message>
    <message>
        <source>ETH1</source>
        <translation>ETH1</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>设置方式</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>GateWay</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Time setting</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>24Hour</source>
        <translation>24 小时制</translation>
    </message>
    <message>
        <source>24Hours</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>12Hours</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Peripheral screen parameter setting</source>
        <translation>外接屏幕参数设置</translation>
    </message>
    <message>
        <source>Number of screens</source>
        <translation>屏幕数量</translation>
    </message>
    <message>
        <source>Screen resolution</source>
        <translation>屏幕分辨率</translation>
    </message>
    <message>
        <source>width</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>height</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Set as Qz Operation Screen</source>
        <translation>设为控台操作屏幕</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Restart console</source>
        <translation>重启控台</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Page %1</source>
        <translation>第%1页</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::ConsoleDisplayWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>ETH2:</source>
        <translation>ETH2：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::ConsoleFloatWidget</name>
    <message>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to restart console?</source>
        <translation>确定要重启控台吗？</translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
    <message>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <source>time updating , please wait.</source>
        <translation>正在更新时间，请稍候。</translation>
    </message>
    <message>
        <source>Time setting failed.</source>
        <translation>时间设置失败。</translation>
    </message>
    <message>
        <source>The time setting was successful.</source>
        <translation>时间设置成功。</translation>
    </message>
    <message>
        <source>Please select %1 operation screen.</source>
        <translation>请选择 %1 操作屏幕。</translation>
    </message>
    <message>
        <source>Fail to set network information.</source>
        <translation>网络信息设置失败。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No network port is selected.</source>
        <translation>未选择网口。</translation>
    </message>
    <message>
        <source>Getting network configuration, please wait.</source>
        <translation>正在获取网络配置，请稍候。</translation>
    </message>
    <message>
        <source>loading , please wait.</source>
        <translation>正在加载，请稍候。</translation>
    </message>
    <message>
        <source>The default gateway is not on the same network segment (subnet) defined by IP address and subnet mask.</source>
        <translation>默认网关与 IP 地址和子网掩码所确定的网段（子网）不一致。</translation>
    </message>
    <message>
        <source>Can&apos;t set the same segment, please retry.</source>
        <translation>不能设置为相同网段，请重试。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>failed to get internet infomation.</source>
        <translation>获取网络信息失败。</translation>
    </message>
    <message>
        <source>Getting network configuration timeout.</source>
        <translation>获取网络配置超时。</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::SupplementFunctionMode</name>
    <message>
        <source>BACK</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>SAVE
 TO
DEVICE</source>
        <translation>保存
到
设备</translation>
    </message>
    <message>
        <source>PGM
EDIT</source>
        <translation>PGM
编辑</translation>
    </message>
    <message>
        <source>MVR</source>
        <translation>多画面</translation>
    </message>
    <message>
        <source>SWAP</source>
        <translation>交换</translation>
    </message>
    <message>
        <source>LOCK
T-BAR</source>
        <translation>锁定
T-Bar</translation>
    </message>
    <message>
        <source>LOCK
PANEL</source>
        <translation>锁定
面板</translation>
    </message>
    <message>
        <source>MIX</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>FUNCTION</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>TRANSITION</source>
        <translation>转场</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::VantrelMode</name>
    <message>
        <source>Console</source>
        <translation>控台</translation>
    </message>
    <message>
        <source>Switch to Console module</source>
        <translation>切换到控台模块</translation>
    </message>
</context>
<context>
    <name>keypad</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>SCREEN</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>FREEZE
 PGM</source>
        <translation>冻结
PGM</translation>
    </message>
    <message>
        <source>MATCH
 PGM </source>
        <translation>匹配
PGM</translation>
    </message>
    <message>
        <source>FTB</source>
        <translation>淡出到黑</translation>
    </message>
    <message>
        <source>LAYER</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>LAYER EDIT</source>
        <translation>图层编辑</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>CLEAR
 ALL</source>
        <translation>全部
清除</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>BOT
TOM</source>
        <translation>置底</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>PRESET</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>PRESET EDIT</source>
        <translation>预设编辑</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>CUT</source>
        <translation>直切</translation>
    </message>
    <message>
        <source>TAKE</source>
        <translation>切换</translation>
    </message>
</context>
</TS>
