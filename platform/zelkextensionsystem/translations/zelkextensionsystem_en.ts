<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PluginManager</name>
    <message>
        <source>Unknown option %1</source>
        <translation>Unknown option %1</translation>
    </message>
    <message>
        <source>The plugin &apos;%1&apos; does not exist.</source>
        <translation>The plugin &apos;%1&apos; does not exist.</translation>
    </message>
    <message>
        <source>The option %1 requires an argument.</source>
        <translation>The option %1 requires an argument.</translation>
    </message>
    <message>
        <source>Could not resolve dependency &apos;%1(%2)&apos;</source>
        <translation>Could not resolve dependency &apos;%1(%2)&apos;</translation>
    </message>
    <message>
        <source>Circular dependency detected:</source>
        <translation>Circular dependency detected:</translation>
    </message>
    <message>
        <source> depends on
</source>
        <translation> depends on
</translation>
    </message>
    <message>
        <source>Cannot load plugin because dependency failed to load: %1(%2)
Reason: %3</source>
        <translation>Cannot load plugin because dependency failed to load: %1(%2)
Reason: %3</translation>
    </message>
    <message>
        <source>No plug-in manager</source>
        <translation>No plug-in manager</translation>
    </message>
    <message>
        <source>plugin</source>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Load &lt;plugin&gt; (&quot;all&quot; loads every plugin)</source>
        <translation>Load &lt;plugin&gt; (&quot;all&quot; loads every plugin)</translation>
    </message>
    <message>
        <source>Do not load &lt;plugin&gt; (&quot;all&quot; skips every plugin)</source>
        <translation>Do not load &lt;plugin&gt; (&quot;all&quot; skips every plugin)</translation>
    </message>
    <message>
        <source>Test run with settings in a fresh temporary folder</source>
        <translation>Test run with settings in a fresh temporary folder</translation>
    </message>
    <message>
        <source>Profile plugin loading</source>
        <translation>Profile plugin loading</translation>
    </message>
</context>
<context>
    <name>PluginSpec</name>
    <message>
        <source>Value for key &quot;%1&quot; is not a string</source>
        <translation>Value for key &quot;%1&quot; is not a string</translation>
    </message>
    <message>
        <source>Value for key &quot;%1&quot; is not a bool</source>
        <translation>Value for key &quot;%1&quot; is not a bool</translation>
    </message>
    <message>
        <source>Value for key &quot;%1&quot; is not an array of objects</source>
        <translation>Value for key &quot;%1&quot; is not an array of objects</translation>
    </message>
    <message>
        <source>Value for key &quot;%1&quot; is not a string and not an array of strings</source>
        <translation>Value for key &quot;%1&quot; is not a string and not an array of strings</translation>
    </message>
    <message>
        <source>Value &quot;%2&quot; for key &quot;%1&quot; has invalid format</source>
        <translation>Value &quot;%2&quot; for key &quot;%1&quot; has invalid format</translation>
    </message>
    <message>
        <source>Plugin name is missing or not a string</source>
        <translation>Plugin name is missing or not a string</translation>
    </message>
    <message>
        <source>%1: &quot;Name&quot; is missing or not a string</source>
        <translation>%1: &quot;Name&quot; is missing or not a string</translation>
    </message>
    <message>
        <source>Plugin meta data not found</source>
        <translation>Plugin meta data not found</translation>
    </message>
    <message>
        <source>Plugin is not valid (does not derive from IPlugin)</source>
        <translation>Plugin is not valid (does not derive from IPlugin)</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Unknown exception</translation>
    </message>
    <message>
        <source>Plugin initialization failed: %1</source>
        <translation>Plugin initialization failed: %1</translation>
    </message>
</context>
</TS>
