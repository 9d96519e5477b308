<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConsoleFloatWidget</name>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="216"/>
        <source>Gooseneck lamp</source>
        <translation>鹅颈灯</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="217"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="222"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="227"/>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="219"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="224"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="221"/>
        <source>Front panel lamp</source>
        <translation>前面板灯</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="226"/>
        <source>LOGO lamp</source>
        <translation>LOGO 灯</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="229"/>
        <source>LCD brightness</source>
        <translation>LCD 亮度</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="230"/>
        <source>brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="233"/>
        <source>Dual network settings</source>
        <translation>双网口设置</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="234"/>
        <source>Working Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="237"/>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="238"/>
        <source>Independent</source>
        <translation>独立</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="246"/>
        <source>ETH2</source>
        <translation>ETH2</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="247"/>
        <source>ETH1</source>
        <translation>ETH1</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="257"/>
        <source>Setup mode</source>
        <translation>设置方式</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="259"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="259"/>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="260"/>
        <source>GateWay</source>
        <translation>网关</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="275"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="276"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="290"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="310"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="349"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="294"/>
        <source>Time setting</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="295"/>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="299"/>
        <source>24Hour</source>
        <translation>24 小时制</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="302"/>
        <source>24Hours</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="303"/>
        <source>12Hours</source>
        <translation>12 小时</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="305"/>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="313"/>
        <source>Peripheral screen parameter setting</source>
        <translation>外接屏幕参数设置</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="314"/>
        <source>Number of screens</source>
        <translation>屏幕数量</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="331"/>
        <source>Screen resolution</source>
        <translation>屏幕分辨率</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="333"/>
        <source>width</source>
        <translation>宽</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="337"/>
        <source>height</source>
        <translation>高</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="344"/>
        <source>Set as Qz Operation Screen</source>
        <translation>设为控台操作屏幕</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="354"/>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="357"/>
        <source>Restart console</source>
        <translation>重启控台</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::ConsoleDisplayWidget</name>
    <message>
        <location filename="../plugin/consoledisplaywidget.cpp" line="239"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../plugin/consoledisplaywidget.cpp" line="240"/>
        <source>ETH2:</source>
        <translation>ETH2：</translation>
    </message>
    <message>
        <location filename="../plugin/consoledisplaywidget.cpp" line="248"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::ConsoleFloatWidget</name>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="553"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="677"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="681"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="802"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="975"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="1099"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="1111"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="1133"/>
        <source>Remind</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="553"/>
        <source>Are you sure to restart console?</source>
        <translation>确定要重启控台吗？</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="600"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="662"/>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="605"/>
        <source> %1</source>
        <translation> %1</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="663"/>
        <source>time updating , please wait.</source>
        <translation>正在更新时间，请稍候。</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="677"/>
        <source>Time setting failed.</source>
        <translation>时间设置失败。</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="681"/>
        <source>The time setting was successful.</source>
        <translation>时间设置成功。</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="802"/>
        <source>Please select %1 operation screen.</source>
        <translation>请选择 %1 操作屏幕。</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="932"/>
        <source>Fail to set network information.</source>
        <translation>网络信息设置失败。</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="933"/>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="960"/>
        <source>No network port is selected.</source>
        <translation>未选择网口。</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="975"/>
        <source>Getting network configuration, please wait.</source>
        <translation>正在获取网络配置，请稍候。</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="982"/>
        <source>loading , please wait.</source>
        <translation>正在加载，请稍候。</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="1002"/>
        <source>The default gateway is not on the same network segment (subnet) defined by IP address and subnet mask.</source>
        <translation>默认网关与 IP 地址和子网掩码所确定的网段（子网）不一致。</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="1007"/>
        <location filename="../plugin/consolefloatwidget.cpp" line="1111"/>
        <source>Can&apos;t set the same segment, please retry.</source>
        <translation>不能设置为相同网段，请重试。</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="1045"/>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="1099"/>
        <source>failed to get internet infomation.</source>
        <translation>获取网络信息失败。</translation>
    </message>
    <message>
        <location filename="../plugin/consolefloatwidget.cpp" line="1133"/>
        <source>Getting network configuration timeout.</source>
        <translation>获取网络配置超时。</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::SupplementFunctionMode</name>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="48"/>
        <source>BACK</source>
        <translation>退格</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="49"/>
        <source>ENTER</source>
        <translation>确认</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="53"/>
        <source>SAVE
 TO
DEVICE</source>
        <translation>保存
到
设备</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="54"/>
        <source>PGM
EDIT</source>
        <translation>PGM
编辑</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="55"/>
        <source>MVR</source>
        <translation>多画面</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="58"/>
        <source>SWAP</source>
        <translation>交换</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="59"/>
        <source>LOCK
T-BAR</source>
        <translation>锁定
T-Bar</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="60"/>
        <source>LOCK
PANEL</source>
        <translation>锁定
面板</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="71"/>
        <source>MIX</source>
        <translation>混合</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="74"/>
        <source>TIME</source>
        <translation>时间</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="139"/>
        <location filename="../plugin/supplementfunctionmode.cpp" line="155"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="163"/>
        <source>NUMBER</source>
        <translation>数字</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="179"/>
        <source>FUNCTION</source>
        <translation>功能</translation>
    </message>
    <message>
        <location filename="../plugin/supplementfunctionmode.cpp" line="198"/>
        <source>TRANSITION</source>
        <translation>转场</translation>
    </message>
</context>
<context>
    <name>Vantrel::Internal::VantrelMode</name>
    <message>
        <location filename="../plugin/vantrelmode.cpp" line="28"/>
        <source>Console</source>
        <translation>控台</translation>
    </message>
    <message>
        <location filename="../plugin/vantrelmode.cpp" line="29"/>
        <source>Switch to Console module</source>
        <translation>切换到控台模块</translation>
    </message>
</context>
<context>
    <name>keypad</name>
    <message>
        <location filename="../plugin/keypad.ui" line="5"/>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="32"/>
        <source>SCREEN</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="523"/>
        <source>FREEZE
 PGM</source>
        <translation>冻结
PGM</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="534"/>
        <source>MATCH
 PGM </source>
        <translation>匹配
PGM</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="554"/>
        <source>FTB</source>
        <translation>淡出到黑</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="575"/>
        <source>LAYER</source>
        <translation>图层</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1041"/>
        <source>LAYER EDIT</source>
        <translation>图层编辑</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1045"/>
        <location filename="../plugin/keypad.ui" line="2329"/>
        <source>CLEAR</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1052"/>
        <location filename="../plugin/keypad.ui" line="2336"/>
        <source>CLEAR
 ALL</source>
        <translation>全部
清除</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1076"/>
        <source>TOP</source>
        <translation>置顶</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1083"/>
        <source>BOT
TOM</source>
        <translation>置底</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1118"/>
        <source>INPUT</source>
        <translation>输入</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="1613"/>
        <source>PRESET</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="2325"/>
        <source>PRESET EDIT</source>
        <translation>预设编辑</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="2360"/>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="2399"/>
        <source>CUT</source>
        <translation>直切</translation>
    </message>
    <message>
        <location filename="../plugin/keypad.ui" line="2410"/>
        <source>TAKE</source>
        <translation>切换</translation>
    </message>
</context>
</TS>
