<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ApPluginUpdater</name>
    <message>
        <source>The update document cannot be read.</source>
        <translation>تعذّرت قراءة مستند التحديث.</translation>
    </message>
    <message>
        <source>An update package is available to download, do you want to continue?</source>
        <translation>تتوفر حزمة تحديث للتنزيل، هل تريد المتابعة؟</translation>
    </message>
</context>
<context>
    <name>ApUpdateHttp</name>
    <message>
        <source>Download failed: %1.</source>
        <translation>فشل التنزيل: %1.</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>لم يصل رد في الوقت المحدد</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>فشل الطلب: %1</translation>
    </message>
    <message>
        <source>the document is too large</source>
        <translation>المستند كبير جدًا</translation>
    </message>
</context>
</TS>
