<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Brimsk::Internal::BrimskMode</name>
    <message>
        <location filename="../src/brimskplugin.cpp" line="41"/>
        <source>Device Test</source>
        <translation>设备测试</translation>
    </message>
    <message>
        <location filename="../src/brimskplugin.cpp" line="42"/>
        <source>Switch to device test module</source>
        <translation>切换到设备测试模块</translation>
    </message>
</context>
<context>
    <name>Brimsk::Internal::BrimskWidget</name>
    <message>
        <location filename="../src/brimskwidget.cpp" line="122"/>
        <source>Test Type</source>
        <translation>测试类型</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="122"/>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="122"/>
        <source>States</source>
        <translation>状态</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="128"/>
        <source>SDRAM</source>
        <translation>SDRAM</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="128"/>
        <location filename="../src/brimskwidget.cpp" line="133"/>
        <source>EMMCs</source>
        <translation>EMMCs</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="128"/>
        <source>FONT_LIB</source>
        <translation>FONT_LIB</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="128"/>
        <source>IMG_LIB</source>
        <translation>IMG_LIB</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="129"/>
        <location filename="../src/brimskwidget.cpp" line="139"/>
        <source>MCUFirmwareSignature</source>
        <translation>MCUFirmwareSignature</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="129"/>
        <location filename="../src/brimskwidget.cpp" line="140"/>
        <source>FPGA_AFirmwareSignature</source>
        <translation>FPGA_AFirmwareSignature</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="129"/>
        <location filename="../src/brimskwidget.cpp" line="140"/>
        <source>EMMCVolume</source>
        <translation>EMMCVolume</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="130"/>
        <location filename="../src/brimskwidget.cpp" line="141"/>
        <source>FLASHVolume</source>
        <translation>FLASHVolume</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="130"/>
        <location filename="../src/brimskwidget.cpp" line="141"/>
        <source>FPGA_A.dat</source>
        <translation>FPGA_A.dat</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="130"/>
        <source>BackCard_mcu</source>
        <translation>BackCard_mcu</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="131"/>
        <source>CP</source>
        <translation>CP</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="131"/>
        <source>xcom</source>
        <translation>xcom</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="131"/>
        <location filename="../src/brimskwidget.cpp" line="136"/>
        <source>FPGAtemp</source>
        <translation>FPGAtemp</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="131"/>
        <location filename="../src/brimskwidget.cpp" line="138"/>
        <source>GTX_CLK</source>
        <translation>GTX_CLK</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="131"/>
        <location filename="../src/brimskwidget.cpp" line="138"/>
        <source>GTX_CLK_LOCK</source>
        <translation>GTX_CLK_LOCK</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="132"/>
        <location filename="../src/brimskwidget.cpp" line="138"/>
        <source>GTX_CLK_LINK</source>
        <translation>GTX_CLK_LINK</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="132"/>
        <location filename="../src/brimskwidget.cpp" line="137"/>
        <source>FPGAver</source>
        <translation>FPGAver</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="132"/>
        <location filename="../src/brimskwidget.cpp" line="136"/>
        <source>VCC_INT</source>
        <translation>VCC_INT</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="132"/>
        <location filename="../src/brimskwidget.cpp" line="136"/>
        <source>VCC_AUX</source>
        <translation>VCC_AUX</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="132"/>
        <location filename="../src/brimskwidget.cpp" line="136"/>
        <source>VCC_BRAM</source>
        <translation>VCC_BRAM</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="133"/>
        <source>FPGA_DDR</source>
        <translation>FPGA_DDR</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="133"/>
        <source>DDRs</source>
        <translation>DDRs</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="133"/>
        <source>CPUs</source>
        <translation>CPUs</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="133"/>
        <source>GPUs</source>
        <translation>GPUs</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="133"/>
        <source>MidThreads</source>
        <translation>MidThreads</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="134"/>
        <source>LedThreads</source>
        <translation>LedThreads</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="134"/>
        <source>ReViews</source>
        <translation>ReViews</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="134"/>
        <source>ARMFirmwareSignature</source>
        <translation>ARMFirmwareSignature</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="135"/>
        <source>Backboard_mcuFirmwareSignature</source>
        <translation>Backboard_mcuFirmwareSignature</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="136"/>
        <source>DDR</source>
        <translation>DDR</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="137"/>
        <source>FPGAlinks</source>
        <translation>FPGAlinks</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="137"/>
        <source>FPGAcomMain</source>
        <translation>FPGAcomMain</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="137"/>
        <source>McuCom</source>
        <translation>McuCom</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="137"/>
        <source>PGM_CLK</source>
        <translation>PGM_CLK</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="138"/>
        <source>MVR_CLK</source>
        <translation>MVR_CLK</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="138"/>
        <source>VS_CNT</source>
        <translation>VS_CNT</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="139"/>
        <source>HS_CNT</source>
        <translation>HS_CNT</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="139"/>
        <source>StorageMedia</source>
        <translation>存储介质</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="139"/>
        <source>InterfaceChip</source>
        <translation>接口芯片</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="140"/>
        <source>FPGA_BFirmwareSignature</source>
        <translation>FPGA_BFirmwareSignature</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="141"/>
        <source>FPGA_B.dat</source>
        <translation>FPGA_B.dat</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="142"/>
        <source>floor</source>
        <translation>底板</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="142"/>
        <source>backv</source>
        <translation>背板电压</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="142"/>
        <source>backfloor</source>
        <translation>背板</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="142"/>
        <source>floortem</source>
        <translation>底板温度</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="160"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="161"/>
        <source>Device Test</source>
        <translation>设备测试</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="316"/>
        <source>Getting self test information, please wait.</source>
        <translation>正在获取自检信息，请稍候。</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="298"/>
        <location filename="../src/brimskwidget.cpp" line="352"/>
        <source>Waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="353"/>
        <source>Abnormal self-test result, failed to enter the automatic test module!</source>
        <translation>自检结果异常，无法进入自动测试模块！</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="299"/>
        <source>Error in self-test process, failed to enter the automatic test module!</source>
        <translation>自检过程出错，无法进入自动测试模块！</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="376"/>
        <source>Info</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="377"/>
        <source>If the self-test result is normal, click NEXT to enter the automatic test module.</source>
        <translation>自检结果正常，点击“下一步”进入自动测试模块。</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="381"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="464"/>
        <location filename="../src/brimskwidget.cpp" line="570"/>
        <source>true</source>
        <translation>正常</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="464"/>
        <location filename="../src/brimskwidget.cpp" line="475"/>
        <location filename="../src/brimskwidget.cpp" line="570"/>
        <source>false</source>
        <translation>异常</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="528"/>
        <source>mainControl</source>
        <translation>主控</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="529"/>
        <source>ArmControl</source>
        <translation>ARM 控制</translation>
    </message>
    <message>
        <location filename="../src/brimskwidget.cpp" line="532"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
</TS>
