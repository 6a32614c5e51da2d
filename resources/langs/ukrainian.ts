<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Це виконуваний файл.
Перевірте його антивірусом перед відкриттям.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ApConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Проксі</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безпека</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Вміст</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Антивірус</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Дисковий кеш</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Загальні налаштування</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Основні налаштування</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Запускати Vorla під час запуску системи</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Згортати в системний лоток кнопкою закриття</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Повідомляти про завершення завдання</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Перевіряти оновлення під час кожного запуску Vorla</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Межа відображення швидкості на панелі:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>КБ/с</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Показувати плаваюче вікно</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Налаштування завантаження</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Зберігати до:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Відстежувати в буфері обміну URL файлів таких типів</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Типи файлів для відстеження:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Максимальна кількість частин для завдання HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Власне значення</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Максимальна кількість повторних спроб:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Налаштування мережі</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Діапазон портів і переспрямування портів</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Порт прослуховування -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Від:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Випадкові порти</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Увімкнути переспрямування портів UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Увімкнути переспрямування портів NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>З’єднання і пропускна здатність</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Максимальна кількість з’єднань:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Межа напіввідкритих TCP-з’єднань</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Обмеження швидкості</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Віддача:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Завантаження:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Роздача і сідування</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Коефіцієнт роздачі (віддано/завантажено):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Максимальний час роздачі:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хвилин</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Способи пошуку джерел</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Мережі DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (пошук у локальній мережі)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Мережа Vorla</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Налаштування проксі</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Список відкритих проксі-серверів</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Вузол:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Проксі — пошук ресурсів</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Без проксі</translation>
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
        <translation>Користувач:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Завантажити налаштування зі списку проксі-серверів</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Проксі — завантаження HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Проксі — завантаження P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Налаштування безпеки</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Шифрувати вхідні та вихідні потоки даних</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Блокувати такі діапазони IP-адрес</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Від</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Блокування вмісту</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Блокування вмісту дозволяє фільтрувати вказані ключові слова пошуку й закривати деякий вміст батьківським контролем.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Введіть пароль, щоб розблокувати</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Розблокувати</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Введіть пароль двічі, щоб заблокувати</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Ключові слова:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокувати</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Налаштування антивірусу</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Перевіряти завантажені файли такою антивірусною програмою</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Шлях до програми:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Аргументи програми:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Налаштування дискового кешу</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Керується Vorla автоматично</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Власні налаштування</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Розмір кешу:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Час зберігання кешу:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунд</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Скинути все</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Скинути всі налаштування? Натисніть OK для підтвердження.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Вміст заблоковано. Час останньої зміни:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Вміст НЕ заблоковано. Час останньої зміни:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Введіть пароль двічі.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Два паролі не збігаються.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Введіть пароль щонайменше з 6 літер або цифр.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Паролі не збігаються.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Виберіть шлях збереження</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Виберіть антивірусну програму</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: порт у полі «%2» має бути меншим за порт у полі «%3».</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: обмеження 0 %2 нічого не обмежить. Введіть щонайменше 1 %2 у полях «%3» і «%4» або виберіть «%5».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>«%1» — «%2» не є діапазоном IP-адрес, який можна заблокувати: у полях «%3» і «%4» мають бути повні адреси, а «%4» не може бути меншим за «%3».</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Додайте діапазон IP-адрес для блокування кнопкою «%1» або зніміть позначку «%2».</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Виберіть антивірусну програму кнопкою «%1» або зніміть позначку «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>«%1» не є програмою, яку можна запустити. Виберіть антивірусну програму кнопкою «%2».</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Пошук...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>У з’єднанні відмовлено</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Вузол не знайдено</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Час очікування з’єднання вичерпано</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Сервер закрив з’єднання</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Помилка захищеного з’єднання: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Відповідь сервера: %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>Помилка FTP: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Не вдається записати %1: файл містить %2 байтів замість %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Не вдається записати %1: його місце зайняв інший файл</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Не записано: %1 використовує інше завдання</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Не записано: %1 вже існує і не належить цьому завданню</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Метадані торрента більші за %1 байтів, які приймає ця програма</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Сервер надіслав більше за оголошені %1 байтів</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Сервер завершив файл після %1 з оголошених %2 байтів</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Сервер надіслав суперечливі довжини</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Файл змінився на сервері</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Сервер надіслав іншу частину файлу, ніж було запитано</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Забагато переспрямувань</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Переспрямовано на адресу, яку неможливо завантажити</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Сервер закрив з’єднання до кінця передавання</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Немає з’єднання з сервером</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Сервер не повідомив розмір файлу</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Неприпустима відповідь HTTP</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Сервер надіслав занадто довгий заголовок</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Сервер надіслав довжину, яка не є простим числом</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Сервер надіслав файл у непідтримуваному кодуванні передавання: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>Кінець відповіді, переданої блоками, пошкоджено</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 містить розрив рядка або символ NUL; нічого не надіслано</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (переспрямування %2, на %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Помилка захищеного з’єднання</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Проксі не знайдено</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Проксі відхилив з’єднання</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Немає з’єднання з проксі</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Проксі відхилив запит</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Відповідь проксі: %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Помилка мережі (код %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>Цю адресу неможливо завантажити через HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Блок відповіді не відповідає його рядку розміру</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Не записано: %1 більше не існує</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Перервано</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Неприпустимий аргумент: він містить розрив рядка або символ NUL</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Немає з’єднання</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Не вдалося з’єднатися з вузлом:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Не вдалося увійти:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Не вдалося завантажити файл:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>З’єднання закрито</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Час очікування з’єднання вичерпано</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>Відповідь сервера занадто довга</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Неприпустимий розмір частини: %1 байтів.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Не вдалося отримати перелік %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 не містить даних для торрента.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>Створення торрента зупинено.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Не вдалося створити торрент: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Торрент-файл порожній.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Файли стали коротшими під час читання.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Файл став коротшим під час читання.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Це не звичайний файл.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>Хеш SHA-1 недоступний.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Запит перервано</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>Поле заголовка %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>Назва вузла проксі</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>Ім’я користувача проксі</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>Пароль проксі</translation>
    </message>
</context>
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>Запущений екземпляр Vorla не відповів.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>Запущений екземпляр Vorla закрив з’єднання, не прийнявши посилання.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Шлях не можна передати запущеному екземпляру Vorla, бо він містить «}»: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla вже працює, але локальний сокет програми не можна використати: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla вже працює, але не відповідає на своєму локальному сокеті (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>Локальний сокет %1 належить іншому користувачеві; посилання не надіслано.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla вже працює</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Не вдалося передати посилання запущеному екземпляру Vorla (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Тека %1 локального сокета Vorla належить іншому користувачеві або доступна іншим.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Нове завдання</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Файли торрента</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Назва торрента:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Видавець:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Програма створення:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Час створення:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Початкова назва файлу</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Назва збереженого файлу</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Розмір файлу</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Шлях збереження:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Основні відомості</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Кількість частин:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Розмір частини:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Інфо-хеш:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet-посилання</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Трекери</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Вхід на трекер</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Користувач:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Вузли DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Веб-сіди</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Почати завантаження</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Шлях збереження:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Перейменувати:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Опис:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Автентифікація</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Дзеркала</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Налаштування проксі</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Список відкритих проксі-серверів в Інтернеті (без автентифікації)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Вузол:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Без проксі</translation>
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
        <translation>Завантажити налаштування зі списку проксі-серверів</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Основні налаштування</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Додати до торрента один файл</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Додати до торрента теку з файлами</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Додати файл:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Загальний розмір:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation>32 КБ</translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation>64 КБ</translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation>128 КБ</translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation>256 КБ</translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation>512 КБ</translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation>1024 КБ</translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation>2048 КБ</translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation>4096 КБ</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Шлях торрента:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Трекери:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Типові трекери</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL видавця:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Коментар:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Додаткові налаштування</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Додати вузли DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Додати веб-сіди</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Зробити торрент приватним</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Увімкнути суперсідування</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Далі &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Нове завдання HTTP/FTP</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Виберіть шлях збереження</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Неправильна URL-адреса. Перевірте введену адресу.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Вибраний шлях не існує. Виберіть інший.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Файл із такою назвою вже існує. Виберіть інший шлях збереження або назву файлу.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Одна або кілька адрес дзеркал неправильні.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Властивості завдання HTTP/FTP</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Нове завдання BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 розмір файлів — %3 вільно на диску</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Помилка завантаження торрента: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Не вдалося скопіювати торрент-файл до %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Не вдалося завантажити торрент. Спробуйте інший.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Властивості завдання BT</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Файл завеликий. Перевірте, чи це правильний торрент.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Файл порожній. Перевірте, чи це правильний торрент.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Це не правильний торрент-файл. Виберіть інший.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Створити новий торрент</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Додати теку:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Додати файл до торрента</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Не вдалося прочитати теку: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Торрент (*.torrent);;Усі файли (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Торрент створюється. Зачекайте, доки створення завершиться.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Створено у Vorla. Більше завантажень на %1.</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Шлях збереження:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Неправильна URL-адреса</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Неправильне magnet-посилання або інфо-хеш</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Неправильне magnet-посилання</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Неправильний інфо-хеш</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Введіть URL-адресу торрент-файлу:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Введіть magnet-посилання або інфо-хеш торрента:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Не вдалося відкрити файл</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Виберіть шлях збереження</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Не вдалося завантажити торрент. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Виберіть шлях збереження</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Незавершені завантаження: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Залишилося часу: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Розклад завдання</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Оновлень немає</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Доступне оновлення.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Оновлення скасовано</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Помилка оновлення — не вдалося з’єднатися з сервером.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Швидкість завантаження: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Швидкість віддачі: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Немає активних завдань</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Помилка оновлення — програма перевірки оновлень не відповіла.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Не вдалося відкрити файл</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Помилка запиту</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Запит перервано</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Розклад завдання</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Вимкнути комп’ютер після завантаження</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Запланувати завдання</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>годин</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хвилин</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Почати всі завантаження</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Призупинити всі завантаження</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Зупинити всі завантаження</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Завдання почнеться після спливу часу.
Поточний час: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Немає історії пошуку</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Очистити історію пошуку</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Новий торрент</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Результати створення торрента</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Шлях торрента:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Інфо-хеш:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet-посилання:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Автоматично почати роздачу</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Не вдалося створити торрент: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Відвідайте </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> — там більше завантажень.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Режим шифрування потоку</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Вибраний вміст заблоковано батьківським контролем.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Введені ключові слова відфільтровано батьківським контролем.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Оновіться до новішої версії для кращих результатів.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>Файли P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Веб-відео</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Інші пошуки</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Попередня сторінка</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Наступна сторінка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Популярне</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Поділитися файлом</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Записати відео</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Конвертувати відео</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Поділитися відео</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Записати аудіо</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Конвертувати аудіо</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Форум</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Сіди</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Користувачі</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Зберегти як MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Зберегти як MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Введіть URL-адресу веб-відео</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Відтворити відео</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Завантажити відео</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Відтворити музику</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Завантажити музику</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Введіть URL-адресу веб-відео (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Введіть правильну URL-адресу веб-відео</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Підтвердьте, що вам більше 18 років</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Пошук заблоковано</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Потрібен вхід. Натисніть &apos;Докладніше&apos;, щоб дізнатися більше.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Немає потрібних результатів? Натисніть тут, щоб шукати далі.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Не вдалося з’єднатися з сервером. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Ігри</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Книги</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Аніме</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Не вдалося з’єднатися з сервером</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Залиште коментар</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Вебсайт</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Час очікування запиту вичерпано</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Коментувати після завантаження</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Помилка запиту</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Коментарі й оцінки користувачів</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Немає коментарів</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Коментар уже залишено</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Фільми</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Нічого не знайдено.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Назва завдання</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Прогрес</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Віддача</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Джерела</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Черга</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Залишилося</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Минуло</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Час створення</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Завантажено:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Доступність:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Розподілені копії:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Увімкнути суперсідування</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Обмеження завантаження:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без обмежень</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Обмеження віддачі:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Коефіцієнт роздачі:</translation>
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
        <translation>Шлях збереження:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Сторінка:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Назва збереженого файлу</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогрес</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Пріоритет</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Піри</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP-адреса піра</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Стан піра</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Тип піра</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Клієнт піра</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Джерело піра</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Прогрес піра</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Швидкість завантаження</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Швидкість віддачі</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Завантажено</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Віддано</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Обмеження завантаження</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Обмеження віддачі</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Коментарі користувачів</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Поточне завдання</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Швидкість завантаження:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>З’єднання:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Час роботи:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Резервні трекери:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Загальний розмір:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Швидкість віддачі:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Віддано:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Сіди:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Час роздачі:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Наступний анонс:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Обсяг завантаження:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Пошкоджено:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Втрачено:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Піри:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Приватний торрент:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Поточний трекер:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Загальна статистика</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Порт прослуховування:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Розмір кешу:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Активні вузли DHT:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Влучання кешу читання:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Кількість з’єднань:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Влучання кешу запису:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Назва файлу:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Перегляд:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1 хеш файлу:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Розташування вузла URL:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Джерела URL</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Усі завдання</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Завантажується</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершені</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Роздача/сідування</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Роздача</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Популярні завантаження</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Обране</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Моя бібліотека</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата зміни</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Завдання</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Завантаження BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Режим обмеження швидкості</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Мови</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Інструменти</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Головна панель</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Панель пошуку</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Панель швидкості</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Відкрити торрент-файл</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Почати завдання</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Зупинити завдання</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Головна</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Відкрити URL торрента</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Відкрити magnet-посилання</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Завантаження HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Завантаження веб-зображень</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Створити новий торрент</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Створити торрент</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Низька швидкість</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Середня швидкість</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Висока швидкість</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Автоматичний режим</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Розклад завдання</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Показувати плаваюче вікно</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Запускати разом із системою</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Стежити за буфером обміну</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Повідомляти про завершення</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Сторінка пошуку</translation>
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
        <translation>Відтворити відео MP4/FLV</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Перевірити цілісність файлу</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Конвертувати аудіо/відео</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Часті питання</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Розповісти другові</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Посилання на нас</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Повідомити про помилку</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>Про Vorla</translation>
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
        <translation>Вилучити лише завдання</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Вилучити завдання</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Вилучити завдання і файли</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Вгору в черзі</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Вниз у черзі</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>На початок</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>У кінець</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Перевірити файли</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Повторний анонс трекеру</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Відкрити теку з файлом</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Властивості</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Експортувати торрент</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Почати всі завдання</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Призупинити всі завдання</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Зупинити всі завдання</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Тека завантажень</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Підвищити пріоритет</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Знизити пріоритет</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Переглянути медіафайл</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Визначити розташування</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Заблокувати піра</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-фільтр</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Розблокувати всі IP</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Показати Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Показати/сховати Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Недавні документи</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Мої документи</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Стільниця</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Домашня тека</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Шукати BT-ресурси</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Шукати веб-відео</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Інші пошуки...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Додати...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Додати категорію</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Захоплення аудіо/відео</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Нове завдання</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Вилучити завдання</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Теки</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурси</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Завантажити веб-зображення</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster не знайдено на вашому комп’ютері. Завантажити і встановити його?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>Менеджер завантажень для HTTP, FTP і BitTorrent.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудіо</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архіви</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документи</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Ігри</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Нова категорія</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Додати вебсайт до закладок</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL вебсайту</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Неправильна URL-адреса. Спробуйте іншу.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Назва вебсайту</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Додати файли до бібліотеки</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Вилучити цю категорію?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Такий торрент уже існує. Виберіть інший.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Завдання з таким шляхом уже існує. Це завдання не можна додати.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Це НЕ правильний торрент-файл. Виберіть інший.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Неправильне посилання на торрент. Спробуйте інше.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Неправильне magnet-посилання. Спробуйте інше.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Неправильний інфо-хеш. Спробуйте інший.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Не вдалося зберегти завдання. Перевірте, чи тека налаштувань доступна для запису.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Відкрити торрент-файл</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Торрент (*.torrent);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Роздача</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Не існує</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високий</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Вищий</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Найвищий</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Усього файлів: %1 — сторінок: %2</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Отримання</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>У черзі</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Суперсідування рекомендоване лише для першого сідера. Продовжити?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Скасувати заплановане завдання</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Завдання заплановано</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Вимкнути комп’ютер після завантаження</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Вимкнути комп’ютер</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Вийти із системи</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Почати всі завдання</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Призупинити всі завдання</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Зупинити всі завдання</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Трекер</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Мережа DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Обмін пірами</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Локальна мережа</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Кеш</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-клієнт</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Веб-сід</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>З’єднання...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Ви заблокували піра (choke)</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Пір заблокував вас (choke)</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Пір зацікавлений у вашому файлі</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Ви зацікавлені у файлі піра</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Рукостискання протоколу</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Вихідне з’єднання</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Пір у режимі віддачі</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>У черзі</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Зашифровано]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Заблокувати цього піра?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Сховати Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Сповіщення про оновлення</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Немає активних завдань</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Вилучити і завдання, і файли? Натисніть OK для підтвердження.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Додатково...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Це завдання пошкоджено. Торрент не можна експортувати.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Не вдалося експортувати торрент.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla не зможе отримувати посилання від наступних запусків програми: не вдається відкрити локальний сокет програми (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Завантаження записуються на диск перед завершенням Vorla...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Стан:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>Скрипт сайту працював довше за відведений йому час.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Скрипт сайту не завершився за допустимий час виконання.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Скрипт сайту використав більше процесорного часу, ніж дозволено.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Скрипт сайту використав більше пам&apos;яті, ніж дозволено.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Скрипт сайту відкрив забагато запитів.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>Регулярний вираз скрипту сайту має занадто глибоку вкладеність.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Скрипт сайту зупинився з помилкою.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Скрипт сайту більший за %1 МіБ.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Скрипт сайту було зупинено.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Збій програми, що виконує скрипти сайтів.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>Відповідь скрипту сайту більша за %1 МіБ.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>Відеосайт не відповів скрипту сайту.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Скрипт сайту не знайшов відео на цій сторінці.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Для цього відеосайту немає придатного скрипту сайту.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Скрипт сайту надав адресу, яку неможливо завантажити.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Від скрипту сайту %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Непідтримуваний відеосервіс</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Потокове передавання Adobe Flash</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Неправильна URL-адреса</translation>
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
        <translation>Отримання відомостей...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Оновлення відомостей...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>У черзі...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Завантажено</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Конвертування...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Сконвертовано</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершені</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Заблоковано</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Вилучено</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Відновлення...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Потрібен вхід...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/с</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Не вдалося створити теку призначення</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Не вдалося створити файл призначення</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Неправильна URL-адреса</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>Інше завантаження вже активне</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Неправильний розмір файлу</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>Відео для відновлення відсутнє</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Не вдалося відновити завантаження</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Не вдалося дописати дані до файлу</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>Досягнуто максимальної кількості переспрямувань HTTP</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Час очікування з’єднання з віддаленим сервером вичерпано</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>Віддалений сервер відхилив з’єднання (сервер не приймає запити)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>Віддалений вузол не знайдено (неправильна назва вузла)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>Доступ до віддаленого вмісту заборонено</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>Віддалений вміст не знайдено на сервері </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>Відсутній flvstreamer (завантаження з сервера RTMP неможливе)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Не вдалося відкрити файл призначення</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Не вдалося з’єднатися з сервером RTMP</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Не вдалося відновити файл FLV</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Завантаження не завершено (через помилки завантаження)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Помилка ініціалізації pthread_create</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Файл для відновлення не знайдено</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Помилка з’єднання: не вдалося завантажити відео</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Друкувати документ</translation>
    </message>
</context>
</TS>
