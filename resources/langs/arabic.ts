<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>هذا ملف تنفيذي.
يُرجى فحصه قبل فتحه.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>ApConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>المحتوى</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>فحص الفيروسات</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>الإعدادات الأساسية</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>تشغيل Vorla تلقائيًا عند بدء تشغيل النظام</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>التصغير إلى علبة النظام عند النقر على زر الإغلاق</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>التنبيه عند اكتمال مهمة</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>التحقق من التحديثات تلقائيًا عند كل تشغيل لـ Vorla</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>حد عرض عرض النطاق في لوحة السرعة:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>ك.ب/ث</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>إظهار النافذة العائمة</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>إعدادات التنزيل</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>التنزيل إلى:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>مراقبة روابط الحافظة لأنواع الملفات</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>أنواع الملفات المراقبة:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>أقصى عدد من الأجزاء لمهمة HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>أقصى عدد لمحاولات الإعادة:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>إعدادات الشبكة</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>نطاق منافذ الاستماع وإعادة توجيه المنافذ</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>منفذ الاستماع -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>منافذ عشوائية</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>تفعيل تعيين المنافذ عبر UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>تفعيل تعيين المنافذ عبر NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>الاتصال وعرض النطاق</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>أقصى عدد من الاتصالات:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>حد اتصالات TCP نصف المفتوحة</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>حد عرض النطاق</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>الرفع:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>التنزيل:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>المشاركة والبذر</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>نسبة المشاركة (الرفع/التنزيل):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>أقصى مدة للبذر:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>طرق اكتشاف المصادر</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>شبكات DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (اكتشاف الخدمات المحلية)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>شبكة Vorla</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>إعدادات الوكيل</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>قائمة خوادم الوكيل المفتوحة</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>المضيف:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>الوكيل - البحث عن الموارد</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>بدون وكيل</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>تحميل الإعدادات من قائمة خوادم الوكيل</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>الوكيل - تنزيلات HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>الوكيل - تنزيلات P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>إعدادات الأمان</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>تشفير تدفقات البيانات الواردة والصادرة</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>حظر نطاقات عناوين IP التالية</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>إعدادات قفل المحتوى</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>يتيح لك قفل المحتوى تصفية كلمات بحث محددة وقفل بعض المحتوى بالرقابة الأبوية.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>أدخل كلمة المرور لإلغاء القفل</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>أدخل كلمة المرور مرتين للقفل</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>الكلمات المفتاحية:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>إعدادات فحص الفيروسات</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>فحص الملفات المنزّلة ببرنامج مكافحة الفيروسات التالي</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>مسار البرنامج:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>وسائط البرنامج:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>إعدادات ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>يديرها Vorla تلقائيًا</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>إعدادات مخصصة</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>حجم الذاكرة المؤقتة:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>م.ب</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>مهلة الذاكرة المؤقتة:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>إعادة تعيين الكل</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>هل تريد إعادة تعيين كل الإعدادات؟ اضغط موافق للتأكيد.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>المحتوى مقفل. آخر تعديل:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>المحتوى غير مقفل. آخر تعديل:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>يُرجى إدخال كلمة المرور مرتين.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>كلمتا المرور غير متطابقتين.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>يُرجى إدخال كلمة مرور من 6 أحرف أو أرقام على الأقل.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>كلمات المرور غير متطابقة.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>اختيار مسار الحفظ</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>اختيار برنامج مكافحة الفيروسات</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: يجب أن يكون المنفذ في &quot;%2&quot; أصغر من المنفذ في &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: الحد 0 %2 لا يحدّ من شيء. يُرجى إدخال 1 %2 على الأقل في &quot;%3&quot; و&quot;%4&quot;، أو اختيار &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; إلى &quot;%2&quot; ليس نطاق عناوين IP يمكن حظره: يجب أن يكون &quot;%3&quot; و&quot;%4&quot; عنوانين كاملين، وألا يكون &quot;%4&quot; أقل من &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>يُرجى إضافة نطاق عناوين IP لحظره باستخدام &quot;%1&quot;، أو إلغاء تحديد &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>يُرجى اختيار برنامج مكافحة الفيروسات باستخدام &quot;%1&quot;، أو إلغاء تحديد &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; ليس برنامجًا يمكن تشغيله. يُرجى اختيار برنامج مكافحة الفيروسات باستخدام &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>بحث...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>رُفض الاتصال</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>لم يُعثر على المضيف</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>انتهت مهلة الاتصال</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>أغلق الخادم الاتصال</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>فشل الاتصال الآمن: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>ردّ الخادم: %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>خطأ FTP: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>تعذّرت كتابة %1: يحتوي الملف على %2 بايت بدلًا من %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>تعذّرت كتابة %1: حلّ ملف آخر محلّه</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>لم تتم الكتابة: مهمة أخرى تستخدم %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>لم تتم الكتابة: %1 موجود بالفعل ولا يخص هذه المهمة</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>البيانات الوصفية للتورنت أكبر من %1 بايت التي يقبلها هذا البرنامج</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>أرسل الخادم أكثر من %1 بايت التي أعلن عنها</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>أنهى الخادم الملف بعد %1 من أصل %2 بايت أعلن عنها</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>أرسل الخادم أطوالًا متناقضة</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>تغيّر الملف على الخادم</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>أرسل الخادم جزءًا من الملف غير الجزء المطلوب</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>عمليات إعادة توجيه كثيرة جدًا</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>أُعيد التوجيه إلى عنوان يتعذّر جلبه</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>أغلق الخادم الاتصال قبل النهاية</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>لا يوجد اتصال بالخادم</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>لم يُخبر الخادم بحجم الملف</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>استجابة HTTP غير صالحة</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>أرسل الخادم ترويسة طويلة جدًا</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>أرسل الخادم طولًا ليس رقمًا بسيطًا</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>أرسل الخادم الملف بترميز نقل غير مدعوم: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>نهاية الرد المقسّم إلى أجزاء تالفة</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>يحتوي %1 على فاصل أسطر أو محرف NUL؛ لم يُرسَل شيء</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (إعادة التوجيه %2، عند %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>فشل الاتصال الآمن</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>لم يُعثر على الوكيل</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>رفض الوكيل الاتصال</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>لا يوجد اتصال بالوكيل</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>رفض الوكيل الطلب</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>ردّ الوكيل: %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>خطأ في الشبكة (الرمز %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>يتعذّر جلب العنوان عبر HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>أحد أجزاء الرد لا يطابق سطر حجمه</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>لم تتم الكتابة: %1 لم يعد موجودًا</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>وسيط غير صالح: يحتوي على فاصل أسطر أو محرف NUL</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>فشل الاتصال بالمضيف:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>فشل تسجيل الدخول:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>فشل تنزيل الملف:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>أُغلق الاتصال</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>انتهت مهلة الاتصال</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>رد الخادم طويل جدًا</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>طول جزء غير صالح: %1 بايت.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>فشل سرد %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>لا يحتوي %1 على بيانات لوضعها في تورنت.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>فشلت قراءة %1: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>أُوقف إنشاء التورنت.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>فشلت كتابة %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>فشل إنشاء التورنت: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>ملف التورنت فارغ.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>أصبحت الملفات أقصر أثناء قراءتها.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>أصبح الملف أقصر أثناء قراءته.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>خلاصة SHA-1 غير متاحة.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>أُلغي الطلب</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>حقل الترويسة %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>اسم مضيف الوكيل</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>اسم مستخدم الوكيل</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>كلمة مرور الوكيل</translation>
    </message>
</context>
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
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>لم يستجب Vorla قيد التشغيل.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>أغلق Vorla قيد التشغيل الاتصال دون أن يستلم الرابط.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>لا يمكن تمرير المسار إلى Vorla قيد التشغيل لأنه يحتوي على &quot;}&quot;: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla قيد التشغيل بالفعل، لكن يتعذّر استخدام مقبسه المحلي: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla قيد التشغيل بالفعل، لكنه لا يستجيب على مقبسه المحلي (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>المقبس المحلي %1 يخص مستخدمًا آخر؛ لم يُرسَل الرابط.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla قيد التشغيل بالفعل</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>تعذّر تمرير الرابط إلى Vorla قيد التشغيل (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>المجلد %1 الخاص بمقبس Vorla المحلي يخص مستخدمًا آخر أو يمكن للآخرين الوصول إليه.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>مهمة جديدة</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>ملفات التورنت</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>اسم التورنت:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>الناشر:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>الرابط:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>برنامج الإنشاء:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>وقت الإنشاء:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>اسم الملف الأصلي</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>اسم الملف المحفوظ</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>مسار حفظ الملف:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>معلومات أساسية</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>عدد الأجزاء:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>طول الجزء:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>بصمة المعلومات:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>رابط Magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>معلومات إضافية</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>المتتبعات</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>تسجيل الدخول إلى المتتبع</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>عُقد DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>بذور الويب</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>بدء التنزيل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>المُحيل:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>مسار الحفظ:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>إعادة التسمية:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>الوصف:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>المصادقة</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>روابط المرايا</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>إعدادات الوكيل</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>قائمة خوادم الوكيل المفتوحة على الإنترنت (بدون مصادقة)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>المضيف:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>بدون وكيل</translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation>Socks5</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>تحميل الإعدادات من قائمة خوادم الوكيل</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>الإعدادات الأساسية</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>إضافة ملف واحد إلى التورنت</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>إضافة مجلد ملفات إلى التورنت</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>إضافة ملف:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>الحجم الكلي:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation>32 ك.ب</translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation>64 ك.ب</translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation>128 ك.ب</translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation>256 ك.ب</translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation>512 ك.ب</translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation>1024 ك.ب</translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation>2048 ك.ب</translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation>4096 ك.ب</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>مسار التورنت:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>المتتبعات:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>استخدام المتتبعات الافتراضية</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>رابط الناشر:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>تعليق:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>إضافة عُقد DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>إضافة بذور ويب</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>جعل التورنت خاصًا</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>تفعيل البذر الفائق</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; السابق</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>التالي &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>مهمة HTTP/FTP جديدة</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>اختيار مسار الحفظ</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>هذا الرابط غير صحيح. يُرجى التحقق من صحة الرابط المُدخل.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>المسار المختار غير موجود. يُرجى اختيار مسار آخر.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>يوجد ملف بالاسم نفسه. يُرجى اختيار مسار حفظ أو اسم ملف آخر.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>رابط مرآة واحد أو أكثر غير صالح.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>خصائص مهمة HTTP/FTP</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>مهمة BT جديدة</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 حجم الملفات - %3 مساحة القرص الحرة</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>خطأ في تحميل التورنت: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>تعذّر نسخ ملف التورنت إلى %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>فشل تنزيل التورنت. يُرجى تجربة تورنت آخر.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>خصائص مهمة BT</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>الملف كبير جدًا. يُرجى التحقق من أنه تورنت صالح.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>الملف فارغ. يُرجى التحقق من أنه تورنت صالح.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>هذا ليس ملف تورنت صالحًا. يُرجى اختيار ملف آخر.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>إنشاء تورنت جديد</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>إضافة مجلد:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>إضافة ملف إلى التورنت</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>فشلت قراءة المجلد: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>تورنت (*.torrent);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>يجري إنشاء تورنت. يُرجى الانتظار حتى ينتهي.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>أُنشئ باستخدام Vorla. زر %1 لمزيد من التنزيلات.</translation>
    </message>
</context>
<context>
    <name>ApOpenLinkGui</name>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>مسار الحفظ:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>رابط غير صالح</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>رابط Magnet أو بصمة معلومات غير صالحة</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>رابط Magnet غير صالح</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>بصمة معلومات غير صالحة</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>يُرجى إدخال رابط ملف التورنت:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>يُرجى إدخال رابط Magnet أو بصمة المعلومات:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>فشل فتح الملف</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>اختيار مسار الحفظ</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>فشل تنزيل التورنت. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>يُرجى اختيار مسار الحفظ</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>مهام التنزيل غير المكتملة: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>الوقت المتبقي: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>جدولة مهمة</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>لا يوجد تحديث</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>يتوفر تحديث.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>أُلغي التحديث</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>فشل التحديث - تعذّر الاتصال بالخادم.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>معدل التنزيل: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>معدل الرفع: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>لا توجد مهام قيد التشغيل</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>فشل التحديث - لم يستجب مدقق التحديثات.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>فشل فتح الملف</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>فشل الطلب</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>أُلغي الطلب</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>جدولة مهمة</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>إيقاف تشغيل الحاسوب بعد انتهاء التنزيل</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>جدولة مهمة موقوتة</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>بدء كل التنزيلات</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>إيقاف كل التنزيلات مؤقتًا</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>إيقاف كل التنزيلات</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>ستبدأ المهمة بعد انقضاء الوقت.
الوقت الحالي: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>لا توجد سجلات بحث</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>مسح سجل البحث</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>تورنت جديد</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>نتائج إنشاء التورنت</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>مسار التورنت:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>بصمة المعلومات:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>رابط Magnet:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>بدء البذر تلقائيًا</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>فشل إنشاء التورنت: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>يُرجى زيارة </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> لمزيد من التنزيلات.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>وضع تشفير التدفق</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>المحتوى المحدد مقفل بالرقابة الأبوية.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>الكلمات المفتاحية المُدخلة محجوبة بالرقابة الأبوية.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>يُرجى الترقية إلى إصدار أحدث للحصول على نتائج أفضل.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>ملفات P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>فيديوهات الويب</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>عمليات بحث أخرى</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>موسيقى</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>مشاركة ملف</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>تسجيل فيديو</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>تحويل فيديو</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>مشاركة فيديو</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>تسجيل صوت</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>تحويل صوت</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>المنتدى</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>جهات الاتصال</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>البذور</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>المستخدمون</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>حفظ بصيغة MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>حفظ بصيغة MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>يُرجى إدخال رابط فيديو الويب</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>تشغيل الفيديو</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>تنزيل الفيديو</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>تشغيل الموسيقى</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>تنزيل الموسيقى</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>يُرجى إدخال رابط فيديو الويب (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>أدخل رابط فيديو ويب صالحًا</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>يُرجى تأكيد أن عمرك يزيد على 18 عامًا</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>البحث مقفل</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>عرض المزيد</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>يتطلب تسجيل الدخول. انقر &apos;عرض المزيد&apos; للتفاصيل.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>لا توجد نتائج مناسبة؟ انقر هنا لمزيد من البحث.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>فشل الاتصال بالخادم. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ألعاب</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>برامج</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>كتب</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صور</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفاز</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>أنمي</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>تعذّر الاتصال بالخادم</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>أضف تعليقك</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>التقييم</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>انتهت مهلة الطلب</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>التعليق بعد انتهاء التنزيل</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>فشل الطلب</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>تعليقات المستخدمين وتقييماتهم</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>لا توجد تعليقات</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>سبق أن علّقت</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>أفلام</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>لم يُعثر على أي نتائج.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>اسم المهمة</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>نسبة الاكتمال</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>الرفع</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>المصادر</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>قائمة الانتظار</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>الوقت المنقضي</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>وقت الإنشاء</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>المُنزَّل:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>التوفر:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>النسخ الموزعة:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>تفعيل البذر الفائق</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>حد التنزيل:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>غير محدود</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>حد الرفع:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>نسبة المشاركة:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>مسار الحفظ:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>الصفحة:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>اسم الملف المحفوظ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>الأولوية</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>النظراء</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>عنوان IP للنظير</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>حالة النظير</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>نوع النظير</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>عميل النظير</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>مصدر النظير</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>تقدم النظير</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>معدل التنزيل</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>معدل الرفع</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>المُنزَّل</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>المرفوع</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>حد التنزيل</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>حد الرفع</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>تعليقات المستخدمين</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصائيات</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>المهمة الحالية</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>معدل التنزيل:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>الاتصالات:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>مدة النشاط:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>المتتبعات الاحتياطية:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>الحجم الكلي:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>معدل الرفع:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>المرفوع:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>البذور:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>مدة البذر:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>الإعلان التالي:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>حجم التنزيل:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>التالف:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>المُهدر:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>النظراء:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>تورنت خاص:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>المتتبع الحالي:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>الإحصائيات العامة</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>منفذ الاستماع:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>حجم الذاكرة المؤقتة:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>عُقد DHT النشطة:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>إصابات ذاكرة القراءة:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>عدد الاتصالات:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>إصابات ذاكرة الكتابة:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>معاينة:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>بصمة SHA-1 للملف:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>موقع مضيف الرابط:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>روابط المصادر</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>كل المهام</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>قيد التنزيل</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>مكتملة</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>المشاركة/البذر</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>المشاركة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>التنزيلات الشائعة</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>مكتبتي</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;مهام</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>تنزيل BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>وضع حد عرض النطاق</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;لغات</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>شريط الأدوات الرئيسي</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>شريط البحث</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>لوحة عرض السرعة</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>المهام</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>فتح ملف تورنت</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>بدء المهمة</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>إيقاف المهمة</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>فتح رابط تورنت</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>فتح رابط Magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>تنزيل HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>تنزيل صور الويب</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>إنشاء تورنت جديد</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>إنشاء تورنت</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>عرض نطاق منخفض</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>عرض نطاق متوسط</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>عرض نطاق مرتفع</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>الوضع التلقائي</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>جدولة مهمة</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>إظهار النافذة العائمة</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>التشغيل عند بدء النظام</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>مراقبة الحافظة</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>التنبيه عند اكتمال المهمة</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>صفحة البحث</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation>تشغيل فيديو MP4/FLV</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>التحقق من سلامة الملف</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>تحويل الصوت/الفيديو</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>أخبر صديقًا</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>ضع رابطًا لنا</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>الإبلاغ عن الأخطاء</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>جهات الاتصال</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>حول Vorla</translation>
    </message>
    <message>
        <source>العربية</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>danske</source>
        <translation>danske</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Shift+D</source>
        <translation>Shift+D</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Shift+E</source>
        <translation>Shift+E</translation>
    </message>
    <message>
        <source>suomalainen</source>
        <translation>suomalainen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation>Shift+F</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Shift+G</source>
        <translation>Shift+G</translation>
    </message>
    <message>
        <source>ελληνικά</source>
        <translation>ελληνικά</translation>
    </message>
    <message>
        <source>Ctrl+Shift+G</source>
        <translation>Ctrl+Shift+G</translation>
    </message>
    <message>
        <source>italiano</source>
        <translation>italiano</translation>
    </message>
    <message>
        <source>Shift+I</source>
        <translation>Shift+I</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Shift+J</source>
        <translation>Shift+J</translation>
    </message>
    <message>
        <source>한국어</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Shift+K</source>
        <translation>Shift+K</translation>
    </message>
    <message>
        <source>norske</source>
        <translation>norske</translation>
    </message>
    <message>
        <source>Shift+N</source>
        <translation>Shift+N</translation>
    </message>
    <message>
        <source>polski</source>
        <translation>polski</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Shift+P</source>
        <translation>Shift+P</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Shift+R</source>
        <translation>Shift+R</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation>Shift+S</translation>
    </message>
    <message>
        <source>svenska</source>
        <translation>svenska</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>ไทย</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Türk</source>
        <translation>Türk</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>Український</source>
        <translation>Український</translation>
    </message>
    <message>
        <source>Shift+U</source>
        <translation>Shift+U</translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation>حذف المهمة فقط</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>حذف المهمة</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>حذف المهمة والملفات</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>تقديم في قائمة الانتظار</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>تأخير في قائمة الانتظار</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>النقل إلى الأعلى</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>النقل إلى الأسفل</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>إعادة فحص الملفات</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>إعادة الإعلان للمتتبع</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح الملف</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>فتح المجلد الحاوي</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>تصدير التورنت</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>بدء كل المهام</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>إيقاف كل المهام مؤقتًا</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>إيقاف كل المهام</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>مجلد التنزيلات</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>رفع الأولوية</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>خفض الأولوية</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>معاينة ملف الوسائط</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>البحث عن الموقع</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>حظر النظير</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>مرشح IP</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>إلغاء حظر كل عناوين IP</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>إظهار Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>إظهار/إخفاء Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>مستنداتي الأخيرة</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>مستنداتي</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>مجلد المنزل</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>البحث في موارد BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>البحث في فيديوهات الويب</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>عمليات بحث أخرى...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>إضافة...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>إضافة فئة</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>التقاط الصوت/الفيديو</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>مهمة جديدة</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>حذف المهمة</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>المجلدات</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>الموارد</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>تنزيل صور الويب</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>لم يُعثر على Recaster في جهازك. هل تريد تنزيله وتثبيته؟</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>مدير تنزيلات لبروتوكولات HTTP وFTP وBitTorrent.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>برامج</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>أرشيف</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>مستند</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صور</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ألعاب</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>ويب</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>فئة جديدة</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>إضافة موقع إلى العلامات</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>رابط الموقع</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>الرابط غير صحيح. يُرجى تجربة رابط آخر.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>اسم الموقع</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>إضافة ملفات إلى المكتبة</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>هل تريد حذف هذه الفئة؟</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>التورنت نفسه موجود مسبقًا. يُرجى اختيار تورنت آخر.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>توجد مهمة بالمسار نفسه. لا يمكن إضافة هذه المهمة.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>هذا ليس ملف تورنت صالحًا. يُرجى اختيار ملف آخر.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>رابط تورنت غير صالح. يُرجى تجربة رابط آخر.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>رابط Magnet غير صالح. يُرجى تجربة رابط آخر.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>بصمة المعلومات غير صالحة. يُرجى تجربة بصمة أخرى.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>تعذّر حفظ المهمة. يُرجى التحقق من أن مجلد الإعدادات قابل للكتابة.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>فتح ملف تورنت</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>تورنت (*.torrent);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>قيد البذر</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>قيد الفحص</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفعة</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>متجاهَل</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>المجموع %1 ملفات - %2 صفحات</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>جارٍ الجلب</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>في قائمة الانتظار</translation>
    </message>
    <message>
        <source>True</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>False</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>يُنصح بالبذر الفائق للباذر الأول فقط. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>إلغاء المهمة المجدولة</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>جُدولت المهمة</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>إيقاف تشغيل الحاسوب بعد انتهاء التنزيل</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>إيقاف تشغيل الحاسوب</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>بدء كل المهام</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>إيقاف كل المهام مؤقتًا</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>إيقاف كل المهام</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>المتتبع</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>شبكة DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>تبادل النظراء</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>الشبكة المحلية</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>الذاكرة المؤقتة</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>عميل BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>بذرة ويب</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>خنقتَ النظير</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>خنقك النظير</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>النظير مهتم بملفك</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>أنت مهتم بملف النظير</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>مصافحة البروتوكول</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>اتصال صادر</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>نظير في وضع الرفع</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [مشفر]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>هل تريد حظر هذا النظير؟</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>إخفاء Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>إشعار التحديث</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>لا توجد مهام قيد التشغيل</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>هل تريد حذف المهمة والملفات معًا؟ اضغط موافق للتأكيد.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>متقدم...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>هذه المهمة تالفة. لا يمكن تصدير التورنت.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>تعذّر تصدير التورنت.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>لا يمكن لـ Vorla استلام الروابط من مرات تشغيل البرنامج اللاحقة: يتعذّر فتح مقبسه المحلي (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>تجري كتابة التنزيلات على القرص قبل إنهاء Vorla...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>تجاوز نص الموقع البرمجي الوقت المسموح له.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>لم ينتهِ نص الموقع البرمجي خلال مدة التشغيل المسموح بها.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>استهلك نص الموقع البرمجي وقت معالج أكثر من المسموح.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>استهلك نص الموقع البرمجي ذاكرة أكثر من المسموح.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>فتح نص الموقع البرمجي طلبات أكثر من اللازم.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>التعبير النمطي في نص الموقع البرمجي متداخل بعمق زائد.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>توقف نص الموقع البرمجي بسبب خطأ.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>حجم نص الموقع البرمجي أكبر من %1 ميبيبايت.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>أُوقف نص الموقع البرمجي.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>فشل مشغّل نصوص المواقع البرمجية.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>حجم إجابة نص الموقع البرمجي أكبر من %1 ميبيبايت.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>لم يستجب موقع الفيديو لنص الموقع البرمجي.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>لم يجد نص الموقع البرمجي أي فيديو في هذه الصفحة.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>لا يوجد نص برمجي صالح للاستخدام لموقع الفيديو هذا.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>أعطى نص الموقع البرمجي عنوانًا لا يمكن تنزيله.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>ورد من نص الموقع البرمجي %1 ما يلي:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>خدمة فيديو غير مدعومة</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>بث Adobe Flash</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>رابط غير صالح</translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Getting info...</source>
        <translation>جارٍ جلب المعلومات...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>جارٍ تحديث المعلومات...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>في قائمة الانتظار...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>جارٍ التنزيل...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>المُنزَّل</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>جارٍ التحويل...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>حُوّل</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>مكتملة</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>محظور</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>محذوف</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>جارٍ الاستئناف...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>يلزم تسجيل الدخول...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/ث</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>تعذّر إنشاء مجلد الوجهة</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>تعذّر إنشاء ملف الوجهة</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>رابط غير صالح</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>يوجد تنزيل آخر نشط بالفعل</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>حجم ملف غير صالح</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>الفيديو المراد استئنافه مفقود</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>تعذّر استئناف التنزيل</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>تعذّر إلحاق البيانات بالملف</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>بلغ عدد إعادات توجيه HTTP الحد الأقصى المسموح</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>انتهت مهلة الاتصال بالخادم البعيد</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>رفض الخادم البعيد الاتصال (الخادم لا يقبل الطلبات)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>لم يُعثر على اسم المضيف البعيد (اسم مضيف غير صالح)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>رُفض الوصول إلى المحتوى البعيد</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>لم يُعثر على المحتوى البعيد في الخادم </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer مفقود (يتعذّر التنزيل من خادم RTMP)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>تعذّر فتح ملف الوجهة</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>فشل الاتصال بخادم RTMP</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>تعذّر استئناف ملف FLV</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>التنزيل غير مكتمل (بسبب أخطاء التنزيل)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>فشلت تهيئة pthread_create</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>لم يُعثر على الملف المراد استئنافه</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>خطأ في الاتصال: تعذّر تنزيل الفيديو</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>طباعة المستند</translation>
    </message>
</context>
</TS>
