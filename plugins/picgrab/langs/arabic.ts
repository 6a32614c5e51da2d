<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Dialog</name>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>عنوان صفحة ويب غير صحيحة</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>فشل في تحميل URL</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>الصور المحفوظة:</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>تحميل المكتملة</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>قم بتحميل</translation>
    </message>
</context>
</TS>
