<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>これは実行ファイルです。
開く前にウイルススキャンを行ってください。</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>コンテンツ</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>ウイルススキャン</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>ディスクキャッシュ</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>全般設定</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>システム起動時に Vorla を自動的に起動する</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>閉じるボタンでシステムトレイに最小化する</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>タスク完了時に通知する</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Vorla の起動時に毎回アップデートを確認する</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>速度パネルの表示上限:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>フローティングウィンドウを表示する</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>ダウンロード設定</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>クリップボードを監視し次の種類のファイルの URL を検出する</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>監視するファイルの種類:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>HTTP/FTP タスクの最大分割数</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>失敗時の最大再試行回数:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>待ち受けポートの範囲とポート転送</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>待ち受けポート -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>ランダムなポート</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>UPnP ポートマッピングを有効にする</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>NAT-PMP ポートマッピングを有効にする</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>接続と帯域幅</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>最大接続数:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>TCP ハーフオープン接続の上限</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>帯域幅の制限</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>アップロード:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>ダウンロード:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>共有とシード</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>共有比 (アップロード/ダウンロード):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>最大シード時間:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>ソース検索の方法</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT ネットワーク</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (ローカルサービス検出)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Vorla ネットワーク</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>プロキシ設定</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>公開プロキシサーバーの一覧</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>ホスト:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>プロキシ - ソース検索</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>プロキシなし</translation>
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
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>プロキシサーバー一覧から設定を読み込む</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>プロキシ - HTTP/FTP ダウンロード</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>プロキシ - P2P ダウンロード</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>セキュリティ設定</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>送受信データストリームを暗号化する</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>次の IP アドレス範囲をブロックする</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>コンテンツロック設定</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>コンテンツロックでは、指定した検索キーワードをフィルターし、保護者による制限で一部のコンテンツをロックできます。</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>ロックを解除するにはパスワードを入力してください</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>ロックするにはパスワードを 2 回入力してください</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>キーワード:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>ウイルススキャン設定</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>ダウンロードしたファイルを次のウイルス対策ソフトでスキャンする</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>プログラムのパス:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>プログラムの引数:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>ディスクキャッシュ設定</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Vorla が自動的に管理する</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>カスタム設定</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>キャッシュサイズ:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>キャッシュの有効期間:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>すべてリセット</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>すべての設定をリセットしますか? OK を押すと確定します。</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>コンテンツはロックされています。最終更新日時:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>コンテンツはロックされていません。最終更新日時:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>パスワードを 2 回入力してください。</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>2 つのパスワードが一致しません。</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>6 文字以上の英数字でパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>パスワードが一致しません。</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>ウイルス対策プログラムを選択</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1:「%2」のポートは「%3」のポートより小さくしてください。</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: 0 %2 の制限では何も制限されません。「%3」と「%4」に 1 %2 以上を入力するか、「%5」を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>「%1」から「%2」はブロックできる IP アドレス範囲ではありません。「%3」と「%4」は完全なアドレスにし、「%4」を「%3」より小さくしないでください。</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>「%1」でブロックする IP アドレス範囲を追加するか、「%2」のチェックを外してください。</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>「%1」でウイルス対策ソフトを選ぶか、「%2」のチェックを外してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>「%1」は実行できるプログラムではありません。「%2」でウイルス対策ソフトを選んでください。</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>接続が拒否されました</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>ホストが見つかりません</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>サーバーが接続を閉じました</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>安全な接続に失敗しました: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>サーバーの応答: %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>FTP エラー: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>%1 に書き込めません: ファイルのサイズが %3 バイトではなく %2 バイトです</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>%1 に書き込めません: 別のファイルに置き換えられています</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>書き込んでいません: 別のタスクが %1 を使用しています</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>書き込んでいません: %1 は既に存在し、このタスクのものではありません</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>トレントのメタデータが、このプログラムが受け付ける %1 バイトを超えています</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>サーバーが通知した %1 バイトを超えるデータを送信しました</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>サーバーが通知した %2 バイトのうち %1 バイトでファイルを終えました</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>サーバーが矛盾する長さを送信しました</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>サーバー上のファイルが変更されました</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>サーバーが要求と異なるファイルの部分を送信しました</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>リダイレクトが多すぎます</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>取得できないアドレスにリダイレクトされました</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>サーバーが最後まで送信せずに接続を閉じました</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>サーバーに接続していません</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>サーバーがファイルのサイズを通知しませんでした</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>無効な HTTP 応答</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>サーバーが長すぎるヘッダーを送信しました</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>サーバーが単純な数値ではない長さを送信しました</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>サーバーがサポートされていない転送エンコーディングでファイルを送信しました: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>チャンク形式の応答の終わりが不正です</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 に改行または NUL 文字が含まれているため、何も送信していません</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (リダイレクト %2 回目、%3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>安全な接続に失敗しました</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>プロキシが見つかりません</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>プロキシが接続を拒否しました</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>プロキシに接続していません</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>プロキシが要求を拒否しました</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>プロキシの応答: %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>ネットワークエラー (コード %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>このアドレスは HTTP で取得できません</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>応答のチャンクがサイズ行と一致しません</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>書き込んでいません: %1 がなくなっています</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>中止しました</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>無効な引数: 改行または NUL 文字が含まれています</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>接続されていません</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>ホストへの接続に失敗しました:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>ログインに失敗しました:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>ファイルのダウンロードに失敗しました:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>接続が閉じられました</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>サーバーの応答が長すぎます</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>無効なピースサイズ: %1 バイト。</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>%1 の一覧を取得できません: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 にはトレントに含めるデータがありません。</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>トレントの作成を中止しました。</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>トレントを作成できません: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>トレントファイルが空です。</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>ファイル群が読み込み中に短くなりました。</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>ファイルが読み込み中に短くなりました。</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>SHA-1 ダイジェストを利用できません。</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>リクエストを中止しました</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>ヘッダーフィールド %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>プロキシのホスト名</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>プロキシのユーザー名</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>プロキシのパスワード</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>実行中の Vorla が応答しませんでした。</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>実行中の Vorla がリンクを受け取らずに接続を閉じました。</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>パスに「}」が含まれているため、実行中の Vorla に渡せません: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla は既に実行中ですが、そのローカルソケットを使用できません: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla は既に実行中ですが、ローカルソケットで応答しません (%1)。</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>ローカルソケット %1 は別のユーザーのものです。リンクは送信していません。</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla は既に実行中です</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>リンクを実行中の Vorla に渡せませんでした (%1)。</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Vorla のローカルソケット用フォルダー %1 は、別のユーザーが所有しているか、他のユーザーがアクセスできます。</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>トレント内のファイル</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>トレント名:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>発行者:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>作成ソフト:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>作成日時:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>元のファイル名</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>保存ファイル名</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本情報</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>ピース数:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>ピースサイズ:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>情報ハッシュ:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>マグネットリンク</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>トラッカーへのログイン</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT ノード</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web シード</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>ダウンロード開始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>リファラー:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>名前の変更:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>ミラー URL</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>プロキシ設定</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>インターネット上の公開プロキシサーバーの一覧 (認証なし)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>ホスト:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>プロキシなし</translation>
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
        <translation>プロキシサーバー一覧から設定を読み込む</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>ファイルを 1 つトレントに追加</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>フォルダーをトレントに追加</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>ファイルの追加:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>合計サイズ:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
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
        <translation>トレントのパス:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>トラッカー:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>既定のトラッカーを使用</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>発行者の URL:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>コメント:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>DHT ノードを追加</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Web シードを追加</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>プライベートトレントにする</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>スーパーシードを有効にする</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 戻る</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>次へ &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>新規 HTTP/FTP タスク</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>URL が正しくありません。入力した URL を確認してください。</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>選択したパスは存在しません。別のパスを選択してください。</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>同じ名前のファイルが既に存在します。別の保存先またはファイル名を選択してください。</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>1 つ以上のミラー URL が無効です。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>HTTP/FTP タスクのプロパティ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>新規 BT タスク</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 ファイルサイズ - %3 ディスク空き容量</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>トレントの読み込みエラー: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>トレントファイルを %1 にコピーできませんでした。</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>トレントのダウンロードに失敗しました。別のトレントを試してください。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>BT タスクのプロパティ</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>ファイルが大きすぎます。有効なトレントか確認してください。</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>ファイルが空です。有効なトレントか確認してください。</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>有効なトレントファイルではありません。別のファイルを選択してください。</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>新しいトレントを作成</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>フォルダーの追加:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>ファイルをトレントに追加</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>フォルダーを読み込めません: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>トレント (*.torrent);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>トレントを作成中です。完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Vorla で作成。その他のダウンロードは %1 へ。</translation>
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
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効な URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>無効なマグネットリンクまたは情報ハッシュ</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>無効なマグネットリンク</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>無効な情報ハッシュ</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>トレントファイルの URL を入力してください:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>マグネットリンクまたは情報ハッシュを入力してください:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>トレントのダウンロードに失敗しました。%1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>保存先を選択してください</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>未完了のダウンロード: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>残り時間: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>タスクのスケジュール</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>アップデートはありません</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>アップデートがあります。</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>アップデートをキャンセルしました</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>アップデートに失敗しました - サーバーに接続できません。</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>ダウンロード速度: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>アップロード速度: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>実行中のタスクはありません</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>アップデートに失敗しました - アップデートの確認プログラムが応答しませんでした。</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>リクエストに失敗しました</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>リクエストを中止しました</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>タスクのスケジュール</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>ダウンロード完了後にコンピューターの電源を切る</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>タイマータスクを設定</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>すべてのダウンロードを開始</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>すべてのダウンロードを一時停止</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>すべてのダウンロードを停止</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>時間が経過するとタスクが開始されます。
現在時刻: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>検索履歴はありません</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>検索履歴を消去</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>新規トレント</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>トレントの作成結果</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>トレントのパス:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>情報ハッシュ:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>マグネットリンク:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>自動的にシードを開始する</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>トレントを作成できません: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>その他のダウンロードは </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> へ。</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>ストリーム暗号化モード</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>選択したコンテンツは保護者による制限でロックされています。</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>入力したキーワードは保護者による制限でフィルターされています。</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>より良い結果を得るには新しいバージョンにアップグレードしてください。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P ファイル</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Web 動画</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>その他の検索</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>トップ</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>ファイルを共有</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>動画を録画</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>動画を変換</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>動画を共有</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>音声を録音</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>音声を変換</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>フォーラム</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>MP4 で保存</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>MP3 で保存</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Web 動画の URL を入力してください</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>動画を再生</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>動画をダウンロード</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>音楽を再生</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>音楽をダウンロード</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Web 動画の URL を入力してください (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>有効な Web 動画の URL を入力してください</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>18 歳以上であることを確認してください</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>検索はロックされています</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>もっと見る</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>ログインが必要です。詳しくは「もっと見る」をクリックしてください。</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>適切な結果がありませんか? ここをクリックしてその他の検索を行います。</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>サーバーに接続できませんでした。しばらくしてから再試行してください。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>書籍</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>アニメ</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>サーバーに接続できません</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>コメントを書く</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>リクエストがタイムアウトしました</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>ダウンロード完了後にコメント</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>リクエストに失敗しました</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>ユーザーのコメントと評価</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>コメントはありません</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>コメント済み</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>映画</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>結果が見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>タスク名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>ダウンロード済み:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>可用性:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>分散コピー数:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>スーパーシードを有効にする</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>ダウンロード制限:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>アップロード制限:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>共有比:</translation>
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
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>ページ:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>保存ファイル名</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>ピア</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>ダウンロード速度</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>アップロード速度</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>アップロード済み</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>ダウンロード制限</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>アップロード制限</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>ユーザーコメント</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>現在のタスク</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>ダウンロード速度:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>接続数:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>稼働時間:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>予備トラッカー:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>合計サイズ:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>アップロード速度:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>アップロード済み:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>シード:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>シード時間:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>次回アナウンス:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>ダウンロードサイズ:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>破損:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>無駄:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>ピア:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>プライベートトレント:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>現在のトラッカー:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>全体の統計</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>待ち受けポート:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>キャッシュサイズ:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>アクティブな DHT ノード:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>読み込みキャッシュヒット:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>接続数:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>書き込みキャッシュヒット:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>プレビュー:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>ファイルの SHA-1 ハッシュ:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>URL ホストの場所:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>ソース URL</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>すべてのタスク</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>共有/シード</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>人気のダウンロード</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>マイライブラリ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>タスク(&amp;T)</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT ダウンロード</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>帯域幅制限モード</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>ユーティリティ(&amp;U)</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>メインツールバー</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>検索バー</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>速度表示パネル</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>ユーティリティ</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>トレントファイルを開く</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>タスクを開始</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>タスクを停止</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>トレントの URL を開く</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>マグネットリンクを開く</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP ダウンロード</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Web 画像のダウンロード</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>新しいトレントを作成</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>トレントを作成</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>低帯域幅</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>中帯域幅</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>高帯域幅</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自動モード</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>タスクのスケジュール</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>フローティングウィンドウを表示</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>システム起動時に実行</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>クリップボードを監視</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>タスク完了時に通知</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>検索ページ</translation>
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
        <translation>MP4/FLV 動画を再生</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>ファイルの整合性を検証</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>音声/動画を変換</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>友達に紹介</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>当サイトへのリンク</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>バグを報告</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>Vorla について</translation>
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
        <translation>タスクのみ削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>タスクを削除</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>タスクとファイルを削除</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>キュー内で上へ</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>キュー内で下へ</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>ファイルを再チェック</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>トラッカーに再アナウンス</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>保存先フォルダーを開く</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>トレントをエクスポート</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>すべてのタスクを開始</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>すべてのタスクを一時停止</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>すべてのタスクを停止</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>ダウンロードフォルダー</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>優先度を上げる</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>優先度を下げる</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>メディアファイルをプレビュー</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>場所を調べる</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>ピアをブロック</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP フィルター</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>すべての IP のブロックを解除</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Vorla を表示</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Vorla の表示/非表示</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>最近使ったドキュメント</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>マイドキュメント</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>ホームフォルダー</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>BT リソースを検索</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Web 動画を検索</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>その他の検索...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>カテゴリーを追加</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>音声/動画をキャプチャ</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>タスクを削除</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Web 画像をダウンロード</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster がこのコンピューターに見つかりません。ダウンロードしてインストールしますか?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>HTTP、FTP、BitTorrent に対応したダウンロードマネージャー。</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>新しいカテゴリー</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Web サイトをブックマーク</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Web サイトの URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>URL が正しくありません。別の URL を試してください。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Web サイト名</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>ライブラリにファイルを追加</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>このカテゴリーを削除しますか?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>同じトレントが既に存在します。別のトレントを選択してください。</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>同じパスのタスクが既に存在します。このタスクは追加できません。</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>有効なトレントファイルではありません。別のファイルを選択してください。</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>無効なトレントリンクです。別のリンクを試してください。</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>無効なマグネットリンクです。別のリンクを試してください。</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>無効な情報ハッシュです。別のものを試してください。</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>タスクを保存できませんでした。設定フォルダーが書き込み可能か確認してください。</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>トレントファイルを開く</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>トレント (*.torrent);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>シード中</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>チェック中</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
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
        <translation>より高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>全 %1 ファイル - %2 ページ</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>取得中</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>True</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>False</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>スーパーシードは最初のシーダーにのみ推奨されます。続行しますか?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>スケジュールされたタスクをキャンセル</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>タスクをスケジュールしました</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>ダウンロード完了後にコンピューターの電源を切る</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>コンピューターの電源を切る</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>ログオフ</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>すべてのタスクを開始</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>すべてのタスクを一時停止</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>すべてのタスクを停止</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>トラッカー</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT ネットワーク</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>ピア交換</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>ローカルネットワーク</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT クライアント</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web シード</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>ピアをチョーク中</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>ピアからチョーク中</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>ピアがあなたのファイルに関心あり</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>あなたがピアのファイルに関心あり</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>プロトコルハンドシェイク</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>発信接続</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>アップロードモードのピア</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [暗号化]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>このピアをブロックしますか?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Vorla を隠す</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>アップデートの通知</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>実行中のタスクはありません</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>タスクとファイルの両方を削除しますか? OK を押すと確定します。</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>詳細...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>このタスクは破損しています。トレントをエクスポートできません。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>トレントをエクスポートできませんでした。</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla は、プログラムを後から起動したときのリンクを受け取れません: ローカルソケットを開けません (%1)。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Vorla を終了する前にダウンロードをディスクに書き込んでいます...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>サイトスクリプトの実行が制限時間を超えました。</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>サイトスクリプトが実行時間の上限内に終わりませんでした。</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>サイトスクリプトが許可された以上のプロセッサ時間を使用しました。</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>サイトスクリプトが許可された以上のメモリを使用しました。</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>サイトスクリプトが開いたリクエストが多すぎます。</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>サイトスクリプトの正規表現の入れ子が深すぎます。</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>サイトスクリプトがエラーで停止しました。</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>サイトスクリプトが %1 MiB を超えています。</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>サイトスクリプトは停止されました。</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>サイトスクリプトの実行プログラムが失敗しました。</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>サイトスクリプトの応答が %1 MiB を超えています。</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>動画サイトがサイトスクリプトに応答しませんでした。</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>サイトスクリプトはこのページで動画を見つけられませんでした。</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>この動画サイトに使えるサイトスクリプトがありません。</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>サイトスクリプトが返したアドレスはダウンロードできません。</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>サイトスクリプト %1 から:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>対応していない動画サービス</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Adobe Flash ストリーミング</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効な URL</translation>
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
        <translation>情報を取得中...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>情報を更新中...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>待機中...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>変換中...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>変換済み</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>ブロック済み</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>削除済み</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>再開中...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>ログインが必要です...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/秒</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>保存先フォルダーを作成できません</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>保存先ファイルを作成できません</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効な URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>別のダウンロードが既に実行中です</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>無効なファイルサイズ</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>再開する動画が見つかりません</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>ダウンロードを再開できません</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>ファイルにデータを追加できません</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>HTTP リダイレクトの最大回数に達しました</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>リモートサーバーへの接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>リモートサーバーが接続を拒否しました (サーバーがリクエストを受け付けていません)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>リモートホスト名が見つかりません (無効なホスト名)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>リモートコンテンツへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>サーバー上にリモートコンテンツが見つかりません </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer がありません (RTMP サーバーからダウンロードできません)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>保存先ファイルを開けません</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>RTMP サーバーへの接続に失敗しました</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>FLV ファイルを再開できません</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>ダウンロードが不完全です (ダウンロードエラーのため)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>ワーカースレッドの起動に失敗しました</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>再開するファイルが見つかりません</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>接続エラー: 動画をダウンロードできません</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>ドキュメントを印刷</translation>
    </message>
</context>
</TS>
