<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ApImageGateReply</name>
    <message>
        <source>The picture is too large</source>
        <translation>الصورة كبيرة جدًا</translation>
    </message>
</context>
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
    <message>
        <source>Web Image Downloader - Vorla</source>
        <translation>منزّل صور الويب - Vorla</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>عنوان URL لصفحة الويب:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>أنواع الصور وأحجامها الدنيا للتنزيل:</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>مسار الحفظ:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>الصور:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>حجم العرض:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>التعليمات عبر الإنترنت</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>إزالة الصورة</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>معاينة الصورة</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>إزالة الكل</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>فتح المجلد الحاوي</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>منزّل صور الويب</translation>
    </message>
    <message>
        <source>Vorla Download Notification</source>
        <translation>إشعار تنزيل Vorla</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>اختر المجلد لحفظ الملفات المنزّلة</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
</TS>
