<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Dette er en kjørbar fil.
Skann den for virus før du åpner den.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Åpne mappe</translation>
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
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Mellomtjener</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sikkerhet</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Innhold</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virusskanning</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Diskhurtigbuffer</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Generelle innstillinger</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grunnleggende innstillinger</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Start Vorla automatisk ved systemoppstart</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimer til systemstatusfeltet med lukkeknappen</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Varsle når en oppgave er fullført</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Se etter oppdateringer hver gang Vorla starter</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Grense for båndbreddevisning i hastighetspanelet:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Vis flytende vindu</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Nedlastingsinnstillinger</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Last ned til:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Overvåk nettadresser i utklippstavlen for filtyper</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Filtyper som skal overvåkes:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Maksimalt antall deler for HTTP/FTP-oppgave</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Maksimalt antall nye forsøk:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Nettverksinnstillinger</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Lytteportområde og portvideresending</translation>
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
        <translation>Tilfeldige porter</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Slå på UPnP-porttilordning</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Slå på NAT-PMP-porttilordning</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Tilkoblinger og båndbredde</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Maksimalt antall tilkoblinger:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Grense for halvåpne TCP-tilkoblinger</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Båndbreddegrense</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Opplasting:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Nedlasting:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Deling og seeding</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Delingsforhold (opplastet/nedlastet):</translation>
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
        <translation>Metoder for å finne kilder</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT-nettverk</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (lokal tjenesteoppdagelse)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Vorla-nettverk</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Mellomtjenerinnstillinger</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Liste over åpne mellomtjenere</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Vert:</translation>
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
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Mellomtjener - søk etter ressurser</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Ingen mellomtjener</translation>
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
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Last inn innstillinger fra listen over mellomtjenere</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Mellomtjener - HTTP/FTP-nedlastinger</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Mellomtjener - P2P-nedlastinger</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Sikkerhetsinnstillinger</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Krypter inngående og utgående datastrømmer</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Blokker følgende IP-adresseområder</translation>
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
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Innstillinger for innholdslås</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Med innholdslås kan du filtrere bestemte søkeord og låse noe innhold med foreldrekontroll.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Skriv inn passordet for å låse opp</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Lås opp</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Skriv inn passordet to ganger for å låse</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Søkeord:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Innstillinger for virusskanning</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Skann nedlastede filer med følgende antivirusprogram</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programsti:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bla gjennom...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Programargumenter:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Innstillinger for diskhurtigbuffer</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Styres automatisk av Vorla</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Egendefinerte innstillinger</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Bufferstørrelse:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Tidsavbrudd for buffer:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tilbakestill alt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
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
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Vil du tilbakestille alle innstillinger? Trykk OK for å bekrefte.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Innholdet er låst. Sist endret:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Innholdet er IKKE låst. Sist endret:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Skriv inn passordet to ganger.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>De to passordene er ikke like.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Skriv inn et passord på minst 6 bokstaver eller tall.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Passordene er ikke like.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Velg lagringssti</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Velg antivirusprogram</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: porten i «%2» må være lavere enn porten i «%3».</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: en grense på 0 %2 ville ikke begrense noe. Skriv inn minst 1 %2 for «%3» og «%4», eller velg «%5».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>«%1» til «%2» er ikke et område med IP-adresser som kan blokkeres: «%3» og «%4» må være hele adresser, og «%4» kan ikke være lavere enn «%3».</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Legg til et område med IP-adresser som skal blokkeres, med «%1», eller fjern merket for «%2».</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Velg antivirusprogrammet med «%1», eller fjern merket for «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>«%1» er ikke et program som kan kjøres. Velg antivirusprogrammet med «%2».</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Søk...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Tilkoblingen ble avvist</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Fant ikke verten</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Tidsavbrudd for tilkoblingen</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Tjeneren lukket tilkoblingen</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Sikker tilkobling mislyktes: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Tjeneren svarte %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>FTP-feil: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Kan ikke skrive %1: filen inneholder %2 byte i stedet for %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Kan ikke skrive %1: en annen fil har tatt plassen dens</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Ikke skrevet: en annen oppgave bruker %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Ikke skrevet: %1 finnes allerede og tilhører ikke denne oppgaven</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Metadataene til torrenten er større enn de %1 bytene dette programmet tar imot</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Tjeneren sendte mer enn de %1 bytene den kunngjorde</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Tjeneren avsluttet filen etter %1 av de %2 bytene den kunngjorde</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Tjeneren sendte motstridende lengder</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Filen er endret på tjeneren</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Tjeneren sendte en annen del av filen enn den som ble bedt om</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>For mange omdirigeringer</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Omdirigert til en adresse som ikke kan hentes</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Tjeneren lukket tilkoblingen før slutten</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Ingen tilkobling til tjeneren</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Tjeneren oppga ikke størrelsen på filen</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Ugyldig HTTP-svar</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Tjeneren sendte et hode som er for langt</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Tjeneren sendte en lengde som ikke er et vanlig tall</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Tjeneren sendte filen i en overføringskoding som ikke støttes: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>Slutten på et blokkdelt svar er feilformet</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 inneholder et linjeskift eller et NUL-tegn; ingenting ble sendt</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (omdirigering %2, ved %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Sikker tilkobling mislyktes</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Fant ikke proxyen</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Proxyen avviste tilkoblingen</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Ingen tilkobling til proxyen</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Proxyen avviste forespørselen</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Proxyen svarte %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Nettverksfeil (kode %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>Adressen kan ikke hentes over HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>En blokk i svaret stemmer ikke med størrelseslinjen sin</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Ikke skrevet: %1 finnes ikke lenger</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Avbrutt</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Ugyldig argument: det inneholder et linjeskift eller et NUL-tegn</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke tilkoblet</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Kunne ikke koble til verten:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Innlogging mislyktes:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Nedlasting av fil mislyktes:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Tilkoblingen ble lukket</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Tidsavbrudd for tilkoblingen</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>Svaret fra tjeneren er for langt</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Ugyldig delstørrelse: %1 byte.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Kunne ikke liste %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 inneholder ingen data å legge i en torrent.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Kunne ikke lese %1: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>Opprettingen av torrenten ble stoppet.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Kunne ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Kunne ikke opprette torrenten: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Torrentfilen er tom.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Filene ble kortere mens de ble lest.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Filen ble kortere mens den ble lest.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Ikke en vanlig fil.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>SHA-1-sjekksummen er ikke tilgjengelig.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Forespørselen ble avbrutt</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>Hodefeltet %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Brukernavnet</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passordet</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>Proxyens vertsnavn</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>Proxyens brukernavn</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>Proxyens passord</translation>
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
        <translation>Den kjørende Vorla svarte ikke.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>Den kjørende Vorla lukket tilkoblingen uten å ta imot lenken.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Stien kan ikke overleveres til den kjørende Vorla fordi den inneholder «}»: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla kjører allerede, men den lokale socketen kan ikke brukes: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla kjører allerede, men svarer ikke på den lokale socketen (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>Den lokale socketen %1 tilhører en annen bruker; lenken ble ikke sendt.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla kjører allerede</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Lenken kunne ikke overleveres til den kjørende Vorla (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Mappen %1 for den lokale socketen til Vorla tilhører en annen bruker eller er tilgjengelig for andre.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Ny oppgave</translation>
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
        <translation>Utgiver:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Opprettet med program:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Opprettet:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Opprinnelig filnavn</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Lagret filnavn</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Filstørrelse</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alle</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Lagringssti:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bla gjennom</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Grunnleggende informasjon</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Antall deler:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Delstørrelse:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet-lenke</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Mer informasjon</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackere</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Tracker-innlogging</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT-noder</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web-seeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Start nedlasting</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Lagringssti:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Gi nytt navn:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autentisering</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Speil-URL-er</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Mellomtjenerinnstillinger</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Liste over åpne mellomtjenere på Internett (uten autentisering)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Vert:</translation>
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
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Ingen mellomtjener</translation>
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
        <translation>Last inn innstillinger fra listen over mellomtjenere</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Grunnleggende innstillinger</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Legg til én fil i torrent</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Legg til mappe med filer i torrent</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Legg til fil:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Total størrelse:</translation>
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
        <translation>Bruk standardtrackere</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>Utgiverens URL:</translation>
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
        <translation>Avanserte innstillinger</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Legg til DHT-noder</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Legg til web-seeds</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Gjør torrent privat</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Slå på superseeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Tilbake</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Neste &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Opprett</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Ny HTTP/FTP-oppgave</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Velg lagringssti</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Nettadressen er feil. Kontroller adressen du skrev inn.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Stien du valgte finnes ikke. Velg en annen.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Det finnes allerede en fil med samme navn. Velg en annen lagringssti eller et annet filnavn.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>En eller flere speil-URL-er er ugyldige.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Egenskaper for HTTP/FTP-oppgave</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Ny BT-oppgave</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 filstørrelse - %3 ledig diskplass</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Feil ved innlasting av torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Torrentfilen kunne ikke kopieres til %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Nedlasting av torrent mislyktes. Prøv en annen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Egenskaper for BT-oppgave</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Filen er for stor. Kontroller at det er en gyldig torrent.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Filen er tom. Kontroller at det er en gyldig torrent.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Dette er ikke en gyldig torrentfil. Velg en annen.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Opprett ny torrent</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Legg til mappe:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Legg til en fil i torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Kunne ikke lese mappen: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle filer (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>En torrent blir opprettet. Vent til den er ferdig.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Opprettet med Vorla. Besøk %1 for flere nedlastinger.</translation>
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
        <translation>Lagringssti:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ugyldig URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Ugyldig magnet-lenke eller info-hash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ugyldig magnet-lenke</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ugyldig info-hash</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Skriv inn URL-en til en torrentfil:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Skriv inn en magnet-lenke eller info-hash:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Kunne ikke åpne filen</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Velg lagringssti</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Nedlasting av torrent mislyktes. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Velg en lagringssti</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Uferdige nedlastingsoppgaver: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Gjenstående tid: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Planlegg oppgave</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Ingen oppdatering</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Oppdatering tilgjengelig.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Oppdatering avbrutt</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Oppdatering mislyktes - kan ikke koble til tjeneren.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Nedlastingshastighet: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Opplastingshastighet: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Ingen aktive oppgaver</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Oppdatering mislyktes - oppdateringskontrollen svarte ikke.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Kunne ikke åpne filen</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Forespørselen mislyktes</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Forespørselen ble avbrutt</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Planlegg oppgave</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Slå av datamaskinen når nedlastingen er ferdig</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Planlegg en tidsstyrt oppgave</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Start alle nedlastinger</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Sett alle nedlastinger på pause</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Stopp alle nedlastinger</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Oppgaven startes når tiden er ute.
Klokken nå: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Ingen søkehistorikk</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Tøm søkehistorikk</translation>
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
        <translation>Resultat av torrentoppretting</translation>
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
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet-lenke:</translation>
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
        <translation>Fullfør</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Kunne ikke opprette torrent: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Besøk </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> for flere nedlastinger.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Modus for strømkryptering</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Det valgte innholdet er låst av foreldrekontroll.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Søkeordene dine er filtrert av foreldrekontroll.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Oppgrader til en nyere versjon for bedre resultater.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-filer</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Nettvideoer</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Flere søk</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Forrige side</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Neste side</translation>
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
        <translation>Topp</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musikk</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Del fil</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Ta opp video</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Konverter video</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Del video</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Ta opp lyd</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Konverter lyd</translation>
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
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Brukere</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Lagre som MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Lagre som MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Skriv inn URL til nettvideo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Spill av video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Last ned video</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Spill av musikk</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Last ned musikk</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Skriv inn URL til nettvideo (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Skriv inn en gyldig URL til nettvideo</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Bekreft at du er over 18 år</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Søk låst</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Vis mer</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Krever innlogging. Klikk &apos;Vis mer&apos; for detaljer.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Ingen passende resultater? Klikk her for flere søk.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Kunne ikke koble til tjeneren. Prøv igjen senere.</translation>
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
        <translation>Spill</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvare</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Bøker</translation>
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
        <translation>Annet</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Kan ikke koble til tjeneren</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Skriv en kommentar</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Nettsted</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Vurdering</translation>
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
        <translation>Laster inn</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Tidsavbrudd for forespørselen</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Kommenter når nedlastingen er ferdig</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Forespørselen mislyktes</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Brukerkommentarer og vurderinger</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Ingen kommentarer</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Du har allerede kommentert</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Fant ingen resultater.</translation>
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
        <translation>Oppgavenavn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Framdrift</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Opplasting</translation>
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
        <translation>Gjenstår</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Medgått tid</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Nedlastet:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Tilgjengelighet:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Distribuerte kopier:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Slå på superseeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Nedlastingsgrense:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ubegrenset</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Opplastingsgrense:</translation>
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
        <translation>Lagringssti:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Side:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Lagret filnavn</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Framdrift</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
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
        <translation>Peer-framdrift</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Nedlastingshastighet</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Opplastingshastighet</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Nedlastet</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Opplastet</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Nedlastingsgrense</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Opplastingsgrense</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Brukerkommentarer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Gjeldende oppgave</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tilstand:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Nedlastingshastighet:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Tilkoblinger:</translation>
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
        <translation>Total størrelse:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Opplastingshastighet:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Opplastet:</translation>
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
        <translation>Neste announce:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Nedlastingsstørrelse:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Skadet:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Bortkastet:</translation>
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
        <translation>Gjeldende tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Samlet statistikk</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Lytteport:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Bufferstørrelse:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Aktive DHT-noder:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Treff i lesebuffer:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Antall tilkoblinger:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Treff i skrivebuffer:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Forhåndsvisning:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1-hash for fil:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Plassering av URL-vert:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Kilde-URL-er</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laster inn...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Alle oppgaver</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Laster ned</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fullført</translation>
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
        <translation>Søk</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Populære nedlastinger</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritter</translation>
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
        <translation>Endringsdato</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Oppgaver</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-nedlasting</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Båndbreddemodus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>S&amp;pråk</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Verktøy</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Hovedverktøylinje</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Søkelinje</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Hastighetspanel</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Oppgaver</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Åpne torrentfil</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Start oppgave</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Stopp oppgave</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fullskjerm</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Se etter oppdateringer</translation>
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
        <translation>Åpne torrent-URL</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Åpne magnet-lenke</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP-nedlasting</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Nedlasting av nettbilder</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Opprett ny torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Opprett torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Lav båndbredde</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Middels båndbredde</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Høy båndbredde</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatisk modus</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Planlegg oppgave</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Vis flytende vindu</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Kjør ved systemoppstart</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Overvåk utklippstavlen</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Varsle når oppgaver fullføres</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Søkeside</translation>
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
        <translation>Spill av MP4/FLV-video</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Bekreft filintegritet</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Konverter lyd/video</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Vanlige spørsmål</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Fortell en venn</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Lenk til oss</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Rapporter feil</translation>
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
        <translation>Slett bare oppgaven</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Slett oppgave</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Slett oppgave og filer</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Flytt opp i køen</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Flytt ned i køen</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Flytt øverst</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Flytt nederst</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Kontroller filer på nytt</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Announce til tracker på nytt</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Åpne mappen filen ligger i</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Eksporter torrent</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Start alle oppgaver</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Sett alle oppgaver på pause</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Stopp alle oppgaver</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Nedlastingsmappe</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Øk prioritet</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Senk prioritet</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Forhåndsvis mediefil</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Slå opp plassering</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Blokker peer</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-filter</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Opphev blokkering av alle IP-er</translation>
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
        <translation>Nylige dokumenter</translation>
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
        <translation>Brukerens hjemmemappe</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Søk i BT-ressurser</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Søk etter nettvideoer</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Flere søk...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Legg til...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Legg til kategori</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Ta opp lyd/video</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Ny oppgave</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Slett oppgave</translation>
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
        <translation>Ressurser</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Last ned nettbilder</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster ble ikke funnet på maskinen din. Vil du laste ned og installere det?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>En nedlastingsbehandler for HTTP, FTP og BitTorrent.</translation>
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
        <translation>Programvare</translation>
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
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spill</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Nett</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Ny kategori</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Legg til bokmerke for nettsted</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Nettstedets URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Nettadressen er feil. Prøv en annen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Nettstedets navn</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Legg til filer i biblioteket</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Vil du slette denne kategorien?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Den samme torrenten finnes allerede. Velg en annen.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Det finnes allerede en oppgave med samme sti. Oppgaven kan ikke legges til.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Dette er IKKE en gyldig torrentfil. Velg en annen.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Ugyldig torrent-lenke. Prøv en annen.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Ugyldig magnet-lenke. Prøv en annen.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Ugyldig info-hash. Prøv en annen.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Oppgaven kunne ikke lagres. Kontroller at innstillingsmappen er skrivbar.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Åpne torrentfil</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle filer (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laster inn</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauset</translation>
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
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Finnes ikke</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middels</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høy</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Høyere</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Høyest</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorert</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Totalt %1 filer - %2 sider</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Superseeding anbefales bare for den første seederen. Vil du fortsette?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Avbryt planlagt oppgave</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Oppgave planlagt</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Slå av datamaskinen når nedlastingen er ferdig</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Slå av datamaskinen</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Logg av</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Start alle oppgaver</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Sett alle oppgaver på pause</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Stopp alle oppgaver</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT-nettverk</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Peer-utveksling</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokalt nettverk</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Buffer</translation>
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
        <translation>Kobler til...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Du har choket peer</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Peer har choket deg</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Peer er interessert i filen din</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Du er interessert i peers fil</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protokoll-handshake</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Utgående tilkobling</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer i opplastingsmodus</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>I kø</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Kryptert]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Vil du blokkere denne peeren?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Skjul Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Oppdateringsvarsel</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Ingen aktive oppgaver</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Vil du slette både oppgave og filer? Trykk OK for å bekrefte.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avansert...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Oppgaven er skadet. Torrenten kan ikke eksporteres.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Torrenten kunne ikke eksporteres.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla kan ikke ta imot lenker fra senere oppstarter av programmet: den lokale socketen kan ikke åpnes (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislyktes: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Skriver nedlastingene til disken før Vorla avsluttes...</translation>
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
        <translation>Nettstedsskriptet kjørte lenger enn tidsgrensen sin.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Nettstedsskriptet ble ikke ferdig innenfor kjøretidsgrensen sin.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Nettstedsskriptet brukte mer prosessortid enn tillatt.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Nettstedsskriptet brukte mer minne enn tillatt.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Nettstedsskriptet åpnet for mange forespørsler.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>Nettstedsskriptets regulære uttrykk er nøstet for dypt.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Nettstedsskriptet stoppet med en feil.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Nettstedsskriptet er større enn %1 MiB.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Nettstedsskriptet ble stoppet.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Programmet som kjører nettstedsskript, mislyktes.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>Svaret fra nettstedsskriptet er større enn %1 MiB.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>Videonettstedet svarte ikke nettstedsskriptet.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Nettstedsskriptet fant ingen video på denne siden.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Det finnes ikke noe brukbart nettstedsskript for dette videonettstedet.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Nettstedsskriptet ga en adresse som ikke kan lastes ned.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Fra nettstedsskriptet %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Videotjenesten støttes ikke</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Adobe Flash-strømming</translation>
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
        <translation>Henter informasjon...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Oppdaterer informasjon...</translation>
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
        <translation>Laster ned...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Nedlastet</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Konverterer...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Konvertert</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Avbrutt</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blokkert</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauset</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Gjenopptar...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Krever innlogging...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Kan ikke opprette målmappen</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Kan ikke opprette målfilen</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ugyldig URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>En annen nedlasting er allerede aktiv</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Ugyldig filstørrelse</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>Videoen som skal gjenopptas, mangler</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Kan ikke gjenoppta nedlastingen</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Kan ikke legge til data i filen</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>Maksimalt antall HTTP-omdirigeringer er nådd</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Tidsavbrudd for tilkoblingen til den eksterne tjeneren</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>Den eksterne tjeneren avviste tilkoblingen (tjeneren tar ikke imot forespørsler)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>Navnet på den eksterne verten ble ikke funnet (ugyldig vertsnavn)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>Tilgang til det eksterne innholdet ble nektet</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>Det eksterne innholdet ble ikke funnet på tjeneren </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer mangler (nedlasting fra RTMP-tjener er umulig)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Kan ikke åpne målfilen</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Kunne ikke koble til RTMP-tjeneren</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Kan ikke gjenoppta FLV-filen</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Nedlastingen er ufullstendig (på grunn av nedlastingsfeil)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Initialisering av pthread_create mislyktes</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Fant ikke filen som skal gjenopptas</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Tilkoblingsfeil: Kan ikke laste ned videoen</translation>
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
