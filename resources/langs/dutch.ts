<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Dit is een uitvoerbaar bestand.
Scan het op virussen voordat u het opent.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virusscan</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Schijfcache</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Basisinstellingen</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Vorla automatisch starten bij het opstarten van het systeem</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Naar het systeemvak minimaliseren bij klikken op Sluiten</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Melding geven wanneer een taak voltooid is</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Bij elke start van Vorla automatisch controleren op updates</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Weergavelimiet van het snelheidspaneel:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Zwevend venster tonen</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Downloadinstellingen</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Klembord controleren op URL&apos;s van deze bestandstypen</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Gecontroleerde bestandstypen:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Maximaal aantal segmenten per HTTP/FTP-taak</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Maximaal aantal nieuwe pogingen na een fout:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Netwerkinstellingen</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Luisterpoortbereik en port forwarding</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Luisterpoort -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Willekeurige poorten</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>UPnP-poorttoewijzing inschakelen</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>NAT-PMP-poorttoewijzing inschakelen</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Verbindingen en bandbreedte</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Maximaal aantal verbindingen:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Limiet voor half-open TCP-verbindingen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Bandbreedtelimiet</translation>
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
        <translation>Delen en seeden</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Deelverhouding (upload/download):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Maximale seedtijd:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Strategieën voor het zoeken van bronnen</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT-netwerken</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (lokale peers zoeken)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Vorla-netwerk</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lijst met open proxyservers</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Bronnen zoeken</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Geen proxy</translation>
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
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Instellingen uit de proxylijst laden</translation>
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
        <translation>Beveiligingsinstellingen</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Inkomende en uitgaande gegevensstromen versleutelen</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>De volgende IP-adresbereiken blokkeren</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Instellingen voor inhoudsvergrendeling</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Met inhoudsvergrendeling kunt u bepaalde zoekwoorden filteren en inhoud vergrendelen met ouderlijk toezicht.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Voer het wachtwoord in om te ontgrendelen</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Voer uw wachtwoord twee keer in om te vergrendelen</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Zoekwoorden:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Instellingen voor virusscan</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Gedownloade bestanden scannen met het volgende antivirusprogramma</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Programmapad:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Programma-argumenten:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Instellingen voor schijfcache</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Automatisch beheerd door Vorla</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Aangepaste instellingen</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Cachegrootte:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Cache-verlooptijd:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles herstellen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Weet u zeker dat u alle instellingen wilt herstellen? Klik op OK om te bevestigen.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Inhoud is vergrendeld. Laatst gewijzigd:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Inhoud is NIET vergrendeld. Laatst gewijzigd:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Voer uw wachtwoord twee keer in.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>De twee wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Voer een wachtwoord in van minimaal 6 letters of cijfers.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>De wachtwoorden komen niet overeen.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Antivirusprogramma kiezen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: de poort bij &quot;%2&quot; moet lager zijn dan de poort bij &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: een limiet van 0 %2 beperkt niets. Voer minstens 1 %2 in voor &quot;%3&quot; en &quot;%4&quot;, of kies &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; tot &quot;%2&quot; is geen IP-adresbereik dat kan worden geblokkeerd: &quot;%3&quot; en &quot;%4&quot; moeten volledige adressen zijn, en &quot;%4&quot; mag niet lager zijn dan &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Voeg met &quot;%1&quot; een IP-adresbereik toe om te blokkeren, of vink &quot;%2&quot; uit.</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Kies het antivirusprogramma met &quot;%1&quot;, of vink &quot;%2&quot; uit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; is geen programma dat kan worden uitgevoerd. Kies het antivirusprogramma met &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Verbinding geweigerd</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host niet gevonden</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Time-out van verbinding</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>De server heeft de verbinding gesloten</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Beveiligde verbinding mislukt: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>De server antwoordde %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>FTP-fout: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Kan %1 niet schrijven: het bestand bevat %2 bytes in plaats van %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Kan %1 niet schrijven: een ander bestand heeft zijn plaats ingenomen</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Niet geschreven: een andere taak gebruikt %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Niet geschreven: %1 bestaat al en hoort niet bij deze taak</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>De metadata van de torrent zijn groter dan de %1 bytes die dit programma aanneemt</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>De server heeft meer verzonden dan de %1 bytes die hij aankondigde</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>De server beëindigde het bestand na %1 van de %2 aangekondigde bytes</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>De server heeft tegenstrijdige lengtes verzonden</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Het bestand is op de server gewijzigd</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>De server heeft een ander deel van het bestand verzonden dan gevraagd</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Te veel omleidingen</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Omgeleid naar een adres dat niet kan worden opgehaald</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>De server heeft de verbinding vóór het einde gesloten</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Geen verbinding met de server</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>De server heeft de bestandsgrootte niet opgegeven</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Ongeldig HTTP-antwoord</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>De server heeft een te lange header verzonden</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>De server heeft een lengte verzonden die geen gewoon getal is</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>De server heeft het bestand in een niet-ondersteunde overdrachtscodering verzonden: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>Het einde van een antwoord in blokken is onjuist gevormd</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 bevat een regeleinde of een NUL-teken; er is niets verzonden</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (omleiding %2, bij %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Beveiligde verbinding mislukt</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Proxy niet gevonden</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>De proxy weigerde de verbinding</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Geen verbinding met de proxy</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>De proxy weigerde het verzoek</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>De proxy antwoordde %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Netwerkfout (code %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>Het adres kan niet via HTTP worden opgehaald</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Een blok van het antwoord komt niet overeen met zijn grootteregel</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Niet geschreven: %1 bestaat niet meer</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Ongeldig argument: het bevat een regeleinde of een NUL-teken</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Verbinden met host mislukt:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Aanmelden mislukt:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Downloaden van bestand mislukt:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Verbinding gesloten</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Time-out van verbinding</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>Het antwoord van de server is te lang</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Ongeldige stukgrootte: %1 bytes.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Kan %1 niet weergeven: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 bevat geen gegevens voor een torrent.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>Het maken van de torrent is gestopt.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Kan de torrent niet maken: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Het torrentbestand is leeg.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>De bestanden werden korter tijdens het lezen.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Het bestand werd korter tijdens het lezen.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>De SHA-1-hash is niet beschikbaar.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Verzoek afgebroken</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>Het headerveld %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>De gebruikersnaam</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Het wachtwoord</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>De hostnaam van de proxy</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>De gebruikersnaam van de proxy</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>Het wachtwoord van de proxy</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>De actieve Vorla-instantie heeft niet geantwoord.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>De actieve Vorla-instantie heeft de verbinding gesloten zonder de link aan te nemen.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Het pad kan niet aan de actieve Vorla-instantie worden doorgegeven omdat het &quot;}&quot; bevat: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla is al actief, maar de lokale socket ervan kan niet worden gebruikt: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla is al actief, maar antwoordt niet op de lokale socket (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>De lokale socket %1 is van een andere gebruiker; de link is niet verzonden.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla is al actief</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>De link kon niet aan de actieve Vorla-instantie worden doorgegeven (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>De map %1 voor de lokale socket van Vorla is van een andere gebruiker of is toegankelijk voor anderen.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Nieuwe taak</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Bestanden in torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrentnaam:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Uitgever:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Gemaakt met:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Aanmaakdatum:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Oorspronkelijke naam</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Opgeslagen naam</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Basisgegevens</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Aantal stukken:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Stukgrootte:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnetlink</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackers</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Trackeraanmelding</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT-nodes</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Webseeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Download starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referrer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Hernoemen:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authenticatie</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Mirror-URL&apos;s</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Lijst met open proxyservers op internet (zonder authenticatie)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Geen proxy</translation>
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
        <translation>Instellingen uit de proxylijst laden</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Basisinstellingen</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Eén bestand aan torrent toevoegen</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Map met bestanden aan torrent toevoegen</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Bestand toevoegen:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Totale grootte:</translation>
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
        <translation>Torrentpad:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackers:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Standaardtrackers gebruiken</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL van uitgever:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>DHT-nodes toevoegen</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Webseeds toevoegen</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Torrent als privé markeren</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Superseeding inschakelen</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Vorige</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Volgende &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Nieuwe HTTP/FTP-taak</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Deze URL is onjuist. Controleer de ingevoerde URL.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Het gekozen pad bestaat niet. Kies een ander pad.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Er bestaat al een bestand met dezelfde naam. Kies een andere opslaglocatie of bestandsnaam.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Een of meer mirror-URL&apos;s zijn ongeldig.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Eigenschappen van HTTP/FTP-taak</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Nieuwe BT-taak</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 bestandsgrootte - %3 vrije schijfruimte</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Fout bij laden van torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Het torrentbestand kon niet naar %1 worden gekopieerd.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Downloaden van torrent mislukt. Probeer een andere.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Eigenschappen van BT-taak</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Bestand te groot. Controleer of het een geldige torrent is.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Bestand is leeg. Controleer of het een geldige torrent is.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Dit is geen geldig torrentbestand. Kies een ander bestand.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Nieuwe torrent maken</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Map toevoegen:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Bestand aan torrent toevoegen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Kan map niet lezen: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Er wordt een torrent gemaakt. Wacht tot dit klaar is.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Gemaakt met Vorla. Meer downloads op %1.</translation>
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
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ongeldige URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Ongeldige magnetlink of info-hash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Ongeldige magnetlink</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Ongeldige info-hash</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Voer de URL van een torrentbestand in:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Voer een magnetlink of info-hash in:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Kan bestand niet openen</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Opslaglocatie kiezen</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Downloaden van torrent mislukt. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Kies een opslaglocatie</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Onvoltooide downloads: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Resterende tijd: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Taak plannen</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Geen update</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Update beschikbaar.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Update geannuleerd</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Update mislukt - kan geen verbinding maken met de server.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Downloadsnelheid: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Uploadsnelheid: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Geen actieve taak</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Update mislukt - de updatecontrole heeft niet geantwoord.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Kan bestand niet openen</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Verzoek mislukt</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Verzoek afgebroken</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Taak plannen</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Computer uitschakelen als downloads voltooid zijn</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Taak met timer plannen</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Alle downloads starten</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Alle downloads pauzeren</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Alle downloads stoppen</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>De taak wordt gestart wanneer de tijd verstreken is.
Huidige tijd: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Geen zoekopdrachten</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Zoekgeschiedenis wissen</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Nieuwe torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Resultaat van torrent maken</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrentpad:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnetlink:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Automatisch beginnen met seeden</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Kan torrent niet maken: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Bezoek </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> voor meer downloads.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Stroomversleuteling</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>De geselecteerde inhoud is vergrendeld door ouderlijk toezicht.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Uw zoekwoorden worden gefilterd door ouderlijk toezicht.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Werk bij naar een nieuwere versie voor betere resultaten.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-bestanden</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Webvideo&apos;s</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Meer zoekopdrachten</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Bestand delen</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Video opnemen</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Video converteren</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Video delen</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Audio opnemen</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Audio converteren</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Opslaan als MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Opslaan als MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Voer de URL van een webvideo in</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Video afspelen</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Video downloaden</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Muziek afspelen</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Muziek downloaden</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Voer de URL van een webvideo in (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Voer een geldige webvideo-URL in</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Bevestig dat u ouder bent dan 18 jaar</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Zoeken vergrendeld</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Meer weergeven</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Aanmelden vereist. Klik op &apos;Meer weergeven&apos; voor details.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Geen passende resultaten? Klik hier voor meer zoekopdrachten.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Kan geen verbinding maken met de server. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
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
        <translation>Games</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boeken</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>Tv</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Kan geen verbinding maken met de server</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Schrijf een reactie</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Time-out van verzoek</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Reageren na voltooien van download</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Verzoek mislukt</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Reacties en beoordelingen van gebruikers</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Geen reactie</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Al gereageerd</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Er zijn geen resultaten gevonden.</translation>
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
        <translation>Taak</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Wachtrij</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Verstreken</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Gedownload:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Beschikbaarheid:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Verspreide kopieën:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Superseeding inschakelen</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Downloadlimiet:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Uploadlimiet:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Deelverhouding:</translation>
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
        <translation>Opslaan in:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Pagina:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Opgeslagen naam</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peers</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Downloadsnelheid</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Uploadsnelheid</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Geüpload</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Downloadlimiet</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Uploadlimiet</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Reacties</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Huidige taak</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Downloadsnelheid:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Verbindingen:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Actieve tijd:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Reservetrackers:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Totale grootte:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Uploadsnelheid:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Geüpload:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seeds:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Seedtijd:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Volgende aankondiging:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Downloadgrootte:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Beschadigd:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Verspild:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peers:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Privétorrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Huidige tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Algemene statistieken</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Luisterpoort:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Cachegrootte:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Actieve DHT-nodes:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Leescache-treffers:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Aantal verbindingen:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Schrijfcache-treffers:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Voorbeeld:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1-hash van bestand:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Locatie van host:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Bron-URL&apos;s</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Alle taken</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Bezig met downloaden</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Delen/seeden</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Populaire downloads</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Mijn bibliotheek</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Gewijzigd op</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Taken</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-download</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Bandbreedtemodus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>Ta&amp;len</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Hoofdwerkbalk</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Zoekbalk</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Snelheidspaneel</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Torrentbestand openen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Taak starten</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Taak stoppen</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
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
        <translation>Torrent-URL openen</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Magnetlink openen</translation>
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
        <translation>Webafbeeldingen downloaden</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Nieuwe torrent maken</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Torrent maken</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Lage bandbreedte</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Gemiddelde bandbreedte</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Hoge bandbreedte</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatische modus</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Taak plannen</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Zwevend venster tonen</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Uitvoeren bij opstarten</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Klembord controleren</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Melding bij voltooien van taak</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Zoekpagina</translation>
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
        <translation>MP4/FLV-video afspelen</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Bestandsintegriteit controleren</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Audio/video converteren</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Aanbevelen aan een vriend</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Naar ons linken</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Fouten melden</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>Over Vorla</translation>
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
        <translation>Alleen taak verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Taak verwijderen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Taak en bestanden verwijderen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Omhoog in wachtrij</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Omlaag in wachtrij</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Naar boven</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Naar onder</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Bestanden opnieuw controleren</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Opnieuw aankondigen bij tracker</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Bovenliggende map openen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Torrent exporteren</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Alle taken starten</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Alle taken pauzeren</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Alle taken stoppen</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Downloadmap</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Prioriteit verhogen</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Prioriteit verlagen</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Voorbeeld van mediabestand</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Locatie opzoeken</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Peer blokkeren</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-filter</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Alle IP&apos;s deblokkeren</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Vorla tonen</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Vorla tonen/verbergen</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Recente documenten</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mijn documenten</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Persoonlijke map</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>BT-bronnen zoeken</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Webvideo&apos;s zoeken</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Meer zoekopdrachten...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Toevoegen...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Categorie toevoegen</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Audio/video opnemen</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nieuwe taak</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Taak verwijderen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Webafbeeldingen downloaden</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster is NIET gevonden op uw computer. Wilt u het downloaden en installeren?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>Een downloadmanager voor HTTP, FTP en BitTorrent.</translation>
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
        <translation>Archieven</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nieuwe categorie</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Website als bladwijzer toevoegen</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL van website</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Deze URL is onjuist. Probeer een andere.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Naam van website</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Bestanden aan bibliotheek toevoegen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Weet u zeker dat u deze categorie wilt verwijderen?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Deze torrent bestaat al. Kies een andere.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Er bestaat al een taak met hetzelfde pad. Deze taak kan niet worden toegevoegd.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Dit is GEEN geldig torrentbestand. Kies een ander bestand.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Dit is een ongeldige torrentlink. Probeer een andere.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Ongeldige magnetlink. Probeer een andere.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Dit is een ongeldige info-hash. Probeer een andere.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>De taak kon niet worden opgeslagen. Controleer of de instellingenmap beschrijfbaar is.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Torrentbestand openen</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seeden</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Bestaat niet</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Hoger</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Hoogst</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Genegeerd</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>In totaal %1 bestanden - %2 pagina&apos;s</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Ophalen</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Superseeding wordt alleen aanbevolen voor de eerste seeder. Weet u zeker dat u wilt doorgaan?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Geplande taak annuleren</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Taak gepland</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Computer uitschakelen als downloads voltooid zijn</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Computer uitschakelen</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Alle taken starten</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Alle taken pauzeren</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Alle taken stoppen</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT-netwerk</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Peer-uitwisseling</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lokaal netwerk</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-client</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Webseed</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>U knijpt de peer af</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Peer knijpt u af</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Peer is geïnteresseerd in uw bestand</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>U bent geïnteresseerd in het bestand van de peer</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protocol-handshake</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Uitgaande verbinding</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer in uploadmodus</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Versleuteld]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Weet u zeker dat u deze peer wilt blokkeren?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Vorla verbergen</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Updatemelding</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Geen actieve taak</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Taak en bestanden verwijderen? Klik op OK om te bevestigen.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Geavanceerd...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Deze taak is beschadigd. De torrent kan niet worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>De torrent kon niet worden geëxporteerd.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla kan geen links ontvangen van latere starts van het programma: de lokale socket kan niet worden geopend (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>De downloads worden naar de schijf geschreven voordat Vorla afsluit...</translation>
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
        <translation>Het sitescript liep langer dan zijn tijdslimiet.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Het sitescript was niet klaar binnen zijn looptijdlimiet.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Het sitescript gebruikte meer processortijd dan toegestaan.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Het sitescript gebruikte meer geheugen dan toegestaan.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Het sitescript opende te veel verzoeken.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>De reguliere expressie van het sitescript is te diep genest.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Het sitescript stopte met een fout.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Het sitescript is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Het sitescript is gestopt.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Het programma dat sitescripts uitvoert, is mislukt.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>Het antwoord van het sitescript is groter dan %1 MiB.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>De videosite gaf het sitescript geen antwoord.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Het sitescript vond geen video op deze pagina.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Er is geen bruikbaar sitescript voor deze videosite.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Het sitescript gaf een adres dat niet kan worden gedownload.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Van het sitescript %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Niet-ondersteunde videodienst</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Adobe Flash-streaming</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ongeldige URL</translation>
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
        <translation>Informatie ophalen...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Informatie bijwerken...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>In wachtrij...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloaden...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Gedownload</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Converteren...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Geconverteerd</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Geblokkeerd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Hervatten...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Aanmelden vereist...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Kan de doelmap niet aanmaken</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Kan het doelbestand niet aanmaken</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ongeldige URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>Er is al een andere download actief</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Ongeldige bestandsgrootte</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>De te hervatten video ontbreekt</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Kan de download niet hervatten</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Kan geen gegevens aan het bestand toevoegen</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>Het maximale aantal HTTP-omleidingen is bereikt</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Time-out van de verbinding met de externe server</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>De externe server heeft de verbinding geweigerd (de server accepteert geen verzoeken)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>De externe hostnaam is niet gevonden (ongeldige hostnaam)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>De toegang tot de externe inhoud is geweigerd</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>De externe inhoud is niet gevonden op de server </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer ontbreekt (downloaden van RTMP-server onmogelijk)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Kan het doelbestand niet openen</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Verbinden met RTMP-server mislukt</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Kan het FLV-bestand niet hervatten</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Download onvolledig (door downloadfouten)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Starten van werkthread mislukt</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Te hervatten bestand niet gevonden</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Verbindingsfout: kan de video niet downloaden</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Document afdrukken</translation>
    </message>
</context>
</TS>
