<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>To jest plik wykonywalny.
Przed otwarciem sprawdź go programem antywirusowym.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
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
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Treści</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Antywirus</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Pamięć podręczna</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Uruchamiaj Vorla automatycznie przy starcie systemu</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimalizuj do zasobnika systemowego po kliknięciu Zamknij</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Powiadamiaj o zakończeniu zadania</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Sprawdzaj aktualizacje przy każdym uruchomieniu Vorla</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Zakres skali panelu prędkości:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Pokaż pływające okno</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Ustawienia pobierania</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Zapisuj w:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Monitoruj schowek pod kątem adresów URL plików tych typów</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Monitorowane typy plików:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Maksymalna liczba segmentów zadania HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Niestandardowo</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Maksymalna liczba ponowień po błędzie:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Ustawienia sieci</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Zakres portów nasłuchu i przekierowanie portów</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Port nasłuchu -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Losowe porty</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Włącz mapowanie portów UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Włącz mapowanie portów NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Połączenia i przepustowość</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Maksymalna liczba połączeń:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Limit półotwartych połączeń TCP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślnie</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Limit przepustowości</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Wysyłanie:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Pobieranie:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Udostępnianie i seedowanie</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Współczynnik udziału (wysłane/pobrane):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Maksymalny czas seedowania:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Metody wyszukiwania źródeł</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Sieci DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (wykrywanie lokalnych peerów)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Sieć Vorla</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Ustawienia proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lista otwartych serwerów proxy</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - wyszukiwanie źródeł</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Bez proxy</translation>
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
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Wczytaj ustawienia z listy serwerów proxy</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - pobieranie HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - pobieranie P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Ustawienia bezpieczeństwa</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Szyfruj przychodzące i wychodzące strumienie danych</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Blokuj następujące zakresy adresów IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Ustawienia blokady treści</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Blokada treści pozwala filtrować wybrane słowa kluczowe wyszukiwania i blokować niektóre treści w ramach kontroli rodzicielskiej.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Wprowadź hasło, aby odblokować</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Wprowadź hasło dwukrotnie, aby zablokować</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Słowa kluczowe:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Ustawienia antywirusa</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Skanuj pobrane pliki następującym programem antywirusowym</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Ścieżka programu:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Argumenty programu:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Ustawienia pamięci podręcznej</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Zarządzane automatycznie przez Vorla</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Ustawienia niestandardowe</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Rozmiar pamięci podręcznej:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Czas ważności pamięci podręcznej:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Przywróć wszystko</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Czy na pewno przywrócić wszystkie ustawienia? Kliknij OK, aby potwierdzić.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Treści są zablokowane. Ostatnia zmiana:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Treści NIE są zablokowane. Ostatnia zmiana:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Wprowadź hasło dwukrotnie.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Podane hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Wprowadź hasło składające się z co najmniej 6 liter lub cyfr.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Hasła nie są zgodne.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Wybierz program antywirusowy</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: port w polu „%2” musi być niższy niż port w polu „%3”.</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: limit 0 %2 niczego nie ograniczy. Wpisz co najmniej 1 %2 w polach „%3” i „%4” albo wybierz „%5”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>„%1” do „%2” to nie zakres adresów IP, który można zablokować: „%3” i „%4” muszą być pełnymi adresami, a „%4” nie może być niższy niż „%3”.</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Dodaj zakres adresów IP do zablokowania przyciskiem „%1” albo odznacz „%2”.</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Wybierz program antywirusowy przyciskiem „%1” albo odznacz „%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>„%1” nie jest programem, który można uruchomić. Wybierz program antywirusowy przyciskiem „%2”.</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Połączenie odrzucone</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Nie znaleziono hosta</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Przekroczono limit czasu połączenia</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Serwer zamknął połączenie</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Bezpieczne połączenie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Odpowiedź serwera: %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>Błąd FTP: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Nie można zapisać %1: plik zawiera %2 B zamiast %3 B</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Nie można zapisać %1: jego miejsce zajął inny plik</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Nie zapisano: %1 jest używany przez inne zadanie</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Nie zapisano: %1 już istnieje i nie należy do tego zadania</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Metadane torrenta są większe niż %1 B, które przyjmuje ten program</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Serwer wysłał więcej niż zapowiedziane %1 B</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Serwer zakończył plik po %1 z zapowiedzianych %2 B</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Serwer wysłał sprzeczne długości</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Plik zmienił się na serwerze</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Serwer wysłał inną część pliku niż żądana</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zbyt wiele przekierowań</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Przekierowano pod adres, którego nie można pobrać</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Serwer zamknął połączenie przed końcem</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Brak połączenia z serwerem</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Serwer nie podał rozmiaru pliku</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Nieprawidłowa odpowiedź HTTP</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Serwer wysłał zbyt długi nagłówek</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Serwer wysłał długość, która nie jest zwykłą liczbą</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Serwer wysłał plik w nieobsługiwanym kodowaniu transferu: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>Koniec odpowiedzi przesyłanej we fragmentach jest nieprawidłowy</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 zawiera znak nowego wiersza lub znak NUL; nic nie wysłano</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (przekierowanie %2, pod adresem %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Bezpieczne połączenie nie powiodło się</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Nie znaleziono serwera proxy</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Serwer proxy odrzucił połączenie</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Brak połączenia z serwerem proxy</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Serwer proxy odrzucił żądanie</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Odpowiedź serwera proxy: %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Błąd sieci (kod %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>Nie można pobrać tego adresu przez HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Fragment odpowiedzi nie zgadza się z jego wierszem rozmiaru</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Nie zapisano: %1 już nie istnieje</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Przerwano</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Nieprawidłowy argument: zawiera znak nowego wiersza lub znak NUL</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Nie udało się połączyć z hostem:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Nie udało się zalogować:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Nie udało się pobrać pliku:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Połączenie zamknięte</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Przekroczono limit czasu połączenia</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>Odpowiedź serwera jest zbyt długa</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Nieprawidłowy rozmiar części: %1 B.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Nie udało się wyświetlić zawartości %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 nie zawiera danych, które można umieścić w torrencie.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Nie udało się odczytać %1: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>Tworzenie torrenta zostało zatrzymane.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Nie udało się utworzyć torrenta: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Plik torrent jest pusty.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Pliki skróciły się podczas odczytu.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Plik skrócił się podczas odczytu.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>Skrót SHA-1 jest niedostępny.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Żądanie przerwane</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>Pole nagłówka %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>Nazwa hosta serwera proxy</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>Nazwa użytkownika serwera proxy</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>Hasło serwera proxy</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>Uruchomiony program Vorla nie odpowiedział.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>Uruchomiony program Vorla zamknął połączenie bez przyjęcia linku.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Nie można przekazać ścieżki uruchomionemu programowi Vorla, ponieważ zawiera „}”: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Program Vorla jest już uruchomiony, ale nie można użyć jego lokalnego gniazda: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Program Vorla jest już uruchomiony, ale nie odpowiada na swoim lokalnym gnieździe (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>Lokalne gniazdo %1 należy do innego użytkownika; linku nie wysłano.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Program Vorla jest już uruchomiony</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Nie udało się przekazać linku uruchomionemu programowi Vorla (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Folder %1 lokalnego gniazda programu Vorla należy do innego użytkownika lub mają do niego dostęp inni.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Nowe zadanie</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Pliki w torrencie</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Nazwa torrenta:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Wydawca:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Utworzony programem:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Data utworzenia:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Oryginalna nazwa pliku</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nazwa zapisanego pliku</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Podstawowe informacje</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Liczba części:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Rozmiar części:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Link magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackery</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Logowanie do trackera</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Węzły DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web seedy</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Rozpocznij pobieranie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Zmień nazwę:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Uwierzytelnianie</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Adresy URL serwerów lustrzanych</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Ustawienia proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Lista otwartych serwerów proxy w Internecie (bez uwierzytelniania)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Bez proxy</translation>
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
        <translation>Wczytaj ustawienia z listy serwerów proxy</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Dodaj pojedynczy plik do torrenta</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Dodaj folder z plikami do torrenta</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Dodaj plik:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Rozmiar całkowity:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation>32 KB</translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation>64 KB</translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation>128 KB</translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation>256 KB</translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation>512 KB</translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation>1024 KB</translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation>2048 KB</translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation>4096 KB</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Ścieżka torrenta:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackery:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Użyj domyślnych trackerów</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL wydawcy:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Dodaj węzły DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Dodaj web seedy</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Oznacz torrent jako prywatny</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Włącz superseeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Wstecz</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Dalej &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Nowe zadanie HTTP/FTP</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Ten adres URL jest nieprawidłowy. Sprawdź wprowadzony adres.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Wybrana ścieżka nie istnieje. Wybierz inną.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Plik o tej nazwie już istnieje. Wybierz inne miejsce zapisu lub nazwę pliku.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Co najmniej jeden adres URL serwera lustrzanego jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Właściwości zadania HTTP/FTP</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Nowe zadanie BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 rozmiar plików - %3 wolnego miejsca</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Błąd wczytywania torrenta: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Nie udało się skopiować pliku torrent do %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Nie udało się pobrać torrenta. Spróbuj innego.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Właściwości zadania BT</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Plik jest zbyt duży. Sprawdź, czy to prawidłowy torrent.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Plik jest pusty. Sprawdź, czy to prawidłowy torrent.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>To nie jest prawidłowy plik torrent. Wybierz inny.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Utwórz nowy torrent</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Dodaj folder:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Dodaj plik do torrenta</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Nie udało się odczytać folderu: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Trwa tworzenie torrenta. Poczekaj na zakończenie.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Utworzono w Vorla. Więcej plików do pobrania na %1.</translation>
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
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Nieprawidłowy URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Nieprawidłowy link magnet lub info hash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Nieprawidłowy link magnet</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Nieprawidłowy info hash</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Wprowadź adres URL pliku torrent:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Wprowadź link magnet lub info hash:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Nie udało się otworzyć pliku</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Nie udało się pobrać torrenta. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Wybierz miejsce zapisu</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Niezakończone pobierania: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Pozostały czas: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Zaplanuj zadanie</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Brak aktualizacji</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Dostępna jest aktualizacja.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Aktualizacja anulowana</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Aktualizacja nie powiodła się - brak połączenia z serwerem.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Prędkość pobierania: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Prędkość wysyłania: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Brak aktywnych zadań</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Aktualizacja nie powiodła się - moduł sprawdzania aktualizacji nie odpowiedział.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Nie udało się otworzyć pliku</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Żądanie nie powiodło się</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Żądanie przerwane</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Zaplanuj zadanie</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Wyłącz komputer po zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Zaplanuj zadanie czasowe</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Uruchom wszystkie pobierania</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Wstrzymaj wszystkie pobierania</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Zatrzymaj wszystkie pobierania</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Zadanie zostanie uruchomione po upływie czasu.
Bieżący czas: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Brak historii wyszukiwania</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Wyczyść historię wyszukiwania</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Nowy torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Wynik tworzenia torrenta</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Ścieżka torrenta:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Link magnet:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Rozpocznij seedowanie automatycznie</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Nie udało się utworzyć torrenta: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Odwiedź </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation>, aby pobrać więcej.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Tryb szyfrowania strumienia</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Wybrane treści są zablokowane przez kontrolę rodzicielską.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Wprowadzone słowa kluczowe są filtrowane przez kontrolę rodzicielską.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Zaktualizuj do nowszej wersji, aby uzyskać lepsze wyniki.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>Pliki P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Filmy z sieci</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Więcej wyszukiwarek</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Udostępnij plik</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Nagraj wideo</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Konwertuj wideo</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Udostępnij wideo</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Nagraj dźwięk</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Konwertuj dźwięk</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seedy</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Użytkownicy</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Zapisz jako MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Zapisz jako MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Wprowadź adres URL filmu z sieci</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Odtwórz wideo</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Pobierz wideo</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Odtwórz muzykę</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Pobierz muzykę</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Wprowadź adres URL filmu z sieci (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Wprowadź prawidłowy adres URL filmu z sieci</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Potwierdź, że masz ukończone 18 lat</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Wyszukiwanie zablokowane</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Pokaż więcej</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Wymagane logowanie. Kliknij „Pokaż więcej”, aby zobaczyć szczegóły.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Brak odpowiednich wyników? Kliknij tutaj, aby wyszukać gdzie indziej.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Nie udało się połączyć z serwerem. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Książki</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Brak połączenia z serwerem</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Dodaj komentarz</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Przekroczono limit czasu żądania</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Skomentuj po zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Żądanie nie powiodło się</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Komentarze i oceny użytkowników</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Brak komentarzy</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Komentarz został już dodany</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Nie znaleziono żadnych wyników.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Źródła</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kolejka</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Pozostało</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Upłynęło</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Pobrano:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Dostępność:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Rozproszone kopie:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Włącz superseeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Limit pobierania:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Limit wysyłania:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Współczynnik udziału:</translation>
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
        <translation>Zapisz w:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Strona:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nazwa zapisanego pliku</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorytet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peery</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Limit pobierania</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Limit wysyłania</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Komentarze</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Bieżące zadanie</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Pobieranie:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Połączenia:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Czas aktywności:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Zapasowe trackery:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Rozmiar całkowity:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Wysyłanie:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Wysłano:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seedy:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Czas seedowania:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Następne zgłoszenie:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Rozmiar pobierania:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Uszkodzone:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Odrzucone:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peery:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Prywatny torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Bieżący tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Statystyki ogólne</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Port nasłuchu:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Rozmiar pamięci podręcznej:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Aktywne węzły DHT:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Trafienia pamięci odczytu:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Liczba połączeń:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Trafienia pamięci zapisu:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Podgląd:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Skrót SHA-1 pliku:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Lokalizacja hosta:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Adresy źródłowe</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Wszystkie zadania</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Pobierane</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Udostępniane/seedowane</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Udostępniane</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Popularne pobierania</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Moja biblioteka</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Zadania</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Pobieranie BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Tryb limitu przepustowości</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Języki</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Główny pasek narzędzi</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Pasek wyszukiwania</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Panel prędkości</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Otwórz plik torrent</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Uruchom zadanie</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Zatrzymaj zadanie</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Otwórz URL torrenta</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Otwórz link magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Pobieranie HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Pobieranie obrazów z sieci</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Utwórz nowy torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Utwórz torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Niska przepustowość</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Średnia przepustowość</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Wysoka przepustowość</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Tryb automatyczny</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Zaplanuj zadanie</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Pokaż pływające okno</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Uruchamiaj przy starcie systemu</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Monitoruj schowek</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Powiadamiaj o zakończeniu zadań</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Strona wyszukiwania</translation>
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
        <translation>Odtwórz wideo MP4/FLV</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Sprawdź integralność pliku</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Konwertuj audio/wideo</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Często zadawane pytania</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Poleć znajomemu</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Dodaj link do nas</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Zgłoś błąd</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>O programie Vorla</translation>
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
        <translation>Usuń tylko zadanie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Usuń zadanie i pliki</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>W górę kolejki</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>W dół kolejki</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Na początek</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Na koniec</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Sprawdź pliki ponownie</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Zgłoś ponownie do trackera</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Otwórz folder nadrzędny</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Eksportuj torrent</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Uruchom wszystkie zadania</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Wstrzymaj wszystkie zadania</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Zatrzymaj wszystkie zadania</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Folder pobierania</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Zwiększ priorytet</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Zmniejsz priorytet</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Podgląd pliku multimedialnego</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Sprawdź lokalizację</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Zablokuj peera</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>Filtr IP</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Odblokuj wszystkie adresy IP</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Pokaż Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Pokaż/ukryj Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Ostatnie dokumenty</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Moje dokumenty</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Folder domowy</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Szukaj zasobów BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Szukaj filmów w sieci</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Więcej wyszukiwarek...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Dodaj kategorię</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Przechwyć audio/wideo</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nowe zadanie</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Zasoby</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Pobierz obrazy z sieci</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>NIE znaleziono programu Recaster na tym komputerze. Czy chcesz go pobrać i zainstalować?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>Menedżer pobierania dla HTTP, FTP i BitTorrent.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiwa</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nowa kategoria</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Dodaj stronę do zakładek</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Adres URL strony</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Ten adres URL jest nieprawidłowy. Spróbuj innego.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Nazwa strony</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Dodaj pliki do biblioteki</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Czy na pewno usunąć tę kategorię?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Ten torrent już istnieje. Wybierz inny.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Zadanie z tą samą ścieżką już istnieje. Nie można dodać tego zadania.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>To NIE jest prawidłowy plik torrent. Wybierz inny.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Nieprawidłowy link do torrenta. Spróbuj innego.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Nieprawidłowy link magnet. Spróbuj innego.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Nieprawidłowy info hash. Spróbuj innego.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Nie udało się zapisać zadania. Sprawdź, czy folder ustawień jest zapisywalny.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Otwórz plik torrent</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymane</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymane</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seedowanie</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Nie istnieje</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Wyższy</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Najwyższy</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Nie pobieraj</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Plików: %1 - stron: %2</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Pobieranie danych</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Superseeding jest zalecany tylko dla pierwszego seedera. Czy na pewno kontynuować?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Anuluj zaplanowane zadanie</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Zaplanowano zadanie</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Wyłącz komputer po zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Uruchom wszystkie zadania</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Wstrzymaj wszystkie zadania</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Zatrzymaj wszystkie zadania</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Sieć DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Wymiana peerów</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Sieć lokalna</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Pamięć podręczna</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>Klient BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web seed</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Dławisz peera</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Peer dławi ciebie</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Peer jest zainteresowany twoim plikiem</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Jesteś zainteresowany plikiem peera</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Uzgadnianie protokołu</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Połączenie wychodzące</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer w trybie wysyłania</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>W kolejce</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Szyfrowane]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Czy na pewno zablokować tego peera?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Ukryj Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Powiadomienie o aktualizacji</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Brak aktywnych zadań</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Usunąć zadanie i pliki? Kliknij OK, aby potwierdzić.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Zaawansowane...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>To zadanie jest uszkodzone. Nie można wyeksportować torrenta.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Nie udało się wyeksportować torrenta.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Program Vorla nie może odbierać linków od kolejnych uruchomień: nie można otworzyć jego lokalnego gniazda (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Zapisywanie pobieranych plików na dysk przed zamknięciem programu Vorla...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>Skrypt witryny działał dłużej, niż pozwala jego limit czasu.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Skrypt witryny nie zakończył się w dozwolonym czasie wykonania.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Skrypt witryny zużył więcej czasu procesora, niż jest dozwolone.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Skrypt witryny zużył więcej pamięci, niż jest dozwolone.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Skrypt witryny otworzył zbyt wiele żądań.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>Wyrażenie regularne skryptu witryny jest zagnieżdżone zbyt głęboko.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Skrypt witryny zatrzymał się z błędem.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Skrypt witryny jest większy niż %1 MiB.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Skrypt witryny został zatrzymany.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Program uruchamiający skrypty witryn zawiódł.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>Odpowiedź skryptu witryny jest większa niż %1 MiB.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>Serwis wideo nie odpowiedział skryptowi witryny.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Skrypt witryny nie znalazł filmu na tej stronie.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Brak użytecznego skryptu witryny dla tego serwisu wideo.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Skrypt witryny podał adres, którego nie można pobrać.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Od skryptu witryny %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Nieobsługiwany serwis wideo</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Strumień Adobe Flash</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Nieprawidłowy URL</translation>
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
        <translation>Pobieranie informacji...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Aktualizowanie informacji...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>W kolejce...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Pobieranie...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Konwertowanie...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Przekonwertowano</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Zablokowano</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Usunięto</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymane</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Wznawianie...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Wymagane logowanie...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Nie można utworzyć katalogu docelowego</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Nie można utworzyć pliku docelowego</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Nieprawidłowy URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>Inne pobieranie jest już aktywne</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Nieprawidłowy rozmiar pliku</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>Brak filmu do wznowienia</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Nie można wznowić pobierania</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Nie można dopisać danych do pliku</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>Osiągnięto maksymalną liczbę przekierowań HTTP</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Przekroczono limit czasu połączenia z serwerem zdalnym</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>Serwer zdalny odrzucił połączenie (nie przyjmuje żądań)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>Nie znaleziono nazwy hosta zdalnego (nieprawidłowa nazwa hosta)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>Odmówiono dostępu do zdalnej zawartości</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>Nie znaleziono zdalnej zawartości na serwerze </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>Brak programu flvstreamer (pobieranie z serwera RTMP niemożliwe)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Nie można otworzyć pliku docelowego</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Nie udało się połączyć z serwerem RTMP</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Nie można wznowić pliku FLV</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Pobieranie niekompletne (z powodu błędów pobierania)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Nie udało się uruchomić wątku roboczego</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Nie znaleziono pliku do wznowienia</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Błąd połączenia: nie można pobrać filmu</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Drukuj dokument</translation>
    </message>
</context>
</TS>
