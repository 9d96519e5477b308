<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Core</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::CreateScreenWidget</name>
    <message>
        <source>Screen Type:</source>
        <translation>屏幕类型：</translation>
    </message>
    <message>
        <source>Screen Name:</source>
        <translation>屏幕名称：</translation>
    </message>
    <message>
        <source>Regular Screen</source>
        <translation>普通屏幕</translation>
    </message>
    <message>
        <source>Aux Screen</source>
        <translation>辅助屏幕</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>New Screen</source>
        <translation>新建屏幕</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>the modify screen name [%1] is existed,please reset</source>
        <translation>修改的屏幕名称 [%1] 已存在，请重新设置</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Incomplete aux screen is not allowed to be created, please complete splicing</source>
        <translation>不允许创建不完整的辅助屏幕，请完成拼接</translation>
    </message>
    <message>
        <source>Fail to add screen.</source>
        <translation>添加屏幕失败。</translation>
    </message>
    <message>
        <source>Fail to add aux screen.</source>
        <translation>添加辅助屏幕失败。</translation>
    </message>
    <message>
        <source>the OUTPUT connector type is diffrent by others.</source>
        <translation>该输出的接口类型与其他输出不同。</translation>
    </message>
    <message>
        <source>Super Screen</source>
        <translation>超级屏幕</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::DestinationMode</name>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Switch to Screen configuration module</source>
        <translation>切换到屏幕配置模块</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::FenwaldWidget</name>
    <message>
        <source>No screen added, please click the add button in the lower left corner to add the screen</source>
        <translation>尚未添加屏幕，请点击左下角的添加按钮添加屏幕</translation>
    </message>
    <message>
        <source>The output card has been removed</source>
        <translation>输出卡已被移除</translation>
    </message>
    <message>
        <source>Screeen is used in </source>
        <translation>屏幕已被用于</translation>
    </message>
    <message>
        <source>AUX Layer</source>
        <translation>辅助图层</translation>
    </message>
    <message>
        <source>. Are you sure to delete it?</source>
        <translation>。确定要删除吗？</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>MVR</source>
        <translation>多画面监看</translation>
    </message>
    <message>
        <source>Are you sure to remove %1?</source>
        <translation>确定要移除 %1 吗？</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Cleaning the data of SCREEN , please wait.</source>
        <translation>正在清除屏幕数据，请稍候。</translation>
    </message>
    <message>
        <source>Fail to remove screen.</source>
        <translation>移除屏幕失败。</translation>
    </message>
    <message>
        <source>Are you sure to delete all screens?</source>
        <translation>确定要删除所有屏幕吗？</translation>
    </message>
    <message>
        <source>Deleting all screens from device, please wait.</source>
        <translation>正在从设备删除所有屏幕，请稍候。</translation>
    </message>
    <message>
        <source>This operation can not be completed because the current number of additional screens is greater than the maximum number of screens.</source>
        <translation>当前屏幕数量已达到最大屏幕数量，无法完成此操作。</translation>
    </message>
</context>
<context>
    <name>Destination::Internal::FlickrScreenItem</name>
    <message>
        <source>Mosaic Area:%1*%2</source>
        <translation>拼接区域：%1*%2</translation>
    </message>
    <message>
        <source>%1 Layers</source>
        <translation>%1 个图层</translation>
    </message>
    <message>
        <source>%1 Ouputs</source>
        <translation>%1 个输出</translation>
    </message>
</context>
<context>
    <name>FenwaldWidget</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>details</source>
        <translation>详情</translation>
    </message>
</context>
<context>
    <name>ScreenScaleWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>adapt</source>
        <translation>适应</translation>
    </message>
</context>
</TS>
