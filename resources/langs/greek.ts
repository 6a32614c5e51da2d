<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Αυτό είναι εκτελέσιμο αρχείο.
Σαρώστε το για ιούς πριν το ανοίξετε.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Άνοιγμα φακέλου</translation>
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
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Διακομιστής μεσολάβησης</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Περιεχόμενο</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Έλεγχος ιών</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Κρυφή μνήμη δίσκου</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Γενικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Βασικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Αυτόματη εκκίνηση του Vorla με την εκκίνηση του συστήματος</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Ελαχιστοποίηση στην περιοχή ειδοποιήσεων με το κουμπί κλεισίματος</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Ειδοποίηση στην ολοκλήρωση μιας εργασίας</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Αυτόματος έλεγχος ενημερώσεων σε κάθε εκκίνηση του Vorla</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Όριο εμφάνισης ταχύτητας στον πίνακα:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Εμφάνιση αιωρούμενου παραθύρου</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Ρυθμίσεις λήψεων</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Λήψη στο:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Παρακολούθηση URL του προχείρου για τύπους αρχείων</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Τύποι αρχείων προς παρακολούθηση:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Μέγιστος αριθμός τμημάτων για εργασία HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματα</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Προσαρμοσμένο</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Μέγιστος αριθμός επαναλήψεων:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Ρυθμίσεις δικτύου</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Εύρος θυρών ακρόασης και προώθηση θυρών</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Θύρα ακρόασης -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Από:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Έως:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Τυχαίες θύρες</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Ενεργοποίηση αντιστοίχισης θυρών UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Ενεργοποίηση αντιστοίχισης θυρών NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Συνδέσεις και εύρος ζώνης</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Μέγιστος αριθμός συνδέσεων:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Όριο ημιανοιχτών συνδέσεων TCP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Όριο εύρους ζώνης</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Αποστολή:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Λήψη:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Διαμοιρασμός και seeding</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Αναλογία διαμοιρασμού (αποστολή/λήψη):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Μέγιστος χρόνος seeding:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>λεπτά</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Τρόποι εύρεσης πηγών</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Δίκτυα DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (τοπική ανακάλυψη υπηρεσιών)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Δίκτυο Vorla</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Ρυθμίσεις διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Λίστα ανοιχτών διακομιστών μεσολάβησης</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Κεντρικός υπολογιστής:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Μεσολάβηση - Αναζήτηση πόρων</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Χωρίς μεσολάβηση</translation>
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
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Φόρτωση ρυθμίσεων από τη λίστα διακομιστών</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Μεσολάβηση - Λήψεις HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Μεσολάβηση - Λήψεις P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Ρυθμίσεις ασφαλείας</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Κρυπτογράφηση εισερχόμενων και εξερχόμενων ροών δεδομένων</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Αποκλεισμός των παρακάτω περιοχών διευθύνσεων IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Ρυθμίσεις κλειδώματος περιεχομένου</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Το κλείδωμα περιεχομένου σάς επιτρέπει να φιλτράρετε λέξεις-κλειδιά αναζήτησης και να κλειδώνετε περιεχόμενο με γονικό έλεγχο.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Εισαγάγετε τον κωδικό για ξεκλείδωμα</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Ξεκλείδωμα</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Εισαγάγετε τον κωδικό σας δύο φορές για κλείδωμα</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Λέξεις-κλειδιά:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Ρυθμίσεις ελέγχου ιών</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Σάρωση των ληφθέντων αρχείων με το εξής πρόγραμμα προστασίας από ιούς</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Διαδρομή προγράμματος:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Ορίσματα προγράμματος:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Ρυθμίσεις κρυφής μνήμης δίσκου</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Αυτόματη διαχείριση από το Vorla</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Προσαρμοσμένες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Μέγεθος κρυφής μνήμης:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Λήξη κρυφής μνήμης:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Επαναφορά όλων</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Επαναφορά όλων των ρυθμίσεων; Πατήστε OK για επιβεβαίωση.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Το περιεχόμενο είναι κλειδωμένο. Τελευταία τροποποίηση:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Το περιεχόμενο ΔΕΝ είναι κλειδωμένο. Τελευταία τροποποίηση:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Εισαγάγετε τον κωδικό σας δύο φορές.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Οι δύο κωδικοί δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Εισαγάγετε κωδικό με τουλάχιστον 6 γράμματα ή αριθμούς.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Οι κωδικοί δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Επιλογή διαδρομής αποθήκευσης</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Επιλογή προγράμματος προστασίας από ιούς</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: η θύρα στο «%2» πρέπει να είναι μικρότερη από τη θύρα στο «%3».</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: ένα όριο 0 %2 δεν θα περιόριζε τίποτα. Εισαγάγετε τουλάχιστον 1 %2 στα «%3» και «%4» ή επιλέξτε «%5».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>Το «%1» έως «%2» δεν είναι περιοχή διευθύνσεων IP που μπορεί να αποκλειστεί: τα «%3» και «%4» πρέπει να είναι πλήρεις διευθύνσεις και το «%4» δεν πρέπει να είναι μικρότερο από το «%3».</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Προσθέστε μια περιοχή διευθύνσεων IP για αποκλεισμό με το «%1» ή καταργήστε την επιλογή «%2».</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Επιλέξτε το πρόγραμμα προστασίας από ιούς με το «%1» ή καταργήστε την επιλογή «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>Το «%1» δεν είναι πρόγραμμα που μπορεί να εκτελεστεί. Επιλέξτε το πρόγραμμα προστασίας από ιούς με το «%2».</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Αναζήτηση...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Η σύνδεση απορρίφθηκε</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Ο κεντρικός υπολογιστής δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Λήξη χρόνου σύνδεσης</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Ο διακομιστής έκλεισε τη σύνδεση</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Η ασφαλής σύνδεση απέτυχε: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Απάντηση διακομιστή: %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>Σφάλμα FTP: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Αδυναμία εγγραφής του %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Αδυναμία εγγραφής του %1: το αρχείο περιέχει %2 byte αντί για %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Αδυναμία εγγραφής του %1: ένα άλλο αρχείο πήρε τη θέση του</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Δεν γράφτηκε: μια άλλη εργασία χρησιμοποιεί το %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Δεν γράφτηκε: το %1 υπάρχει ήδη και δεν ανήκει σε αυτή την εργασία</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Τα μεταδεδομένα του torrent ξεπερνούν τα %1 byte που δέχεται αυτό το πρόγραμμα</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Ο διακομιστής έστειλε περισσότερα από τα %1 byte που ανακοίνωσε</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Ο διακομιστής τερμάτισε το αρχείο μετά από %1 από τα %2 byte που ανακοίνωσε</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Ο διακομιστής έστειλε αντιφατικά μήκη</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Το αρχείο άλλαξε στον διακομιστή</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Ο διακομιστής έστειλε άλλο τμήμα του αρχείου από αυτό που ζητήθηκε</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Πάρα πολλές ανακατευθύνσεις</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Ανακατεύθυνση σε διεύθυνση από την οποία δεν είναι δυνατή η λήψη</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Ο διακομιστής έκλεισε τη σύνδεση πριν από το τέλος</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Δεν υπάρχει σύνδεση με τον διακομιστή</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Ο διακομιστής δεν ανέφερε το μέγεθος του αρχείου</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Μη έγκυρη απάντηση HTTP</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Ο διακομιστής έστειλε πολύ μεγάλη κεφαλίδα</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Ο διακομιστής έστειλε μήκος που δεν είναι απλός αριθμός</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Ο διακομιστής έστειλε το αρχείο σε κωδικοποίηση μεταφοράς που δεν υποστηρίζεται: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>Το τέλος μιας απάντησης σε τμήματα είναι κακοσχηματισμένο</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 περιέχει αλλαγή γραμμής ή χαρακτήρα NUL· δεν στάλθηκε τίποτα</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (ανακατεύθυνση %2, στο %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Η ασφαλής σύνδεση απέτυχε</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Ο διακομιστής μεσολάβησης δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Ο διακομιστής μεσολάβησης απέρριψε τη σύνδεση</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Δεν υπάρχει σύνδεση με τον διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Ο διακομιστής μεσολάβησης απέρριψε το αίτημα</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Απάντηση διακομιστή μεσολάβησης: %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Σφάλμα δικτύου (κωδικός %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>Δεν είναι δυνατή η λήψη της διεύθυνσης μέσω HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Ένα τμήμα της απάντησης δεν αντιστοιχεί στη γραμμή μεγέθους του</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Δεν γράφτηκε: το %1 δεν υπάρχει πια</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Ματαιώθηκε</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Μη έγκυρο όρισμα: περιέχει αλλαγή γραμμής ή χαρακτήρα NUL</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Χωρίς σύνδεση</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Αποτυχία σύνδεσης με τον κεντρικό υπολογιστή:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Αποτυχία σύνδεσης χρήστη:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Αποτυχία λήψης αρχείου:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Η σύνδεση έκλεισε</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Λήξη χρόνου σύνδεσης</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>Η απάντηση του διακομιστή είναι πολύ μεγάλη</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Μη έγκυρο μέγεθος τμήματος: %1 byte.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Αποτυχία καταλόγου του %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>Το %1 δεν περιέχει δεδομένα για torrent.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Αποτυχία ανάγνωσης του %1: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>Η δημιουργία του torrent διακόπηκε.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Αποτυχία εγγραφής του %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Αποτυχία δημιουργίας του torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Το αρχείο torrent είναι κενό.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Τα αρχεία μίκρυναν ενώ διαβάζονταν.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Το αρχείο μίκρυνε ενώ διαβαζόταν.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Δεν είναι κανονικό αρχείο.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>Η σύνοψη SHA-1 δεν είναι διαθέσιμη.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Το αίτημα ματαιώθηκε</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>Το πεδίο κεφαλίδας %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Το όνομα χρήστη</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Ο κωδικός</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>Το όνομα κεντρικού υπολογιστή του διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>Το όνομα χρήστη του διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>Ο κωδικός του διακομιστή μεσολάβησης</translation>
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
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>Το Vorla που εκτελείται δεν απάντησε.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>Το Vorla που εκτελείται έκλεισε τη σύνδεση χωρίς να δεχτεί τον σύνδεσμο.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Η διαδρομή δεν μπορεί να περάσει στο Vorla που εκτελείται, επειδή περιέχει «}»: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Το Vorla εκτελείται ήδη, αλλά η τοπική του υποδοχή δεν μπορεί να χρησιμοποιηθεί: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Το Vorla εκτελείται ήδη, αλλά δεν απαντά στην τοπική του υποδοχή (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>Η τοπική υποδοχή %1 ανήκει σε άλλον χρήστη· ο σύνδεσμος δεν στάλθηκε.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Το Vorla εκτελείται ήδη</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Ο σύνδεσμος δεν ήταν δυνατό να περάσει στο Vorla που εκτελείται (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Ο φάκελος %1 της τοπικής υποδοχής του Vorla ανήκει σε άλλον χρήστη ή είναι προσβάσιμος από άλλους.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Νέα εργασία</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Αρχεία του torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Όνομα torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Εκδότης:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Πρόγραμμα δημιουργίας:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Χρόνος δημιουργίας:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Αρχικό όνομα αρχείου</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Όνομα αποθηκευμένου αρχείου</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Μέγεθος αρχείου</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Διαδρομή αποθήκευσης:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Βασικές πληροφορίες</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Αριθμός τμημάτων:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Μέγεθος τμήματος:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Σύνδεσμος magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Περισσότερες πληροφορίες</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackers</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Σύνδεση στον tracker</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Όνομα χρήστη:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Κωδικός:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Κόμβοι DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web seeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Έναρξη λήψης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Διαδρομή αποθήκευσης:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Μετονομασία:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Περιγραφή:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Πιστοποίηση</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>URL κατοπτρισμού</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Ρυθμίσεις διακομιστή μεσολάβησης</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Λίστα ανοιχτών διακομιστών μεσολάβησης στο Διαδίκτυο (χωρίς πιστοποίηση)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Κεντρικός υπολογιστής:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Θύρα:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Χωρίς μεσολάβηση</translation>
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
        <translation>Φόρτωση ρυθμίσεων από τη λίστα διακομιστών</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Βασικές ρυθμίσεις</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Προσθήκη ενός αρχείου στο torrent</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Προσθήκη φακέλου αρχείων στο torrent</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Προσθήκη αρχείου:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Συνολικό μέγεθος:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματο</translation>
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
        <translation>Διαδρομή torrent:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackers:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Χρήση προεπιλεγμένων trackers</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL εκδότη:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ρυθμίσεις για προχωρημένους</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Προσθήκη κόμβων DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Προσθήκη web seeds</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Ορισμός torrent ως ιδιωτικού</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Ενεργοποίηση super seeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Πίσω</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Επόμενο &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Νέα εργασία HTTP/FTP</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Επιλογή διαδρομής αποθήκευσης</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Το URL δεν είναι σωστό. Ελέγξτε το URL που εισαγάγατε.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Η διαδρομή που επιλέξατε δεν υπάρχει. Επιλέξτε άλλη.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Υπάρχει ήδη αρχείο με το ίδιο όνομα. Επιλέξτε άλλη διαδρομή ή όνομα αρχείου.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Ένα ή περισσότερα URL κατοπτρισμού δεν είναι έγκυρα.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Ιδιότητες εργασίας HTTP/FTP</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Νέα εργασία BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 μέγεθος αρχείων - %3 ελεύθερος χώρος</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Σφάλμα φόρτωσης torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Δεν ήταν δυνατή η αντιγραφή του αρχείου torrent στο %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Αποτυχία λήψης του torrent. Δοκιμάστε άλλο.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Ιδιότητες εργασίας BT</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Το αρχείο είναι πολύ μεγάλο. Ελέγξτε αν είναι έγκυρο torrent.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Το αρχείο είναι κενό. Ελέγξτε αν είναι έγκυρο torrent.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Αυτό δεν είναι έγκυρο αρχείο torrent. Επιλέξτε άλλο.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Δημιουργία νέου torrent</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Προσθήκη φακέλου:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Προσθήκη αρχείου στο torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Αποτυχία ανάγνωσης φακέλου: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Δημιουργείται ένα torrent. Περιμένετε μέχρι να ολοκληρωθεί.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Δημιουργήθηκε με το Vorla. Επισκεφθείτε το %1 για περισσότερες λήψεις.</translation>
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
        <translation>Διαδρομή αποθήκευσης:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Μη έγκυρο URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Μη έγκυρος σύνδεσμος magnet ή info hash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Μη έγκυρος σύνδεσμος magnet</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Μη έγκυρο info hash</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Εισαγάγετε το URL ενός αρχείου torrent:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Εισαγάγετε σύνδεσμο magnet ή info hash:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Αποτυχία ανοίγματος αρχείου</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Επιλογή διαδρομής αποθήκευσης</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Αποτυχία λήψης του torrent. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Επιλέξτε διαδρομή αποθήκευσης</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Μη ολοκληρωμένες λήψεις: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Υπολειπόμενος χρόνος: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Προγραμματισμός εργασίας</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Καμία ενημέρωση</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Υπάρχει διαθέσιμη ενημέρωση.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Η ενημέρωση ακυρώθηκε</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Η ενημέρωση απέτυχε - αδυναμία σύνδεσης με τον διακομιστή.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Ταχύτητα λήψης: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Ταχύτητα αποστολής: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Καμία εργασία σε εξέλιξη</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Η ενημέρωση απέτυχε - ο έλεγχος ενημερώσεων δεν απάντησε.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Αποτυχία ανοίγματος αρχείου</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Το αίτημα απέτυχε</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Το αίτημα ματαιώθηκε</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Προγραμματισμός εργασίας</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Τερματισμός υπολογιστή μετά τις λήψεις</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Προγραμματισμός χρονισμένης εργασίας</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ώρες</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>λεπτά</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Έναρξη όλων των λήψεων</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Παύση όλων των λήψεων</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Διακοπή όλων των λήψεων</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Η εργασία θα ξεκινήσει όταν λήξει ο χρόνος.
Τρέχουσα ώρα: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Κανένα ιστορικό αναζήτησης</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Εκκαθάριση ιστορικού αναζήτησης</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Νέο torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Αποτελέσματα δημιουργίας torrent</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Διαδρομή torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Σύνδεσμος magnet:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Αυτόματη έναρξη seeding</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Αποτυχία δημιουργίας torrent: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Επισκεφθείτε το </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> για περισσότερες λήψεις.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Λειτουργία κρυπτογράφησης ροής</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Το επιλεγμένο περιεχόμενο έχει κλειδωθεί από τον γονικό έλεγχο.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Οι λέξεις-κλειδιά σας φιλτραρίστηκαν από τον γονικό έλεγχο.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Αναβαθμίστε σε νεότερη έκδοση για καλύτερα αποτελέσματα.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>Αρχεία P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Βίντεο Ιστού</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Περισσότερες αναζητήσεις</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Πηγή</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Κατηγορία</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Κορυφαία</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Κοινή χρήση αρχείου</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Εγγραφή βίντεο</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Μετατροπή βίντεο</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Κοινή χρήση βίντεο</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Εγγραφή ήχου</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Μετατροπή ήχου</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Φόρουμ</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Επαφές</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Ταχύτητα</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Χρήστες</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Αποθήκευση ως MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Αποθήκευση ως MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Εισαγάγετε το URL του βίντεο</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Αναπαραγωγή βίντεο</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Λήψη βίντεο</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Αναπαραγωγή μουσικής</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Λήψη μουσικής</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Εισαγάγετε το URL του βίντεο (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Εισαγάγετε έγκυρο URL βίντεο</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Επιβεβαιώστε ότι είστε άνω των 18 ετών</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Η αναζήτηση κλειδώθηκε</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Περισσότερα</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Απαιτείται σύνδεση. Πατήστε &apos;Περισσότερα&apos; για λεπτομέρειες.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Δεν βρήκατε κατάλληλα αποτελέσματα; Πατήστε εδώ για περισσότερες αναζητήσεις.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Αποτυχία σύνδεσης με τον διακομιστή. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Παιχνίδια</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Βιβλία</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνες</translation>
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
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Αδυναμία σύνδεσης με τον διακομιστή</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Γράψτε σχόλιο</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Ιστότοπος</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Βαθμολογία</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Υποβολή</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Λήξη χρόνου αιτήματος</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Σχολιάστε μετά τη λήψη</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Το αίτημα απέτυχε</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Σχόλια και βαθμολογίες χρηστών</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Κανένα σχόλιο</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Έχετε ήδη σχολιάσει</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Ταινίες</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Δεν βρέθηκαν αποτελέσματα.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Όνομα εργασίας</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Πρόοδος ολοκλήρωσης</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Πηγές</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Ουρά</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Απομένει</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Πέρασε</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Χρόνος δημιουργίας</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Ληφθέντα:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Διαθεσιμότητα:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Κατανεμημένα αντίγραφα:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Ενεργοποίηση super seeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Όριο λήψης:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Απεριόριστο</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Όριο αποστολής:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Αναλογία διαμοιρασμού:</translation>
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
        <translation>Διαδρομή αποθήκευσης:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Σελίδα:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Όνομα αποθηκευμένου αρχείου</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Πρόοδος</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Προτεραιότητα</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peers</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Διεύθυνση IP peer</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Κατάσταση peer</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Τύπος peer</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Πρόγραμμα peer</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Πηγή peer</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Πρόοδος peer</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Ταχύτητα λήψης</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Ταχύτητα αποστολής</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Ληφθέντα</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Απεσταλμένα</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Όριο λήψης</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Όριο αποστολής</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Σχόλια χρηστών</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Τρέχουσα εργασία</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Κατάσταση:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Ταχύτητα λήψης:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Συνδέσεις:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Χρόνος λειτουργίας:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Εφεδρικοί trackers:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Συνολικό μέγεθος:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Ταχύτητα αποστολής:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Απεσταλμένα:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seeds:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Χρόνος seeding:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Επόμενη ανακοίνωση:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Μέγεθος λήψης:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Κατεστραμμένα:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Σπαταλημένα:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peers:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Ιδιωτικό torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Τρέχων tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Συνολικά στατιστικά</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Θύρα ακρόασης:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Μέγεθος κρυφής μνήμης:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Ενεργοί κόμβοι DHT:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Επιτυχίες κρυφής μνήμης ανάγνωσης:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Αριθμός συνδέσεων:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Επιτυχίες κρυφής μνήμης εγγραφής:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Προεπισκόπηση:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>SHA-1 αρχείου:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Τοποθεσία κεντρικού υπολογιστή URL:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>URL πηγών</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Όλες οι εργασίες</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ολοκληρωμένες</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Διαμοιρασμός/Seeding</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Διαμοιρασμός</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Δημοφιλείς λήψεις</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Αγαπημένα</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Η βιβλιοθήκη μου</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Κατηγορία</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ημερομηνία τροποποίησης</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Εργασίες</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Λήψη BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>Επι&amp;λογές</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Λειτουργία ορίου εύρους ζώνης</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Γλώσσες</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>Ε&amp;ργαλεία</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Κύρια γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Γραμμή αναζήτησης</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Πίνακας ταχύτητας</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Εργασίες</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Άνοιγμα αρχείου torrent</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Έναρξη εργασίας</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Διακοπή εργασίας</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Άνοιγμα URL torrent</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Άνοιγμα συνδέσμου magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Λήψη HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Λήψη εικόνων Ιστού</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Δημιουργία νέου torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Δημιουργία torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Χαμηλό εύρος ζώνης</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Μεσαίο εύρος ζώνης</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Υψηλό εύρος ζώνης</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Αυτόματη λειτουργία</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Προγραμματισμός εργασίας</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Εμφάνιση αιωρούμενου παραθύρου</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Εκτέλεση κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Παρακολούθηση προχείρου</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Ειδοποίηση στην ολοκλήρωση</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Σελίδα αναζήτησης</translation>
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
        <translation>Αναπαραγωγή βίντεο MP4/FLV</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Επαλήθευση ακεραιότητας αρχείου</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Μετατροπή ήχου/βίντεο</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Συχνές ερωτήσεις</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Πείτε το σε έναν φίλο</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Σύνδεσμος προς εμάς</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Αναφορά σφαλμάτων</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Επαφές</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>Σχετικά με το Vorla</translation>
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
        <translation>Διαγραφή μόνο της εργασίας</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Διαγραφή εργασίας</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Διαγραφή εργασίας και αρχείων</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Μετακίνηση πάνω στην ουρά</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Μετακίνηση κάτω στην ουρά</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Μετακίνηση στην κορυφή</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Μετακίνηση στο τέλος</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Επανέλεγχος αρχείων</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Νέα ανακοίνωση στον tracker</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Άνοιγμα φακέλου προέλευσης</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Εξαγωγή torrent</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Έναρξη όλων των εργασιών</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Παύση όλων των εργασιών</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Διακοπή όλων των εργασιών</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Φάκελος λήψεων</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Αύξηση προτεραιότητας</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Μείωση προτεραιότητας</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Προεπισκόπηση αρχείου πολυμέσων</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Εύρεση τοποθεσίας</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Αποκλεισμός peer</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>Φίλτρο IP</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Άρση αποκλεισμού όλων των IP</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Εμφάνιση του Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Εμφάνιση/απόκρυψη του Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Πρόσφατα έγγραφα</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Τα έγγραφά μου</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Προσωπικός φάκελος</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Αναζήτηση πόρων BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Αναζήτηση βίντεο Ιστού</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Περισσότερες αναζητήσεις...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Προσθήκη...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Προσθήκη κατηγορίας</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Καταγραφή ήχου/βίντεο</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Νέα εργασία</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Διαγραφή εργασίας</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Φάκελοι</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Έτοιμο</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Πόροι</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Λήψη εικόνων Ιστού</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Το Recaster δεν βρέθηκε στον υπολογιστή σας. Θέλετε να το κατεβάσετε και να το εγκαταστήσετε;</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>Ένας διαχειριστής λήψεων για HTTP, FTP και BitTorrent.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Λογισμικό</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Αρχειοθήκες</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Έγγραφα</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Παιχνίδια</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Ιστός</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Νέα κατηγορία</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Προσθήκη ιστότοπου στους σελιδοδείκτες</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL ιστότοπου</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Το URL δεν είναι σωστό. Δοκιμάστε άλλο.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Όνομα ιστότοπου</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Προσθήκη αρχείων στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Διαγραφή αυτής της κατηγορίας;</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Το ίδιο torrent υπάρχει ήδη. Επιλέξτε άλλο.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Υπάρχει ήδη εργασία με την ίδια διαδρομή. Η εργασία δεν μπορεί να προστεθεί.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>ΔΕΝ είναι έγκυρο αρχείο torrent. Επιλέξτε άλλο.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Μη έγκυρος σύνδεσμος torrent. Δοκιμάστε άλλον.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Μη έγκυρος σύνδεσμος magnet. Δοκιμάστε άλλον.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Μη έγκυρο info hash. Δοκιμάστε άλλο.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της εργασίας. Ελέγξτε ότι ο φάκελος ρυθμίσεων είναι εγγράψιμος.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Άνοιγμα αρχείου torrent</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Φόρτωση</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seeding</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Απέτυχε</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Δεν υπάρχει</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Μεσαία</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Υψηλή</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Υψηλότερη</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Μέγιστη</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Παραβλέπεται</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Σύνολο %1 αρχεία - %2 σελίδες</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Ανάκτηση</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Σε αναμονή</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Το super seeding συνιστάται μόνο για τον αρχικό seeder. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Ακύρωση προγραμματισμένης εργασίας</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Η εργασία προγραμματίστηκε</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Τερματισμός υπολογιστή μετά τις λήψεις</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Τερματισμός υπολογιστή</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Έναρξη όλων των εργασιών</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Παύση όλων των εργασιών</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Διακοπή όλων των εργασιών</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Δίκτυο DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Ανταλλαγή peers</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Τοπικό δίκτυο</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Κρυφή μνήμη</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>Πρόγραμμα BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web seed</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Κάνατε choke στον peer</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Ο peer σάς έκανε choke</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Ο peer ενδιαφέρεται για το αρχείο σας</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Ενδιαφέρεστε για το αρχείο του peer</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Χειραψία πρωτοκόλλου</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Εξερχόμενη σύνδεση</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer σε λειτουργία αποστολής</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Σε αναμονή</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Κρυπτογραφημένο]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Αποκλεισμός αυτού του peer;</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Απόκρυψη του Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Ειδοποίηση ενημέρωσης</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Καμία εργασία σε εξέλιξη</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Διαγραφή και της εργασίας και των αρχείων; Πατήστε OK για επιβεβαίωση.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Για προχωρημένους...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Η εργασία είναι κατεστραμμένη. Δεν είναι δυνατή η εξαγωγή του torrent.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Δεν ήταν δυνατή η εξαγωγή του torrent.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Το Vorla δεν μπορεί να δέχεται συνδέσμους από επόμενες εκκινήσεις του προγράμματος: η τοπική του υποδοχή δεν μπορεί να ανοίξει (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Απέτυχε: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Εγγραφή των λήψεων στον δίσκο πριν από τον τερματισμό του Vorla...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Κατάσταση:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>Το σενάριο του ιστότοπου έτρεξε περισσότερο από το χρονικό του όριο.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Το σενάριο του ιστότοπου δεν ολοκληρώθηκε μέσα στο όριο χρόνου εκτέλεσης.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Το σενάριο του ιστότοπου χρησιμοποίησε περισσότερο χρόνο επεξεργαστή από όσο επιτρέπεται.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Το σενάριο του ιστότοπου χρησιμοποίησε περισσότερη μνήμη από όση επιτρέπεται.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Το σενάριο του ιστότοπου άνοιξε πάρα πολλά αιτήματα.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>Η κανονική έκφραση του σεναρίου του ιστότοπου είναι υπερβολικά βαθιά ένθετη.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Το σενάριο του ιστότοπου σταμάτησε με σφάλμα.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Το σενάριο του ιστότοπου είναι μεγαλύτερο από %1 MiB.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Το σενάριο του ιστότοπου διακόπηκε.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Το πρόγραμμα εκτέλεσης σεναρίων ιστότοπων απέτυχε.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>Η απάντηση του σεναρίου του ιστότοπου είναι μεγαλύτερη από %1 MiB.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>Ο ιστότοπος βίντεο δεν απάντησε στο σενάριο του ιστότοπου.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Το σενάριο του ιστότοπου δεν βρήκε βίντεο σε αυτή τη σελίδα.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Δεν υπάρχει χρησιμοποιήσιμο σενάριο ιστότοπου για αυτόν τον ιστότοπο βίντεο.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Το σενάριο του ιστότοπου έδωσε μια διεύθυνση που δεν μπορεί να ληφθεί.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Από το σενάριο ιστότοπου %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Μη υποστηριζόμενη υπηρεσία βίντεο</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Ροή Adobe Flash</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Μη έγκυρο URL</translation>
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
        <translation>Λήψη πληροφοριών...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Ενημέρωση πληροφοριών...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Έτοιμο</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>Σε αναμονή...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Λήψη...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Ληφθέντα</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Μετατροπή...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Μετατράπηκε</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ολοκληρωμένες</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Ακυρώθηκε</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Αποκλείστηκε</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Διαγράφηκε</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Σε παύση</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Συνέχιση...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Απαιτείται σύνδεση...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Αδυναμία δημιουργίας του φακέλου προορισμού</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Αδυναμία δημιουργίας του αρχείου προορισμού</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Μη έγκυρο URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>Μια άλλη λήψη είναι ήδη ενεργή</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Μη έγκυρο μέγεθος αρχείου</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>Το βίντεο προς συνέχιση λείπει</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Αδυναμία συνέχισης της λήψης</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Αδυναμία προσάρτησης δεδομένων στο αρχείο</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>Συμπληρώθηκε ο μέγιστος επιτρεπτός αριθμός ανακατευθύνσεων HTTP</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Λήξη χρόνου σύνδεσης με τον απομακρυσμένο διακομιστή</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>Ο απομακρυσμένος διακομιστής απέρριψε τη σύνδεση (δεν δέχεται αιτήματα)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>Το όνομα του απομακρυσμένου υπολογιστή δεν βρέθηκε (μη έγκυρο όνομα)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>Η πρόσβαση στο απομακρυσμένο περιεχόμενο απορρίφθηκε</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>Το απομακρυσμένο περιεχόμενο δεν βρέθηκε στον διακομιστή </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>Λείπει το flvstreamer (αδύνατη η λήψη από διακομιστή RTMP)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Αδυναμία ανοίγματος του αρχείου προορισμού</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Αποτυχία σύνδεσης με τον διακομιστή RTMP</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Αδυναμία συνέχισης του αρχείου FLV</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Η λήψη δεν ολοκληρώθηκε (λόγω σφαλμάτων λήψης)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Αποτυχία αρχικοποίησης του pthread_create</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Δεν βρέθηκε το αρχείο προς συνέχιση</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Σφάλμα σύνδεσης: αδυναμία λήψης του βίντεο</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Εκτύπωση εγγράφου</translation>
    </message>
</context>
</TS>
