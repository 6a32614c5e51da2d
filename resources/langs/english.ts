<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>This is an executable file.
Please scan it before opening.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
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
        <translation>Settings</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Virus Scan</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Disk Cache</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>General Settings</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Basic Settings</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Start Vorla automatically on system startup</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimize to system tray icon by clicking close button</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Prompt on completion of a task</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Check update automatically each time on Vorla startup</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Speed panel bandwidth display limit:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Show floating window</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Download Settings</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Downloaded to:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Enable monitoring clipboard URL file types</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>File types to monitor:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Maximum number of splits for HTTP/FTP task</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Customized</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>Maximum failure retry times:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Network Settings</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Listening Port Range and Port Forwarding</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Listening port -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Random ports</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Enable UPnP port mapping</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Enable NAT-PMP port mapping</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Connection and Bandwidth</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Maximum number of connections:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Half-open TCP connection limit</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Bandwidth limit</translation>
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
        <translation>Sharing and Seeding</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Share ratio (Upload/Download):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Maximum seeding time:</translation>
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
        <translation>Resource Discovery Strategies</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT Networks</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (Local Service Discovery)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Vorla Network</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy Settings</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>List of open proxy servers</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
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
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Searching Resources</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Non Proxy</translation>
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
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Load settings from proxy server list</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - HTTP/FTP Downloads</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - P2P Downloads</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Security Settings</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Encrypt incoming and outgoing data streams</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Block the following ranges of IP addresses</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Content Lock Settings</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>Content locking allows you to filter specified search keywords and lock some content under parental control.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Please enter password to unlock</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Please enter your password twice to lock</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Keywords:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Virus Scan Settings</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Scan downloaded files by the following Anti-Virus program</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Program path:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Program arguments:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Disk Cache Settings</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Auto-managed by Vorla</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Customized settings</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Cache size:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Cache timeout:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Reset All</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>Are you sure to reset all settings? Press OK to confirm.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>Content is locked. Last modification time:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>Content NOT locked. Last modification time:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Please enter your password twice.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>The two passwords do not match.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Please enter a password containing minimum 6 characters or numbers.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Passwords do not match.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Choose save path</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Choose Anti-virus scanning program</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host not found</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Connection timed out</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>Server closed the connection</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Secure connection failed: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>Server answered %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>FTP error: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Cannot write %1: the file holds %2 bytes instead of %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Cannot write %1: another file has taken its place</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Not written: another task uses %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Not written: %1 is already there and is not this task&apos;s</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>The torrent&apos;s metadata is larger than the %1 bytes this program takes</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>Server sent more than the %1 bytes it announced</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>Server ended the file after %1 of the %2 bytes it announced</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>Server sent contradicting lengths</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>File changed on the server</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>Server sent another part of the file than was asked for</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Too many redirects</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Redirected to an address that cannot be fetched</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>Server closed the connection before the end</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>No connection to the server</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>Server did not tell the file&apos;s size</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Invalid HTTP response</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>Server sent a header that is too long</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>Server sent a length that is not a plain number</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>Server sent the file in a transfer coding that is not read: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>The end of a chunked reply is malformed</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>The %1 holds a line break or a NUL character; nothing was sent</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (redirect %2, at %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Secure connection failed</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Proxy not found</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>Proxy refused the connection</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>No connection to the proxy</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>Proxy refused the request</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>Proxy answered %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Network error (code %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>The address cannot be fetched over HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>A chunk of the reply does not match its size line</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Not written: %1 is gone</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>Aborted</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>Invalid argument: it holds a line break or a NUL character</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Connecting to host failed:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Login failed:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Downloading file failed:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connection closed</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Connection timed out</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>The server&apos;s reply is too long</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Invalid piece length: %1 bytes.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Failed to list %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 holds no data to put into a torrent.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Failed to read %1: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>The torrent creation was stopped.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Failed to write %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Failed to create the torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>The torrent file is empty.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>The files became shorter while they were read.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>The file became shorter while it was read.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Not a regular file.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>The SHA-1 digest is not available.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Request aborted</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>%1 field</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>user name</translation>
    </message>
    <message>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>proxy&apos;s host name</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>proxy&apos;s user name</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>proxy&apos;s password</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>The running Vorla did not answer.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>The running Vorla closed the connection without taking it.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla is already running, but its local socket cannot be used: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla is already running, but it does not answer on its local socket (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>The local socket %1 belongs to another user; the link was not sent.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla is already running</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>The link could not be handed to the running Vorla (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>New Task</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Files in Torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Torrent Name:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Publisher:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>Torrent Creating Program:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Creation Time:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Original File Name</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Saved File Name</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>File Size</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>File Save Path:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Basic Information</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Number of Pieces:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Length of Piece:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info Hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Magnet Link</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>More Information</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackers</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Tracker Login</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT Nodes</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web Seeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Start Download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referer:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Save Path:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Rename:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>Mirror URLs</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy Settings</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>List of open proxy servers over Internet (without authentication)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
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
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Non Proxy</translation>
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
        <translation>Load settings from proxy server list</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Basic Settings</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Add single file to Torrent</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Add folder of files to Torrent</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Add File:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Total Size:</translation>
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
        <translation>Torrent Path:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackers:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Use Default Trackers</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>Publisher URL:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Add DHT Nodes</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Add Web Seeds</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Set Torrent as Private</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Enable Super Seeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Back</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>New HTTP/FTP Task</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Choose save path</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>This is an incorrect URL. Please check the validity of input URL.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>The path you choose does not exist. Please choose another one.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>A file with the same name already exists. Please choose another save path or file name.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>One or more mirror URLs are not valid.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>HTTP/FTP Task Properties</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>New BT Task</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 File Size - %3 Free Disk Space</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Error loading Torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>The torrent file could not be copied to %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Failed to download Torrent. Please try another one.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>BT Task Properties</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>File too large. Please check if it is a valid Torrent.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>File is empty. Please check if it is a valid Torrent.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>This is not a valid Torrent file. Please choose another one.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Create New Torrent</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Add Folder:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Add a file to Torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Failed to read folder: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;All Files (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>A torrent is being created. Please wait until it has finished.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Created with Vorla. Visit %1 for more downloads.</translation>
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
        <translation>Save Path:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Invalid URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Invalid Magnet Link or Info Hash</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Invalid Magnet Link</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Invalid Info Hash</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Please enter the URL of a Torrent file:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Please enter a Torrent Magnet Link or Info Hash:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Failed to open file</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Choose save path</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Failed to download Torrent. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Please choose a save path</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Unfinished download tasks: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Remaining time: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Schedule Task</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>No update</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Update available.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Update cancelled</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Update failed - cannot connect to server.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Download rate: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Upload rate: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>No running task</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Update failed - the update checker did not answer.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Failed to open file</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Request failed</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Request aborted</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Schedule Task</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Turn off computer after download finish</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Schedule a timed task</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>hours</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Start all downloads</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Pause all downloads</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Stop all downloads</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>Task will be started after the time expires.
Current Time: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>No Search Records</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Clear Search History</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>New Torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Torrent Generation Results</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Torrent Path:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info Hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Magnet Link:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Start seeding automatically</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Failed to create Torrent: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>Please visit </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> for more downloads.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Stream Encryption Mode</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>The selected content has been locked for parental control.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>Your input keywords are filtered by parental control.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Please upgrade to a newer version for better results.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P Files</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Web Videos</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>More Searches</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>Share File</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Record Video</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Convert Video</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Share Video</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Record Audio</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Convert Audio</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Save as MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Save as MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Please enter web video URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Play Video</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Download Video</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Play Music</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Download Music</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Please enter web video URL (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Enter a valid web video URL</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Please confirm you are over 18 years old</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Search locked</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>View more</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Require login. Click &apos;View more&apos; for details.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>No suitable results? Click here for more searches.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Failed to connect to server. Please try it again later.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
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
        <translation>Game</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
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
        <translation>Others</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Unable to connect to server</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Make Your Comment</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Request timeout</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Comment after downloading finish</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Request failed</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>User comments and ratings</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>No comment</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Already made a comment</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Movie</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>No results were found.</translation>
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
        <translation>Task Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Completion Progress</translation>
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
        <translation>Sources</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Time Left</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Time Elapsed</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Creation Time</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Downloaded:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Availability:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Distributed Copies:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Enable Super Seeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Download Limit:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Upload Limit:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Share Ratio:</translation>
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
        <translation>Save Path:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Saved File Name</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peers</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Peer IP Address</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Peer Status</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>Peer Type</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>Peer Client</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>Peer Source</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Peer Progress</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Download Rate</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Upload Rate</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Uploaded</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Download Limit</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Upload Limit</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>User Comments</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Current Task</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>State:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Download Rate:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Connections:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Active Time:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Backup Trackers:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Total Size:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Upload Rate:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Uploaded:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seeds:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Seeding Time:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Next Announce:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Download Size:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Corrupted:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Wasted:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peers:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Private Torrent:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Current Tracker:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Global Statistics</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Listening Port:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Cache Size:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Active DHT Nodes:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Read Cache Hits:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Number of Connections:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Write Cache Hits:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Preview:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>File SHA-1 Hash:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>URL Host Location:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>Source URLs</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>All Tasks</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Sharing/Seeding</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Sharing</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Popular Downloads</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>My Library</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date Modified</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Tasks</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT Download</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Bandwidth Limit Mode</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Languages</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Utility Tools</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Main Toolbar</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Search Bar</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Speed Display Panel</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Utility Tools</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Open Torrent File</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Start task</translation>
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
        <translation>Stop task</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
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
        <translation>Open Torrent URL</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>Open Magnet Link</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP Download</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Web Image Download</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Create New Torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Create Torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Low Bandwidth</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Medium Bandwidth</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>High Bandwidth</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Auto Mode</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Schedule Task</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Show Floating Window</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Run at System Startup</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Monitor Clipboard</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Prompt on Task Completion</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Search Page</translation>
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
        <translation>Play MP4/FLV Video</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Verify File Integrity</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Convert Audio/Video</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>FAQs</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Tell a Friend</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Link to Us</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Report Bugs</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>About Vorla</translation>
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
        <translation>Delete Task Only</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Delete task</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Delete Task and Files</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Move Up Queue</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Move Down Queue</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Move to Top</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Move to Bottom</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Recheck Files</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Reannounce Tracker</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Open Containing Folder</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Export Torrent</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Start All Tasks</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Pause All Tasks</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Stop All Tasks</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Download Folder</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Increase Priority</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Decrease Priority</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Preview Media File</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Look Up for Location</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Block Peer</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP Filter</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Unblock All IP</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Show Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Show/Hide Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>My Recent Documents</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>My Documents</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>User Home Folder</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Search BT Resources</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Search Web Videos</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>More Searches...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Add Category</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Capture Audio/Video</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>New Task</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Delete Task</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Download Web Images</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster NOT found on your machine. Do you want to download and install it?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>A download manager for HTTP, FTP and BitTorrent.</translation>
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
        <translation>Archive</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>New category</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Bookmark a website</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Website URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>It is an incorrect URL. Please try another one.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Website name</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Add files to library</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Are you sure to delete this category?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>The same Torrent already exists. Please choose another one.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>A task with the same path already exists. This task cannot be added.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>It is NOT a valid Torrent file. Please choose another one.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>It is an invalid Torrent link. Please try another one.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Invalid Magnet Link. Please try another one.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>This is an invalid Info Hash. Please try another one.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>The task could not be saved. Please check that the settings folder is writable.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Open Torrent file</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;All Files (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Seeding</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Not exist</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Higher</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Highest</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignored</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>Total %1 Files - %2 Pages</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Retrieving</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Queued</translation>
    </message>
    <message>
        <source>True</source>
        <translation>True</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>Super seeding is recommended only for initial seeder. Are you sure to continue?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Cancel Scheduled Task</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Task Scheduled</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Turn off computer after download finish</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Turn off computer</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Log off</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Start all tasks</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Pause all tasks</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Stop all tasks</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT network</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Peer exchange</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Local network</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT Client</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web Seed</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>You choked peer</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>Peer choked you</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>Peer interested in your file</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>You interested in peer&apos;s file</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Protocol handshake</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Outward connection</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer in upload mode</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Queuing</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Encrypted]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Are you sure to block this peer?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Hide Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Update Notification</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>No running task</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Delete both task and files? Press OK to confirm.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Advanced...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>This task is corrupted. Torrent cannot be exported.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>The torrent could not be exported.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Writing the downloads to disk before Vorla ends...</translation>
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
        <translation>The site script ran longer than its time limit.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>The site script did not finish within its run time limit.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>The site script used more processor time than allowed.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>The site script used more memory than allowed.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>The site script opened too many requests.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>The site script&apos;s regular expression is too deeply nested.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>The site script stopped with an error.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>The site script is larger than %1 MiB.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>The site script was stopped.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>The site script runner failed.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>The site script&apos;s answer is larger than %1 MiB.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>The video site did not answer the site script.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>The site script found no video on this page.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>There is no usable site script for this video site.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>The site script gave an address that cannot be downloaded.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>From the site script %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Unsupported video service</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Adobe Flash streaming</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Invalid URL</translation>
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
        <translation>Getting info...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Updating info...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>Queued...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Downloaded</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Converting...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Converted</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Resuming...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Need login...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/sec</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Unable to create the destination dir</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Unable to create the destination file</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Invalid URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>An another download is already active</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Invalid file size</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>The video to resume is missing</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Unable resume the download</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Unable append data to file</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>The maximum allowed http redirections has been reached</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>The connection to the remote server timed out</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>The remote server refused the connection (the server is not accepting requests)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>The remote host name was not found (invalid hostname)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>The access to the remote content was denied</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>The remote content was not found at the server </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer is missing (impossible download from RTMP server)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Unable to open the destination file</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Failed to connect with RTMP server</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Unable to resume the FLV file</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Download incomplete (due to download errors)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Failed on initialize the pthread_create</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>File to resume not found</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Connection error: Unable to download the video</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>Print Document</translation>
    </message>
</context>
</TS>
