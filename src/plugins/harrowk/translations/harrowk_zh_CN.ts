<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Harrowk::Internal::EngineerDocOperWidget</name>
    <message>
        <source>Checking the project file, please wait.</source>
        <translation>正在检查工程文件，请稍候。</translation>
    </message>
    <message>
        <source>The project file unpacks to more than %1, the limit of unpacked size; nothing was imported.</source>
        <translation>工程文件解压后超过 %1（解压大小的上限），未导入任何内容。</translation>
    </message>
    <message>
        <source>The project file, or an entry of it, unpacks to more than %1 times its packed size; nothing was imported.</source>
        <translation>工程文件或其中的条目解压后超过其压缩大小的 %1 倍，未导入任何内容。</translation>
    </message>
    <message>
        <source>Not enough free disk space to unpack the project file: %1 needed, %2 free; nothing was imported.</source>
        <translation>磁盘可用空间不足，无法解压工程文件：需要 %1，可用 %2，未导入任何内容。</translation>
    </message>
    <message>
        <source>Nothing already sent to the device is rolled back: it was restored to its factory state before the import and now holds only part of the project.</source>
        <translation>已发送到设备的内容不会回滚：导入前设备已恢复出厂设置，现在只包含工程的一部分。</translation>
    </message>
</context>
</TS>
