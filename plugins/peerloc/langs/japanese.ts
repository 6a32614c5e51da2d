<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>Unable to connect to server</source>
        <translation>サーバーに接続することができません</translation>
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
        <translation>ロード中...</translation>
    </message>
</context>
</TS>
