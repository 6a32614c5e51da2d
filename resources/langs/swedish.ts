<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Detta är en körbar fil.
Sök igenom den efter virus innan du öppnar den.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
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
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virussökning</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Diskcache</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundinställningar</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Starta Vorla automatiskt när systemet startar</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimera till aktivitetsfältet när stängningsknappen klickas</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Meddela när en uppgift är klar</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Sök efter uppdateringar varje gång Vorla startar</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Visningsgräns för hastighetspanelen:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>kB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Visa flytande fönster</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Hämtningsinställningar</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Bevaka URL:er för dessa filtyper i urklipp</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Bevakade filtyper:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Största antal delar för HTTP/FTP-uppgift</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Anpassat</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Största antal nya försök efter fel:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Nätverksinställningar</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Lyssningsportar och portvidarebefordran</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Lyssningsport -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Slumpmässiga portar</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Aktivera UPnP-portmappning</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Aktivera NAT-PMP-portmappning</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Anslutningar och bandbredd</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Största antal anslutningar:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Gräns för halvöppna TCP-anslutningar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Bandbreddsgräns</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Uppladdning:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Hämtning:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Delning och distribution</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Delningsförhållande (uppladdat/hämtat):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Längsta distributionstid:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Strategier för att hitta källor</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT-nätverk</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (lokal jämlikesidentifiering)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Vorla-nätverket</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyinställningar</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lista över öppna proxyservrar</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Värd:</translation>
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
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Söka källor</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Ingen proxy</translation>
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
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Läs in inställningar från proxylistan</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - HTTP/FTP-hämtningar</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - P2P-hämtningar</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Säkerhetsinställningar</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Kryptera inkommande och utgående dataströmmar</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Blockera följande IP-adressintervall</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Inställningar för innehållslås</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Med innehållslås kan du filtrera angivna sökord och låsa visst innehåll med föräldrakontroll.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Ange lösenordet för att låsa upp</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås upp</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Ange ditt lösenord två gånger för att låsa</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Sökord:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Inställningar för virussökning</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Sök igenom hämtade filer med följande antivirusprogram</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programsökväg:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Programargument:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Inställningar för diskcache</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Hanteras automatiskt av Vorla</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Anpassade inställningar</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Cachestorlek:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Cachens giltighetstid:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Återställ alla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Vill du verkligen återställa alla inställningar? Tryck på OK för att bekräfta.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Innehållet är låst. Senast ändrat:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Innehållet är INTE låst. Senast ändrat:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Ange ditt lösenord två gånger.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>De två lösenorden stämmer inte överens.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Ange ett lösenord med minst 6 bokstäver eller siffror.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Lösenorden stämmer inte överens.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Välj plats att spara i</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Välj antivirusprogram</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: porten i ”%2” måste vara lägre än porten i ”%3”.</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: en gräns på 0 %2 begränsar ingenting. Ange minst 1 %2 för ”%3” och ”%4”, eller välj ”%5”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>”%1” till ”%2” är inte ett IP-adressintervall som kan blockeras: ”%3” och ”%4” måste vara hela adresser, och ”%4” får inte vara lägre än ”%3”.</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Lägg till ett IP-adressintervall att blockera med ”%1”, eller avmarkera ”%2”.</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Välj antivirusprogrammet med ”%1”, eller avmarkera ”%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>”%1” är inte ett program som kan köras. Välj antivirusprogrammet med ”%2”.</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Sök...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Anslutningen nekades</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Värden hittades inte</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Anslutningens tidsgräns överskreds</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Servern stängde anslutningen</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Säker anslutning misslyckades: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Servern svarade %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>FTP-fel: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Det går inte att skriva %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Det går inte att skriva %1: filen innehåller %2 byte i stället för %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Det går inte att skriva %1: en annan fil har tagit dess plats</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Inte skrivet: en annan uppgift använder %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Inte skrivet: %1 finns redan och hör inte till den här uppgiften</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Torrentens metadata är större än de %1 byte som det här programmet tar emot</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Servern skickade mer än de %1 byte som den angav</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Servern avslutade filen efter %1 av de %2 byte som den angav</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Servern skickade motstridiga längder</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Filen har ändrats på servern</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Servern skickade en annan del av filen än den som begärdes</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>För många omdirigeringar</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Omdirigerad till en adress som inte kan hämtas</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Servern stängde anslutningen före slutet</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Ingen anslutning till servern</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Servern angav inte filens storlek</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Ogiltigt HTTP-svar</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Servern skickade ett för långt huvud</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Servern skickade en längd som inte är ett vanligt tal</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Servern skickade filen med en överföringskodning som inte stöds: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>Slutet av ett blockindelat svar är felaktigt</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 innehåller en radbrytning eller ett NUL-tecken; inget skickades</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (omdirigering %2, vid %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Säker anslutning misslyckades</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Proxyn hittades inte</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Proxyn nekade anslutningen</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Ingen anslutning till proxyn</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Proxyn nekade begäran</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Proxyn svarade %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Nätverksfel (kod %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>Adressen kan inte hämtas över HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Ett block i svaret stämmer inte med dess storleksrad</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Inte skrivet: %1 finns inte längre</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Ogiltigt argument: det innehåller en radbrytning eller ett NUL-tecken</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Inte ansluten</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Det gick inte att ansluta till värden:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Inloggningen misslyckades:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Det gick inte att hämta filen:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Anslutningen stängdes</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Anslutningens tidsgräns överskreds</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>Serverns svar är för långt</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Ogiltig delstorlek: %1 byte.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Det gick inte att lista %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 innehåller inga data att lägga i en torrent.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Det gick inte att läsa %1: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>Skapandet av torrenten stoppades.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Det gick inte att skriva %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Det gick inte att skapa torrenten: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Torrentfilen är tom.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Filerna blev kortare medan de lästes.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Filen blev kortare medan den lästes.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Inte en vanlig fil.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>SHA-1-kontrollsumman är inte tillgänglig.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Begäran avbröts</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>Huvudfältet %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Användarnamnet</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Lösenordet</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>Proxyns värdnamn</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>Proxyns användarnamn</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>Proxyns lösenord</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>Vorla som redan körs svarade inte.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>Vorla som redan körs stängde anslutningen utan att ta emot länken.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Sökvägen kan inte lämnas över till Vorla som redan körs eftersom den innehåller ”}”: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla körs redan, men dess lokala uttag kan inte användas: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla körs redan, men svarar inte på sitt lokala uttag (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>Det lokala uttaget %1 tillhör en annan användare; länken skickades inte.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla körs redan</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Länken kunde inte lämnas över till Vorla som redan körs (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Mappen %1 för Vorlas lokala uttag tillhör en annan användare eller är åtkomlig för andra.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Ny uppgift</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Filer i torrenten</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrentnamn:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Utgivare:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Skapad med:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Skapad:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Ursprungligt filnamn</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Sparat filnamn</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Grundläggande information</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Antal delar:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Delstorlek:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnetlänk</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Mer information</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackers</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Trackerinloggning</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Användarnamn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT-noder</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Webbseeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Starta hämtning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Hänvisare:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Byt namn:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autentisering</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Spegel-URL:er</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyinställningar</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Lista över öppna proxyservrar på internet (utan autentisering)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Värd:</translation>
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
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Ingen proxy</translation>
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
        <translation>Läs in inställningar från proxylistan</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundinställningar</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Lägg till en enskild fil i torrenten</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Lägg till en mapp med filer i torrenten</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Lägg till fil:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Total storlek:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation>32 kB</translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation>64 kB</translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation>128 kB</translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation>256 kB</translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation>512 kB</translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation>1024 kB</translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation>2048 kB</translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation>4096 kB</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrentsökväg:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackers:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Använd standardtrackers</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>Utgivarens URL:</translation>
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
        <translation>Avancerade inställningar</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Lägg till DHT-noder</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Lägg till webbseeds</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Märk torrenten som privat</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Aktivera superdistribution</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Tillbaka</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Nästa &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Ny HTTP/FTP-uppgift</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Välj plats att spara i</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Denna URL är felaktig. Kontrollera den angivna URL:en.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Den valda sökvägen finns inte. Välj en annan.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Det finns redan en fil med samma namn. Välj en annan plats eller ett annat filnamn.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>En eller flera spegel-URL:er är ogiltiga.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Egenskaper för HTTP/FTP-uppgift</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Ny BT-uppgift</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 filstorlek - %3 ledigt diskutrymme</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Fel vid inläsning av torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Torrentfilen kunde inte kopieras till %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Det gick inte att hämta torrenten. Försök med en annan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Egenskaper för BT-uppgift</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Filen är för stor. Kontrollera att det är en giltig torrent.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Filen är tom. Kontrollera att det är en giltig torrent.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Detta är inte en giltig torrentfil. Välj en annan.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Skapa ny torrent</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Lägg till mapp:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Lägg till en fil i torrenten</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Det gick inte att läsa mappen: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alla filer (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>En torrent skapas. Vänta tills den är klar.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Skapad med Vorla. Fler hämtningar på %1.</translation>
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
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ogiltig URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Ogiltig magnetlänk eller info-hash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ogiltig magnetlänk</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ogiltig info-hash</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Ange URL:en till en torrentfil:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Ange en magnetlänk eller info-hash:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Det gick inte att öppna filen</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Välj plats att spara i</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Det gick inte att hämta torrenten. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Välj en plats att spara i</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Ej slutförda hämtningar: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Återstående tid: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Schemalägg uppgift</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Ingen uppdatering</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Uppdatering tillgänglig.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Uppdateringen avbröts</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Uppdateringen misslyckades - kan inte ansluta till servern.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Hämtningshastighet: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Uppladdningshastighet: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Ingen uppgift körs</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Uppdateringen misslyckades - uppdateringskontrollen svarade inte.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Det gick inte att öppna filen</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Begäran misslyckades</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Begäran avbröts</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Schemalägg uppgift</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Stäng av datorn när hämtningen är klar</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Schemalägg en tidsinställd uppgift</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Starta alla hämtningar</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Pausa alla hämtningar</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Stoppa alla hämtningar</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Uppgiften startas när tiden har gått ut.
Aktuell tid: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Inga sökningar</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Rensa sökhistorik</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Ny torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Resultat av torrentskapandet</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrentsökväg:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnetlänk:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Börja distribuera automatiskt</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slutför</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Det gick inte att skapa torrenten: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Besök </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> för fler hämtningar.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Strömkryptering</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Det valda innehållet är låst av föräldrakontrollen.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Dina sökord filtreras av föräldrakontrollen.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Uppgradera till en nyare version för bättre resultat.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-filer</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Webbvideor</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Fler sökningar</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Föregående sida</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nästa sida</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topp</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Dela fil</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Spela in video</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Konvertera video</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Dela video</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Spela in ljud</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Konvertera ljud</translation>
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
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Distributörer</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Spara som MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Spara som MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Ange URL till en webbvideo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hämta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Spela upp video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Hämta video</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Spela upp musik</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Hämta musik</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Ange URL till en webbvideo (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Ange en giltig URL till en webbvideo</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Bekräfta att du är över 18 år</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Sökning låst</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Visa mer</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Inloggning krävs. Klicka på ”Visa mer” för mer information.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Inga passande resultat? Klicka här för fler sökningar.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Det gick inte att ansluta till servern. Försök igen senare.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Böcker</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bilder</translation>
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
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Kan inte ansluta till servern</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Skriv en kommentar</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webbplats</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Betyg</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Tidsgränsen för begäran överskreds</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Kommentera när hämtningen är klar</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Begäran misslyckades</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Användarkommentarer och betyg</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Ingen kommentar</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Redan kommenterad</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Inga resultat hittades.</translation>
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
        <translation>Uppgift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Hämta</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Uppladdning</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Källor</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kö</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tid kvar</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Förfluten tid</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Hämtat:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Tillgänglighet:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Distribuerade kopior:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Aktivera superdistribution</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Hämtningsgräns:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Obegränsad</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Uppladdningsgräns:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Delningsförhållande:</translation>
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
        <translation>Spara i:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Sida:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Sparat filnamn</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Jämlikar</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Status</translation>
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
        <translation>Källa</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Hämtningshastighet</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Uppladdningshastighet</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Hämtat</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Uppladdat</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Hämtningsgräns</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Uppladdningsgräns</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Aktuell uppgift</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tillstånd:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Hämtningshastighet:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Anslutningar:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Aktiv tid:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Reservtrackers:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Total storlek:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Uppladdningshastighet:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Uppladdat:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Distributörer:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Distributionstid:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Nästa annonsering:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Hämtningsstorlek:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Skadat:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Slösat:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Jämlikar:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Privat torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Aktuell tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Global statistik</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Lyssningsport:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Cachestorlek:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Aktiva DHT-noder:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Träffar i läscache:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Antal anslutningar:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Träffar i skrivcache:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Förhandsgranskning:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1-hash för filen:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Värdens plats:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Käll-URL:er</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Alla uppgifter</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Hämtas</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Slutförda</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Delas/distribueras</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Delas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Populära hämtningar</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriter</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Mitt bibliotek</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Uppgifter</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-hämtning</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Alternativ</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Bandbreddsläge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>S&amp;pråk</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Verktyg</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Huvudverktygsfält</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Sökfält</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Hastighetspanel</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Uppgifter</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Öppna torrentfil</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Starta uppgift</translation>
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
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Stoppa uppgift</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Öppna torrent-URL</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Öppna magnetlänk</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP-hämtning</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Hämta webbilder</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Skapa ny torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Skapa torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Låg bandbredd</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Medelhög bandbredd</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Hög bandbredd</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatiskt läge</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Schemalägg uppgift</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Visa flytande fönster</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Kör vid systemstart</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Bevaka urklipp</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Meddela när uppgifter är klara</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Söksida</translation>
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
        <translation>Spela upp MP4/FLV-video</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Kontrollera filintegritet</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Konvertera ljud/video</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Vanliga frågor</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Tipsa en vän</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Länka till oss</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Rapportera fel</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>Om Vorla</translation>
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
        <translation>Ta bara bort uppgiften</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Ta bort uppgift</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Ta bort uppgift och filer</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Flytta upp i kön</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Flytta ned i kön</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Flytta först</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Flytta sist</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Kontrollera filer igen</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Annonsera till tracker igen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Öppna överordnad mapp</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Exportera torrent</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Starta alla uppgifter</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Pausa alla uppgifter</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Stoppa alla uppgifter</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Hämtningsmapp</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Höj prioritet</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Sänk prioritet</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Förhandsgranska mediefil</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Slå upp plats</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Blockera jämlike</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-filter</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Avblockera alla IP-adresser</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Visa Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Visa/dölj Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Senaste dokument</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mina dokument</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Hemmapp</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Sök BT-källor</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Sök webbvideor</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Fler sökningar...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Lägg till...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Lägg till kategori</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Spela in ljud/video</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Ny uppgift</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Ta bort uppgift</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappar</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resurser</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Hämta webbilder</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster hittades INTE på datorn. Vill du hämta och installera det?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>En nedladdningshanterare för HTTP, FTP och BitTorrent.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Webb</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Bokmärk en webbplats</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Webbplatsens URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Denna URL är felaktig. Försök med en annan.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Webbplatsens namn</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Lägg till filer i biblioteket</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Vill du verkligen ta bort denna kategori?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Samma torrent finns redan. Välj en annan.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Det finns redan en uppgift med samma sökväg. Uppgiften kan inte läggas till.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Detta är INTE en giltig torrentfil. Välj en annan.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Ogiltig torrentlänk. Försök med en annan.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Ogiltig magnetlänk. Försök med en annan.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Ogiltig info-hash. Försök med en annan.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Uppgiften kunde inte sparas. Kontrollera att inställningsmappen är skrivbar.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Öppna torrentfil</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alla filer (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Distribuerar</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Finns inte</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Högre</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Högst</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoreras</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Totalt %1 filer - %2 sidor</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Hämtar</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Köad</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Superdistribution rekommenderas endast för den första distributören. Vill du verkligen fortsätta?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Avbryt schemalagd uppgift</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Uppgift schemalagd</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Stäng av datorn när hämtningen är klar</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Stäng av datorn</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Starta alla uppgifter</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Pausa alla uppgifter</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Stoppa alla uppgifter</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT-nätverk</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Jämlikesutbyte</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokalt nätverk</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-klient</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Webbseed</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Du stryper jämliken</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Jämliken stryper dig</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Jämliken är intresserad av din fil</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Du är intresserad av jämlikens fil</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protokollhandskakning</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Utgående anslutning</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Jämlike i uppladdningsläge</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Köad</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Krypterad]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Vill du verkligen blockera denna jämlike?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Dölj Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Uppdateringsmeddelande</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Ingen uppgift körs</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Ta bort både uppgift och filer? Tryck på OK för att bekräfta.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avancerat...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Uppgiften är skadad. Torrenten kan inte exporteras.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Torrenten kunde inte exporteras.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla kan inte ta emot länkar från senare starter av programmet: dess lokala uttag kan inte öppnas (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Hämtningarna skrivs till disken innan Vorla avslutas...</translation>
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
        <translation>Webbplatsskriptet körde längre än sin tidsgräns.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Webbplatsskriptet blev inte klart inom sin körtidsgräns.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Webbplatsskriptet använde mer processortid än tillåtet.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Webbplatsskriptet använde mer minne än tillåtet.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Webbplatsskriptet öppnade för många förfrågningar.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>Webbplatsskriptets reguljära uttryck är för djupt nästlat.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Webbplatsskriptet stoppade med ett fel.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Webbplatsskriptet är större än %1 MiB.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Webbplatsskriptet stoppades.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Programmet som kör webbplatsskript misslyckades.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>Webbplatsskriptets svar är större än %1 MiB.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>Videowebbplatsen svarade inte webbplatsskriptet.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Webbplatsskriptet hittade ingen video på den här sidan.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Det finns inget användbart webbplatsskript för den här videowebbplatsen.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Webbplatsskriptet gav en adress som inte kan hämtas.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Från webbplatsskriptet %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Videotjänsten stöds inte</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Adobe Flash-strömning</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ogiltig URL</translation>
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
        <translation>Hämtar information...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Uppdaterar information...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>Köad...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Hämtar...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Hämtat</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Konverterar...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Konverterad</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Slutförda</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blockerad</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Borttagen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Återupptar...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Inloggning krävs...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Det gick inte att skapa målmappen</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Det gick inte att skapa målfilen</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ogiltig URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>En annan hämtning pågår redan</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Ogiltig filstorlek</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>Videon som ska återupptas saknas</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Det gick inte att återuppta hämtningen</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Det gick inte att lägga till data i filen</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>Högsta antalet HTTP-omdirigeringar har nåtts</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Tidsgränsen för anslutningen till servern överskreds</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>Servern vägrade anslutningen (den tar inte emot begäranden)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>Värdnamnet hittades inte (ogiltigt värdnamn)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>Åtkomst till innehållet nekades</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>Innehållet hittades inte på servern </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer saknas (hämtning från RTMP-server omöjlig)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Det gick inte att öppna målfilen</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Det gick inte att ansluta till RTMP-servern</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Det gick inte att återuppta FLV-filen</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Hämtningen är ofullständig (på grund av hämtningsfel)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Det gick inte att starta arbetstråden</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Filen som ska återupptas hittades inte</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Anslutningsfel: det gick inte att hämta videon</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Skriv ut dokument</translation>
    </message>
</context>
</TS>
