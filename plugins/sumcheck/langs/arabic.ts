<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Dialog</name>
    <message>
        <source>Verify File</source>
        <translation>التحقق من ملف</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>خوارزمية البصمة:</translation>
    </message>
    <message>
        <source>MD4</source>
        <translation>MD4</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA-1</source>
        <translation>SHA-1</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter the known file hash:</source>
        <translation>أدخل بصمة الملف المعروفة:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>اختر الملف المراد التحقق منه:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تحقق</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>حساب البصمة</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>اختر ملفًا لحساب بصمته:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>بصمة الملف:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>احسب</translation>
    </message>
    <message>
        <source>File Integrity Verifier</source>
        <translation>أداة التحقق من سلامة الملفات</translation>
    </message>
    <message>
        <source>The file name is not valid text in this system&apos;s encoding, so the file cannot be opened from here. Rename the file or pass it on the command line.</source>
        <translation>اسم الملف ليس نصًا صالحًا في ترميز هذا النظام، لذا لا يمكن فتح الملف من هنا. أعد تسمية الملف أو مرّره في سطر الأوامر.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>اختر الملف المراد التحقق منه</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>اختر ملفًا</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>يرجى إدخال بصمة الملف.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>يرجى اختيار الملف المراد التحقق منه.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>يرجى اختيار ملف لحساب بصمته.</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>تعذّر فتح الملف المحدد.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>نجح التحقق من الملف.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>فشل التحقق من الملف.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>تعذّر حساب بصمة هذا الملف.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>تم حساب بصمة الملف.</translation>
    </message>
</context>
</TS>
