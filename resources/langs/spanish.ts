<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Este es un archivo ejecutable.
Analícelo con un antivirus antes de abrirlo.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ApConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Antivirus</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Caché de disco</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Configuración básica</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Iniciar Vorla automáticamente al arrancar el sistema</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimizar a la bandeja del sistema al pulsar el botón Cerrar</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Avisar al terminar una tarea</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Buscar actualizaciones automáticamente cada vez que se inicie Vorla</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Límite de visualización del panel de velocidad:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Mostrar ventana flotante</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Configuración de descarga</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Vigilar en el portapapeles las URL de estos tipos de archivo</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Tipos de archivo vigilados:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Número máximo de segmentos por tarea HTTP/FTP</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Número máximo de reintentos tras un fallo:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Configuración de red</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Intervalo de puertos de escucha y reenvío de puertos</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Puerto de escucha -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Puertos aleatorios</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Activar la asignación de puertos UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Activar la asignación de puertos NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Conexiones y ancho de banda</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Número máximo de conexiones:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Límite de conexiones TCP semiabiertas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Límite de ancho de banda</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>Subida:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Descarga:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>Compartir y sembrar</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Proporción de compartición (subida/descarga):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Tiempo máximo de siembra:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>Estrategias de búsqueda de fuentes</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Redes DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (descubrimiento de pares locales)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Red Vorla</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Configuración del proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lista de servidores proxy abiertos</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Búsqueda de fuentes</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Sin proxy</translation>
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
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Cargar la configuración de la lista de proxies</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - Descargas HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - Descargas P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Configuración de seguridad</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Cifrar los flujos de datos entrantes y salientes</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Bloquear los siguientes rangos de direcciones IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Configuración del bloqueo de contenido</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>El bloqueo de contenido le permite filtrar determinadas palabras clave de búsqueda y bloquear contenidos mediante el control parental.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Introduzca la contraseña para desbloquear</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Introduzca su contraseña dos veces para bloquear</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palabras clave:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Configuración del antivirus</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Analizar los archivos descargados con el siguiente antivirus</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Ruta del programa:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Argumentos del programa:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Configuración de la caché de disco</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Gestionada automáticamente por Vorla</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Configuración personalizada</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Tamaño de la caché:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Caducidad de la caché:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>¿Seguro que desea restablecer toda la configuración? Pulse Aceptar para confirmar.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>El contenido está bloqueado. Última modificación:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>El contenido NO está bloqueado. Última modificación:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Introduzca su contraseña dos veces.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>Las dos contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Introduzca una contraseña de al menos 6 letras o números.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Las contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Elegir la ubicación de guardado</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Elegir el programa antivirus</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: el puerto de «%2» debe ser menor que el puerto de «%3».</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: un límite de 0 %2 no limitaría nada. Introduzca al menos 1 %2 en «%3» y «%4», o elija «%5».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>«%1» a «%2» no es un rango de direcciones IP que se pueda bloquear: «%3» y «%4» deben ser direcciones completas, y «%4» no puede ser menor que «%3».</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Añada un rango de direcciones IP para bloquear con «%1», o desmarque «%2».</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Elija el antivirus con «%1», o desmarque «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>«%1» no es un programa que se pueda ejecutar. Elija el antivirus con «%2».</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>No se encontró el host</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>El servidor cerró la conexión</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Error en la conexión segura: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>El servidor respondió %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>Error de FTP: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>No se puede escribir %1: el archivo contiene %2 bytes en lugar de %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>No se puede escribir %1: otro archivo ha ocupado su lugar</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>No se escribió: otra tarea usa %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>No se escribió: %1 ya existe y no pertenece a esta tarea</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Los metadatos del torrent superan los %1 bytes que admite este programa</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>El servidor envió más de los %1 bytes que anunció</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>El servidor terminó el archivo tras %1 de los %2 bytes que anunció</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>El servidor envió longitudes contradictorias</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>El archivo cambió en el servidor</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>El servidor envió una parte del archivo distinta de la solicitada</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Demasiadas redirecciones</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Redirigido a una dirección que no se puede descargar</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>El servidor cerró la conexión antes del final</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>No hay conexión con el servidor</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>El servidor no indicó el tamaño del archivo</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Respuesta HTTP no válida</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>El servidor envió un encabezado demasiado largo</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>El servidor envió una longitud que no es un número simple</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>El servidor envió el archivo con una codificación de transferencia no admitida: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>El final de una respuesta fragmentada está mal formado</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 contiene un salto de línea o un carácter NUL; no se envió nada</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (redirección %2, en %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Error en la conexión segura</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>No se encontró el proxy</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>El proxy rechazó la conexión</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>No hay conexión con el proxy</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>El proxy rechazó la solicitud</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>El proxy respondió %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Error de red (código %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>La dirección no se puede descargar por HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Un fragmento de la respuesta no coincide con su línea de tamaño</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>No se escribió: %1 ya no existe</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Argumento no válido: contiene un salto de línea o un carácter NUL</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Error al conectar con el host:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Error al iniciar sesión:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Error al descargar el archivo:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Conexión cerrada</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>La respuesta del servidor es demasiado larga</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Tamaño de pieza no válido: %1 bytes.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>No se pudo listar %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 no contiene datos que incluir en un torrent.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>Se detuvo la creación del torrent.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>No se pudo crear el torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>El archivo torrent está vacío.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Los archivos se acortaron mientras se leían.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>El archivo se acortó mientras se leía.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>El resumen SHA-1 no está disponible.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Solicitud cancelada</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>El campo de encabezado %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>El nombre de usuario</translation>
    </message>
    <message>
        <source>password</source>
        <translation>La contraseña</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>El nombre de host del proxy</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>El nombre de usuario del proxy</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>La contraseña del proxy</translation>
    </message>
</context>
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>La instancia de Vorla en ejecución no respondió.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>La instancia de Vorla en ejecución cerró la conexión sin aceptar el enlace.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>La ruta no se puede pasar a la instancia de Vorla en ejecución porque contiene «}»: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla ya se está ejecutando, pero no se puede usar su socket local: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla ya se está ejecutando, pero no responde en su socket local (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>El socket local %1 pertenece a otro usuario; no se envió el enlace.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla ya se está ejecutando</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>No se pudo pasar el enlace a la instancia de Vorla en ejecución (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>La carpeta %1 del socket local de Vorla pertenece a otro usuario o otros pueden acceder a ella.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Archivos del torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Nombre del torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Publicador:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Creado con:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Fecha de creación:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Nombre original</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nombre guardado</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Número de piezas:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Tamaño de pieza:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Enlace magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackers</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Inicio de sesión del tracker</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Nodos DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Semillas web</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Iniciar descarga</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referente:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Renombrar:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>URL réplica</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Configuración del proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Lista de servidores proxy abiertos en Internet (sin autenticación)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Sin proxy</translation>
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
        <translation>Cargar la configuración de la lista de proxies</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Configuración básica</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Añadir un solo archivo al torrent</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Añadir una carpeta de archivos al torrent</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Añadir archivo:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Tamaño total:</translation>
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
        <translation>Ruta del torrent:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackers:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Usar trackers predeterminados</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL del publicador:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Añadir nodos DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Añadir semillas web</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Marcar el torrent como privado</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Activar la supersiembra</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Atrás</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Nueva tarea HTTP/FTP</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Elegir la ubicación de guardado</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>La URL no es correcta. Compruebe la URL introducida.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>La ruta elegida no existe. Elija otra.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Ya existe un archivo con el mismo nombre. Elija otra ubicación o nombre de archivo.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Una o varias URL réplica no son válidas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Propiedades de la tarea HTTP/FTP</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Nueva tarea BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 tamaño de archivos - %3 de espacio libre</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Error al cargar el torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>No se pudo copiar el archivo torrent a %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Error al descargar el torrent. Pruebe con otro.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Propiedades de la tarea BT</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Archivo demasiado grande. Compruebe que sea un torrent válido.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>El archivo está vacío. Compruebe que sea un torrent válido.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>No es un archivo torrent válido. Elija otro.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Crear nuevo torrent</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Añadir carpeta:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Añadir un archivo al torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>No se pudo leer la carpeta: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Se está creando un torrent. Espere a que termine.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Creado con Vorla. Más descargas en %1.</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Enlace magnet o info hash no válido</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Enlace magnet no válido</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Info hash no válido</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Introduzca la URL de un archivo torrent:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Introduzca un enlace magnet o un info hash:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Elegir la ubicación de guardado</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Error al descargar el torrent. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Elija una ubicación de guardado</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Descargas sin terminar: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Tiempo restante: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Programar tarea</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>No hay actualizaciones</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Actualización disponible.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Actualización cancelada</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Error de actualización: no se puede conectar con el servidor.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Velocidad de descarga: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Velocidad de subida: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Ninguna tarea en curso</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Error de actualización: el comprobador de actualizaciones no respondió.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Error en la solicitud</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Solicitud cancelada</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Programar tarea</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Apagar el equipo al terminar la descarga</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Programar una tarea temporizada</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Iniciar todas las descargas</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Pausar todas las descargas</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Detener todas las descargas</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>La tarea se iniciará cuando transcurra el tiempo.
Hora actual: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>No hay búsquedas</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Borrar el historial de búsqueda</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Nuevo torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Resultado de la creación del torrent</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Ruta del torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Enlace magnet:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Empezar a sembrar automáticamente</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>No se pudo crear el torrent: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Visite </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> para más descargas.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Modo de cifrado de flujo</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>El contenido seleccionado está bloqueado por el control parental.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Sus palabras clave están filtradas por el control parental.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Actualice a una versión más reciente para obtener mejores resultados.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>Archivos P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Vídeos web</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Más búsquedas</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Compartir archivo</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Convertir vídeo</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Compartir vídeo</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Grabar audio</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Convertir audio</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Foro</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Semillas</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Guardar como MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Guardar como MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Introduzca la URL de un vídeo web</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Reproducir vídeo</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Descargar vídeo</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Reproducir música</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Descargar música</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Introduzca la URL de un vídeo web (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Introduzca una URL de vídeo web válida</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Confirme que es mayor de 18 años</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Búsqueda bloqueada</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Ver más</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Es necesario iniciar sesión. Pulse «Ver más» para obtener detalles.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>¿No encuentra lo que busca? Pulse aquí para más búsquedas.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>No se pudo conectar con el servidor. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libros</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imágenes</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>No se puede conectar con el servidor</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Deje su comentario</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Se agotó el tiempo de la solicitud</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Comentar al terminar la descarga</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Error en la solicitud</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Comentarios y valoraciones de usuarios</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Sin comentarios</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Ya ha comentado</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>No se encontraron resultados.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Descargado:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Disponibilidad:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Copias distribuidas:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Activar la supersiembra</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Límite de descarga:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Límite de subida:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Proporción:</translation>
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
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nombre guardado</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Pares</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Vel. de descarga</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Vel. de subida</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Subido</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Límite de descarga</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Límite de subida</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Tarea actual</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Vel. de descarga:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Conexiones:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Tiempo activo:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Trackers de reserva:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Tamaño total:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Vel. de subida:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Subido:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Semillas:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Tiempo sembrando:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Próximo anuncio:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Tamaño de descarga:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Dañado:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Desperdiciado:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Pares:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Torrent privado:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Tracker actual:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Estadísticas globales</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Puerto de escucha:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Tamaño de la caché:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Nodos DHT activos:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Aciertos de caché de lectura:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Número de conexiones:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Aciertos de caché de escritura:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Hash SHA-1 del archivo:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Ubicación del host:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>URL de origen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Todas las tareas</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Compartiendo/Sembrando</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartiendo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Descargas populares</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Mi biblioteca</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Tareas</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Descarga BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Modo de límite de ancho de banda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Idiomas</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Barra de búsqueda</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Panel de velocidad</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Abrir archivo torrent</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Iniciar tarea</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Detener tarea</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>Abrir URL de torrent</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Abrir enlace magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Descarga HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Descarga de imágenes web</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Crear nuevo torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Crear torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Ancho de banda bajo</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Ancho de banda medio</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Ancho de banda alto</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Programar tarea</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Mostrar ventana flotante</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Ejecutar al iniciar el sistema</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Vigilar el portapapeles</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Avisar al terminar una tarea</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Página de búsqueda</translation>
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
        <translation>Reproducir vídeo MP4/FLV</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Verificar integridad de archivos</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Convertir audio/vídeo</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Recomendar a un amigo</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Enlazar con nosotros</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Informar de errores</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>Acerca de Vorla</translation>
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
        <translation>Eliminar solo la tarea</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Eliminar tarea y archivos</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Subir en la cola</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Bajar en la cola</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Volver a comprobar archivos</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Volver a anunciar al tracker</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir carpeta contenedora</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Exportar torrent</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Iniciar todas las tareas</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Pausar todas las tareas</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Detener todas las tareas</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Carpeta de descargas</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Aumentar prioridad</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Disminuir prioridad</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Vista previa del archivo multimedia</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Buscar ubicación</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Bloquear par</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>Filtro IP</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Desbloquear todas las IP</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Mostrar Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Mostrar/ocultar Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>Documentos recientes</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mis documentos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Buscar fuentes BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Buscar vídeos web</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Más búsquedas...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Añadir categoría</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Capturar audio/vídeo</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Descargar imágenes web</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>NO se ha encontrado Recaster en su equipo. ¿Desea descargarlo e instalarlo?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>Un gestor de descargas para HTTP, FTP y BitTorrent.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivos comprimidos</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nueva categoría</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Añadir un sitio web a marcadores</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL del sitio web</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>La URL no es correcta. Pruebe con otra.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Nombre del sitio web</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Añadir archivos a la biblioteca</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>¿Seguro que desea eliminar esta categoría?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Este torrent ya existe. Elija otro.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Ya existe una tarea con la misma ruta. No se puede añadir esta tarea.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>NO es un archivo torrent válido. Elija otro.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>El enlace del torrent no es válido. Pruebe con otro.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Enlace magnet no válido. Pruebe con otro.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>El info hash no es válido. Pruebe con otro.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>No se pudo guardar la tarea. Compruebe que la carpeta de configuración admita escritura.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Abrir archivo torrent</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Sembrando</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>No existe</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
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
        <translation>Más alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>%1 archivos en total - %2 páginas</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Obteniendo</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>False</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>La supersiembra solo se recomienda para el sembrador inicial. ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Cancelar tarea programada</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Tarea programada</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Apagar el equipo al terminar la descarga</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Apagar el equipo</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Iniciar todas las tareas</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Pausar todas las tareas</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Detener todas las tareas</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Red DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Intercambio de pares</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>Cliente BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Semilla web</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Usted ahoga al par</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>El par le ahoga</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>El par está interesado en su archivo</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Usted está interesado en el archivo del par</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Negociación del protocolo</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Conexión saliente</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Par en modo de subida</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Cifrado]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>¿Seguro que desea bloquear este par?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Ocultar Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Aviso de actualización</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Ninguna tarea en curso</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>¿Eliminar la tarea y los archivos? Pulse Aceptar para confirmar.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avanzado...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Esta tarea está dañada. No se puede exportar el torrent.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>No se pudo exportar el torrent.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla no puede recibir enlaces de inicios posteriores del programa: no se puede abrir su socket local (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Escribiendo las descargas en el disco antes de cerrar Vorla...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>El script del sitio superó su límite de tiempo.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>El script del sitio no terminó dentro de su tiempo máximo de ejecución.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>El script del sitio usó más tiempo de procesador del permitido.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>El script del sitio usó más memoria de la permitida.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>El script del sitio abrió demasiadas solicitudes.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>La expresión regular del script del sitio está anidada demasiado profundamente.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>El script del sitio se detuvo con un error.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>El script del sitio ocupa más de %1 MiB.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>El script del sitio fue detenido.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>Falló el programa que ejecuta los scripts de sitios.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>La respuesta del script del sitio ocupa más de %1 MiB.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>El sitio de vídeo no respondió al script del sitio.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>El script del sitio no encontró ningún vídeo en esta página.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>No hay ningún script de sitio utilizable para este sitio de vídeo.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>El script del sitio dio una dirección que no se puede descargar.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Del script de sitio %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Servicio de vídeo no compatible</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Streaming de Adobe Flash</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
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
        <translation>Obteniendo información...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Actualizando información...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>En cola...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Convirtiendo...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertido</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Reanudando...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Es necesario iniciar sesión...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>No se puede crear la carpeta de destino</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>No se puede crear el archivo de destino</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>Ya hay otra descarga activa</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Tamaño de archivo no válido</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>Falta el vídeo que se iba a reanudar</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>No se puede reanudar la descarga</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>No se pueden añadir datos al archivo</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>Se ha alcanzado el número máximo de redirecciones HTTP</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Se agotó el tiempo de conexión con el servidor remoto</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>El servidor remoto rechazó la conexión (no acepta solicitudes)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>No se encontró el nombre del host remoto (nombre de host no válido)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>Se denegó el acceso al contenido remoto</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>No se encontró el contenido remoto en el servidor </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>Falta flvstreamer (no se puede descargar del servidor RTMP)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>No se puede abrir el archivo de destino</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Error al conectar con el servidor RTMP</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>No se puede reanudar el archivo FLV</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Descarga incompleta (por errores de descarga)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Error al iniciar el hilo de trabajo</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>No se encontró el archivo que se iba a reanudar</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Error de conexión: no se puede descargar el vídeo</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Imprimir documento</translation>
    </message>
</context>
</TS>
