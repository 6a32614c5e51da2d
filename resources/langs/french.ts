<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Ce fichier est un exécutable.
Analysez-le avec un antivirus avant de l&apos;ouvrir.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Antivirus</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Cache disque</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Paramètres de base</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Lancer Vorla automatiquement au démarrage du système</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Réduire dans la zone de notification en cliquant sur Fermer</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Avertir à la fin d&apos;une tâche</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Rechercher les mises à jour à chaque démarrage de Vorla</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Limite d&apos;affichage du panneau de vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>Ko/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Afficher la fenêtre flottante</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Paramètres de téléchargement</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Surveiller dans le presse-papiers les URL de ces types de fichiers</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Types de fichiers surveillés&#xa0;:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Nombre maximal de segments par tâche HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Nombre maximal de tentatives après échec&#xa0;:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Paramètres réseau</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Plage de ports d&apos;écoute et redirection de ports</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Port d&apos;écoute -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À&#xa0;:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Ports aléatoires</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Activer la redirection de ports UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Activer la redirection de ports NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Connexions et bande passante</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Nombre maximal de connexions&#xa0;:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Limite de connexions TCP semi-ouvertes</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Limite de bande passante</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Envoi&#xa0;:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Réception&#xa0;:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Partage et seed</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Ratio de partage (envoi/réception)&#xa0;:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Durée maximale de seed&#xa0;:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Méthodes de recherche de sources</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Réseaux DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (découverte de pairs locaux)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Réseau Vorla</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Liste des serveurs proxy ouverts</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Recherche de sources</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Aucun proxy</translation>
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
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Reprendre les paramètres de la liste des proxys</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - Téléchargements HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - Téléchargements P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Paramètres de sécurité</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Chiffrer les flux de données entrants et sortants</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Bloquer les plages d&apos;adresses IP suivantes</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Paramètres du verrouillage de contenu</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Le verrouillage de contenu permet de filtrer certains mots-clés de recherche et de verrouiller des contenus par contrôle parental.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Saisissez le mot de passe pour déverrouiller</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Saisissez deux fois votre mot de passe pour verrouiller</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Mots-clés&#xa0;:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Paramètres de l&apos;antivirus</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Analyser les fichiers téléchargés avec l&apos;antivirus suivant</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Chemin du programme&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Arguments du programme&#xa0;:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Paramètres du cache disque</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Géré automatiquement par Vorla</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Paramètres personnalisés</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Taille du cache&#xa0;:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Expiration du cache&#xa0;:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Voulez-vous vraiment réinitialiser tous les paramètres&#xa0;? Cliquez sur OK pour confirmer.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Le contenu est verrouillé. Dernière modification&#xa0;:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Le contenu n&apos;est PAS verrouillé. Dernière modification&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Saisissez deux fois votre mot de passe.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Les deux mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Saisissez un mot de passe d&apos;au moins 6 lettres ou chiffres.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Choisir le programme antivirus</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1 : le port de « %2 » doit être inférieur au port de « %3 ».</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1 : une limite de 0 %2 ne limiterait rien. Saisissez au moins 1 %2 pour « %3 » et « %4 », ou choisissez « %5 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>« %1 » à « %2 » n&apos;est pas une plage d&apos;adresses IP qui peut être bloquée : « %3 » et « %4 » doivent être des adresses complètes, et « %4 » ne doit pas être inférieur à « %3 ».</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Ajoutez une plage d&apos;adresses IP à bloquer avec « %1 », ou décochez « %2 ».</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Choisissez l&apos;antivirus avec « %1 », ou décochez « %2 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>« %1 » n&apos;est pas un programme exécutable. Choisissez l&apos;antivirus avec « %2 ».</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Hôte introuvable</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Échec de la connexion sécurisée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Le serveur a répondu %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>Erreur FTP&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: le fichier contient %2 octets au lieu de %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: un autre fichier a pris sa place</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Non écrit&#xa0;: une autre tâche utilise %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Non écrit&#xa0;: %1 existe déjà et n&apos;appartient pas à cette tâche</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Les métadonnées du torrent dépassent les %1 octets que ce programme accepte</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Le serveur a envoyé plus que les %1 octets annoncés</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Le serveur a terminé le fichier après %1 des %2 octets annoncés</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Le serveur a envoyé des longueurs contradictoires</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>Le fichier a changé sur le serveur</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Le serveur a envoyé une autre partie du fichier que celle demandée</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Trop de redirections</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Redirection vers une adresse qui ne peut pas être récupérée</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Le serveur a fermé la connexion avant la fin</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Aucune connexion au serveur</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Le serveur n&apos;a pas indiqué la taille du fichier</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Réponse HTTP non valide</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Le serveur a envoyé un en-tête trop long</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Le serveur a envoyé une longueur qui n&apos;est pas un simple nombre</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Le serveur a envoyé le fichier dans un codage de transfert non pris en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>La fin d&apos;une réponse par blocs est mal formée</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 contient un saut de ligne ou un caractère NUL&#xa0;; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (redirection %2, à %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Échec de la connexion sécurisée</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Proxy introuvable</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Le proxy a refusé la connexion</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Aucune connexion au proxy</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Le proxy a refusé la requête</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Le proxy a répondu %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Erreur réseau (code %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>L&apos;adresse ne peut pas être récupérée par HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Un bloc de la réponse ne correspond pas à sa ligne de taille</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Non écrit&#xa0;: %1 n&apos;existe plus</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Argument non valide&#xa0;: il contient un saut de ligne ou un caractère NUL</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Échec de la connexion à l&apos;hôte&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Échec de l&apos;identification&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Échec du téléchargement du fichier&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connexion fermée</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>La réponse du serveur est trop longue</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Taille de pièce non valide&#xa0;: %1 octets.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Impossible de lister %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 ne contient aucune donnée à mettre dans un torrent.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>La création du torrent a été arrêtée.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Impossible de créer le torrent&#xa0;: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>Le fichier torrent est vide.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Les fichiers ont raccourci pendant leur lecture.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>Le fichier a raccourci pendant sa lecture.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>Le condensé SHA-1 n&apos;est pas disponible.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Requête interrompue</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>Le champ d&apos;en-tête %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Le nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Le mot de passe</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>Le nom d&apos;hôte du proxy</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>Le nom d&apos;utilisateur du proxy</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>Le mot de passe du proxy</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>L&apos;instance de Vorla en cours d&apos;exécution n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>L&apos;instance de Vorla en cours d&apos;exécution a fermé la connexion sans prendre le lien.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>Le chemin ne peut pas être transmis à l&apos;instance de Vorla en cours d&apos;exécution, car il contient « } »&#xa0;: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla est déjà en cours d&apos;exécution, mais son socket local est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla est déjà en cours d&apos;exécution, mais il ne répond pas sur son socket local (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>Le socket local %1 appartient à un autre utilisateur&#xa0;; le lien n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla est déjà en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Le lien n&apos;a pas pu être transmis à l&apos;instance de Vorla en cours d&apos;exécution (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Le dossier %1 du socket local de Vorla appartient à un autre utilisateur ou est accessible à d&apos;autres.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Fichiers du torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Nom du torrent&#xa0;:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Éditeur&#xa0;:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL&#xa0;:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Créé avec&#xa0;:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Date de création&#xa0;:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Nom d&apos;origine</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nom enregistré</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Nombre de pièces&#xa0;:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Taille des pièces&#xa0;:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info hash&#xa0;:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Lien magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Plus d&apos;informations</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackers</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Identification au tracker</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Nœuds DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web seeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Démarrer le téléchargement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Référent&#xa0;:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Renommer&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>URL miroirs</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Liste des serveurs proxy ouverts sur Internet (sans authentification)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Aucun proxy</translation>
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
        <translation>Reprendre les paramètres de la liste des proxys</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Paramètres de base</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Ajouter un seul fichier au torrent</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Ajouter un dossier de fichiers au torrent</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Ajouter un fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Taille totale&#xa0;:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation>32 Ko</translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation>64 Ko</translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation>128 Ko</translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation>256 Ko</translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation>512 Ko</translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation>1024 Ko</translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation>2048 Ko</translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation>4096 Ko</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Chemin du torrent&#xa0;:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackers&#xa0;:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Utiliser les trackers par défaut</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL de l&apos;éditeur&#xa0;:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Ajouter des nœuds DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Ajouter des web seeds</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Marquer le torrent comme privé</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Activer le super-seed</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Nouvelle tâche HTTP/FTP</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Cette URL est incorrecte. Vérifiez l&apos;URL saisie.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>Le chemin choisi n&apos;existe pas. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Un fichier portant ce nom existe déjà. Choisissez un autre emplacement ou nom de fichier.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Une ou plusieurs URL miroirs ne sont pas valides.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Propriétés de la tâche HTTP/FTP</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Nouvelle tâche BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 taille des fichiers - %3 d&apos;espace libre</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Erreur de chargement du torrent&#xa0;: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Impossible de copier le fichier torrent vers %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Échec du téléchargement du torrent. Essayez-en un autre.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Propriétés de la tâche BT</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Fichier trop volumineux. Vérifiez qu&apos;il s&apos;agit d&apos;un torrent valide.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>Fichier vide. Vérifiez qu&apos;il s&apos;agit d&apos;un torrent valide.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Ce fichier torrent n&apos;est pas valide. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Créer un nouveau torrent</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Ajouter un dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Ajouter un fichier au torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Impossible de lire le dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Un torrent est en cours de création. Attendez la fin de l&apos;opération.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Créé avec Vorla. Plus de téléchargements sur %1.</translation>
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
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Lien magnet ou info hash non valide</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Lien magnet non valide</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Info hash non valide</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Saisissez l&apos;URL d&apos;un fichier torrent&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Saisissez un lien magnet ou un info hash&#xa0;:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Choisir l&apos;emplacement d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Échec du téléchargement du torrent. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Choisissez un emplacement d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Téléchargements inachevés&#xa0;: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Temps restant&#xa0;: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Planifier une tâche</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Aucune mise à jour</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Mise à jour disponible.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Mise à jour annulée</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Échec de la mise à jour - impossible de joindre le serveur.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Vitesse de réception&#xa0;: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Vitesse d&apos;envoi&#xa0;: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Aucune tâche en cours</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Échec de la mise à jour - le vérificateur de mises à jour n&apos;a pas répondu.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Échec de la requête</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Requête interrompue</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Planifier une tâche</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Éteindre l&apos;ordinateur à la fin des téléchargements</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Planifier une tâche différée</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Démarrer tous les téléchargements</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Suspendre tous les téléchargements</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Arrêter tous les téléchargements</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>La tâche sera lancée à l&apos;expiration du délai.
Heure actuelle&#xa0;: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Aucune recherche</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Effacer l&apos;historique de recherche</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Nouveau torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Résultat de la création du torrent</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Chemin du torrent&#xa0;:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info hash&#xa0;:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Lien magnet&#xa0;:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Lancer le seed automatiquement</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Impossible de créer le torrent&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Rendez-vous sur </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> pour plus de téléchargements.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Chiffrement du flux</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>Le contenu sélectionné est verrouillé par le contrôle parental.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Vos mots-clés sont filtrés par le contrôle parental.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Mettez à jour vers une version plus récente pour de meilleurs résultats.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>Fichiers P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Vidéos web</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Autres recherches</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Partager un fichier</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Convertir une vidéo</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Partager une vidéo</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Enregistrer de l&apos;audio</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Convertir de l&apos;audio</translation>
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
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Enregistrer en MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Enregistrer en MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Saisissez l&apos;URL d&apos;une vidéo web</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Télécharger la vidéo</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Écouter la musique</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Télécharger la musique</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Saisissez l&apos;URL d&apos;une vidéo web (?)&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Saisissez une URL de vidéo web valide</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Confirmez que vous avez plus de 18 ans</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Recherche verrouillée</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Voir plus</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Identification requise. Cliquez sur « Voir plus » pour en savoir plus.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Pas de résultat satisfaisant&#xa0;? Cliquez ici pour d&apos;autres recherches.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Impossible de se connecter au serveur. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciels</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Images</translation>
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
        <translation>Autres</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Impossible de se connecter au serveur</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Donnez votre avis</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Délai de la requête dépassé</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Commenter une fois le téléchargement terminé</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Échec de la requête</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Commentaires et notes des utilisateurs</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Aucun commentaire</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Commentaire déjà publié</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Aucun résultat trouvé.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nom de la tâche</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Téléchargé&#xa0;:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Disponibilité&#xa0;:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Copies distribuées&#xa0;:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Activer le super-seed</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Limite de réception&#xa0;:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Limite d&apos;envoi&#xa0;:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Ratio de partage&#xa0;:</translation>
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
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page&#xa0;:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nom enregistré</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Pairs</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Vitesse de réception</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Vitesse d&apos;envoi</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Limite de réception</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Limite d&apos;envoi</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Tâche actuelle</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Vitesse de réception&#xa0;:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Connexions&#xa0;:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Temps d&apos;activité&#xa0;:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Trackers de secours&#xa0;:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Taille totale&#xa0;:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Vitesse d&apos;envoi&#xa0;:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Envoyé&#xa0;:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seeds&#xa0;:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Durée de seed&#xa0;:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Prochaine annonce&#xa0;:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Taille à télécharger&#xa0;:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Corrompu&#xa0;:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Perdu&#xa0;:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Pairs&#xa0;:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Torrent privé&#xa0;:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Tracker actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Statistiques globales</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Port d&apos;écoute&#xa0;:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Taille du cache&#xa0;:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Nœuds DHT actifs&#xa0;:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Succès du cache en lecture&#xa0;:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Nombre de connexions&#xa0;:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Succès du cache en écriture&#xa0;:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu&#xa0;:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Hash SHA-1 du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Emplacement de l&apos;hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>URL sources</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Toutes les tâches</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Partage/Seed</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Téléchargements populaires</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Ma bibliothèque</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Tâches</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Téléchargement BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Mode de limitation de bande passante</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Langues</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Barre de recherche</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Panneau de vitesse</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Ouvrir un fichier torrent</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Démarrer la tâche</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Arrêter la tâche</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Ouvrir l&apos;URL d&apos;un torrent</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Ouvrir un lien magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Téléchargement HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Téléchargement d&apos;images web</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Créer un nouveau torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Créer un torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Bande passante faible</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Bande passante moyenne</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Bande passante élevée</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Mode automatique</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Planifier une tâche</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Afficher la fenêtre flottante</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Lancer au démarrage du système</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Surveiller le presse-papiers</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Avertir à la fin des tâches</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Page de recherche</translation>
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
        <translation>Lire une vidéo MP4/FLV</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Vérifier l&apos;intégrité des fichiers</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Convertir audio/vidéo</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Créer un lien vers nous</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Signaler un bogue</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>À propos de Vorla</translation>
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
        <translation>Supprimer la tâche seulement</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Supprimer la tâche et les fichiers</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Monter dans la file</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Descendre dans la file</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Placer en tête</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Placer en fin</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Revérifier les fichiers</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Réannoncer au tracker</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Exporter le torrent</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Démarrer toutes les tâches</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Suspendre toutes les tâches</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Arrêter toutes les tâches</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Augmenter la priorité</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Diminuer la priorité</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Aperçu du fichier multimédia</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Rechercher l&apos;emplacement</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Bloquer le pair</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>Filtre IP</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Débloquer toutes les IP</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Afficher Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Afficher/masquer Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Documents récents</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mes documents</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Rechercher des sources BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Rechercher des vidéos web</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Autres recherches...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Ajouter une catégorie</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Capturer audio/vidéo</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Télécharger les images web</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster est INTROUVABLE sur votre ordinateur. Voulez-vous le télécharger et l&apos;installer&#xa0;?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>Un gestionnaire de téléchargements pour HTTP, FTP et BitTorrent.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciels</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Ajouter un site web aux favoris</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL du site web</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Cette URL est incorrecte. Essayez-en une autre.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Nom du site web</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Ajouter des fichiers à la bibliothèque</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Voulez-vous vraiment supprimer cette catégorie&#xa0;?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Ce torrent existe déjà. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Une tâche avec le même chemin existe déjà. Impossible d&apos;ajouter cette tâche.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>Ce fichier torrent n&apos;est PAS valide. Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>Ce lien torrent n&apos;est pas valide. Essayez-en un autre.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Lien magnet non valide. Essayez-en un autre.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Cet info hash n&apos;est pas valide. Essayez-en un autre.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Impossible d&apos;enregistrer la tâche. Vérifiez que le dossier des paramètres est accessible en écriture.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Ouvrir un fichier torrent</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Suspendu</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Inexistant</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Plus haute</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Maximale</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>%1 fichiers au total - %2 pages</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Le super-seed n&apos;est recommandé que pour le seeder initial. Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Annuler la tâche planifiée</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Tâche planifiée</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Éteindre l&apos;ordinateur à la fin des téléchargements</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Démarrer toutes les tâches</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Suspendre toutes les tâches</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Arrêter toutes les tâches</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Réseau DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Échange de pairs</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Réseau local</translation>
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
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Vous étranglez le pair</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Le pair vous étrangle</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Le pair est intéressé par votre fichier</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Vous êtes intéressé par le fichier du pair</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Négociation du protocole</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Connexion sortante</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Pair en mode envoi</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>En file d&apos;attente</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Chiffré]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Voulez-vous vraiment bloquer ce pair&#xa0;?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Masquer Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Notification de mise à jour</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Aucune tâche en cours</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Supprimer la tâche et les fichiers&#xa0;? Cliquez sur OK pour confirmer.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avancé...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Cette tâche est corrompue. Impossible d&apos;exporter le torrent.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Impossible d&apos;exporter le torrent.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla ne peut pas recevoir les liens des lancements suivants du programme&#xa0;: son socket local ne peut pas être ouvert (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Écriture des téléchargements sur le disque avant la fermeture de Vorla...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>Le script du site a dépassé sa limite de temps.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>Le script du site ne s&apos;est pas terminé dans sa durée d&apos;exécution maximale.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>Le script du site a utilisé plus de temps processeur que permis.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>Le script du site a utilisé plus de mémoire que permis.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>Le script du site a ouvert trop de requêtes.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>L&apos;expression régulière du script du site est trop profondément imbriquée.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>Le script du site s&apos;est arrêté sur une erreur.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>Le script du site dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>Le script du site a été arrêté.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Le programme qui exécute les scripts de site a échoué.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>La réponse du script du site dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>Le site vidéo n&apos;a pas répondu au script du site.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>Le script du site n&apos;a trouvé aucune vidéo sur cette page.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Aucun script de site utilisable n&apos;existe pour ce site vidéo.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>Le script du site a donné une adresse qui ne peut pas être téléchargée.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Du script de site %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Service vidéo non pris en charge</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Streaming Adobe Flash</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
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
        <translation>Récupération des infos...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Mise à jour des infos...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>En attente...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversion...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminées</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Suspendu</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Reprise...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Identification requise...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Impossible de créer le dossier de destination</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Impossible de créer le fichier de destination</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>Un autre téléchargement est déjà en cours</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Taille de fichier non valide</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>La vidéo à reprendre est introuvable</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Impossible de reprendre le téléchargement</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Impossible d&apos;ajouter des données au fichier</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>Le nombre maximal de redirections HTTP a été atteint</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Délai de connexion au serveur distant dépassé</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>Le serveur distant a refusé la connexion (il n&apos;accepte pas de requêtes)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>Nom d&apos;hôte distant introuvable (nom d&apos;hôte non valide)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>L&apos;accès au contenu distant a été refusé</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>Le contenu distant est introuvable sur le serveur </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer est manquant (téléchargement depuis le serveur RTMP impossible)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Impossible d&apos;ouvrir le fichier de destination</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Échec de la connexion au serveur RTMP</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Impossible de reprendre le fichier FLV</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Téléchargement incomplet (erreurs de téléchargement)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Échec du lancement du thread de travail</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Fichier à reprendre introuvable</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Erreur de connexion&#xa0;: impossible de télécharger la vidéo</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
</context>
</TS>
