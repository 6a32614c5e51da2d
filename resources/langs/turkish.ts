<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Bu bir çalıştırılabilir dosyadır.
Lütfen açmadan önce virüs taraması yapın.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>ApConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Vekil Sunucu</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>İçerik</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virüs Taraması</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Disk Önbelleği</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Genel Ayarlar</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Temel Ayarlar</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Sistem açılışında Vorla&apos;yı otomatik başlat</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Kapat düğmesiyle sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Bir görev tamamlandığında bildir</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Vorla her başladığında güncellemeleri otomatik denetle</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Hız panelinde gösterilen bant genişliği sınırı:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/sn</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Kayan pencereyi göster</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>İndirme Ayarları</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>İndirme konumu:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Panodaki URL&apos;leri şu dosya türleri için izle</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>İzlenecek dosya türleri:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>HTTP/FTP görevi için en fazla parça sayısı</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>En fazla yeniden deneme sayısı:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Ağ Ayarları</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Dinleme Bağlantı Noktası Aralığı ve Yönlendirme</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Dinleme bağlantı noktası -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Rastgele bağlantı noktaları</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>UPnP bağlantı noktası eşlemeyi etkinleştir</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>NAT-PMP bağlantı noktası eşlemeyi etkinleştir</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Bağlantı ve Bant Genişliği</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>En fazla bağlantı sayısı:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Yarı açık TCP bağlantı sınırı</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Bant genişliği sınırı</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Gönderme:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>İndirme:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Paylaşım ve Seed</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Paylaşım oranı (Gönderilen/İndirilen):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>En uzun seed süresi:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Kaynak Bulma Yöntemleri</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT Ağları</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (Yerel Hizmet Keşfi)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Vorla Ağı</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Vekil Sunucu Ayarları</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Açık vekil sunucu listesi</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Vekil - Kaynak Arama</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Vekil Yok</translation>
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
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Ayarları vekil sunucu listesinden yükle</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Vekil - HTTP/FTP İndirmeleri</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Vekil - P2P İndirmeleri</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Güvenlik Ayarları</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Gelen ve giden veri akışlarını şifrele</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Şu IP adresi aralıklarını engelle</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>İçerik Kilidi Ayarları</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>İçerik kilidi, belirtilen arama sözcüklerini süzmenizi ve bazı içerikleri ebeveyn denetimiyle kilitlemenizi sağlar.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Kilidi açmak için parolayı girin</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi Aç</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Kilitlemek için parolanızı iki kez girin</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Anahtar sözcükler:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Virüs Taraması Ayarları</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>İndirilen dosyaları şu virüs programıyla tara</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Program yolu:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Program bağımsız değişkenleri:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Disk Önbelleği Ayarları</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Vorla tarafından otomatik yönetilir</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Özel ayarlar</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Önbellek boyutu:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Önbellek zaman aşımı:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tümünü Sıfırla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Tüm ayarlar sıfırlansın mı? Onaylamak için Tamam&apos;a basın.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>İçerik kilitli. Son değişiklik zamanı:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>İçerik kilitli DEĞİL. Son değişiklik zamanı:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Lütfen parolanızı iki kez girin.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>İki parola eşleşmiyor.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Lütfen en az 6 harf veya rakamdan oluşan bir parola girin.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Parolalar eşleşmiyor.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Kayıt yolunu seçin</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Virüs tarama programını seçin</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: &quot;%2&quot; içindeki bağlantı noktası &quot;%3&quot; içindekinden küçük olmalıdır.</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: 0 %2 sınırı hiçbir şeyi sınırlamaz. Lütfen &quot;%3&quot; ve &quot;%4&quot; için en az 1 %2 girin ya da &quot;%5&quot; seçeneğini seçin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; - &quot;%2&quot; engellenebilecek bir IP adresi aralığı değil: &quot;%3&quot; ve &quot;%4&quot; tam adres olmalı ve &quot;%4&quot;, &quot;%3&quot; değerinden küçük olmamalıdır.</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Lütfen &quot;%1&quot; ile engellenecek bir IP adresi aralığı ekleyin ya da &quot;%2&quot; seçeneğinin işaretini kaldırın.</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Lütfen virüs programını &quot;%1&quot; ile seçin ya da &quot;%2&quot; seçeneğinin işaretini kaldırın.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; çalıştırılabilen bir program değil. Lütfen virüs programını &quot;%2&quot; ile seçin.</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Bağlantı reddedildi</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Sunucu bulunamadı</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Bağlantı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Sunucu bağlantıyı kapattı</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Güvenli bağlantı başarısız: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Sunucu yanıtı: %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>FTP hatası: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>%1 yazılamıyor: dosyada %3 yerine %2 bayt var</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>%1 yazılamıyor: yerini başka bir dosya aldı</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Yazılmadı: %1 başka bir görev tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Yazılmadı: %1 zaten var ve bu göreve ait değil</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Torrentin üst verisi bu programın kabul ettiği %1 bayttan büyük</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Sunucu bildirdiği %1 bayttan fazlasını gönderdi</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Sunucu, bildirdiği %2 baytın %1 baytından sonra dosyayı bitirdi</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Sunucu çelişkili uzunluklar gönderdi</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Dosya sunucuda değişti</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Sunucu dosyanın istenenden farklı bir bölümünü gönderdi</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Çok fazla yönlendirme</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>İndirilemeyen bir adrese yönlendirildi</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Sunucu bağlantıyı sona ulaşmadan kapattı</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Sunucuyla bağlantı yok</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Sunucu dosyanın boyutunu bildirmedi</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Geçersiz HTTP yanıtı</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Sunucu çok uzun bir başlık gönderdi</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Sunucu düz bir sayı olmayan bir uzunluk gönderdi</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Sunucu dosyayı desteklenmeyen bir aktarım kodlamasıyla gönderdi: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>Parçalı bir yanıtın sonu bozuk</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 bir satır sonu veya NUL karakteri içeriyor; hiçbir şey gönderilmedi</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (yönlendirme %2, %3 adresinde)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Güvenli bağlantı başarısız</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Vekil sunucu bulunamadı</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Vekil sunucu bağlantıyı reddetti</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Vekil sunucuyla bağlantı yok</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Vekil sunucu isteği reddetti</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Vekil sunucu yanıtı: %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Ağ hatası (kod %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>Bu adres HTTP üzerinden indirilemiyor</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Yanıttaki bir parça, boyut satırıyla uyuşmuyor</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Yazılmadı: %1 artık yok</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Geçersiz bağımsız değişken: satır sonu veya NUL karakteri içeriyor</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Sunucuya bağlanılamadı:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Oturum açılamadı:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Dosya indirilemedi:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Bağlantı kapandı</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Bağlantı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>Sunucunun yanıtı çok uzun</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Geçersiz parça boyutu: %1 bayt.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>%1 listelenemedi: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 torrent&apos;e konacak veri içermiyor.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 okunamadı: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>Torrent oluşturma durduruldu.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 yazılamadı: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Torrent oluşturulamadı: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Torrent dosyası boş.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Dosyalar okunurken kısaldı.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Dosya okunurken kısaldı.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Normal bir dosya değil.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>SHA-1 özeti kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>İstek iptal edildi</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>%1 başlık alanı</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>Vekil sunucunun adı</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>Vekil sunucunun kullanıcı adı</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>Vekil sunucunun parolası</translation>
    </message>
</context>
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>Çalışan Vorla yanıt vermedi.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>Çalışan Vorla, bağlantıyı almadan soket bağlantısını kapattı.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Yol &quot;}&quot; içerdiği için çalışan Vorla&apos;ya aktarılamıyor: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla zaten çalışıyor, ancak yerel soketi kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla zaten çalışıyor, ancak yerel soketinde yanıt vermiyor (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>%1 yerel soketi başka bir kullanıcıya ait; bağlantı gönderilmedi.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla zaten çalışıyor</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Bağlantı çalışan Vorla&apos;ya aktarılamadı (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Vorla&apos;nın yerel soketi için %1 klasörü başka bir kullanıcıya ait veya başkaları tarafından erişilebilir.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Yeni Görev</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Torrent&apos;teki Dosyalar</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrent Adı:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Yayıncı:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Oluşturan Program:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Oluşturma Zamanı:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Özgün Dosya Adı</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Kaydedilen Dosya Adı</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dosya Boyutu</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Kayıt Yolu:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Temel Bilgiler</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Parça Sayısı:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Parça Boyutu:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Bilgi Özeti:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet Bağlantısı</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Ek Bilgiler</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>İzleyiciler</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>İzleyici Oturumu</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT Düğümleri</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web Seed&apos;leri</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>İndirmeyi Başlat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Yönlendiren:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Kayıt Yolu:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Yeniden adlandır:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Kimlik Doğrulama</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Yansı URL&apos;leri</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Vekil Sunucu Ayarları</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>İnternetteki açık vekil sunucular listesi (kimlik doğrulamasız)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Vekil Yok</translation>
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
        <translation>Ayarları vekil sunucu listesinden yükle</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Temel Ayarlar</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Torrent&apos;e tek dosya ekle</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Torrent&apos;e dosya klasörü ekle</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Dosya Ekle:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Toplam Boyut:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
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
        <translation>Torrent Yolu:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>İzleyiciler:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Varsayılan İzleyicileri Kullan</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>Yayıncı URL&apos;si:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Yorum:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Gelişmiş Ayarlar</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>DHT Düğümleri Ekle</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Web Seed&apos;leri Ekle</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Torrent&apos;i Özel Yap</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Süper Seed&apos;i Etkinleştir</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Geri</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>İleri &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Yeni HTTP/FTP Görevi</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Kayıt yolunu seçin</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Bu URL hatalı. Lütfen girdiğiniz URL&apos;yi denetleyin.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Seçtiğiniz yol mevcut değil. Lütfen başka bir yol seçin.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Aynı adlı bir dosya zaten var. Lütfen başka bir kayıt yolu veya dosya adı seçin.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Bir veya daha fazla yansı URL&apos;si geçersiz.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>HTTP/FTP Görevi Özellikleri</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Yeni BT Görevi</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 Dosya Boyutu - %3 Boş Disk Alanı</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Torrent yüklenirken hata: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Torrent dosyası %1 konumuna kopyalanamadı.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Torrent indirilemedi. Lütfen başka birini deneyin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>BT Görevi Özellikleri</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Dosya çok büyük. Lütfen geçerli bir torrent olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Dosya boş. Lütfen geçerli bir torrent olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Bu geçerli bir torrent dosyası değil. Lütfen başka birini seçin.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Yeni Torrent Oluştur</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Klasör Ekle:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Torrent&apos;e dosya ekle</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Klasör okunamadı: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Bir torrent oluşturuluyor. Lütfen bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Vorla ile oluşturuldu. Daha fazla indirme için %1 adresini ziyaret edin.</translation>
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
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Kayıt Yolu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Geçersiz URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Geçersiz Magnet Bağlantısı veya Bilgi Özeti</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Geçersiz Magnet Bağlantısı</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Geçersiz Bilgi Özeti</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Lütfen bir torrent dosyasının URL&apos;sini girin:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Lütfen bir torrent magnet bağlantısı veya bilgi özeti girin:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Dosya açılamadı</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Kayıt yolunu seçin</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Torrent indirilemedi. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Lütfen bir kayıt yolu seçin</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Bitmemiş indirme görevleri: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Kalan süre: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Görev Zamanla</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Güncelleme yok</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Güncelleme mevcut.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Güncelleme iptal edildi</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Güncelleme başarısız - sunucuya bağlanılamıyor.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>İndirme hızı: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Gönderme hızı: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Çalışan görev yok</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Güncelleme başarısız - güncelleme denetleyicisi yanıt vermedi.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Dosya açılamadı</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>İstek başarısız</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>İstek iptal edildi</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Görev Zamanla</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>İndirme bitince bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Zamanlanmış görev oluştur</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Tüm indirmeleri başlat</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Tüm indirmeleri duraklat</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Tüm indirmeleri durdur</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Süre dolunca görev başlatılacak.
Şu anki saat: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Arama Kaydı Yok</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Arama Geçmişini Temizle</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Yeni Torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Torrent Oluşturma Sonuçları</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrent Yolu:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Bilgi Özeti:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet Bağlantısı:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Seed&apos;e otomatik başla</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Torrent oluşturulamadı: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Daha fazla indirme için </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> adresini ziyaret edin.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Akış Şifreleme Kipi</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Seçilen içerik ebeveyn denetimiyle kilitlendi.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Girdiğiniz anahtar sözcükler ebeveyn denetimince süzüldü.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Daha iyi sonuçlar için lütfen yeni bir sürüme yükseltin.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P Dosyaları</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Web Videoları</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Diğer Aramalar</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Önceki Sayfa</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Sonraki Sayfa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Popüler</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Müzik</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Dosya Paylaş</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Video Kaydet</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Video Dönüştür</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Video Paylaş</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Ses Kaydet</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Ses Dönüştür</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seed&apos;ler</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>MP4 olarak kaydet</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>MP3 olarak kaydet</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Lütfen web videosu URL&apos;si girin</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Videoyu Oynat</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Videoyu İndir</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Müziği Çal</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Müziği İndir</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Lütfen web videosu URL&apos;si girin (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Geçerli bir web videosu URL&apos;si girin</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Lütfen 18 yaşından büyük olduğunuzu onaylayın</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Arama kilitli</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Oturum açmanız gerekiyor. Ayrıntılar için &apos;Daha fazla&apos;ya tıklayın.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Uygun sonuç yok mu? Diğer aramalar için buraya tıklayın.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Sunucuya bağlanılamadı. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Kitap</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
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
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Sunucuya bağlanılamıyor</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Yorum Yapın</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>İstek zaman aşımı</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>İndirme bitince yorum yap</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>İstek başarısız</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Kullanıcı yorumları ve puanları</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Yorum yok</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Zaten yorum yapıldı</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Hiç sonuç bulunamadı.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Görev Adı</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Tamamlanma</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Gönderme</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Kaynaklar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Kalan Süre</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Geçen Süre</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Oluşturma Zamanı</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>İndirilen:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Erişilebilirlik:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Dağıtılmış Kopyalar:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Süper Seed&apos;i Etkinleştir</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>İndirme Sınırı:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Sınırsız</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Gönderme Sınırı:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Paylaşım Oranı:</translation>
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
        <translation>Kayıt Yolu:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Sayfa:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Kaydedilen Dosya Adı</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Öncelik</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Eşler</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Eş IP Adresi</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Eş Durumu</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Eş Türü</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Eş İstemcisi</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Eş Kaynağı</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Eş İlerlemesi</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>İndirme Hızı</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Gönderme Hızı</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>İndirilen</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Gönderilen</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>İndirme Sınırı</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Gönderme Sınırı</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Kullanıcı Yorumları</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Geçerli Görev</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>İndirme Hızı:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Bağlantılar:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Etkin Süre:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Yedek İzleyiciler:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Toplam Boyut:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Gönderme Hızı:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Gönderilen:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seed&apos;ler:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Seed Süresi:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Sonraki Duyuru:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>İndirme Boyutu:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Bozuk:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Boşa Giden:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Eşler:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Özel Torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Geçerli İzleyici:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Genel İstatistikler</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Dinleme Bağlantı Noktası:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Önbellek Boyutu:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Etkin DHT Düğümleri:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Okuma Önbelleği İsabeti:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Bağlantı Sayısı:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Yazma Önbelleği İsabeti:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dosya Adı:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Önizleme:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Dosya SHA-1 Özeti:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>URL Sunucu Konumu:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Kaynak URL&apos;ler</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Tüm Görevler</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>İndiriliyor</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Paylaşım/Seed</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Paylaşım</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Popüler İndirmeler</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Sık Kullanılanlar</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Kitaplığım</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirilme Tarihi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Görevler</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT İndirme</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>S&amp;eçenekler</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Bant Genişliği Sınırı Kipi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Diller</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Ana Araç Çubuğu</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Arama Çubuğu</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Hız Paneli</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Görevler</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Torrent Dosyası Aç</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Görevi başlat</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Görevi durdur</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam Ekran</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Torrent URL&apos;si Aç</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Magnet Bağlantısı Aç</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP İndirme</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Web Resmi İndirme</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Yeni Torrent Oluştur</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Torrent Oluştur</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Düşük Bant Genişliği</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Orta Bant Genişliği</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Yüksek Bant Genişliği</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Otomatik Kip</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Görev Zamanla</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Kayan Pencereyi Göster</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Sistem Açılışında Çalıştır</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Panoyu İzle</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Görev Bitince Bildir</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Arama Sayfası</translation>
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
        <translation>MP4/FLV Video Oynat</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Dosya Bütünlüğünü Doğrula</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Ses/Video Dönüştür</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>SSS</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Bir Arkadaşa Söyle</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Bize Bağlantı Verin</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Hata Bildir</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>Vorla Hakkında</translation>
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
        <translation>Yalnızca Görevi Sil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Görevi sil</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Görevi ve Dosyaları Sil</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Sırada Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Sırada Aşağı Taşı</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>En Üste Taşı</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>En Alta Taşı</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Dosyaları Yeniden Denetle</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>İzleyiciye Yeniden Duyur</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosyayı Aç</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Bulunduğu Klasörü Aç</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Torrent&apos;i Dışa Aktar</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Tüm Görevleri Başlat</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Tüm Görevleri Duraklat</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Tüm Görevleri Durdur</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>İndirme Klasörü</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Önceliği Artır</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Önceliği Azalt</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Medya Dosyasını Önizle</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Konumu Bul</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Eşi Engelle</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP Süzgeci</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Tüm IP Engellerini Kaldır</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Vorla&apos;yı Göster</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Vorla&apos;yı Göster/Gizle</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Son Belgelerim</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Belgelerim</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Kullanıcı Ana Klasörü</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>BT Kaynaklarında Ara</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Web Videolarında Ara</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Diğer Aramalar...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ekle...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Kategori Ekle</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Ses/Video Yakala</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Yeni Görev</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Görevi Sil</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Klasörler</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Kaynaklar</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Web Resimlerini İndir</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster bilgisayarınızda bulunamadı. İndirip kurmak ister misiniz?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>HTTP, FTP ve BitTorrent için bir indirme yöneticisi.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arşiv</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Belge</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Yeni kategori</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Web sitesini yer imlerine ekle</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Web sitesi URL&apos;si</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Bu URL hatalı. Lütfen başka birini deneyin.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Web sitesi adı</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Kitaplığa dosya ekle</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Bu kategori silinsin mi?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Aynı torrent zaten var. Lütfen başka birini seçin.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Aynı yola sahip bir görev zaten var. Bu görev eklenemez.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Bu geçerli bir torrent dosyası DEĞİL. Lütfen başka birini seçin.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Geçersiz torrent bağlantısı. Lütfen başka birini deneyin.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Geçersiz magnet bağlantısı. Lütfen başka birini deneyin.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Bu geçersiz bir bilgi özeti. Lütfen başka birini deneyin.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Görev kaydedilemedi. Lütfen ayarlar klasörünün yazılabilir olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Torrent dosyası aç</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seed ediliyor</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Denetleniyor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Mevcut değil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Daha yüksek</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>En yüksek</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Yok sayıldı</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Toplam %1 Dosya - %2 Sayfa</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Alınıyor</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Sırada</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Süper seed yalnızca ilk paylaşan için önerilir. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Zamanlanmış Görevi İptal Et</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Görev Zamanlandı</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>İndirme bitince bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Tüm görevleri başlat</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Tüm görevleri duraklat</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Tüm görevleri durdur</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>İzleyici</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT ağı</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Eş değişimi</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Yerel ağ</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Önbellek</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT İstemcisi</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web Seed</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Eşi boğdunuz (choke)</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Eş sizi boğdu (choke)</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Eş dosyanızla ilgileniyor</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Eşin dosyasıyla ilgileniyorsunuz</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protokol el sıkışması</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Giden bağlantı</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Eş gönderme kipinde</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Sırada</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Şifreli]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Bu eş engellensin mi?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Vorla&apos;yı Gizle</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Güncelleme Bildirimi</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Çalışan görev yok</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Görev ve dosyalar silinsin mi? Onaylamak için Tamam&apos;a basın.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Gelişmiş...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Bu görev bozuk. Torrent dışa aktarılamaz.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Torrent dışa aktarılamadı.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla, programın sonraki başlatmalarından bağlantı alamaz: yerel soketi açılamıyor (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Vorla kapanmadan önce indirmeler diske yazılıyor...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>Site betiği zaman sınırından uzun çalıştı.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Site betiği çalışma süresi sınırı içinde bitmedi.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Site betiği izin verilenden fazla işlemci zamanı kullandı.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Site betiği izin verilenden fazla bellek kullandı.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Site betiği çok fazla istek açtı.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>Site betiğinin düzenli ifadesi çok derin iç içe geçmiş.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Site betiği bir hatayla durdu.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Site betiği %1 MiB&apos;tan büyük.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Site betiği durduruldu.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Site betiklerini çalıştıran program başarısız oldu.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>Site betiğinin yanıtı %1 MiB&apos;tan büyük.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>Video sitesi site betiğine yanıt vermedi.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Site betiği bu sayfada video bulamadı.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Bu video sitesi için kullanılabilir bir site betiği yok.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Site betiği indirilemeyen bir adres verdi.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>%1 site betiğinden:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Desteklenmeyen video hizmeti</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Adobe Flash akışı</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Geçersiz URL</translation>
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
        <translation>Bilgi alınıyor...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Bilgi güncelleniyor...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>Sırada...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>İndiriliyor...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>İndirilen</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Dönüştürülüyor...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Dönüştürüldü</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Engellendi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Silindi</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Sürdürülüyor...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Oturum açılmalı...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/sn</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Hedef klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Hedef dosya oluşturulamıyor</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Geçersiz URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>Başka bir indirme zaten etkin</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Geçersiz dosya boyutu</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>Sürdürülecek video bulunamadı</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>İndirme sürdürülemiyor</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Dosyaya veri eklenemiyor</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>İzin verilen en fazla HTTP yönlendirmesi sayısına ulaşıldı</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Uzak sunucuyla bağlantı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>Uzak sunucu bağlantıyı reddetti (sunucu istek kabul etmiyor)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>Uzak sunucu adı bulunamadı (geçersiz sunucu adı)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>Uzak içeriğe erişim reddedildi</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>Uzak içerik sunucuda bulunamadı </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer eksik (RTMP sunucusundan indirme olanaksız)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Hedef dosya açılamıyor</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>RTMP sunucusuna bağlanılamadı</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>FLV dosyası sürdürülemiyor</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>İndirme tamamlanmadı (indirme hataları nedeniyle)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>pthread_create başlatılamadı</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Sürdürülecek dosya bulunamadı</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Bağlantı hatası: Video indirilemiyor</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Belgeyi Yazdır</translation>
    </message>
</context>
</TS>
