<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Questo è un file eseguibile.
Analizzalo con un antivirus prima di aprirlo.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuti</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Antivirus</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Cache del disco</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Impostazioni di base</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Avvia Vorla automaticamente all&apos;avvio del sistema</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Riduci nell&apos;area di notifica alla pressione del pulsante Chiudi</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Avvisa al completamento di un&apos;attività</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Controlla automaticamente gli aggiornamenti a ogni avvio di Vorla</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Limite di visualizzazione del pannello velocità:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Mostra finestra mobile</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Impostazioni di download</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Monitora negli appunti gli URL di questi tipi di file</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Tipi di file monitorati:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Numero massimo di segmenti per attività HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Numero massimo di tentativi dopo un errore:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Impostazioni di rete</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Intervallo di porte in ascolto e inoltro porte</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Porta in ascolto -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Porte casuali</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Abilita mappatura porte UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Abilita mappatura porte NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Connessioni e banda</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Numero massimo di connessioni:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Limite connessioni TCP semiaperte</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Limite di banda</translation>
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
        <translation>Condivisione e seeding</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Rapporto di condivisione (upload/download):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Tempo massimo di seeding:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Strategie di ricerca delle fonti</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Reti DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (individuazione peer locali)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Rete Vorla</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Elenco dei server proxy aperti</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Ricerca fonti</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Nessun proxy</translation>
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
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Carica impostazioni dall&apos;elenco dei proxy</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - Download HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - Download P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Impostazioni di sicurezza</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Cifra i flussi di dati in entrata e in uscita</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Blocca i seguenti intervalli di indirizzi IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Impostazioni blocco contenuti</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Il blocco contenuti consente di filtrare determinate parole chiave di ricerca e di bloccare alcuni contenuti con il controllo parentale.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Inserisci la password per sbloccare</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Inserisci la password due volte per bloccare</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Parole chiave:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Impostazioni antivirus</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Analizza i file scaricati con il seguente antivirus</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Percorso del programma:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Argomenti del programma:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Impostazioni cache del disco</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Gestita automaticamente da Vorla</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Impostazioni personalizzate</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Dimensione cache:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Scadenza cache:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Ripristinare davvero tutte le impostazioni? Premi OK per confermare.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>I contenuti sono bloccati. Ultima modifica:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>I contenuti NON sono bloccati. Ultima modifica:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Inserisci la password due volte.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Le due password non coincidono.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Inserisci una password di almeno 6 lettere o cifre.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Le password non coincidono.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Scegli il percorso di salvataggio</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Scegli il programma antivirus</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: la porta in &quot;%2&quot; deve essere inferiore alla porta in &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: un limite di 0 %2 non limiterebbe nulla. Inserisci almeno 1 %2 per &quot;%3&quot; e &quot;%4&quot;, oppure scegli &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>Da &quot;%1&quot; a &quot;%2&quot; non è un intervallo di indirizzi IP che si possa bloccare: &quot;%3&quot; e &quot;%4&quot; devono essere indirizzi completi e &quot;%4&quot; non deve essere inferiore a &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Aggiungi un intervallo di indirizzi IP da bloccare con &quot;%1&quot;, oppure deseleziona &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Scegli l&apos;antivirus con &quot;%1&quot;, oppure deseleziona &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; non è un programma eseguibile. Scegli l&apos;antivirus con &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Connessione rifiutata</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host non trovato</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Timeout della connessione</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Il server ha chiuso la connessione</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Connessione sicura non riuscita: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Il server ha risposto %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>Errore FTP: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Impossibile scrivere %1: il file contiene %2 byte invece di %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Impossibile scrivere %1: un altro file ne ha preso il posto</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Non scritto: un&apos;altra attività usa %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Non scritto: %1 esiste già e non appartiene a questa attività</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>I metadati del torrent superano i %1 byte accettati da questo programma</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Il server ha inviato più dei %1 byte annunciati</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Il server ha terminato il file dopo %1 dei %2 byte annunciati</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Il server ha inviato lunghezze contraddittorie</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Il file è cambiato sul server</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Il server ha inviato una parte del file diversa da quella richiesta</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Troppi reindirizzamenti</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Reindirizzato a un indirizzo che non può essere scaricato</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Il server ha chiuso la connessione prima della fine</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Nessuna connessione al server</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Il server non ha indicato la dimensione del file</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Risposta HTTP non valida</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Il server ha inviato un&apos;intestazione troppo lunga</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Il server ha inviato una lunghezza che non è un semplice numero</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Il server ha inviato il file con una codifica di trasferimento non supportata: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>La fine di una risposta a blocchi non è valida</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 contiene un a capo o un carattere NUL; non è stato inviato nulla</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (reindirizzamento %2, su %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Connessione sicura non riuscita</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Proxy non trovato</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Il proxy ha rifiutato la connessione</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Nessuna connessione al proxy</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Il proxy ha rifiutato la richiesta</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Il proxy ha risposto %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Errore di rete (codice %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>L&apos;indirizzo non può essere scaricato tramite HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Un blocco della risposta non corrisponde alla sua riga di dimensione</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Non scritto: %1 non esiste più</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Argomento non valido: contiene un a capo o un carattere NUL</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Connessione all&apos;host non riuscita:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Accesso non riuscito:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Download del file non riuscito:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connessione chiusa</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Timeout della connessione</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>La risposta del server è troppo lunga</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Dimensione del pezzo non valida: %1 byte.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Impossibile elencare %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 non contiene dati da inserire in un torrent.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>La creazione del torrent è stata interrotta.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Impossibile creare il torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Il file torrent è vuoto.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>I file si sono accorciati durante la lettura.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Il file si è accorciato durante la lettura.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>Il digest SHA-1 non è disponibile.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Richiesta interrotta</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>Il campo di intestazione %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Il nome utente</translation>
    </message>
    <message>
        <source>password</source>
        <translation>La password</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>Il nome host del proxy</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>Il nome utente del proxy</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>La password del proxy</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>L&apos;istanza di Vorla in esecuzione non ha risposto.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>L&apos;istanza di Vorla in esecuzione ha chiuso la connessione senza accettare il link.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Il percorso non può essere passato all&apos;istanza di Vorla in esecuzione perché contiene &quot;}&quot;: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla è già in esecuzione, ma il suo socket locale non è utilizzabile: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla è già in esecuzione, ma non risponde sul suo socket locale (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>Il socket locale %1 appartiene a un altro utente; il link non è stato inviato.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla è già in esecuzione</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Impossibile passare il link all&apos;istanza di Vorla in esecuzione (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>La cartella %1 del socket locale di Vorla appartiene a un altro utente o è accessibile ad altri.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>File nel torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Nome del torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Creato con:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Data di creazione:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Nome originale</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nome salvato</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Informazioni di base</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Numero di pezzi:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Dimensione dei pezzi:</translation>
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
        <translation>Commento</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Altre informazioni</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Accesso al tracker</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Nodi DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web seed</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Avvia download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Rinomina:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>URL mirror</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Elenco dei server proxy aperti su Internet (senza autenticazione)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Nessun proxy</translation>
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
        <translation>Carica impostazioni dall&apos;elenco dei proxy</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Impostazioni di base</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Aggiungi un singolo file al torrent</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Aggiungi una cartella di file al torrent</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Aggiungi file:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Dimensione totale:</translation>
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
        <translation>Percorso del torrent:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Tracker:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Usa i tracker predefiniti</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL dell&apos;autore:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Aggiungi nodi DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Aggiungi web seed</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Imposta il torrent come privato</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Abilita super seeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Indietro</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Avanti &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Nuova attività HTTP/FTP</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Scegli il percorso di salvataggio</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>L&apos;URL non è corretto. Verifica l&apos;URL inserito.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Il percorso scelto non esiste. Scegline un altro.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Esiste già un file con lo stesso nome. Scegli un altro percorso o nome di file.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Uno o più URL mirror non sono validi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Proprietà dell&apos;attività HTTP/FTP</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Nuova attività BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 dimensione file - %3 spazio libero</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Errore durante il caricamento del torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Impossibile copiare il file torrent in %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Download del torrent non riuscito. Provane un altro.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Proprietà dell&apos;attività BT</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>File troppo grande. Verifica che sia un torrent valido.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Il file è vuoto. Verifica che sia un torrent valido.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Questo non è un file torrent valido. Scegline un altro.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Crea nuovo torrent</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Aggiungi cartella:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Aggiungi un file al torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Impossibile leggere la cartella: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Creazione del torrent in corso. Attendi il completamento.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Creato con Vorla. Altri download su %1.</translation>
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
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Link magnet o info hash non valido</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Link magnet non valido</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Info hash non valido</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Inserisci l&apos;URL di un file torrent:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Inserisci un link magnet o un info hash:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Scegli il percorso di salvataggio</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Download del torrent non riuscito. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Scegli un percorso di salvataggio</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Download non completati: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Tempo rimanente: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Pianifica attività</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Nessun aggiornamento</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Aggiornamento annullato</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Aggiornamento non riuscito - impossibile connettersi al server.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Velocità di download: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Velocità di upload: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Nessuna attività in corso</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Aggiornamento non riuscito - il controllo degli aggiornamenti non ha risposto.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Richiesta non riuscita</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Richiesta interrotta</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Pianifica attività</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Spegni il computer al termine del download</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Pianifica un&apos;attività a tempo</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Avvia tutti i download</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Metti in pausa tutti i download</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Ferma tutti i download</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>L&apos;attività verrà avviata allo scadere del tempo.
Ora attuale: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Nessuna ricerca</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Cancella cronologia ricerche</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Nuovo torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Risultato della creazione del torrent</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Percorso del torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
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
        <translation>Avvia automaticamente il seeding</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Impossibile creare il torrent: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Visita </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> per altri download.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Modalità di cifratura del flusso</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Il contenuto selezionato è bloccato dal controllo parentale.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Le parole chiave inserite sono filtrate dal controllo parentale.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Aggiorna a una versione più recente per risultati migliori.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>File P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Video web</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Altre ricerche</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Condividi file</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Registra video</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Converti video</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Condividi video</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Registra audio</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Converti audio</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Salva come MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Salva come MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Inserisci l&apos;URL di un video web</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Riproduci video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Scarica video</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Riproduci musica</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Scarica musica</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Inserisci l&apos;URL di un video web (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Inserisci un URL di video web valido</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Conferma di avere più di 18 anni</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Ricerca bloccata</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Mostra altro</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Accesso richiesto. Fai clic su «Mostra altro» per i dettagli.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Nessun risultato adatto? Fai clic qui per altre ricerche.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Impossibile connettersi al server. Riprova più tardi.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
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
        <translation>Giochi</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libri</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagini</translation>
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
        <translation>Altro</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Impossibile connettersi al server</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Lascia un commento</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Timeout della richiesta</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Commenta al termine del download</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Richiesta non riuscita</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Commenti e valutazioni degli utenti</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Nessun commento</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Hai già commentato</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Nessun risultato trovato.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Avanzamento</translation>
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
        <translation>Fonti</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Tempo trascorso</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Scaricato:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Disponibilità:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Copie distribuite:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Abilita super seeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Limite download:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Limite upload:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Rapporto:</translation>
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
        <translation>Salva in:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Pagina:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nome salvato</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peer</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Velocità download</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Velocità upload</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Limite download</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Limite upload</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Attività corrente</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Velocità download:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Connessioni:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Tempo attivo:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Tracker di riserva:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Dimensione totale:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Velocità upload:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Inviato:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Tempo di seeding:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Prossimo annuncio:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Dimensione download:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Danneggiati:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Scartati:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peer:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Torrent privato:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Tracker attuale:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Statistiche globali</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Porta in ascolto:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Dimensione cache:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Nodi DHT attivi:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Successi cache in lettura:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Numero di connessioni:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Successi cache in scrittura:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Anteprima:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Hash SHA-1 del file:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Posizione dell&apos;host:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>URL di origine</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Tutte le attività</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>In download</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Condivisione/Seeding</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Condivisione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Download popolari</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>La mia libreria</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Attività</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Download BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Modalità limite di banda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Lingue</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barra degli strumenti principale</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Barra di ricerca</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Pannello velocità</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Apri file torrent</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Avvia attività</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Ferma attività</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Apri URL torrent</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Apri link magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Download HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Download immagini web</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Crea nuovo torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Crea torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Banda bassa</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Banda media</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Banda alta</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Pianifica attività</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Mostra finestra mobile</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Esegui all&apos;avvio del sistema</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Monitora appunti</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Avvisa al completamento</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Pagina di ricerca</translation>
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
        <translation>Riproduci video MP4/FLV</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Verifica integrità file</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Converti audio/video</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Consiglia a un amico</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Inserisci un link a noi</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Segnala un bug</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>Informazioni su Vorla</translation>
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
        <translation>Elimina solo l&apos;attività</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Elimina attività e file</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Sposta su nella coda</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Sposta giù nella coda</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Sposta in fondo</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Ricontrolla file</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Riannuncia al tracker</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Apri cartella di destinazione</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Esporta torrent</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Avvia tutte le attività</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Metti in pausa tutte le attività</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Ferma tutte le attività</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Cartella download</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Aumenta priorità</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Diminuisci priorità</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Anteprima file multimediale</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Cerca posizione</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Blocca peer</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>Filtro IP</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Sblocca tutti gli IP</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Mostra Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Mostra/Nascondi Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Documenti recenti</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Cartella home</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Cerca risorse BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Cerca video web</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Altre ricerche...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Aggiungi categoria</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Cattura audio/video</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Scarica immagini web</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster NON trovato sul computer. Scaricarlo e installarlo?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>Un download manager per HTTP, FTP e BitTorrent.</translation>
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
        <translation>Archivi</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Giochi</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nuova categoria</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Aggiungi un sito web ai segnalibri</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL del sito web</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>L&apos;URL non è corretto. Provane un altro.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Nome del sito web</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Aggiungi file alla libreria</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Eliminare davvero questa categoria?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Lo stesso torrent esiste già. Scegline un altro.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Esiste già un&apos;attività con lo stesso percorso. Impossibile aggiungere questa attività.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>NON è un file torrent valido. Scegline un altro.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Il link del torrent non è valido. Provane un altro.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Link magnet non valido. Provane un altro.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Info hash non valido. Provane un altro.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Impossibile salvare l&apos;attività. Verifica che la cartella delle impostazioni sia scrivibile.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Apri file torrent</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>In seeding</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Non esiste</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Più alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Massima</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorato</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>%1 file in totale - %2 pagine</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Recupero</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>False</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Il super seeding è consigliato solo per il seeder iniziale. Continuare?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Annulla attività pianificata</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Attività pianificata</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Spegni il computer al termine del download</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Spegni il computer</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Avvia tutte le attività</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Metti in pausa tutte le attività</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Ferma tutte le attività</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Rete DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Scambio peer</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Rete locale</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>Client BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web seed</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Hai strozzato il peer</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Il peer ti ha strozzato</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Il peer è interessato al tuo file</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Sei interessato al file del peer</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Handshake del protocollo</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Connessione in uscita</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer in modalità upload</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Cifrato]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Bloccare davvero questo peer?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Nascondi Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Notifica di aggiornamento</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Nessuna attività in corso</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Eliminare l&apos;attività e i file? Premi OK per confermare.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avanzate...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Questa attività è danneggiata. Impossibile esportare il torrent.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Impossibile esportare il torrent.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla non può ricevere link dagli avvii successivi del programma: impossibile aprire il suo socket locale (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Scrittura dei download su disco prima della chiusura di Vorla...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>Lo script del sito ha superato il suo limite di tempo.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Lo script del sito non è terminato entro il suo tempo massimo di esecuzione.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Lo script del sito ha usato più tempo di processore del consentito.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Lo script del sito ha usato più memoria del consentito.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Lo script del sito ha aperto troppe richieste.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>L&apos;espressione regolare dello script del sito è annidata troppo in profondità.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Lo script del sito si è fermato con un errore.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Lo script del sito supera %1 MiB.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Lo script del sito è stato fermato.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Il programma che esegue gli script dei siti non è riuscito.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>La risposta dello script del sito supera %1 MiB.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>Il sito video non ha risposto allo script del sito.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Lo script del sito non ha trovato alcun video in questa pagina.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Non c&apos;è uno script del sito utilizzabile per questo sito video.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Lo script del sito ha fornito un indirizzo che non si può scaricare.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Dallo script del sito %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Servizio video non supportato</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Streaming Adobe Flash</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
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
        <translation>Recupero informazioni...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Aggiornamento informazioni...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>In coda...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Download...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversione...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertito</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Ripresa...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Accesso richiesto...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Impossibile creare la cartella di destinazione</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Impossibile creare il file di destinazione</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>Un altro download è già attivo</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Dimensione del file non valida</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>Manca il video da riprendere</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Impossibile riprendere il download</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Impossibile aggiungere dati al file</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>È stato raggiunto il numero massimo di reindirizzamenti HTTP</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Timeout della connessione al server remoto</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>Il server remoto ha rifiutato la connessione (non accetta richieste)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>Nome dell&apos;host remoto non trovato (nome host non valido)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>Accesso al contenuto remoto negato</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>Il contenuto remoto non è stato trovato sul server </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer mancante (impossibile scaricare dal server RTMP)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Impossibile aprire il file di destinazione</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Connessione al server RTMP non riuscita</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Impossibile riprendere il file FLV</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Download incompleto (a causa di errori di download)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Avvio del thread di lavoro non riuscito</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>File da riprendere non trovato</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Errore di connessione: impossibile scaricare il video</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Stampa documento</translation>
    </message>
</context>
</TS>
