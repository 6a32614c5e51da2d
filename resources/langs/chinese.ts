<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>这是一个可执行文件。
打开前请先进行病毒扫描。</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ApConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>病毒扫描</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>磁盘缓存</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>系统启动时自动运行 Vorla</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>点击关闭按钮时最小化到系统托盘</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>任务完成时提示</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>每次启动 Vorla 时自动检查更新</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>速度面板显示上限：</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>显示悬浮窗</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>下载设置</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>保存到：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>监视剪贴板中以下类型文件的 URL</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>监视的文件类型：</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>HTTP/FTP 任务的最大分段数</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>失败后最大重试次数：</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>监听端口范围与端口转发</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>监听端口 -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>随机端口</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>启用 UPnP 端口映射</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>启用 NAT-PMP 端口映射</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>连接与带宽</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>最大连接数：</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>TCP 半开连接数限制</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>带宽限制</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>上传：</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>下载：</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>共享与做种</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>分享率（上传/下载）：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>最长做种时间：</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>资源搜索策略</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT 网络</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD（本地服务发现）</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Vorla 网络</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>代理设置</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>公开代理服务器列表</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主机：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>代理 - 搜索资源</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>不使用代理</translation>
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
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>从代理服务器列表载入设置</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>代理 - HTTP/FTP 下载</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>代理 - P2P 下载</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>安全设置</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>加密传入和传出的数据流</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>屏蔽以下 IP 地址段</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>内容锁定设置</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>内容锁定可以过滤指定的搜索关键词，并通过家长控制锁定部分内容。</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>请输入密码以解锁</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>请输入两次密码以锁定</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>关键词：</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>病毒扫描设置</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>使用以下杀毒软件扫描下载的文件</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>程序路径：</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>程序参数：</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>磁盘缓存设置</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>由 Vorla 自动管理</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>缓存大小：</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>缓存超时：</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>确定要重置所有设置吗？按“确定”确认。</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>内容已锁定。最后修改时间：</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>内容未锁定。最后修改时间：</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>请输入两次密码。</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>请输入至少 6 位字母或数字的密码。</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>密码不一致。</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>选择保存路径</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>选择杀毒程序</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1：“%2”中的端口必须小于“%3”中的端口。</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1：0 %2 的限制不会限制任何东西。请为“%3”和“%4”输入至少 1 %2，或选择“%5”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>“%1”到“%2”不是可以屏蔽的 IP 地址段：“%3”和“%4”必须是完整的地址，且“%4”不能小于“%3”。</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>请用“%1”添加要屏蔽的 IP 地址段，或取消勾选“%2”。</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>请用“%1”选择杀毒软件，或取消勾选“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>“%1”不是可以运行的程序。请用“%2”选择杀毒软件。</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>未找到主机</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>服务器关闭了连接</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>安全连接失败：%1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>服务器响应 %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>FTP 错误：%1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>无法写入 %1：文件有 %2 字节，而不是 %3 字节</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>无法写入 %1：另一个文件占据了它的位置</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>未写入：另一个任务正在使用 %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>未写入：%1 已存在且不属于此任务</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>种子的元数据超过了本程序接受的 %1 字节</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>服务器发送的数据超过了它声明的 %1 字节</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>服务器在它声明的 %2 字节中只发送了 %1 字节就结束了文件</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>服务器发送了相互矛盾的长度</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>服务器上的文件已更改</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>服务器发送的不是所请求的文件部分</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>重定向次数过多</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>重定向到了无法下载的地址</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>服务器在传输结束前关闭了连接</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>没有与服务器的连接</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>服务器没有告知文件大小</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>HTTP 响应无效</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>服务器发送的头部过长</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>服务器发送的长度不是一个纯数字</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>服务器使用了不支持的传输编码发送文件：%1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>分块响应的结尾格式错误</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 包含换行符或 NUL 字符；未发送任何内容</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1（第 %2 次重定向，位于 %3）</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>安全连接失败</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>找不到代理</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>代理拒绝了连接</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>没有与代理的连接</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>代理拒绝了请求</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>代理响应 %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>网络错误（代码 %1）</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>无法通过 HTTP 下载该地址</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>响应中的一个分块与其大小行不符</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>未写入：%1 已不存在</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>参数无效：包含换行符或 NUL 字符</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>连接主机失败：
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>登录失败：
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>下载文件失败：
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>连接已关闭</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>服务器响应过长</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>分块大小无效：%1 字节。</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>无法列出 %1：%2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 中没有可放入种子的数据。</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>种子创建已停止。</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>无法创建种子：%1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>种子文件为空。</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>这些文件在读取过程中变短了。</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>该文件在读取过程中变短了。</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>不是普通文件。</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>SHA-1 摘要不可用。</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>请求已中止</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>头部字段 %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>代理的主机名</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>代理的用户名</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>代理的密码</translation>
    </message>
