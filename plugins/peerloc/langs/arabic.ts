<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>Unable to connect to server</source>
        <translation>غير قادر على الاتصال بخادم</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Location</source>
        <translation>موقع</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>تحميل...</translation>
    </message>
</context>
</TS>
