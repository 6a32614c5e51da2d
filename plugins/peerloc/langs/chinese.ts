<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>Unable to connect to server</source>
        <translation>无法连接到服务器</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载...</translation>
    </message>
</context>
</TS>
