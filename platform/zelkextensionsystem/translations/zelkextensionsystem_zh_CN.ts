<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PluginManager</name>
    <message>
        <source>Unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>The plugin &apos;%1&apos; does not exist.</source>
        <translation>插件“%1”不存在。</translation>
    </message>
    <message>
        <source>The option %1 requires an argument.</source>
        <translation>选项 %1 需要一个参数。</translation>
    </message>
    <message>
        <source>Could not resolve dependency &apos;%1(%2)&apos;</source>
        <translation>无法解析依赖项“%1(%2)”</translation>
    </message>
    <message>
        <source>Circular dependency detected:</source>
        <translation>检测到循环依赖：</translation>
    </message>
    <message>
        <source> depends on
</source>
        <translation> 依赖于
</translation>
    </message>
    <message>
        <source>Cannot load plugin because dependency failed to load: %1(%2)
Reason: %3</source>
        <translation>依赖项加载失败，无法加载插件：%1(%2)
原因：%3</translation>
    </message>
    <message>
        <source>No plug-in manager</source>
        <translation>没有插件管理器</translation>
    </message>
    <message>
        <source>plugin</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>Load &lt;plugin&gt; (&quot;all&quot; loads every plugin)</source>
        <translation>加载 &lt;插件&gt;（“all”加载全部插件）</translation>
    </message>
    <message>
        <source>Do not load &lt;plugin&gt; (&quot;all&quot; skips every plugin)</source>
        <translation>不加载 &lt;插件&gt;（“all”跳过全部插件）</translation>
    </message>
    <message>
        <source>Test run with settings in a fresh temporary folder</source>
        <translation>测试运行，设置保存在新的临时文件夹中</translation>
    </message>
    <message>
        <source>Profile plugin loading</source>
        <translation>统计插件加载耗时</translation>
    </message>
</context>
<context>
    <name>PluginSpec</name>
    <message>
        <source>Value for key &quot;%1&quot; is not a string</source>
        <translation>键“%1”的值不是字符串</translation>
    </message>
    <message>
        <source>Value for key &quot;%1&quot; is not a bool</source>
        <translation>键“%1”的值不是布尔值</translation>
    </message>
    <message>
        <source>Value for key &quot;%1&quot; is not an array of objects</source>
        <translation>键“%1”的值不是对象数组</translation>
    </message>
    <message>
        <source>Value for key &quot;%1&quot; is not a string and not an array of strings</source>
        <translation>键“%1”的值既不是字符串也不是字符串数组</translation>
    </message>
    <message>
        <source>Value &quot;%2&quot; for key &quot;%1&quot; has invalid format</source>
        <translation>键“%1”的值“%2”格式无效</translation>
    </message>
    <message>
        <source>Plugin name is missing or not a string</source>
        <translation>插件名称缺失或不是字符串</translation>
    </message>
    <message>
        <source>%1: &quot;Name&quot; is missing or not a string</source>
        <translation>%1：“Name”缺失或不是字符串</translation>
    </message>
    <message>
        <source>Plugin meta data not found</source>
        <translation>未找到插件元数据</translation>
    </message>
    <message>
        <source>Plugin is not valid (does not derive from IPlugin)</source>
        <translation>插件无效（未派生自 IPlugin）</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>未知异常</translation>
    </message>
    <message>
        <source>Plugin initialization failed: %1</source>
        <translation>插件初始化失败：%1</translation>
    </message>
</context>
</TS>
