<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>실행 파일입니다.
열기 전에 바이러스 검사를 하십시오.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ApConfigDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>콘텐츠</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>바이러스 검사</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>디스크 캐시</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>시스템 시작 시 Vorla 자동 실행</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>닫기 단추를 누르면 시스템 트레이로 최소화</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>작업 완료 시 알림</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Vorla 시작 시마다 업데이트 자동 확인</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>속도 패널 대역폭 표시 한도:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>플로팅 창 표시</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>다운로드 설정</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>다운로드 위치:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>클립보드의 URL을 다음 파일 형식에 대해 감시</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>감시할 파일 형식:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>HTTP/FTP 작업의 최대 분할 수</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Maximum failure retry times:</source>
        <translation>최대 재시도 횟수:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>수신 포트 범위 및 포트 포워딩</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>수신 포트 -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>임의 포트</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>UPnP 포트 매핑 사용</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>NAT-PMP 포트 매핑 사용</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>연결 및 대역폭</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>최대 연결 수:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>반개방 TCP 연결 한도</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>대역폭 제한</translation>
    </message>
    <message>
        <source>Upload:</source>
        <translation>업로드:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>다운로드:</translation>
    </message>
    <message>
        <source>Sharing and Seeding</source>
        <translation>공유 및 시드</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>공유 비율(업로드/다운로드):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>최대 시드 시간:</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Resource Discovery Strategies</source>
        <translation>리소스 검색 방식</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>DHT 네트워크</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD(로컬 서비스 검색)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Vorla 네트워크</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>프록시 설정</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>공개 프록시 서버 목록</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>호스트:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>프록시 - 리소스 검색</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>프록시 없음</translation>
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
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>프록시 서버 목록에서 설정 불러오기</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>프록시 - HTTP/FTP 다운로드</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>프록시 - P2P 다운로드</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>보안 설정</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>들어오고 나가는 데이터 스트림 암호화</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>다음 IP 주소 범위 차단</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>To</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>콘텐츠 잠금 설정</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>콘텐츠 잠금을 사용하면 지정한 검색 키워드를 필터링하고 일부 콘텐츠를 자녀 보호 기능으로 잠글 수 있습니다.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>잠금을 해제하려면 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>잠그려면 암호를 두 번 입력하십시오</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>키워드:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>바이러스 검사 설정</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>다운로드한 파일을 다음 바이러스 백신 프로그램으로 검사</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>프로그램 경로:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>프로그램 인수:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>디스크 캐시 설정</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Vorla가 자동 관리</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>사용자 지정 설정</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>캐시 크기:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>캐시 만료 시간:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>모두 초기화</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Are you sure to reset all settings? Press OK to confirm.</source>
        <translation>모든 설정을 초기화하시겠습니까? 확인을 누르면 진행합니다.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>콘텐츠가 잠겨 있습니다. 마지막 수정 시간:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>콘텐츠가 잠겨 있지 않습니다. 마지막 수정 시간:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>암호를 두 번 입력하십시오.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>두 암호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>6자 이상의 문자나 숫자로 된 암호를 입력하십시오.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>암호가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>저장 경로 선택</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>바이러스 검사 프로그램 선택</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: &quot;%2&quot;의 포트는 &quot;%3&quot;의 포트보다 작아야 합니다.</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: 0 %2 제한은 아무것도 제한하지 않습니다. &quot;%3&quot;과 &quot;%4&quot;에 1 %2 이상을 입력하거나 &quot;%5&quot;를 선택하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>&quot;%1&quot;부터 &quot;%2&quot;까지는 차단할 수 있는 IP 주소 범위가 아닙니다. &quot;%3&quot;과 &quot;%4&quot;는 완전한 주소여야 하며 &quot;%4&quot;는 &quot;%3&quot;보다 작으면 안 됩니다.</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;(으)로 차단할 IP 주소 범위를 추가하거나 &quot;%2&quot; 선택을 해제하십시오.</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;(으)로 바이러스 백신 프로그램을 선택하거나 &quot;%2&quot; 선택을 해제하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;은(는) 실행할 수 있는 프로그램이 아닙니다. &quot;%2&quot;(으)로 바이러스 백신 프로그램을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>연결이 거부되었습니다</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>호스트를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>서버가 연결을 닫았습니다</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>보안 연결 실패: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>서버 응답: %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>FTP 오류: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>%1에 쓸 수 없습니다: 파일 크기가 %3바이트가 아니라 %2바이트입니다</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>%1에 쓸 수 없습니다: 다른 파일이 그 자리를 차지했습니다</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>쓰지 않음: 다른 작업이 %1을(를) 사용합니다</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>쓰지 않음: %1이(가) 이미 있으며 이 작업의 것이 아닙니다</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>토렌트의 메타데이터가 이 프로그램이 받는 %1바이트보다 큽니다</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>서버가 알린 %1바이트보다 많이 보냈습니다</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>서버가 알린 %2바이트 중 %1바이트에서 파일을 끝냈습니다</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>서버가 서로 모순되는 길이를 보냈습니다</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>서버에서 파일이 변경되었습니다</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>서버가 요청한 것과 다른 파일 부분을 보냈습니다</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>리디렉션이 너무 많습니다</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>가져올 수 없는 주소로 리디렉션되었습니다</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>서버가 끝나기 전에 연결을 닫았습니다</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>서버에 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>서버가 파일 크기를 알려 주지 않았습니다</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>잘못된 HTTP 응답</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>서버가 너무 긴 헤더를 보냈습니다</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>서버가 단순한 숫자가 아닌 길이를 보냈습니다</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>서버가 지원하지 않는 전송 인코딩으로 파일을 보냈습니다: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>청크 방식 응답의 끝이 잘못되었습니다</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1에 줄 바꿈이나 NUL 문자가 있어 아무것도 보내지 않았습니다</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1(%2번째 리디렉션, %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>보안 연결 실패</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>프록시를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>프록시가 연결을 거부했습니다</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>프록시에 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>프록시가 요청을 거부했습니다</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>프록시 응답: %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>네트워크 오류 (코드 %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>이 주소는 HTTP로 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>응답의 청크가 크기 줄과 맞지 않습니다</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>쓰지 않음: %1이(가) 더 이상 없습니다</translation>
    </message>
</context>
<context>
    <name>ApFtpClient</name>
    <message>
        <source>Aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>Invalid argument: it holds a line break or a NUL character</source>
        <translation>잘못된 인수: 줄 바꿈이나 NUL 문자가 포함되어 있습니다</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>호스트에 연결하지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>로그인하지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>파일을 다운로드하지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>서버 응답이 너무 깁니다</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>잘못된 조각 크기: %1바이트.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>%1 목록을 가져오지 못했습니다: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1에 토렌트에 넣을 데이터가 없습니다.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1을(를) 읽지 못했습니다: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>토렌트 생성이 중지되었습니다.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1에 쓰지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>토렌트를 만들지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>토렌트 파일이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>읽는 동안 파일들이 짧아졌습니다.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>읽는 동안 파일이 짧아졌습니다.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>SHA-1 다이제스트를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>요청이 중단됨</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>%1 헤더 필드</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>프록시 호스트 이름</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>프록시 사용자 이름</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>프록시 암호</translation>
    </message>
</context>
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>실행 중인 Vorla가 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>실행 중인 Vorla가 링크를 받지 않고 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>경로에 &quot;}&quot;가 있어 실행 중인 Vorla에 넘길 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>Vorla가 이미 실행 중이지만 로컬 소켓을 사용할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>Vorla가 이미 실행 중이지만 로컬 소켓에서 응답하지 않습니다(%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>로컬 소켓 %1은(는) 다른 사용자의 것입니다. 링크를 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>Vorla가 이미 실행 중입니다</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>링크를 실행 중인 Vorla에 넘기지 못했습니다(%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>Vorla 로컬 소켓의 폴더 %1이(가) 다른 사용자의 것이거나 다른 사용자가 접근할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>새 작업</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>토렌트의 파일</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>토렌트 이름:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>게시자:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Torrent Creating Program:</source>
        <translation>토렌트 생성 프로그램:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>생성 시간:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>원본 파일 이름</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>저장 파일 이름</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>파일 저장 경로:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>기본 정보</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>조각 수:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>조각 크기:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>정보 해시:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>마그넷 링크</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>추가 정보</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>트래커</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>트래커 로그인</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>DHT 노드</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>웹 시드</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>다운로드 시작</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>참조 페이지:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>이름 바꾸기:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>미러 URL</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>프록시 설정</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>인터넷의 공개 프록시 서버 목록(인증 없음)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>호스트:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>프록시 없음</translation>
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
        <translation>프록시 서버 목록에서 설정 불러오기</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>기본 설정</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>토렌트에 파일 하나 추가</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>토렌트에 파일 폴더 추가</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>파일 추가:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>전체 크기:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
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
        <translation>토렌트 경로:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>트래커:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>기본 트래커 사용</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>게시자 URL:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>DHT 노드 추가</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>웹 시드 추가</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>비공개 토렌트로 설정</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>슈퍼 시드 사용</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 뒤로</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>다음 &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>새 HTTP/FTP 작업</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>저장 경로 선택</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>잘못된 URL입니다. 입력한 URL이 올바른지 확인하십시오.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>선택한 경로가 없습니다. 다른 경로를 선택하십시오.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>같은 이름의 파일이 이미 있습니다. 다른 저장 경로나 파일 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>하나 이상의 미러 URL이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>HTTP/FTP 작업 속성</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>새 BT 작업</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 파일 크기 - %3 디스크 여유 공간</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>토렌트 불러오기 오류: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>토렌트 파일을 %1에 복사하지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>토렌트를 다운로드하지 못했습니다. 다른 토렌트를 사용해 보십시오.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>BT 작업 속성</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>파일이 너무 큽니다. 올바른 토렌트인지 확인하십시오.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>파일이 비어 있습니다. 올바른 토렌트인지 확인하십시오.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>올바른 토렌트 파일이 아닙니다. 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>새 토렌트 만들기</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>폴더 추가:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>토렌트에 파일 추가</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>폴더를 읽지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>토렌트 (*.torrent);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>토렌트를 만드는 중입니다. 끝날 때까지 기다리십시오.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Vorla로 만들었습니다. 더 많은 다운로드는 %1을(를) 방문하십시오.</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>잘못된 URL</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>잘못된 마그넷 링크 또는 정보 해시</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>잘못된 마그넷 링크</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>잘못된 정보 해시</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>토렌트 파일의 URL을 입력하십시오:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>토렌트 마그넷 링크 또는 정보 해시를 입력하십시오:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>저장 경로 선택</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>토렌트를 다운로드하지 못했습니다. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>저장 경로를 선택하십시오</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>완료되지 않은 다운로드 작업: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>남은 시간: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>작업 예약</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>업데이트 없음</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>업데이트가 있습니다.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>업데이트 취소됨</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>업데이트 실패 - 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>다운로드 속도: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>업로드 속도: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>실행 중인 작업 없음</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>업데이트 실패 - 업데이트 확인 프로그램이 응답하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>요청 실패</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>요청이 중단됨</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>작업 예약</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>다운로드 완료 후 컴퓨터 끄기</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>예약 작업 설정</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>모든 다운로드 시작</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>모든 다운로드 일시 중지</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>모든 다운로드 중지</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>시간이 되면 작업이 시작됩니다.
현재 시간: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>검색 기록 없음</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>검색 기록 지우기</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>새 토렌트</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>토렌트 생성 결과</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>토렌트 경로:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>정보 해시:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>마그넷 링크:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>자동으로 시드 시작</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>토렌트를 만들지 못했습니다: %1</translation>
    </message>
</context>
<context>
    <name>ApVrlBt</name>
    <message>
        <source>Please visit </source>
        <translation>더 많은 다운로드는 </translation>
    </message>
    <message>
        <source> for more downloads.</source>
        <translation> 에서 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>스트림 암호화 모드</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>선택한 콘텐츠는 자녀 보호 기능으로 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>입력한 키워드가 자녀 보호 기능으로 필터링되었습니다.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>더 나은 결과를 위해 새 버전으로 업그레이드하십시오.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>P2P 파일</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>웹 동영상</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>다른 검색</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>인기</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Share File</source>
        <translation>파일 공유</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>동영상 녹화</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>동영상 변환</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>동영상 공유</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>오디오 녹음</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>오디오 변환</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>포럼</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>시드</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>MP4로 저장</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>MP3로 저장</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>웹 동영상 URL을 입력하십시오</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>동영상 재생</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>동영상 다운로드</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>음악 재생</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>음악 다운로드</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>웹 동영상 URL을 입력하십시오(?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>올바른 웹 동영상 URL을 입력하십시오</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>만 18세 이상인지 확인하십시오</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>검색 잠김</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>자세히 보기</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>로그인이 필요합니다. 자세한 내용은 &apos;자세히 보기&apos;를 누르십시오.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>원하는 결과가 없습니까? 여기를 눌러 더 검색하십시오.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>서버에 연결하지 못했습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>도서</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>서버에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>댓글 작성</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>평점</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>요청 시간 초과</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>다운로드 완료 후 댓글 작성</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>요청 실패</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>사용자 댓글 및 평점</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>댓글 없음</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>이미 댓글을 작성했습니다</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>영화</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>결과를 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>작업 이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>완료율</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>대기열</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>경과 시간</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>생성 시간</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>다운로드됨:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>가용성:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>분산 사본:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>슈퍼 시드 사용</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>다운로드 제한:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>업로드 제한:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>공유 비율:</translation>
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
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>페이지:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>저장 파일 이름</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>우선순위</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>피어</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>피어 IP 주소</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>피어 상태</translation>
    </message>
    <message>
        <source>Peer Type</source>
        <translation>피어 유형</translation>
    </message>
    <message>
        <source>Peer Client</source>
        <translation>피어 클라이언트</translation>
    </message>
    <message>
        <source>Peer Source</source>
        <translation>피어 출처</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>피어 진행률</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>다운로드 속도</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>업로드 속도</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드됨</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>업로드됨</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>다운로드 제한</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>업로드 제한</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>사용자 댓글</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>현재 작업</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>다운로드 속도:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>연결:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>활성 시간:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>백업 트래커:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>전체 크기:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>업로드 속도:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>업로드됨:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>시드:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>시드 시간:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>다음 알림:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>다운로드 크기:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>손상됨:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>낭비됨:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>피어:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>비공개 토렌트:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>현재 트래커:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>전체 통계</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>수신 포트:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>캐시 크기:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>활성 DHT 노드:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>읽기 캐시 적중:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>연결 수:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>쓰기 캐시 적중:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>미리 보기:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>파일 SHA-1 해시:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>URL 호스트 위치:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>소스 URL</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>모든 작업</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>다운로드 중</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>공유/시드</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>공유</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>인기 다운로드</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>내 라이브러리</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>작업(&amp;T)</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>BT 다운로드</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>옵션(&amp;O)</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>대역폭 제한 모드</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>언어(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>도구(&amp;U)</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>기본 도구 모음</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>검색 표시줄</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>속도 표시 패널</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>토렌트 파일 열기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>작업 시작</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>작업 중지</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Open Torrent URL</source>
        <translation>토렌트 URL 열기</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Open Magnet Link</source>
        <translation>마그넷 링크 열기</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>HTTP/FTP 다운로드</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>웹 이미지 다운로드</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>새 토렌트 만들기</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>토렌트 만들기</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>낮은 대역폭</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>중간 대역폭</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>높은 대역폭</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>자동 모드</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>작업 예약</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>플로팅 창 표시</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>시스템 시작 시 실행</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>클립보드 감시</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>작업 완료 시 알림</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>검색 페이지</translation>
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
        <translation>MP4/FLV 동영상 재생</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>파일 무결성 확인</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>오디오/동영상 변환</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>친구에게 알리기</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>링크하기</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>버그 신고</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>Vorla 정보</translation>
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
        <translation>작업만 삭제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>작업 삭제</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>작업 및 파일 삭제</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>대기열에서 위로</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>대기열에서 아래로</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>맨 위로 이동</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>맨 아래로 이동</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>파일 다시 확인</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>트래커에 다시 알림</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>포함 폴더 열기</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>토렌트 내보내기</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>모든 작업 시작</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>모든 작업 일시 중지</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>모든 작업 중지</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>다운로드 폴더</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>우선순위 높이기</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>우선순위 낮추기</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>미디어 파일 미리 보기</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>위치 조회</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>피어 차단</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>IP 필터</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>모든 IP 차단 해제</translation>
    </message>
    <message>
        <source>Show Vorla</source>
        <translation>Vorla 표시</translation>
    </message>
    <message>
        <source>Show/Hide Vorla</source>
        <translation>Vorla 표시/숨기기</translation>
    </message>
    <message>
        <source>My Recent Documents</source>
        <translation>최근 문서</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>내 문서</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>사용자 홈 폴더</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>BT 리소스 검색</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>웹 동영상 검색</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>다른 검색...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>추가...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>분류 추가</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>오디오/동영상 캡처</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>새 작업</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>작업 삭제</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>리소스</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>웹 이미지 다운로드</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>Recaster가 컴퓨터에 없습니다. 다운로드하여 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>HTTP, FTP 및 BitTorrent용 다운로드 관리자.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>웹</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>새 분류</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>웹사이트 북마크</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>웹사이트 URL</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>잘못된 URL입니다. 다른 URL을 사용해 보십시오.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>웹사이트 이름</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>라이브러리에 파일 추가</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>이 분류를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>같은 토렌트가 이미 있습니다. 다른 토렌트를 선택하십시오.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>같은 경로의 작업이 이미 있습니다. 이 작업을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>올바른 토렌트 파일이 아닙니다. 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>잘못된 토렌트 링크입니다. 다른 링크를 사용해 보십시오.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>잘못된 마그넷 링크입니다. 다른 링크를 사용해 보십시오.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>잘못된 정보 해시입니다. 다른 해시를 사용해 보십시오.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>작업을 저장하지 못했습니다. 설정 폴더에 쓸 수 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>토렌트 파일 열기</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>토렌트 (*.torrent);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>시드 중</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>확인 중</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>더 높음</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>가장 높음</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>무시됨</translation>
    </message>
    <message>
        <source>Total %1 Files - %2 Pages</source>
        <translation>총 %1개 파일 - %2페이지</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>가져오는 중</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>True</source>
        <translation>예</translation>
    </message>
    <message>
        <source>False</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>슈퍼 시드는 최초 시더에게만 권장됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>예약 작업 취소</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>작업 예약됨</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>다운로드 완료 후 컴퓨터 끄기</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>컴퓨터 끄기</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>로그오프</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>모든 작업 시작</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>모든 작업 일시 중지</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>모든 작업 중지</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>트래커</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>DHT 네트워크</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>피어 교환</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>로컬 네트워크</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>캐시</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>BT 클라이언트</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>웹 시드</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>피어를 초크함</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>피어가 나를 초크함</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>피어가 내 파일에 관심 있음</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>내가 피어의 파일에 관심 있음</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>프로토콜 핸드셰이크</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>나가는 연결</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>업로드 모드의 피어</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [암호화됨]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>이 피어를 차단하시겠습니까?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Vorla 숨기기</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>업데이트 알림</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>실행 중인 작업 없음</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>작업과 파일을 모두 삭제하시겠습니까? 확인을 누르면 진행합니다.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>고급...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>이 작업은 손상되었습니다. 토렌트를 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>토렌트를 내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>Vorla가 나중에 프로그램을 시작할 때 전달되는 링크를 받을 수 없습니다: 로컬 소켓을 열 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Vorla를 끝내기 전에 다운로드를 디스크에 쓰는 중...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
</context>
<context>
    <name>ScriptFailure</name>
    <message>
        <source>The site script ran longer than its time limit.</source>
        <translation>사이트 스크립트가 제한 시간보다 오래 실행되었습니다.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>사이트 스크립트가 실행 시간 제한 안에 끝나지 않았습니다.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>사이트 스크립트가 허용된 것보다 많은 프로세서 시간을 사용했습니다.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>사이트 스크립트가 허용된 것보다 많은 메모리를 사용했습니다.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>사이트 스크립트가 너무 많은 요청을 열었습니다.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>사이트 스크립트의 정규식이 너무 깊게 중첩되어 있습니다.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>사이트 스크립트가 오류로 중지되었습니다.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>사이트 스크립트가 %1MiB보다 큽니다.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>사이트 스크립트가 중지되었습니다.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>사이트 스크립트 실행 프로그램이 실패했습니다.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>사이트 스크립트의 응답이 %1MiB보다 큽니다.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>동영상 사이트가 사이트 스크립트에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>사이트 스크립트가 이 페이지에서 동영상을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>이 동영상 사이트에 사용할 수 있는 사이트 스크립트가 없습니다.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>사이트 스크립트가 다운로드할 수 없는 주소를 주었습니다.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>사이트 스크립트 %1의 메시지:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>지원하지 않는 동영상 서비스</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Adobe Flash 스트리밍</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>잘못된 URL</translation>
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
        <translation>정보 가져오는 중...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>정보 업데이트 중...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>대기 중...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드됨</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>변환 중...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>변환됨</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>차단됨</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>삭제됨</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>재개 중...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>로그인 필요...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/초</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>대상 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>대상 파일을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>잘못된 URL</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>다른 다운로드가 이미 진행 중입니다</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>잘못된 파일 크기</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>재개할 동영상이 없습니다</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>다운로드를 재개할 수 없습니다</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>파일에 데이터를 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>허용된 최대 HTTP 리디렉션 횟수에 도달했습니다</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>원격 서버 연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>원격 서버가 연결을 거부했습니다(서버가 요청을 받지 않음)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>원격 호스트 이름을 찾을 수 없습니다(잘못된 호스트 이름)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>원격 콘텐츠에 대한 접근이 거부되었습니다</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>서버에서 원격 콘텐츠를 찾을 수 없습니다 </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer가 없습니다(RTMP 서버에서 다운로드할 수 없음)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>대상 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>RTMP 서버에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>FLV 파일을 재개할 수 없습니다</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>다운로드가 완료되지 않았습니다(다운로드 오류)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>pthread_create 초기화 실패</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>재개할 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>연결 오류: 동영상을 다운로드할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>WebView</name>
    <message>
        <source>Print Document</source>
        <translation>문서 인쇄</translation>
    </message>
</context>
</TS>
