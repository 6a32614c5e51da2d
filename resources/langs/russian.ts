<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Это исполняемый файл.
Проверьте его антивирусом перед открытием.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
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
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Контент</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Антивирус</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Дисковый кэш</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Запускать Vorla автоматически при старте системы</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Сворачивать в системный лоток при нажатии кнопки закрытия</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Уведомлять о завершении задачи</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Проверять обновления при каждом запуске Vorla</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Предел шкалы панели скорости:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>КБ/с</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Показывать плавающее окно</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Настройки загрузки</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Сохранять в:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Отслеживать в буфере обмена URL файлов этих типов</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Отслеживаемые типы файлов:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Максимум потоков для задачи HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Максимум повторов после ошибки:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Настройки сети</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Диапазон портов и проброс портов</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Порт для входящих -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>По:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Случайные порты</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Включить проброс портов UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Включить проброс портов NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Соединения и скорость</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Максимум соединений:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Лимит полуоткрытых TCP-соединений</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Ограничение скорости</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Отдача:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Загрузка:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Раздача</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Рейтинг раздачи (отдано/загружено):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Максимальное время раздачи:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Способы поиска источников</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Сети DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (поиск локальных пиров)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Сеть Vorla</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Настройки прокси</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Список открытых прокси-серверов</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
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
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Прокси - поиск источников</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Без прокси</translation>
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
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Загрузить настройки из списка прокси</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Прокси - загрузки HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Прокси - загрузки P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Настройки безопасности</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Шифровать входящие и исходящие потоки данных</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Блокировать следующие диапазоны IP-адресов</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Настройки блокировки контента</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Блокировка контента позволяет фильтровать заданные поисковые слова и закрывать часть контента родительским контролем.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Введите пароль для разблокировки</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Введите пароль дважды для блокировки</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Ключевые слова:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Настройки антивируса</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Проверять загруженные файлы следующим антивирусом</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Путь к программе:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Аргументы программы:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Настройки дискового кэша</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Управляется Vorla автоматически</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Пользовательские настройки</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Размер кэша:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Время жизни кэша:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Сбросить все</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Сбросить все настройки? Нажмите OK для подтверждения.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Контент заблокирован. Последнее изменение:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Контент НЕ заблокирован. Последнее изменение:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Введите пароль дважды.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Введите пароль не короче 6 букв или цифр.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Пароли не совпадают.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Выбор папки для сохранения</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Выбор антивирусной программы</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: порт в поле «%2» должен быть меньше порта в поле «%3».</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: ограничение 0 %2 ничего не ограничит. Введите не менее 1 %2 в полях «%3» и «%4» или выберите «%5».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>«%1» — «%2» не является блокируемым диапазоном IP-адресов: в полях «%3» и «%4» должны быть полные адреса, и «%4» не может быть меньше «%3».</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Добавьте диапазон IP-адресов для блокировки кнопкой «%1» или снимите флажок «%2».</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Выберите антивирус кнопкой «%1» или снимите флажок «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>«%1» не является исполняемой программой. Выберите антивирус кнопкой «%2».</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>В соединении отказано</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Хост не найден</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Истекло время ожидания соединения</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Сервер закрыл соединение</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Ошибка защищённого соединения: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Ответ сервера: %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>Ошибка FTP: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Не удаётся записать %1: файл содержит %2 байт вместо %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Не удаётся записать %1: его место занял другой файл</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Не записано: %1 использует другая задача</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Не записано: %1 уже существует и не принадлежит этой задаче</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Метаданные торрента больше %1 байт, которые принимает программа</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Сервер прислал больше объявленных %1 байт</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Сервер завершил файл после %1 из объявленных %2 байт</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Сервер прислал противоречивые длины</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Файл изменился на сервере</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Сервер прислал не ту часть файла, которая была запрошена</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Слишком много перенаправлений</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Перенаправление на адрес, который невозможно загрузить</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Сервер закрыл соединение до конца передачи</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Нет соединения с сервером</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Сервер не сообщил размер файла</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Недопустимый ответ HTTP</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Сервер прислал слишком длинный заголовок</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Сервер прислал длину, которая не является простым числом</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Сервер прислал файл в неподдерживаемой кодировке передачи: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>Конец ответа, переданного блоками, повреждён</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 содержит перевод строки или символ NUL; ничего не отправлено</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (перенаправление %2, на %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Ошибка защищённого соединения</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Прокси не найден</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Прокси отклонил соединение</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Нет соединения с прокси</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Прокси отклонил запрос</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Ответ прокси: %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Ошибка сети (код %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>Этот адрес невозможно загрузить по HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Блок ответа не соответствует его строке размера</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Не записано: %1 больше не существует</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Недопустимый аргумент: содержит перевод строки или символ NUL</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Нет соединения</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Не удалось подключиться к хосту:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Не удалось войти:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Не удалось загрузить файл:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Соединение закрыто</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Истекло время ожидания соединения</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>Ответ сервера слишком длинный</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Недопустимый размер части: %1 байт.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Не удалось получить список %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 не содержит данных для торрента.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>Создание торрента остановлено.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Не удалось создать торрент: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Торрент-файл пуст.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Файлы стали короче во время чтения.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Файл стал короче во время чтения.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>Хеш SHA-1 недоступен.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Запрос прерван</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>Поле заголовка %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>Имя хоста прокси</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>Имя пользователя прокси</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>Пароль прокси</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>Запущенный экземпляр Vorla не ответил.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>Запущенный экземпляр Vorla закрыл соединение, не приняв ссылку.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Путь нельзя передать запущенному экземпляру Vorla, так как он содержит «}»: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla уже работает, но локальный сокет программы нельзя использовать: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla уже работает, но не отвечает на своём локальном сокете (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>Локальный сокет %1 принадлежит другому пользователю; ссылка не отправлена.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla уже работает</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Не удалось передать ссылку запущенному экземпляру Vorla (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Папка %1 локального сокета Vorla принадлежит другому пользователю или доступна другим.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Новая задача</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Файлы торрента</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Имя торрента:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Издатель:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Создан программой:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Дата создания:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Исходное имя файла</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Имя при сохранении</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Сохранять в:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Число частей:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Размер части:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Инфо-хеш:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet-ссылка</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Трекеры</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Вход на трекер</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Узлы DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Веб-сиды</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Начать загрузку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Сохранять в:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Переименовать:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Аутентификация</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Зеркала</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Настройки прокси</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Список открытых прокси-серверов в Интернете (без аутентификации)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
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
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Без прокси</translation>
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
        <translation>Загрузить настройки из списка прокси</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Основные настройки</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Добавить в торрент один файл</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Добавить в торрент папку с файлами</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Добавить файл:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Общий размер:</translation>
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
        <translation>Путь к торренту:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Трекеры:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Трекеры по умолчанию</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL издателя:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Добавить узлы DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Добавить веб-сиды</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Сделать торрент частным</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Включить суперсидирование</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Далее &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Новая задача HTTP/FTP</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Выбор папки для сохранения</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Неверный URL. Проверьте введённый адрес.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Выбранный путь не существует. Выберите другой.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Файл с таким именем уже существует. Выберите другую папку или имя файла.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Один или несколько URL зеркал недействительны.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Свойства задачи HTTP/FTP</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Новая задача BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 размер файлов - %3 свободно на диске</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Ошибка загрузки торрента: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Не удалось скопировать торрент-файл в %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Не удалось загрузить торрент. Попробуйте другой.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Свойства задачи BT</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Файл слишком большой. Проверьте, что это правильный торрент.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Файл пуст. Проверьте, что это правильный торрент.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Это неправильный торрент-файл. Выберите другой.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Создать новый торрент</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Добавить папку:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Добавить файл в торрент</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Не удалось прочитать папку: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Торрент (*.torrent);;Все файлы (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Идёт создание торрента. Дождитесь его завершения.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Создано в Vorla. Больше загрузок на %1.</translation>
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
        <translation>Сохранять в:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Неверный URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Неверная magnet-ссылка или инфо-хеш</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Неверная magnet-ссылка</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Неверный инфо-хеш</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Введите URL торрент-файла:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Введите magnet-ссылку или инфо-хеш:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Выбор папки для сохранения</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Не удалось загрузить торрент. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Выберите папку для сохранения</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Незавершённых загрузок: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Осталось времени: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Запланировать задачу</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Обновлений нет</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Доступно обновление.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Обновление отменено</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Ошибка обновления - нет связи с сервером.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Скорость загрузки: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Скорость отдачи: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Нет активных задач</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Ошибка обновления - программа проверки обновлений не ответила.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Ошибка запроса</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Запрос прерван</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Запланировать задачу</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Выключить компьютер после завершения загрузки</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Запланировать задачу по таймеру</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Запустить все загрузки</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Приостановить все загрузки</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Остановить все загрузки</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Задача будет запущена по истечении времени.
Текущее время: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>История поиска пуста</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Очистить историю поиска</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Новый торрент</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Результат создания торрента</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Путь к торренту:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Инфо-хеш:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet-ссылка:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Начать раздачу автоматически</translation>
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
        <translation>Не удалось создать торрент: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Посетите </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation>, чтобы найти больше загрузок.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Режим шифрования потока</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Выбранный контент заблокирован родительским контролем.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Введённые слова отфильтрованы родительским контролем.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Обновитесь до новой версии для лучших результатов.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-файлы</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Веб-видео</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Другие поиски</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Топ</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Поделиться файлом</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Записать видео</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Конвертировать видео</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Поделиться видео</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Записать звук</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Конвертировать звук</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Форум</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Сиды</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Сохранить как MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Сохранить как MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Введите URL веб-видео</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Смотреть видео</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Загрузить видео</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Слушать музыку</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Загрузить музыку</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Введите URL веб-видео (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Введите правильный URL веб-видео</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Подтвердите, что вам больше 18 лет</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Поиск заблокирован</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Требуется вход. Нажмите «Подробнее», чтобы узнать больше.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Нет подходящих результатов? Нажмите здесь для других поисков.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Не удалось подключиться к серверу. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Книги</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Нет связи с сервером</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Оставить отзыв</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Истекло время ожидания запроса</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Оставить отзыв после загрузки</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Ошибка запроса</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Отзывы и оценки пользователей</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Нет отзывов</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Отзыв уже оставлен</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Ничего не найдено.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Источники</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Очередь</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Прошло</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Загружено:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Доступность:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Распределённые копии:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Включить суперсидирование</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Лимит загрузки:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Лимит отдачи:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Рейтинг:</translation>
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
        <translation>Сохранять в:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Страница:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Имя при сохранении</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Пиры</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Отдано</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Лимит загрузки</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Лимит отдачи</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Отзывы</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Текущая задача</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Скорость загрузки:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Соединения:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Время работы:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Резервные трекеры:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Общий размер:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Скорость отдачи:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Отдано:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Сиды:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Время раздачи:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Следующий анонс:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Размер загрузки:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Повреждено:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Потеряно:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Пиры:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Частный торрент:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Текущий трекер:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Общая статистика</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Размер кэша:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Активные узлы DHT:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Попадания в кэш чтения:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Число соединений:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Попадания в кэш записи:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Просмотр:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1-хеш файла:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Расположение хоста:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>URL источников</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Все задачи</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загружаются</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершённые</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Раздача/сидирование</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Раздача</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Популярные загрузки</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Моя библиотека</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Задачи</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Загрузка BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Режим ограничения скорости</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Основная панель</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Панель поиска</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Панель скорости</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Открыть торрент-файл</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Запустить задачу</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Остановить задачу</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Открыть URL торрента</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Открыть magnet-ссылку</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Загрузка HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Загрузка веб-изображений</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Создать новый торрент</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Создать торрент</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Низкая скорость</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Средняя скорость</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Высокая скорость</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Автоматический режим</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Запланировать задачу</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Показывать плавающее окно</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Запускать при старте системы</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Следить за буфером обмена</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Уведомлять о завершении задач</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Страница поиска</translation>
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
        <translation>Воспроизвести видео MP4/FLV</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Проверить целостность файла</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Конвертировать аудио/видео</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Рассказать другу</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Ссылка на нас</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Сообщить об ошибке</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>О программе Vorla</translation>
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
        <translation>Удалить только задачу</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Удалить задачу и файлы</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Вверх по очереди</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Вниз по очереди</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>В конец</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Перепроверить файлы</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Повторить анонс трекеру</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Открыть папку с файлом</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Экспортировать торрент</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Запустить все задачи</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Приостановить все задачи</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Остановить все задачи</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Папка загрузок</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Повысить приоритет</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Понизить приоритет</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Просмотр медиафайла</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Узнать местоположение</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Заблокировать пир</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-фильтр</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Разблокировать все IP</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Показать Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Показать/скрыть Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Недавние документы</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Мои документы</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Искать BT-ресурсы</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Искать веб-видео</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Другие поиски...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Добавить категорию</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Захват аудио/видео</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Новая задача</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Загрузить веб-изображения</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster НЕ найден на вашем компьютере. Загрузить и установить его?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>Менеджер загрузок для HTTP, FTP и BitTorrent.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Новая категория</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Добавить сайт в закладки</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL сайта</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Неверный URL. Попробуйте другой.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Название сайта</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Добавить файлы в библиотеку</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Удалить эту категорию?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Такой торрент уже есть. Выберите другой.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Задача с таким путём уже существует. Эту задачу нельзя добавить.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Это НЕ правильный торрент-файл. Выберите другой.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Неверная ссылка на торрент. Попробуйте другую.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Неверная magnet-ссылка. Попробуйте другую.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Неверный инфо-хеш. Попробуйте другой.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Не удалось сохранить задачу. Проверьте, что папка настроек доступна для записи.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Открыть торрент-файл</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Торрент (*.torrent);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Раздаётся</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Не существует</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Наивысший</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Не загружать</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Всего файлов: %1 - страниц: %2</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Получение</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Суперсидирование рекомендуется только для первого сида. Продолжить?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Отменить запланированную задачу</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Задача запланирована</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Выключить компьютер после завершения загрузки</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Выключить компьютер</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Завершить сеанс</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Запустить все задачи</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Приостановить все задачи</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Остановить все задачи</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Трекер</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Сеть DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Обмен пирами</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Кэш</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-клиент</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Веб-сид</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Вы заглушили пир</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Пир заглушил вас</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Пир заинтересован в вашем файле</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Вы заинтересованы в файле пира</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Рукопожатие протокола</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Исходящее соединение</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Пир в режиме отдачи</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Зашифровано]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Заблокировать этот пир?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Скрыть Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Уведомление об обновлении</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Нет активных задач</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Удалить задачу и файлы? Нажмите OK для подтверждения.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Дополнительно...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Задача повреждена. Торрент нельзя экспортировать.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Не удалось экспортировать торрент.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla не сможет получать ссылки от последующих запусков программы: не удаётся открыть локальный сокет программы (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Загрузки записываются на диск перед завершением Vorla...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>Скрипт сайта работал дольше отведённого ему времени.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Скрипт сайта не завершился за допустимое время выполнения.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Скрипт сайта использовал больше процессорного времени, чем разрешено.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Скрипт сайта использовал больше памяти, чем разрешено.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Скрипт сайта открыл слишком много запросов.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>Регулярное выражение скрипта сайта имеет слишком глубокую вложенность.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Скрипт сайта остановился с ошибкой.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Скрипт сайта больше %1 МиБ.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Скрипт сайта был остановлен.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Сбой программы, выполняющей скрипты сайтов.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>Ответ скрипта сайта больше %1 МиБ.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>Видеосайт не ответил скрипту сайта.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Скрипт сайта не нашёл видео на этой странице.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Для этого видеосайта нет пригодного скрипта сайта.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Скрипт сайта выдал адрес, который нельзя загрузить.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>От скрипта сайта %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Видеосервис не поддерживается</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Потоковое видео Adobe Flash</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Неверный URL</translation>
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
        <translation>Получение сведений...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Обновление сведений...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>В очереди...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Загружено</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Конвертация...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Конвертировано</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершённые</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Возобновление...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Требуется вход...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/с</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Не удалось создать папку назначения</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Не удалось создать файл назначения</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Неверный URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>Другая загрузка уже выполняется</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Недопустимый размер файла</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>Видео для возобновления отсутствует</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Не удалось возобновить загрузку</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Не удалось дописать данные в файл</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>Достигнуто максимальное число перенаправлений HTTP</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Истекло время ожидания соединения с сервером</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>Сервер отклонил соединение (не принимает запросы)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>Имя удалённого хоста не найдено (неверное имя хоста)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>Доступ к удалённому контенту запрещён</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>Удалённый контент не найден на сервере </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>Отсутствует flvstreamer (загрузка с RTMP-сервера невозможна)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Не удалось открыть файл назначения</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Не удалось подключиться к RTMP-серверу</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Не удалось возобновить файл FLV</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Загрузка не завершена (из-за ошибок загрузки)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Не удалось запустить рабочий поток</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Файл для возобновления не найден</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Ошибка соединения: не удалось загрузить видео</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Печать документа</translation>
    </message>
</context>
</TS>
