<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Dies ist eine ausführbare Datei.
Bitte prüfen Sie sie vor dem Öffnen auf Viren.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virenprüfung</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Festplatten-Cache</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Vorla beim Systemstart automatisch starten</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Nach Abschluss einer Aufgabe benachrichtigen</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Bei jedem Start von Vorla automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Anzeigegrenze der Geschwindigkeitsanzeige:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Schwebendes Fenster anzeigen</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Download-Einstellungen</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Speichern in:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Zwischenablage auf URLs dieser Dateitypen überwachen</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Überwachte Dateitypen:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Höchstzahl der Teilverbindungen für HTTP/FTP-Aufgaben</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Höchstzahl der Wiederholungen nach Fehlern:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Empfangsports und Portweiterleitung</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Empfangsport -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Zufällige Ports</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>UPnP-Portweiterleitung aktivieren</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>NAT-PMP-Portweiterleitung aktivieren</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Verbindungen und Bandbreite</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Höchstzahl der Verbindungen:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Grenze für halboffene TCP-Verbindungen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Bandbreitenbegrenzung</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Upload:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Teilen und Seeden</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Teilungsverhältnis (Upload/Download):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Höchste Seed-Dauer:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Strategien zur Quellensuche</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT-Netzwerke</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (lokale Dienstsuche)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Vorla-Netzwerk</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Liste offener Proxy-Server</translation>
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
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Suche nach Quellen</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Kein Proxy</translation>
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
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Einstellungen aus der Proxy-Liste übernehmen</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - HTTP/FTP-Downloads</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - P2P-Downloads</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Sicherheitseinstellungen</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Ein- und ausgehende Datenströme verschlüsseln</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Folgende IP-Adressbereiche sperren</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Einstellungen der Inhaltssperre</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Mit der Inhaltssperre filtern Sie bestimmte Suchbegriffe und sperren Inhalte als Jugendschutz.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Bitte geben Sie zum Entsperren das Passwort ein</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Bitte geben Sie zum Sperren Ihr Passwort zweimal ein</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Suchbegriffe:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Einstellungen der Virenprüfung</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Heruntergeladene Dateien mit folgendem Virenscanner prüfen</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programmpfad:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Programmargumente:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Einstellungen des Festplatten-Caches</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Automatisch von Vorla verwaltet</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Benutzerdefinierte Einstellungen</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Cache-Größe:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Cache-Ablaufzeit:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Wollen Sie wirklich alle Einstellungen zurücksetzen? Zum Bestätigen OK drücken.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Inhalt ist gesperrt. Letzte Änderung:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Inhalt ist NICHT gesperrt. Letzte Änderung:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Bitte geben Sie Ihr Passwort zweimal ein.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Bitte geben Sie ein Passwort aus mindestens 6 Buchstaben oder Ziffern ein.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Virenscanner wählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: Der Port bei „%2“ muss kleiner sein als der Port bei „%3“.</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: Ein Limit von 0 %2 würde nichts begrenzen. Bitte geben Sie bei „%3“ und „%4“ mindestens 1 %2 ein oder wählen Sie „%5“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>„%1“ bis „%2“ ist kein sperrbarer IP-Adressbereich: „%3“ und „%4“ müssen vollständige Adressen sein, und „%4“ darf nicht unter „%3“ liegen.</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Bitte fügen Sie mit „%1“ einen zu sperrenden IP-Adressbereich hinzu oder deaktivieren Sie „%2“.</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Bitte wählen Sie den Virenscanner mit „%1“ oder deaktivieren Sie „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>„%1“ ist kein ausführbares Programm. Bitte wählen Sie den Virenscanner mit „%2“.</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Sichere Verbindung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Antwort des Servers: %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>FTP-Fehler: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei enthält %2 statt %3 Byte</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>%1 kann nicht geschrieben werden: Eine andere Datei steht an ihrer Stelle</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Nicht geschrieben: Eine andere Aufgabe verwendet %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Nicht geschrieben: %1 ist bereits vorhanden und gehört nicht zu dieser Aufgabe</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Die Metadaten des Torrents sind größer als die %1 Byte, die dieses Programm annimmt</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Der Server hat mehr als die angekündigten %1 Byte gesendet</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Der Server hat die Datei nach %1 der angekündigten %2 Byte beendet</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Der Server hat widersprüchliche Längen gesendet</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Die Datei wurde auf dem Server geändert</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Der Server hat einen anderen Teil der Datei gesendet als angefordert</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Weiterleitung an eine Adresse, die nicht abgerufen werden kann</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Der Server hat die Verbindung vor dem Ende geschlossen</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Keine Verbindung zum Server</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Der Server hat die Dateigröße nicht mitgeteilt</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Ungültige HTTP-Antwort</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Der Server hat einen zu langen Header gesendet</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Der Server hat eine Länge gesendet, die keine einfache Zahl ist</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Der Server hat die Datei in einer nicht unterstützten Übertragungskodierung gesendet: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>Das Ende einer Antwort in Chunks ist fehlerhaft</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 enthält einen Zeilenumbruch oder ein NUL-Zeichen; es wurde nichts gesendet</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (Weiterleitung %2, bei %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Sichere Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Proxy nicht gefunden</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Der Proxy hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Keine Verbindung zum Proxy</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Der Proxy hat die Anfrage abgelehnt</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Antwort des Proxys: %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Netzwerkfehler (Code %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>Die Adresse kann nicht über HTTP abgerufen werden</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Ein Chunk der Antwort passt nicht zu seiner Größenzeile</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Nicht geschrieben: %1 ist nicht mehr vorhanden</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Ungültiges Argument: Es enthält einen Zeilenumbruch oder ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Verbindung zum Host fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Anmeldung fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Herunterladen der Datei fehlgeschlagen:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>Die Antwort des Servers ist zu lang</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Ungültige Teilgröße: %1 Byte.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>%1 konnte nicht aufgelistet werden: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 enthält keine Daten für einen Torrent.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>Die Erstellung des Torrents wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Der Torrent konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Die Torrent-Datei ist leer.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Die Dateien wurden beim Lesen kürzer.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Die Datei wurde beim Lesen kürzer.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>Der SHA-1-Hash ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Anfrage abgebrochen</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>Das Header-Feld %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Der Benutzername</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Das Passwort</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>Der Hostname des Proxys</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>Der Benutzername des Proxys</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>Das Passwort des Proxys</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>Das laufende Vorla hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>Das laufende Vorla hat die Verbindung geschlossen, ohne den Link anzunehmen.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Der Pfad kann nicht an das laufende Vorla übergeben werden, weil er „}“ enthält: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla läuft bereits, aber sein lokaler Socket kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla läuft bereits, antwortet aber nicht auf seinem lokalen Socket (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>Der lokale Socket %1 gehört einem anderen Benutzer; der Link wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla läuft bereits</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Der Link konnte nicht an das laufende Vorla übergeben werden (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Der Ordner %1 für den lokalen Socket von Vorla gehört einem anderen Benutzer oder ist für andere zugänglich.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Dateien im Torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrent-Name:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Herausgeber:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Erstellt mit:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Ursprünglicher Dateiname</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Gespeicherter Dateiname</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Grundinformationen</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Anzahl der Teile:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Teilgröße:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-Hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet-Link</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Tracker-Anmeldung</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT-Knoten</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web-Seeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Download starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Umbenennen:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Spiegel-URLs</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Liste offener Proxy-Server im Internet (ohne Anmeldung)</translation>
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
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Kein Proxy</translation>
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
        <translation>Einstellungen aus der Proxy-Liste übernehmen</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Einzelne Datei zum Torrent hinzufügen</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Ordner mit Dateien zum Torrent hinzufügen</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Datei hinzufügen:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Gesamtgröße:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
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
        <translation>Torrent-Pfad:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Tracker:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Standard-Tracker verwenden</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL des Herausgebers:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>DHT-Knoten hinzufügen</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Web-Seeds hinzufügen</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Torrent als privat kennzeichnen</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Super-Seeding aktivieren</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Neue HTTP/FTP-Aufgabe</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Diese URL ist fehlerhaft. Bitte prüfen Sie die eingegebene URL.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Der gewählte Pfad existiert nicht. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Eine Datei mit diesem Namen existiert bereits. Bitte wählen Sie einen anderen Speicherort oder Dateinamen.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Eine oder mehrere Spiegel-URLs sind ungültig.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Eigenschaften der HTTP/FTP-Aufgabe</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Neue BT-Aufgabe</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 Dateigröße - %3 freier Speicherplatz</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Fehler beim Laden des Torrents: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Die Torrent-Datei konnte nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Herunterladen des Torrents fehlgeschlagen. Bitte versuchen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Eigenschaften der BT-Aufgabe</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Datei zu groß. Bitte prüfen Sie, ob es ein gültiger Torrent ist.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Datei ist leer. Bitte prüfen Sie, ob es ein gültiger Torrent ist.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Dies ist keine gültige Torrent-Datei. Bitte wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Neuen Torrent erstellen</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Ordner hinzufügen:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Datei zum Torrent hinzufügen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Ordner konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Ein Torrent wird gerade erstellt. Bitte warten Sie, bis er fertig ist.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Erstellt mit Vorla. Weitere Downloads auf %1.</translation>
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
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Ungültiger Magnet-Link oder Info-Hash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ungültiger Magnet-Link</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ungültiger Info-Hash</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Bitte geben Sie die URL einer Torrent-Datei ein:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Bitte geben Sie einen Magnet-Link oder Info-Hash ein:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Speicherort wählen</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Herunterladen des Torrents fehlgeschlagen. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Bitte wählen Sie einen Speicherort</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Unfertige Downloads: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Verbleibende Zeit: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Aufgabe planen</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Kein Update</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Update verfügbar.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Update abgebrochen</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Update fehlgeschlagen - keine Verbindung zum Server.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Download-Rate: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Upload-Rate: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Keine laufende Aufgabe</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Update fehlgeschlagen - die Update-Prüfung hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Anfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Anfrage abgebrochen</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Aufgabe planen</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Computer nach Abschluss der Downloads ausschalten</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Zeitgesteuerte Aufgabe planen</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Alle Downloads starten</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Alle Downloads anhalten</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Alle Downloads stoppen</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Die Aufgabe wird nach Ablauf der Zeit ausgeführt.
Aktuelle Zeit: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Keine Suchanfragen</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Suchverlauf löschen</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Neuer Torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Ergebnis der Torrent-Erstellung</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrent-Pfad:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-Hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet-Link:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Automatisch mit dem Seeden beginnen</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Torrent konnte nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Bitte besuchen Sie </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> für weitere Downloads.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Verschlüsselte Übertragung</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Der gewählte Inhalt ist durch den Jugendschutz gesperrt.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Ihre Suchbegriffe werden vom Jugendschutz gefiltert.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Bitte aktualisieren Sie auf eine neuere Version für bessere Ergebnisse.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-Dateien</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Web-Videos</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Weitere Suchen</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Datei teilen</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Video umwandeln</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Video teilen</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Audio aufnehmen</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Audio umwandeln</translation>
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
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Als MP4 speichern</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Als MP3 speichern</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Bitte geben Sie die URL eines Web-Videos ein</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Video herunterladen</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Musik abspielen</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Musik herunterladen</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Bitte geben Sie die URL eines Web-Videos ein (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Geben Sie eine gültige Web-Video-URL ein</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Bitte bestätigen Sie, dass Sie über 18 Jahre alt sind</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Suche gesperrt</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Anmeldung erforderlich. Einzelheiten unter &apos;Mehr anzeigen&apos;.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Keine passenden Ergebnisse? Hier klicken für weitere Suchen.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Verbindung zum Server fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Es wurden keine Ergebnisse gefunden.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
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
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Keine Verbindung zum Server</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Kommentar schreiben</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Kommentieren nach Abschluss des Downloads</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Anfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Kommentare und Bewertungen</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Kein Kommentar</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Bereits kommentiert</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Heruntergeladen:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Verfügbarkeit:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Verteilte Kopien:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Super-Seeding aktivieren</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Download-Grenze:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Upload-Grenze:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Teilungsverhältnis:</translation>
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
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Gespeicherter Dateiname</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peers</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Download-Rate</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Upload-Rate</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Hochgeladen</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Download-Grenze</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Upload-Grenze</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Aktuelle Aufgabe</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Download-Rate:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Verbindungen:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Aktive Zeit:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Ersatz-Tracker:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Gesamtgröße:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Upload-Rate:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Hochgeladen:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seeds:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Seed-Dauer:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Nächste Meldung:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Download-Größe:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Beschädigt:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Verworfen:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peers:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Privater Torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Aktueller Tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Gesamtstatistik</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Empfangsport:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Cache-Größe:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Aktive DHT-Knoten:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Lese-Cache-Treffer:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Anzahl der Verbindungen:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Schreib-Cache-Treffer:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1-Hash der Datei:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Standort des Hosts:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Quell-URLs</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Alle Aufgaben</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Teilen/Seeden</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Beliebte Downloads</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Meine Bibliothek</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Geändert am</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Aufgaben</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-Download</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Bandbreitenmodus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>S&amp;prachen</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Suchleiste</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Geschwindigkeitsanzeige</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Torrent-Datei öffnen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Aufgabe starten</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Aufgabe stoppen</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Torrent-URL öffnen</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Magnet-Link öffnen</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP-Download</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Web-Bilder herunterladen</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Neuen Torrent erstellen</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Torrent erstellen</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Niedrige Bandbreite</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Mittlere Bandbreite</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Hohe Bandbreite</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatischer Modus</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Aufgabe planen</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Schwebendes Fenster anzeigen</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Beim Systemstart ausführen</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Zwischenablage überwachen</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Bei Abschluss benachrichtigen</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Suchseite</translation>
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
        <translation>MP4/FLV-Video abspielen</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Dateiintegrität prüfen</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Audio/Video umwandeln</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Weiterempfehlen</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Auf uns verlinken</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>Über Vorla</translation>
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
        <translation>Nur Aufgabe löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Aufgabe und Dateien löschen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>In der Warteschlange nach oben</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>In der Warteschlange nach unten</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>An den Anfang</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>An das Ende</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Dateien erneut prüfen</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Erneut beim Tracker melden</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Torrent exportieren</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Alle Aufgaben starten</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Alle Aufgaben anhalten</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Alle Aufgaben stoppen</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Priorität erhöhen</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Priorität senken</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Mediendatei vorab ansehen</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Standort nachschlagen</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Peer sperren</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-Filter</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Alle IP-Adressen freigeben</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Vorla anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Vorla anzeigen/ausblenden</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Zuletzt verwendete Dokumente</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Eigene Dokumente</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>BT-Quellen suchen</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Web-Videos suchen</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Weitere Suchen...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Audio/Video aufnehmen</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Web-Bilder herunterladen</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster wurde auf Ihrem Rechner NICHT gefunden. Wollen Sie ihn herunterladen und installieren?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>Ein Download-Manager für HTTP, FTP und BitTorrent.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Website als Lesezeichen speichern</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL der Website</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Diese URL ist fehlerhaft. Bitte versuchen Sie eine andere.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Name der Website</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Dateien zur Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Wollen Sie diese Kategorie wirklich löschen?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Derselbe Torrent existiert bereits. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Eine Aufgabe mit demselben Pfad existiert bereits. Diese Aufgabe kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Dies ist KEINE gültige Torrent-Datei. Bitte wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Dies ist ein ungültiger Torrent-Link. Bitte versuchen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Ungültiger Magnet-Link. Bitte versuchen Sie einen anderen.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Dies ist ein ungültiger Info-Hash. Bitte versuchen Sie einen anderen.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Die Aufgabe konnte nicht gespeichert werden. Bitte prüfen Sie, ob der Einstellungsordner beschreibbar ist.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Torrent-Datei öffnen</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seeden</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Höher</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Am höchsten</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoriert</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Insgesamt %1 Dateien - %2 Seiten</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Wird abgerufen</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Super-Seeding empfiehlt sich nur für den ersten Seeder. Wollen Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Geplante Aufgabe abbrechen</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Aufgabe geplant</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Computer nach Abschluss der Downloads ausschalten</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Computer ausschalten</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Alle Aufgaben starten</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Alle Aufgaben anhalten</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Alle Aufgaben stoppen</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT-Netzwerk</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Peer-Austausch</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokales Netzwerk</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-Client</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web-Seed</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Sie drosseln den Peer</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Der Peer drosselt Sie</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Peer interessiert sich für Ihre Datei</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Sie interessieren sich für die Datei des Peers</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protokoll-Handshake</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Ausgehende Verbindung</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer im Upload-Modus</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>In der Warteschlange</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Verschlüsselt]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Wollen Sie diesen Peer wirklich sperren?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Vorla ausblenden</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Update-Hinweis</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Keine laufende Aufgabe</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Aufgabe und Dateien löschen? Zum Bestätigen OK drücken.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Erweitert...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Diese Aufgabe ist beschädigt. Der Torrent kann nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Der Torrent konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla kann keine Links von späteren Programmstarts empfangen: Sein lokaler Socket kann nicht geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Die Downloads werden vor dem Beenden von Vorla auf die Festplatte geschrieben...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>Das Website-Skript lief länger als sein Zeitlimit.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Das Website-Skript wurde nicht innerhalb seiner Laufzeitgrenze fertig.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Das Website-Skript hat mehr Prozessorzeit verbraucht als erlaubt.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Das Website-Skript hat mehr Speicher verbraucht als erlaubt.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Das Website-Skript hat zu viele Anfragen geöffnet.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>Der reguläre Ausdruck des Website-Skripts ist zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Das Website-Skript wurde mit einem Fehler beendet.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Das Website-Skript ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Das Website-Skript wurde angehalten.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Das Programm, das Website-Skripte ausführt, ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>Die Antwort des Website-Skripts ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>Die Video-Website hat dem Website-Skript nicht geantwortet.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Das Website-Skript hat auf dieser Seite kein Video gefunden.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Für diese Video-Website gibt es kein verwendbares Website-Skript.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Das Website-Skript hat eine Adresse geliefert, die sich nicht herunterladen lässt.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Vom Website-Skript %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Nicht unterstützter Videodienst</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Adobe-Flash-Streaming</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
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
        <translation>Informationen werden abgerufen...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Informationen werden aktualisiert...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>In der Warteschlange...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Wird umgewandelt...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Umgewandelt</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Wird fortgesetzt...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Anmeldung erforderlich...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Zielordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Zieldatei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>Ein anderer Download läuft bereits</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Ungültige Dateigröße</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>Das fortzusetzende Video fehlt</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Der Download kann nicht fortgesetzt werden</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Daten können nicht an die Datei angehängt werden</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>Die Höchstzahl an HTTP-Weiterleitungen wurde erreicht</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Zeitüberschreitung der Verbindung zum Server</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>Der Server hat die Verbindung abgelehnt (er nimmt keine Anfragen an)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>Der Hostname wurde nicht gefunden (ungültiger Hostname)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>Der Zugriff auf den Inhalt wurde verweigert</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>Der Inhalt wurde auf dem Server nicht gefunden </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer fehlt (Download vom RTMP-Server nicht möglich)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Zieldatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Verbindung zum RTMP-Server fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Die FLV-Datei kann nicht fortgesetzt werden</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Download unvollständig (wegen Übertragungsfehlern)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Start des Arbeitsthreads fehlgeschlagen</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Fortzusetzende Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Verbindungsfehler: Das Video kann nicht heruntergeladen werden</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
</context>
</TS>
