<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Dette er en eksekverbar fil.
Scan den for virus, før du åbner den.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Åbn mappe</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netværk</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhed</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Indhold</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virusscanning</translation>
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
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundlæggende indstillinger</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Start Vorla automatisk, når systemet starter</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimér til systembakken med lukkeknappen</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Giv besked, når en opgave er fuldført</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Søg automatisk efter opdateringer, hver gang Vorla starter</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Grænse for båndbreddevisning i hastighedspanelet:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Vis flydende vindue</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Indstillinger for download</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Download til:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Overvåg URL&apos;er i udklipsholderen for filtyper</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Filtyper, der skal overvåges:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Maksimalt antal dele for HTTP/FTP-opgave</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Tilpasset</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Maksimalt antal genforsøg:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netværksindstillinger</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Lytteportinterval og portvideresendelse</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Lytteport -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Fra:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Tilfældige porte</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Aktivér UPnP-porttilknytning</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Aktivér NAT-PMP-porttilknytning</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Forbindelser og båndbredde</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Maksimalt antal forbindelser:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Grænse for halvåbne TCP-forbindelser</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Båndbreddegrænse</translation>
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
        <translation>Deling og seeding</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Delingsforhold (upload/download):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Maksimal seedingtid:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Metoder til at finde kilder</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT-netværk</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (lokal tjenestesøgning)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Vorla-netværk</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyindstillinger</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Liste over åbne proxyservere</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Vært:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - søgning efter ressourcer</translation>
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
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Indlæs indstillinger fra listen over proxyservere</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - HTTP/FTP-downloads</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - P2P-downloads</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Sikkerhedsindstillinger</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Kryptér indgående og udgående datastrømme</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Bloker følgende IP-adresseintervaller</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Indstillinger for indholdslås</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Med indholdslås kan du filtrere bestemte søgeord og låse noget indhold med forældrekontrol.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Indtast adgangskoden for at låse op</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås op</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Indtast din adgangskode to gange for at låse</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Søgeord:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Indstillinger for virusscanning</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Scan downloadede filer med følgende antivirusprogram</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programsti:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Programargumenter:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Indstillinger for diskcache</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Styres automatisk af Vorla</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Tilpassede indstillinger</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Cachestørrelse:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Cachetimeout:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Nulstil alt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anvend</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Vil du nulstille alle indstillinger? Tryk på OK for at bekræfte.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Indholdet er låst. Senest ændret:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Indholdet er IKKE låst. Senest ændret:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Indtast din adgangskode to gange.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>De to adgangskoder er ikke ens.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Indtast en adgangskode på mindst 6 bogstaver eller tal.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Adgangskoderne er ikke ens.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Vælg gemmesti</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Vælg antivirusprogram</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: porten i &quot;%2&quot; skal være lavere end porten i &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: en grænse på 0 %2 begrænser ingenting. Angiv mindst 1 %2 for &quot;%3&quot; og &quot;%4&quot;, eller vælg &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; til &quot;%2&quot; er ikke et interval af IP-adresser, der kan blokeres: &quot;%3&quot; og &quot;%4&quot; skal være hele adresser, og &quot;%4&quot; må ikke være lavere end &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Tilføj et interval af IP-adresser, der skal blokeres, med &quot;%1&quot;, eller fjern markeringen af &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Vælg antivirusprogrammet med &quot;%1&quot;, eller fjern markeringen af &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; er ikke et program, der kan køres. Vælg antivirusprogrammet med &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Forbindelsen blev afvist</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Værten blev ikke fundet</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Forbindelsen fik timeout</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Serveren lukkede forbindelsen</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Sikker forbindelse mislykkedes: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Serveren svarede %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>FTP-fejl: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Kan ikke skrive %1: filen indeholder %2 byte i stedet for %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Kan ikke skrive %1: en anden fil har taget dens plads</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Ikke skrevet: en anden opgave bruger %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Ikke skrevet: %1 findes allerede og tilhører ikke denne opgave</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Torrentens metadata er større end de %1 byte, som dette program tager imod</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Serveren sendte mere end de %1 byte, den annoncerede</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Serveren afsluttede filen efter %1 af de %2 byte, den annoncerede</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Serveren sendte modstridende længder</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Filen er ændret på serveren</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Serveren sendte en anden del af filen end den, der blev bedt om</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>For mange omdirigeringer</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Omdirigeret til en adresse, der ikke kan hentes</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Serveren lukkede forbindelsen før slutningen</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Ingen forbindelse til serveren</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Serveren oplyste ikke filens størrelse</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Ugyldigt HTTP-svar</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Serveren sendte en header, der er for lang</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Serveren sendte en længde, der ikke er et almindeligt tal</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Serveren sendte filen i en overførselskodning, der ikke understøttes: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>Slutningen af et blokopdelt svar er ugyldig</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 indeholder et linjeskift eller et NUL-tegn; intet blev sendt</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (omdirigering %2, ved %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Sikker forbindelse mislykkedes</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Proxyen blev ikke fundet</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Proxyen afviste forbindelsen</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Ingen forbindelse til proxyen</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Proxyen afviste anmodningen</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Proxyen svarede %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Netværksfejl (kode %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>Adressen kan ikke hentes over HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>En blok i svaret passer ikke til dens størrelseslinje</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Ikke skrevet: %1 findes ikke længere</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Ugyldigt argument: det indeholder et linjeskift eller et NUL-tegn</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke forbundet</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Kunne ikke oprette forbindelse til værten:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Login mislykkedes:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Download af fil mislykkedes:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Forbindelsen blev lukket</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Forbindelsen fik timeout</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>Serverens svar er for langt</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Ugyldig stykkestørrelse: %1 byte.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Kunne ikke vise indholdet af %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 indeholder ingen data til en torrent.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Kunne ikke læse %1: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>Oprettelsen af torrenten blev stoppet.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Kunne ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Kunne ikke oprette torrenten: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Torrentfilen er tom.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Filerne blev kortere, mens de blev læst.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Filen blev kortere, mens den blev læst.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>SHA-1-hashen er ikke tilgængelig.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Anmodningen blev afbrudt</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>Headerfeltet %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Brugernavnet</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Adgangskoden</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>Proxyens værtsnavn</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>Proxyens brugernavn</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>Proxyens adgangskode</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>Den kørende Vorla svarede ikke.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>Den kørende Vorla lukkede forbindelsen uden at tage imod linket.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Stien kan ikke gives videre til den kørende Vorla, fordi den indeholder &quot;}&quot;: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla kører allerede, men dens lokale socket kan ikke bruges: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla kører allerede, men svarer ikke på sin lokale socket (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>Den lokale socket %1 tilhører en anden bruger; linket blev ikke sendt.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla kører allerede</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Linket kunne ikke gives videre til den kørende Vorla (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Mappen %1 til Vorlas lokale socket tilhører en anden bruger eller er tilgængelig for andre.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Ny opgave</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Filer i torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrentnavn:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Udgiver:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Oprettet med program:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Oprettelsestidspunkt:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Oprindeligt filnavn</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Gemt filnavn</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alle</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Gemmesti:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gennemse</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Grundlæggende oplysninger</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Antal stykker:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Stykkestørrelse:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet-link</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Flere oplysninger</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackere</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Tracker-login</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT-knuder</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web-seeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Start download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Gemmesti:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Omdøb:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Godkendelse</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Spejl-URL&apos;er</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyindstillinger</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Liste over åbne proxyservere på internettet (uden godkendelse)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Vært:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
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
        <translation>Indlæs indstillinger fra listen over proxyservere</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grundlæggende indstillinger</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Føj én fil til torrent</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Føj mappe med filer til torrent</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Tilføj fil:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Samlet størrelse:</translation>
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
        <translation>Torrentsti:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackere:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Brug standardtrackere</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>Udgiver-URL:</translation>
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
        <translation>Avancerede indstillinger</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Tilføj DHT-knuder</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Tilføj web-seeds</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Gør torrent privat</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Aktivér superseeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Tilbage</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Næste &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Ny HTTP/FTP-opgave</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Vælg gemmesti</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>URL&apos;en er forkert. Kontrollér den indtastede URL.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Den valgte sti findes ikke. Vælg en anden.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Der findes allerede en fil med samme navn. Vælg en anden gemmesti eller et andet filnavn.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>En eller flere spejl-URL&apos;er er ugyldige.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Egenskaber for HTTP/FTP-opgave</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Ny BT-opgave</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 filstørrelse - %3 ledig diskplads</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Fejl ved indlæsning af torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Torrentfilen kunne ikke kopieres til %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Download af torrent mislykkedes. Prøv en anden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Egenskaber for BT-opgave</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Filen er for stor. Kontrollér, om det er en gyldig torrent.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Filen er tom. Kontrollér, om det er en gyldig torrent.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Dette er ikke en gyldig torrentfil. Vælg en anden.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Opret ny torrent</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Tilføj mappe:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Føj en fil til torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Kunne ikke læse mappe: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle filer (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Der oprettes en torrent. Vent, til den er færdig.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Oprettet med Vorla. Besøg %1 for flere downloads.</translation>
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
        <translation>Gemmesti:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ugyldig URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Ugyldigt magnet-link eller info-hash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ugyldigt magnet-link</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ugyldig info-hash</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Indtast URL&apos;en til en torrentfil:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Indtast et magnet-link eller en info-hash:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Kunne ikke åbne filen</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Vælg gemmesti</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Download af torrent mislykkedes. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Vælg en gemmesti</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Ufærdige downloadopgaver: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Resterende tid: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Planlæg opgave</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Ingen opdatering</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Opdatering tilgængelig.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Opdatering annulleret</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Opdatering mislykkedes - kan ikke forbinde til serveren.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Downloadhastighed: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Uploadhastighed: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Ingen aktive opgaver</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Opdatering mislykkedes - opdateringskontrollen svarede ikke.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Kunne ikke åbne filen</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Anmodning mislykkedes</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Anmodningen blev afbrudt</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Planlæg opgave</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Sluk computeren, når download er færdig</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Planlæg en tidsindstillet opgave</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Start alle downloads</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Sæt alle downloads på pause</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Stop alle downloads</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Opgaven startes, når tiden udløber.
Aktuelt klokkeslæt: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Ingen søgehistorik</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Ryd søgehistorik</translation>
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
        <translation>Resultat af torrentoprettelse</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrentsti:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet-link:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Start seeding automatisk</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Udfør</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Kunne ikke oprette torrent: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Besøg </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> for flere downloads.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Tilstand for strømkryptering</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Det valgte indhold er låst af forældrekontrol.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Dine søgeord er filtreret af forældrekontrol.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Opgrader til en nyere version for at få bedre resultater.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-filer</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Webvideoer</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Flere søgninger</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Næste side</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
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
        <translation>Del fil</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Optag video</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Konvertér video</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Del video</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Optag lyd</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Konvertér lyd</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brugere</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Gem som MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Gem som MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Indtast URL til webvideo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Afspil video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Download video</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Afspil musik</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Download musik</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Indtast URL til webvideo (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Indtast en gyldig URL til webvideo</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Bekræft, at du er over 18 år</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Søgning låst</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Vis mere</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Kræver login. Klik på &apos;Vis mere&apos; for detaljer.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Ingen passende resultater? Klik her for flere søgninger.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Kunne ikke forbinde til serveren. Prøv igen senere.</translation>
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
        <translation>Lyd</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spil</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Bøger</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billeder</translation>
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
        <translation>Andet</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Kan ikke forbinde til serveren</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Skriv en kommentar</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Websted</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bedømmelse</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Indlæser</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Anmodningen fik timeout</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Kommentér, når download er færdig</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Anmodning mislykkedes</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Brugerkommentarer og bedømmelser</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Ingen kommentarer</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Du har allerede kommenteret</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Der blev ikke fundet nogen resultater.</translation>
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
        <translation>Opgavenavn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Fremskridt</translation>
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
        <translation>Kilder</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kø</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Resterende tid</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Forløbet tid</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Oprettelsestidspunkt</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Downloadet:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Tilgængelighed:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Distribuerede kopier:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Aktivér superseeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Downloadgrænse:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ubegrænset</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Uploadgrænse:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Delingsforhold:</translation>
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
        <translation>Gemmesti:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Side:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Gemt filnavn</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fremskridt</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peers</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Peer-IP-adresse</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Peer-status</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Peer-type</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Peer-klient</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Peer-kilde</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Peer-fremskridt</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Downloadhastighed</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Uploadhastighed</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Downloadet</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Uploadet</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Downloadgrænse</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Uploadgrænse</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Brugerkommentarer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Aktuel opgave</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tilstand:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Downloadhastighed:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Forbindelser:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Aktiv tid:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Reservetrackere:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Samlet størrelse:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Uploadhastighed:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Uploadet:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seeds:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Seedingtid:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Næste announce:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Downloadstørrelse:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Beskadiget:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Spildt:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peers:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Privat torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Aktuel tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Samlet statistik</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Lytteport:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Cachestørrelse:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Aktive DHT-knuder:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Læsecache-hits:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Antal forbindelser:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Skrivecache-hits:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Eksempel:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1-hash for fil:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Placering af URL-vært:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Kilde-URL&apos;er</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Alle opgaver</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloader</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Deling/seeding</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Deling</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Populære downloads</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritter</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Mit bibliotek</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ændringsdato</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Opgaver</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-download</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Båndbreddetilstand</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>S&amp;prog</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Værktøjer</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Hovedværktøjslinje</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Søgelinje</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Hastighedspanel</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Opgaver</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Åbn torrentfil</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Start opgave</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Stop opgave</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Åbn torrent-URL</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Åbn magnet-link</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP-download</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Download af webbilleder</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Opret ny torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Opret torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Lav båndbredde</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Middel båndbredde</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Høj båndbredde</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatisk tilstand</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Planlæg opgave</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Vis flydende vindue</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Kør ved systemstart</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Overvåg udklipsholder</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Giv besked ved fuldført opgave</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Søgeside</translation>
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
        <translation>Afspil MP4/FLV-video</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Bekræft filintegritet</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Konvertér lyd/video</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Ofte stillede spørgsmål</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Fortæl en ven</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Link til os</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Rapportér fejl</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakter</translation>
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
        <translation>Slet kun opgave</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Slet opgave</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Slet opgave og filer</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Flyt op i køen</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Flyt ned i køen</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Flyt øverst</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Flyt nederst</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Kontrollér filer igen</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Announce til tracker igen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Åbn indeholdende mappe</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaber</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Eksportér torrent</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Start alle opgaver</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Sæt alle opgaver på pause</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Stop alle opgaver</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Downloadmappe</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Øg prioritet</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Sænk prioritet</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Vis eksempel på mediefil</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Slå placering op</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Bloker peer</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-filter</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Fjern blokering af alle IP&apos;er</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Vis Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Vis/skjul Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Seneste dokumenter</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mine dokumenter</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Brugerens hjemmemappe</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Søg i BT-ressourcer</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Søg efter webvideoer</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Flere søgninger...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åbn mappe</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Tilføj...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Tilføj kategori</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Optag lyd/video</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Ny opgave</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Slet opgave</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mapper</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcer</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Download webbilleder</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster blev ikke fundet på din computer. Vil du downloade og installere det?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>En downloadmanager til HTTP, FTP og BitTorrent.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Lyd</translation>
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
        <translation>Arkiver</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumenter</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spil</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Bogmærk et websted</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Webstedets URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>URL&apos;en er forkert. Prøv en anden.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Webstedets navn</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Føj filer til biblioteket</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Vil du slette denne kategori?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Den samme torrent findes allerede. Vælg en anden.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Der findes allerede en opgave med samme sti. Opgaven kan ikke tilføjes.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Dette er IKKE en gyldig torrentfil. Vælg en anden.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Ugyldigt torrent-link. Prøv et andet.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Ugyldigt magnet-link. Prøv et andet.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Ugyldig info-hash. Prøv en anden.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Opgaven kunne ikke gemmes. Kontrollér, at mappen med indstillinger er skrivbar.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Åbn torrentfil</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Indlæser</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seeder</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerer</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykket</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Findes ikke</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Højere</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Højest</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoreret</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>I alt %1 filer - %2 sider</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Henter</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>I kø</translation>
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
        <translation>Superseeding anbefales kun til den første seeder. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Annuller planlagt opgave</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Opgave planlagt</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Sluk computeren, når download er færdig</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Sluk computeren</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Start alle opgaver</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Sæt alle opgaver på pause</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Stop alle opgaver</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT-netværk</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Peer-udveksling</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokalt netværk</translation>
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
        <translation>Web-seed</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Forbinder...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Du har choket peer</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Peer har choket dig</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Peer er interesseret i din fil</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Du er interesseret i peers fil</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protokol-handshake</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Udgående forbindelse</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer i uploadtilstand</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>I kø</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Krypteret]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Vil du blokere denne peer?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Skjul Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Opdateringsbesked</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Ingen aktive opgaver</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Vil du slette både opgave og filer? Tryk på OK for at bekræfte.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avanceret...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Opgaven er beskadiget. Torrenten kan ikke eksporteres.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Torrenten kunne ikke eksporteres.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla kan ikke modtage links fra senere starter af programmet: dens lokale socket kan ikke åbnes (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislykket: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Skriver overførslerne til disken, før Vorla afsluttes...</translation>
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
        <translation>Webstedsscriptet kørte længere end sin tidsgrænse.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Webstedsscriptet blev ikke færdigt inden for sin kørselstid.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Webstedsscriptet brugte mere processortid end tilladt.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Webstedsscriptet brugte mere hukommelse end tilladt.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Webstedsscriptet åbnede for mange forespørgsler.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>Webstedsscriptets regulære udtryk er indlejret for dybt.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Webstedsscriptet stoppede med en fejl.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Webstedsscriptet er større end %1 MiB.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Webstedsscriptet blev stoppet.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Programmet, der kører webstedsscripts, fejlede.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>Webstedsscriptets svar er større end %1 MiB.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>Videostedet svarede ikke webstedsscriptet.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Webstedsscriptet fandt ingen video på denne side.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Der findes intet brugbart webstedsscript til dette videosted.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Webstedsscriptet gav en adresse, der ikke kan hentes.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Fra webstedsscriptet %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Videotjenesten understøttes ikke</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Adobe Flash-streaming</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ugyldig URL</translation>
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
        <translation>Henter oplysninger...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Opdaterer oplysninger...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>I kø...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloader...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Downloadet</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Konverterer...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Konverteret</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blokeret</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Genoptager...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Kræver login...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Kan ikke oprette destinationsmappen</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Kan ikke oprette destinationsfilen</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ugyldig URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>En anden download er allerede aktiv</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Ugyldig filstørrelse</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>Videoen, der skal genoptages, mangler</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Kan ikke genoptage download</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Kan ikke tilføje data til filen</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>Det maksimale antal HTTP-omdirigeringer er nået</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Forbindelsen til fjernserveren fik timeout</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>Fjernserveren afviste forbindelsen (serveren tager ikke imod anmodninger)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>Fjernværtens navn blev ikke fundet (ugyldigt værtsnavn)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>Adgang til fjernindholdet blev nægtet</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>Fjernindholdet blev ikke fundet på serveren </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer mangler (download fra RTMP-server er umulig)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Kan ikke åbne destinationsfilen</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Kunne ikke forbinde til RTMP-serveren</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Kan ikke genoptage FLV-filen</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Download ufuldstændig (på grund af downloadfejl)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Initialisering af pthread_create mislykkedes</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Filen, der skal genoptages, blev ikke fundet</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Forbindelsesfejl: Kan ikke downloade videoen</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Udskriv dokument</translation>
    </message>
</context>
</TS>
