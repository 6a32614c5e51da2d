<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>∞ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>∞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socks5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>512 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1024 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2048 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4096 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApOpenLinkGui</name>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No running task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>∞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play MP4/FLV Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>العربية</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>danske</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>suomalainen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ελληνικά</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>italiano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日本語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>한국어</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>norske</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>polski</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Português</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Русский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Español</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>svenska</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ไทย</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Türk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Український</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Task Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No running task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoItem</name>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