</context>
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>正在运行的 Vorla 没有应答。</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>正在运行的 Vorla 未接收链接就关闭了连接。</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>无法将路径交给正在运行的 Vorla，因为它包含“}”：%1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla 已在运行，但无法使用它的本地套接字：%1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla 已在运行，但它没有在本地套接字上应答（%1）。</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>本地套接字 %1 属于另一个用户；未发送链接。</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla 已在运行</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>无法将链接交给正在运行的 Vorla（%1）。</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Vorla 本地套接字所在的文件夹 %1 属于另一个用户，或其他用户可以访问。</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>种子中的文件</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>种子名称：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>发布者：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>制作程序：</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>原始文件名</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>保存的文件名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>分块数量：</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>分块大小：</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>信息哈希：</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>磁力链接</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>更多信息</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Tracker 登录</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT 节点</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web 种子</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>开始下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>引用页：</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>重命名：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>身份验证</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>镜像 URL</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>代理设置</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>互联网上的公开代理服务器列表（无需验证）</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主机：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>不使用代理</translation>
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
        <translation>从代理服务器列表载入设置</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>向种子添加单个文件</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>向种子添加文件夹</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>添加文件：</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>总大小：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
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
        <translation>种子路径：</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Tracker：</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>使用默认 Tracker</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>发布者 URL：</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>注释：</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>添加 DHT 节点</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>添加 Web 种子</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>设为私有种子</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>启用超级做种</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 上一步</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>下一步 &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>新建 HTTP/FTP 任务</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>选择保存路径</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>URL 不正确，请检查输入的 URL 是否有效。</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>所选路径不存在，请另选一个。</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>已存在同名文件，请选择其他保存路径或文件名。</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>一个或多个镜像 URL 无效。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>HTTP/FTP 任务属性</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>新建 BT 任务</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 文件大小 - %3 可用磁盘空间</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>载入种子出错：%1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>无法将种子文件复制到 %1。</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>下载种子失败，请尝试其他种子。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>BT 任务属性</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>文件过大，请检查是否为有效的种子。</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>文件为空，请检查是否为有效的种子。</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>这不是有效的种子文件，请另选一个。</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>创建新种子</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>添加文件夹：</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>向种子添加文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>无法读取文件夹：%1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>种子 (*.torrent);;所有文件 (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>正在创建种子，请等待完成。</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>由 Vorla 创建。更多下载请访问 %1。</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL 无效</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>磁力链接或信息哈希无效</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>磁力链接无效</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>信息哈希无效</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>请输入种子文件的 URL：</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>请输入磁力链接或信息哈希：</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>选择保存路径</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>下载种子失败。%1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>请选择保存路径</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>未完成的下载任务： </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>剩余时间： </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>计划任务</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>没有更新</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>有可用更新。</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>更新已取消</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>更新失败 - 无法连接到服务器。</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>下载速度： </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>上传速度： </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>没有正在运行的任务</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>更新失败 - 更新检查程序没有应答。</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>请求失败</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>请求已中止</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>计划任务</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>下载完成后关机</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>设置定时任务</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>开始所有下载</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>暂停所有下载</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>停止所有下载</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>时间到后将开始执行任务。
当前时间： </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>没有搜索记录</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>清除搜索历史</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>新种子</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>种子生成结果</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>种子路径：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>信息哈希：</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>磁力链接：</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>自动开始做种</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>无法创建种子：%1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>请访问 </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> 获取更多下载。</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>流加密模式</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>所选内容已被家长控制锁定。</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>您输入的关键词已被家长控制过滤。</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>请升级到新版本以获得更好的结果。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P 文件</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>网络视频</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>更多搜索</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>排行</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>分享文件</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>录制视频</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>转换视频</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>分享视频</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>录制音频</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>转换音频</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>论坛</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>种子数</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>保存为 MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>保存为 MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>请输入网络视频 URL</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>下载视频</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>播放音乐</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>下载音乐</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>请输入网络视频 URL (?)：</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>请输入有效的网络视频 URL</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>请确认您已年满 18 岁</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>搜索已锁定</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>查看更多</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>需要登录。点击“查看更多”了解详情。</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>没有合适的结果？点击此处进行更多搜索。</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>连接服务器失败，请稍后重试。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>图书</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>动漫</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>无法连接到服务器</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>发表评论</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>请求超时</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>下载完成后评论</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>请求失败</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>用户评论与评分</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>暂无评论</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>已评论过</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>未找到任何结果。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>完成进度</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>已下载：</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>可用性：</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>分布式副本：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>启用超级做种</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>下载限制：</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>上传限制：</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>分享率：</translation>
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
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>页：</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>保存的文件名</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>用户 IP 地址</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>用户状态</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>用户类型</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>用户客户端</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>用户来源</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>用户进度</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>下载速度</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>上传速度</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上传</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>下载限制</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>上传限制</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>用户评论</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>当前任务</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>下载速度：</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>连接数：</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>活动时间：</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>备用 Tracker：</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>总大小：</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>上传速度：</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>已上传：</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>种子：</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>做种时间：</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>下次汇报：</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>下载大小：</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>已损坏：</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>已丢弃：</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>私有种子：</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>当前 Tracker：</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>全局统计</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>监听端口：</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>缓存大小：</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>活动 DHT 节点：</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>读缓存命中：</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>连接数：</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>写缓存命中：</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>文件 SHA-1 哈希：</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>URL 主机位置：</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>来源 URL</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>全部任务</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>共享/做种</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>热门下载</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>我的库</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>任务(&amp;T)</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT 下载</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>带宽限制模式</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>实用工具(&amp;U)</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>搜索栏</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>速度显示面板</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>实用工具</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>打开种子文件</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>开始任务</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>停止任务</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>打开种子 URL</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>打开磁力链接</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP 下载</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>网页图片下载</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>创建新种子</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>创建种子</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>低带宽</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>中带宽</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>高带宽</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>计划任务</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>显示悬浮窗</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>开机时运行</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>监视剪贴板</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>任务完成时提示</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>搜索页</translation>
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
        <translation>播放 MP4/FLV 视频</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>校验文件完整性</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>音频/视频转换</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>推荐给朋友</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>链接到我们</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>报告错误</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>关于 Vorla</translation>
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
        <translation>仅删除任务</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>删除任务和文件</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>在队列中上移</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>在队列中下移</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>移至顶部</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>移至底部</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>重新校验文件</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>重新向 Tracker 汇报</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>打开所在文件夹</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>导出种子</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>开始所有任务</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>暂停所有任务</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>停止所有任务</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>提高优先级</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>降低优先级</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>预览媒体文件</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>查询位置</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>屏蔽用户</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP 过滤</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>解除所有 IP 屏蔽</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>显示 Vorla</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>显示/隐藏 Vorla</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>最近的文档</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文档</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>用户主文件夹</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>搜索 BT 资源</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>搜索网络视频</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>更多搜索...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>添加分类</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>捕获音频/视频</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>下载网页图片</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>您的电脑上未找到 Recaster。是否下载并安装？</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>支持 HTTP、FTP 和 BitTorrent 的下载管理器。</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>新分类</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>将网站加入书签</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>网站 URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>URL 不正确，请尝试其他 URL。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>网站名称</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>添加文件到库</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>确定要删除此分类吗？</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>相同的种子已存在，请另选一个。</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>已存在相同路径的任务，无法添加此任务。</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>这不是有效的种子文件，请另选一个。</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>种子链接无效，请尝试其他链接。</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>磁力链接无效，请尝试其他链接。</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>信息哈希无效，请尝试其他值。</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>无法保存任务。请检查设置文件夹是否可写。</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>打开种子文件</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>种子 (*.torrent);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>做种中</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在校验</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>较高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>共 %1 个文件 - %2 页</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>正在获取</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message>
        <source>True</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>超级做种仅建议初始做种者使用。确定要继续吗？</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>取消计划任务</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>任务已计划</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>下载完成后关机</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>开始所有任务</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>暂停所有任务</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>停止所有任务</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT 网络</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>用户交换</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>本地网络</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT 客户端</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web 种子</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>您阻塞了该用户</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>该用户阻塞了您</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>用户对您的文件感兴趣</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>您对该用户的文件感兴趣</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>协议握手</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>传出连接</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>用户处于上传模式</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>排队中</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [已加密]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>确定要屏蔽此用户吗？</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>隐藏 Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>更新通知</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>没有正在运行的任务</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>删除任务和文件？按“确定”确认。</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>高级...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>此任务已损坏，无法导出种子。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>无法导出种子。</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla 无法接收以后启动程序时传来的链接：无法打开它的本地套接字（%1）。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>正在将下载内容写入磁盘，然后退出 Vorla...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>站点脚本的运行时间超出了时间限制。</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>站点脚本未能在运行时限内完成。</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>站点脚本占用的处理器时间超出了允许范围。</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>站点脚本占用的内存超出了允许范围。</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>站点脚本打开的请求过多。</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>站点脚本的正则表达式嵌套过深。</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>站点脚本因错误而停止。</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>站点脚本大于 %1 MiB。</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>站点脚本已被停止。</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>站点脚本运行程序出错。</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>站点脚本的回复大于 %1 MiB。</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>视频网站没有响应站点脚本。</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>站点脚本在此页面上未找到视频。</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>此视频网站没有可用的站点脚本。</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>站点脚本给出的地址无法下载。</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>来自站点脚本 %1：</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>不支持的视频服务</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Adobe Flash 流媒体</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL 无效</translation>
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
        <translation>正在获取信息...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>正在更新信息...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>排队中...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>正在转换...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>已转换</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>已屏蔽</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>正在恢复...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>需要登录...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/秒</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>无法创建目标文件夹</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>无法创建目标文件</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL 无效</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>已有另一个下载正在进行</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>文件大小无效</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>要恢复的视频不存在</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>无法恢复下载</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>无法向文件追加数据</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>已达到 HTTP 重定向次数上限</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>连接远程服务器超时</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>远程服务器拒绝连接（服务器不接受请求）</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>未找到远程主机名（主机名无效）</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>访问远程内容被拒绝</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>服务器上未找到远程内容 </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>缺少 flvstreamer（无法从 RTMP 服务器下载）</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>无法打开目标文件</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>连接 RTMP 服务器失败</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>无法恢复 FLV 文件</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>下载未完成（由于下载错误）</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>启动工作线程失败</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>未找到要恢复的文件</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>连接错误：无法下载视频</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>打印文档</translation>
    </message>
</context>
</TS>
