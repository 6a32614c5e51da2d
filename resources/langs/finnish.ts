<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Tämä on suoritettava tiedosto.
Tarkista se virustorjunnalla ennen avaamista.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Avaa kansio</translation>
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
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Välityspalvelin</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Suojaus</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Sisältö</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virustarkistus</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Levyvälimuisti</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Yleiset asetukset</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Perusasetukset</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Käynnistä Vorla automaattisesti järjestelmän käynnistyessä</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Pienennä ilmoitusalueelle sulkemispainikkeella</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Ilmoita tehtävän valmistumisesta</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Tarkista päivitykset aina Vorlan käynnistyessä</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Nopeuspaneelin kaistanleveyden näyttöraja:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>kt/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Näytä kelluva ikkuna</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Latausasetukset</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Lataa kansioon:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Seuraa leikepöydän URL-osoitteita näille tiedostotyypeille</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Seurattavat tiedostotyypit:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>HTTP/FTP-tehtävän osien enimmäismäärä</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Mukautettu</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Uusintayritysten enimmäismäärä:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Verkkoasetukset</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Kuunteluporttien alue ja portin edelleenohjaus</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Kuunteluportti -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Alku:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Loppu:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Satunnaiset portit</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Ota UPnP-portinohjaus käyttöön</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Ota NAT-PMP-portinohjaus käyttöön</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Yhteydet ja kaistanleveys</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Yhteyksien enimmäismäärä:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Puoliavoimien TCP-yhteyksien raja</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Kaistanleveyden rajoitus</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Lähetys:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Lataus:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Jakaminen ja seedaus</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Jakosuhde (lähetetty/ladattu):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Seedauksen enimmäisaika:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuuttia</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Lähteiden etsintätavat</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT-verkot</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (paikallisten palvelujen haku)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Vorla-verkko</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Välityspalvelimen asetukset</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Avoimien välityspalvelimien luettelo</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Palvelin:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Portti:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tyyppi:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Välityspalvelin - resurssien haku</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Ei välityspalvelinta</translation>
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
        <translation>Käyttäjätunnus:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Lataa asetukset välityspalvelinluettelosta</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Välityspalvelin - HTTP/FTP-lataukset</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Välityspalvelin - P2P-lataukset</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Suojausasetukset</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Salaa saapuvat ja lähtevät tietovirrat</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Estä seuraavat IP-osoitealueet</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Alku</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Loppu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Sisällön lukitus</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Sisällön lukituksella voit suodattaa valittuja hakusanoja ja lukita sisältöä lapsilukolla.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Avaa lukitus antamalla salasana</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Avaa lukitus</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Lukitse antamalla salasana kahdesti</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Hakusanat:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lukitse</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Virustarkistuksen asetukset</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Tarkista ladatut tiedostot seuraavalla virustorjuntaohjelmalla</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Ohjelman polku:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Selaa...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Ohjelman argumentit:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Levyvälimuistin asetukset</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Vorla hallitsee automaattisesti</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Mukautetut asetukset</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Välimuistin koko:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mt</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Välimuistin aikakatkaisu:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekuntia</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Palauta kaikki</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Palautetaanko kaikki asetukset? Vahvista painamalla OK.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Sisältö on lukittu. Viimeksi muutettu:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Sisältöä EI ole lukittu. Viimeksi muutettu:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Anna salasana kahdesti.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Salasanat eivät täsmää.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Anna vähintään 6 kirjaimen tai numeron salasana.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Salasanat eivät täsmää.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Valitse tallennuspolku</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Valitse virustorjuntaohjelma</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: kohdan &quot;%2&quot; portin on oltava pienempi kuin kohdan &quot;%3&quot; portin.</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: raja 0 %2 ei rajoita mitään. Anna kohtiin &quot;%3&quot; ja &quot;%4&quot; vähintään 1 %2 tai valitse &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>&quot;%1&quot;–&quot;%2&quot; ei ole estettävissä oleva IP-osoitealue: kohtien &quot;%3&quot; ja &quot;%4&quot; on oltava kokonaisia osoitteita, eikä &quot;%4&quot; saa olla pienempi kuin &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Lisää estettävä IP-osoitealue painikkeella &quot;%1&quot; tai poista valinta kohdasta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Valitse virustorjuntaohjelma painikkeella &quot;%1&quot; tai poista valinta kohdasta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; ei ole suoritettava ohjelma. Valitse virustorjuntaohjelma painikkeella &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Hae...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Yhteys hylättiin</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Palvelinta ei löytynyt</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Yhteys aikakatkaistiin</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Palvelin sulki yhteyden</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Suojattu yhteys epäonnistui: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Palvelin vastasi %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>FTP-virhe: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kohteeseen %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Kohteeseen %1 ei voi kirjoittaa: tiedostossa on %2 tavua %3 tavun sijaan</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Kohteeseen %1 ei voi kirjoittaa: toinen tiedosto on vienyt sen paikan</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Ei kirjoitettu: toinen tehtävä käyttää kohdetta %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Ei kirjoitettu: %1 on jo olemassa eikä kuulu tälle tehtävälle</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Torrentin metatiedot ovat suuremmat kuin %1 tavua, jotka tämä ohjelma hyväksyy</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Palvelin lähetti enemmän kuin ilmoittamansa %1 tavua</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Palvelin lopetti tiedoston %1 tavun jälkeen, vaikka ilmoitti %2 tavua</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Palvelin lähetti ristiriitaiset pituudet</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Tiedosto muuttui palvelimella</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Palvelin lähetti tiedostosta eri osan kuin pyydettiin</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Liian monta uudelleenohjausta</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Uudelleenohjaus osoitteeseen, jota ei voi noutaa</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Palvelin sulki yhteyden ennen loppua</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Ei yhteyttä palvelimeen</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Palvelin ei ilmoittanut tiedoston kokoa</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Virheellinen HTTP-vastaus</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Palvelin lähetti liian pitkän otsakkeen</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Palvelin lähetti pituuden, joka ei ole pelkkä luku</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Palvelin lähetti tiedoston siirtokoodauksella, jota ei tueta: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>Lohkoina lähetetyn vastauksen loppu on virheellinen</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 sisältää rivinvaihdon tai NUL-merkin; mitään ei lähetetty</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (uudelleenohjaus %2, osoitteessa %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Suojattu yhteys epäonnistui</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Välityspalvelinta ei löytynyt</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Välityspalvelin hylkäsi yhteyden</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Ei yhteyttä välityspalvelimeen</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Välityspalvelin hylkäsi pyynnön</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Välityspalvelin vastasi %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Verkkovirhe (koodi %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>Osoitetta ei voi noutaa HTTP:n kautta</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Vastauksen lohko ei vastaa sen kokoriviä</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Ei kirjoitettu: %1 ei ole enää olemassa</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Keskeytetty</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Virheellinen argumentti: se sisältää rivinvaihdon tai NUL-merkin</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ei yhteyttä</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Yhteys palvelimeen epäonnistui:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Kirjautuminen epäonnistui:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Tiedoston lataus epäonnistui:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Yhteys suljettiin</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Yhteys aikakatkaistiin</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>Palvelimen vastaus on liian pitkä</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Virheellinen osan koko: %1 tavua.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Kohteen %1 luettelointi epäonnistui: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 ei sisällä torrentiin lisättävää dataa.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Kohteen %1 lukeminen epäonnistui: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>Torrentin luonti pysäytettiin.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Kohteen %1 kirjoittaminen epäonnistui: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Torrentin luonti epäonnistui: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Torrent-tiedosto on tyhjä.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Tiedostot lyhenivät lukemisen aikana.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Tiedosto lyheni lukemisen aikana.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Ei tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>SHA-1-tiiviste ei ole käytettävissä.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Pyyntö keskeytettiin</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>Otsakekenttä %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Käyttäjätunnus</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>Välityspalvelimen nimi</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>Välityspalvelimen käyttäjätunnus</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>Välityspalvelimen salasana</translation>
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
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>Käynnissä oleva Vorla ei vastannut.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>Käynnissä oleva Vorla sulki yhteyden ottamatta linkkiä vastaan.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Polkua ei voi välittää käynnissä olevalle Vorlalle, koska se sisältää merkin &quot;}&quot;: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla on jo käynnissä, mutta sen paikallista sokettia ei voi käyttää: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla on jo käynnissä, mutta se ei vastaa paikallisessa soketissaan (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>Paikallinen soketti %1 kuuluu toiselle käyttäjälle; linkkiä ei lähetetty.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla on jo käynnissä</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Linkkiä ei voitu välittää käynnissä olevalle Vorlalle (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Vorlan paikallisen soketin kansio %1 kuuluu toiselle käyttäjälle tai muut pääsevät siihen.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Uusi tehtävä</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Torrentin tiedostot</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrentin nimi:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Julkaisija:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Luontiohjelma:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Luontiaika:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Alkuperäinen tiedostonimi</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Tallennettu tiedostonimi</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tiedoston koko</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Tallennuspolku:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Perustiedot</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Osien määrä:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Osan koko:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet-linkki</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Lisätietoja</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Seurantapalvelimet</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Seurantapalvelimen kirjautuminen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Käyttäjätunnus:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Salasana:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT-solmut</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web-seedit</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Aloita lataus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Viittaaja:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Tallennuspolku:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Nimeä uudelleen:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Kuvaus:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Todennus</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Peilien URL-osoitteet</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Välityspalvelimen asetukset</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Internetin avoimien välityspalvelimien luettelo (ilman todennusta)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Palvelin:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Portti:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tyyppi:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Ei välityspalvelinta</translation>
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
        <translation>Lataa asetukset välityspalvelinluettelosta</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Perusasetukset</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Lisää yksi tiedosto torrentiin</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Lisää tiedostokansio torrentiin</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Lisää tiedosto:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Kokonaiskoko:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation>32 kt</translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation>64 kt</translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation>128 kt</translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation>256 kt</translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation>512 kt</translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation>1024 kt</translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation>2048 kt</translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation>4096 kt</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrentin polku:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Seurantapalvelimet:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Käytä oletusseurantapalvelimia</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>Julkaisijan URL:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentti:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Lisäasetukset</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Lisää DHT-solmuja</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Lisää web-seedejä</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Aseta torrent yksityiseksi</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Ota superseedaus käyttöön</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Edellinen</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Seuraava &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Uusi HTTP/FTP-tehtävä</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Valitse tallennuspolku</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>URL-osoite on virheellinen. Tarkista antamasi osoite.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Valitsemaasi polkua ei ole. Valitse toinen.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Samanniminen tiedosto on jo olemassa. Valitse toinen tallennuspolku tai tiedostonimi.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Yksi tai useampi peilin URL-osoite on virheellinen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>HTTP/FTP-tehtävän ominaisuudet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Uusi BT-tehtävä</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 tiedostojen koko - %3 vapaata levytilaa</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Virhe torrentin lataamisessa: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Torrent-tiedostoa ei voitu kopioida kohteeseen %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Torrentin lataus epäonnistui. Kokeile toista.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>BT-tehtävän ominaisuudet</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Tiedosto on liian suuri. Tarkista, onko se kelvollinen torrent.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Tiedosto on tyhjä. Tarkista, onko se kelvollinen torrent.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Tämä ei ole kelvollinen torrent-tiedosto. Valitse toinen.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Luo uusi torrent</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Lisää kansio:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Lisää tiedosto torrentiin</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Kansion lukeminen epäonnistui: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Torrentia luodaan. Odota, kunnes se on valmis.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Luotu Vorlalla. Lisää latauksia osoitteessa %1.</translation>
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
        <translation>Tallennuspolku:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Virheellinen URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Virheellinen magnet-linkki tai info-hash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Virheellinen magnet-linkki</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Virheellinen info-hash</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Anna torrent-tiedoston URL-osoite:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Anna torrentin magnet-linkki tai info-hash:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Tiedoston avaaminen epäonnistui</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Valitse tallennuspolku</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Torrentin lataus epäonnistui. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Valitse tallennuspolku</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Keskeneräiset lataustehtävät: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Aikaa jäljellä: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Ajasta tehtävä</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Ei päivityksiä</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Päivitys saatavilla.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Päivitys peruttiin</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Päivitys epäonnistui - palvelimeen ei saada yhteyttä.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Latausnopeus: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Lähetysnopeus: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Ei käynnissä olevia tehtäviä</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Päivitys epäonnistui - päivitysten tarkistus ei vastannut.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Tiedoston avaaminen epäonnistui</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Pyyntö epäonnistui</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Pyyntö keskeytettiin</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Ajasta tehtävä</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Sammuta tietokone latausten jälkeen</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Ajasta tehtävä</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>tuntia</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuuttia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Aloita kaikki lataukset</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Keskeytä kaikki lataukset</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Pysäytä kaikki lataukset</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Tehtävä alkaa, kun aika on kulunut.
Kellonaika nyt: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Ei hakuhistoriaa</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Tyhjennä hakuhistoria</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Uusi torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Torrentin luonnin tulokset</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrentin polku:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info-hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet-linkki:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Aloita seedaus automaattisesti</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Torrentin luonti epäonnistui: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Lisää latauksia osoitteessa </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> – käy katsomassa.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Tietovirran salaustila</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Valittu sisältö on lukittu lapsilukolla.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Lapsilukko suodatti antamasi hakusanat.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Päivitä uudempaan versioon parempien tulosten saamiseksi.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P-tiedostot</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Verkkovideot</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Etusivu</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Lisää hakuja</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Lähde</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Suosituimmat</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musiikki</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Jaa tiedosto</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Tallenna video</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Muunna video</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Jaa video</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Tallenna ääni</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Muunna ääni</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Foorumi</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Yhteystiedot</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seedit</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Käyttäjät</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Tallenna MP4-muodossa</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Tallenna MP3-muodossa</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Anna verkkovideon URL-osoite</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Toista video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Lataa video</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Toista musiikki</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Lataa musiikki</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Anna verkkovideon URL-osoite (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Anna kelvollinen verkkovideon URL-osoite</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Vahvista, että olet yli 18-vuotias</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Haku lukittu</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Näytä lisää</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Vaatii kirjautumisen. Katso lisätietoja valitsemalla &apos;Näytä lisää&apos;.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Ei sopivia tuloksia? Napsauta tästä hakeaksesi lisää.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Yhteys palvelimeen epäonnistui. Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Pelit</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Ohjelmistot</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Kirjat</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kuvat</translation>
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
        <translation>Muut</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Palvelimeen ei saada yhteyttä</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Kirjoita kommentti</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Verkkosivusto</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Arvio</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentti</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Pyyntö aikakatkaistiin</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Kommentoi latauksen jälkeen</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Pyyntö epäonnistui</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Käyttäjien kommentit ja arviot</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Ei kommentteja</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Olet jo kommentoinut</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Elokuvat</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Tuloksia ei löytynyt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Tila</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Tehtävän nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Edistyminen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Lähetys</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Lähteet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Jono</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Aikaa jäljellä</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Kulunut aika</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Luontiaika</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Ladattu:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Saatavuus:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Jaetut kopiot:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Ota superseedaus käyttöön</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Latausraja:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Rajoittamaton</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Lähetysraja:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Jakosuhde:</translation>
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
        <translation>Tallennuspolku:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Sivu:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Tallennettu tiedostonimi</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Edistyminen</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioriteetti</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Vertaiset</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Vertaisen IP-osoite</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Vertaisen tila</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Vertaisen tyyppi</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Vertaisen ohjelma</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Vertaisen lähde</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Vertaisen edistyminen</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Latausnopeus</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Lähetysnopeus</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Ladattu</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Lähetetty</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Latausraja</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Lähetysraja</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Käyttäjien kommentit</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Nykyinen tehtävä</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tila:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Latausnopeus:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Yhteydet:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Aktiivinen aika:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Varaseurantapalvelimet:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Kokonaiskoko:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Lähetysnopeus:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Lähetetty:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seedit:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Seedausaika:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Seuraava ilmoitus:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Latauksen koko:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Vioittunut:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Hukattu:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Vertaiset:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Yksityinen torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Nykyinen seurantapalvelin:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Kokonaistilastot</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Kuunteluportti:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Välimuistin koko:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Aktiiviset DHT-solmut:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Lukuvälimuistin osumat:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Yhteyksien määrä:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Kirjoitusvälimuistin osumat:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Tiedoston nimi:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Esikatselu:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Tiedoston SHA-1-tiiviste:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>URL-palvelimen sijainti:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Lähteiden URL-osoitteet</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Kaikki tehtävät</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Valmiit</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Jakaminen/seedaus</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Jakaminen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Suositut lataukset</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Suosikit</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Oma kirjasto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Muokattu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Tehtävät</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT-lataus</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Kaistanleveyden rajoitustila</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Kielet</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>Työkal&amp;ut</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Päätyökalurivi</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Hakupalkki</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Nopeuspaneeli</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tehtävät</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Avaa torrent-tiedosto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Aloita</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Aloita tehtävä</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Pysäytä</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Pysäytä tehtävä</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Koko näyttö</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Etusivu</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Avaa torrentin URL</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Avaa magnet-linkki</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP-lataus</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Verkkokuvien lataus</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Luo uusi torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Luo torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Pieni kaistanleveys</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Keskitason kaistanleveys</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Suuri kaistanleveys</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automaattinen tila</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Ajasta tehtävä</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Näytä kelluva ikkuna</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Käynnistä järjestelmän mukana</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Seuraa leikepöytää</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Ilmoita tehtävän valmistumisesta</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Hakusivu</translation>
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
        <translation>Toista MP4/FLV-video</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Tarkista tiedoston eheys</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Muunna ääni/video</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Usein kysytyt</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Kerro ystävälle</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Linkitä meihin</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Ilmoita virheestä</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Yhteystiedot</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>Tietoja Vorlasta</translation>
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
        <translation>Poista vain tehtävä</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Poista tehtävä</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Poista tehtävä ja tiedostot</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Siirrä jonossa ylös</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Siirrä jonossa alas</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Siirrä ensimmäiseksi</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Siirrä viimeiseksi</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Tarkista tiedostot uudelleen</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Ilmoita seurantapalvelimelle uudelleen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Avaa tiedosto</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Avaa sisältävä kansio</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ominaisuudet</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Vie torrent</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Aloita kaikki tehtävät</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Keskeytä kaikki tehtävät</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Pysäytä kaikki tehtävät</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Latauskansio</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Nosta prioriteettia</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Laske prioriteettia</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Esikatsele mediatiedosto</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Hae sijainti</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Estä vertainen</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP-suodatin</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Poista kaikkien IP-osoitteiden esto</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Näytä Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Näytä/piilota Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Viimeisimmät tiedostot</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Omat tiedostot</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Käyttäjän kotikansio</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Hae BT-resursseja</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Hae verkkovideoita</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Lisää hakuja...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Avaa kansio</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Lisää...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Lisää luokka</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Kaappaa ääni/video</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Uusi tehtävä</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Poista tehtävä</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Kansiot</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resurssit</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Lataa verkkokuvia</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recasteria ei löytynyt tietokoneeltasi. Haluatko ladata ja asentaa sen?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>Latauksenhallinta HTTP:lle, FTP:lle ja BitTorrentille.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ääni</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Ohjelmistot</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkistot</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Asiakirjat</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Pelit</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Uusi luokka</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Lisää sivusto kirjanmerkkeihin</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Sivuston URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>URL-osoite on virheellinen. Kokeile toista.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Sivuston nimi</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Lisää tiedostoja kirjastoon</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Poistetaanko tämä luokka?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Sama torrent on jo olemassa. Valitse toinen.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Samalla polulla on jo tehtävä. Tätä tehtävää ei voi lisätä.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Tämä EI ole kelvollinen torrent-tiedosto. Valitse toinen.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Virheellinen torrent-linkki. Kokeile toista.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Virheellinen magnet-linkki. Kokeile toista.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Virheellinen info-hash. Kokeile toista.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Tehtävää ei voitu tallentaa. Tarkista, että asetuskansioon voi kirjoittaa.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Avaa torrent-tiedosto</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Ladataan</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Keskeytetty</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Pysäytetty</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seedataan</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Tarkistetaan</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Ei ole olemassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Keskitaso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Korkeampi</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Korkein</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ohitettu</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Yhteensä %1 tiedostoa - %2 sivua</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Haetaan</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Jonossa</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Kyllä</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Superseedausta suositellaan vain ensimmäiselle seedaajalle. Jatketaanko?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Peruuta ajastettu tehtävä</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Tehtävä ajastettu</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Sammuta tietokone latausten jälkeen</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Sammuta tietokone</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Kirjaudu ulos</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Aloita kaikki tehtävät</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Keskeytä kaikki tehtävät</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Pysäytä kaikki tehtävät</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Seurantapalvelin</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT-verkko</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Vertaisvaihto</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Lähiverkko</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Välimuisti</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT-ohjelma</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web-seed</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Yhdistetään...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Kuristit vertaisen (choke)</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Vertainen kuristi sinut (choke)</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Vertainen on kiinnostunut tiedostostasi</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Olet kiinnostunut vertaisen tiedostosta</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protokollan kättely</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Lähtevä yhteys</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Vertainen lähetystilassa</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Jonossa</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Salattu]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Estetäänkö tämä vertainen?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Piilota Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Päivitysilmoitus</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Ei käynnissä olevia tehtäviä</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Poistetaanko sekä tehtävä että tiedostot? Vahvista painamalla OK.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Lisäasetukset...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Tehtävä on vioittunut. Torrentia ei voi viedä.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Torrentin vienti epäonnistui.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla ei voi vastaanottaa linkkejä ohjelman myöhemmistä käynnistyksistä: sen paikallista sokettia ei voi avata (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Epäonnistui: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Latauksia kirjoitetaan levylle ennen kuin Vorla sulkeutuu...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Tila:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>Sivustokomentosarja toimi aikarajaansa pidempään.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Sivustokomentosarja ei valmistunut suoritusaikarajansa sisällä.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Sivustokomentosarja käytti suoritinaikaa enemmän kuin on sallittu.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Sivustokomentosarja käytti muistia enemmän kuin on sallittu.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Sivustokomentosarja avasi liian monta pyyntöä.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>Sivustokomentosarjan säännöllinen lauseke on sisäkkäin liian syvälle.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Sivustokomentosarja pysähtyi virheeseen.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Sivustokomentosarja on suurempi kuin %1 MiB.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Sivustokomentosarja pysäytettiin.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Sivustokomentosarjojen suoritusohjelma epäonnistui.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>Sivustokomentosarjan vastaus on suurempi kuin %1 MiB.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>Videosivusto ei vastannut sivustokomentosarjalle.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Sivustokomentosarja ei löytänyt tältä sivulta videota.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Tälle videosivustolle ei ole käyttökelpoista sivustokomentosarjaa.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Sivustokomentosarja antoi osoitteen, jota ei voi ladata.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Sivustokomentosarjalta %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Videopalvelua ei tueta</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Adobe Flash -suoratoisto</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Virheellinen URL</translation>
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
        <translation>Haetaan tietoja...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Päivitetään tietoja...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>Jonossa...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Ladataan...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Ladattu</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Muunnetaan...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Muunnettu</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Valmiit</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Peruttu</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Estetty</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Poistettu</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Keskeytetty</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Jatketaan...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Vaatii kirjautumisen...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Kohdekansiota ei voi luoda</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Kohdetiedostoa ei voi luoda</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Virheellinen URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>Toinen lataus on jo käynnissä</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Virheellinen tiedoston koko</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>Jatkettava video puuttuu</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Latausta ei voi jatkaa</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Tietoja ei voi lisätä tiedostoon</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>HTTP-uudelleenohjausten enimmäismäärä saavutettiin</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Yhteys etäpalvelimeen aikakatkaistiin</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>Etäpalvelin hylkäsi yhteyden (palvelin ei ota vastaan pyyntöjä)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>Etäpalvelimen nimeä ei löytynyt (virheellinen palvelinnimi)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>Pääsy etäsisältöön evättiin</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>Etäsisältöä ei löytynyt palvelimelta </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer puuttuu (lataus RTMP-palvelimelta ei ole mahdollista)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Kohdetiedostoa ei voi avata</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Yhteys RTMP-palvelimeen epäonnistui</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>FLV-tiedostoa ei voi jatkaa</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Lataus keskeneräinen (latausvirheiden vuoksi)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>pthread_create-alustus epäonnistui</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Jatkettavaa tiedostoa ei löytynyt</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Yhteysvirhe: videota ei voi ladata</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Tulosta asiakirja</translation>
    </message>
</context>
</TS>
