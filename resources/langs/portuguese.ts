<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>ApCompletionPopup</name>
    <message>
        <source>This is an executable file.
Please scan it before opening.</source>
        <translation>Este é um arquivo executável.
Verifique-o com um antivírus antes de abri-lo.</translation>
    </message>
</context>
<context>
    <name>ApCompletionPopupClass</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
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
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Virus Scan</source>
        <translation>Antivírus</translation>
    </message>
    <message>
        <source>Disk Cache</source>
        <translation>Cache de disco</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(29, 91, 118, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Configurações básicas</translation>
    </message>
    <message>
        <source>Start Vorla automatically on system startup</source>
        <translation>Iniciar o Vorla automaticamente com o sistema</translation>
    </message>
    <message>
        <source>Minimize to system tray icon by clicking close button</source>
        <translation>Minimizar para a bandeja do sistema ao clicar em Fechar</translation>
    </message>
    <message>
        <source>Prompt on completion of a task</source>
        <translation>Avisar ao concluir uma tarefa</translation>
    </message>
    <message>
        <source>Check update automatically each time on Vorla startup</source>
        <translation>Verificar atualizações automaticamente sempre que o Vorla iniciar</translation>
    </message>
    <message>
        <source>Speed panel bandwidth display limit:</source>
        <translation>Limite de exibição do painel de velocidade:</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Show floating window</source>
        <translation>Mostrar janela flutuante</translation>
    </message>
    <message>
        <source>Download Settings</source>
        <translation>Configurações de download</translation>
    </message>
    <message>
        <source>Downloaded to:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable monitoring clipboard URL file types</source>
        <translation>Monitorar na área de transferência URLs destes tipos de arquivo</translation>
    </message>
    <message>
        <source>File types to monitor:</source>
        <translation>Tipos de arquivo monitorados:</translation>
    </message>
    <message>
        <source>Maximum number of splits for HTTP/FTP task</source>
        <translation>Número máximo de segmentos por tarefa HTTP/FTP</translation>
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
        <translation>Número máximo de novas tentativas após falha:</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Configurações de rede</translation>
    </message>
    <message>
        <source>Listening Port Range and Port Forwarding</source>
        <translation>Intervalo de portas de escuta e redirecionamento de portas</translation>
    </message>
    <message>
        <source>Listening port -</source>
        <translation>Porta de escuta -</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>Random ports</source>
        <translation>Portas aleatórias</translation>
    </message>
    <message>
        <source>Enable UPnP port mapping</source>
        <translation>Ativar mapeamento de portas UPnP</translation>
    </message>
    <message>
        <source>Enable NAT-PMP port mapping</source>
        <translation>Ativar mapeamento de portas NAT-PMP</translation>
    </message>
    <message>
        <source>Connection and Bandwidth</source>
        <translation>Conexões e largura de banda</translation>
    </message>
    <message>
        <source>Maximum number of connections:</source>
        <translation>Número máximo de conexões:</translation>
    </message>
    <message>
        <source>∞ </source>
        <translation>∞ </translation>
    </message>
    <message>
        <source>Half-open TCP connection limit</source>
        <translation>Limite de conexões TCP semiabertas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Bandwidth limit</source>
        <translation>Limite de largura de banda</translation>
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
        <translation>Compartilhamento e semeadura</translation>
    </message>
    <message>
        <source>Share ratio (Upload/Download):</source>
        <translation>Proporção de compartilhamento (upload/download):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Maximum seeding time:</source>
        <translation>Tempo máximo de semeadura:</translation>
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
        <translation>Estratégias de busca de fontes</translation>
    </message>
    <message>
        <source>DHT Networks</source>
        <translation>Redes DHT</translation>
    </message>
    <message>
        <source>LSD (Local Service Discovery)</source>
        <translation>LSD (descoberta de peers locais)</translation>
    </message>
    <message>
        <source>Vorla Network</source>
        <translation>Rede Vorla</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Configurações de proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers</source>
        <translation>Lista de servidores proxy abertos</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Proxy - Searching Resources</source>
        <translation>Proxy - Busca de fontes</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Sem proxy</translation>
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
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Load settings from proxy server list</source>
        <translation>Carregar configurações da lista de proxies</translation>
    </message>
    <message>
        <source>Proxy - HTTP/FTP Downloads</source>
        <translation>Proxy - Downloads HTTP/FTP</translation>
    </message>
    <message>
        <source>Proxy - P2P Downloads</source>
        <translation>Proxy - Downloads P2P</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Configurações de segurança</translation>
    </message>
    <message>
        <source>Encrypt incoming and outgoing data streams</source>
        <translation>Criptografar fluxos de dados de entrada e saída</translation>
    </message>
    <message>
        <source>Block the following ranges of IP addresses</source>
        <translation>Bloquear os seguintes intervalos de endereços IP</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Content Lock Settings</source>
        <translation>Configurações de bloqueio de conteúdo</translation>
    </message>
    <message>
        <source>Content locking allows you to filter specified search keywords and lock some content under parental control.</source>
        <translation>O bloqueio de conteúdo permite filtrar palavras-chave de pesquisa específicas e bloquear conteúdos com o controle dos pais.</translation>
    </message>
    <message>
        <source>Please enter password to unlock</source>
        <translation>Digite a senha para desbloquear</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Please enter your password twice to lock</source>
        <translation>Digite sua senha duas vezes para bloquear</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palavras-chave:</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Virus Scan Settings</source>
        <translation>Configurações do antivírus</translation>
    </message>
    <message>
        <source>Scan downloaded files by the following Anti-Virus program</source>
        <translation>Verificar os arquivos baixados com o seguinte antivírus</translation>
    </message>
    <message>
        <source>Program path:</source>
        <translation>Caminho do programa:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Program arguments:</source>
        <translation>Argumentos do programa:</translation>
    </message>
    <message>
        <source>Disk Cache Settings</source>
        <translation>Configurações do cache de disco</translation>
    </message>
    <message>
        <source>Auto-managed by Vorla</source>
        <translation>Gerenciado automaticamente pelo Vorla</translation>
    </message>
    <message>
        <source>Customized settings</source>
        <translation>Configurações personalizadas</translation>
    </message>
    <message>
        <source>Cache size:</source>
        <translation>Tamanho do cache:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Cache timeout:</source>
        <translation>Expiração do cache:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Tem certeza de que deseja redefinir todas as configurações? Clique em OK para confirmar.</translation>
    </message>
    <message>
        <source>Content is locked. Last modification time:</source>
        <translation>O conteúdo está bloqueado. Última modificação:</translation>
    </message>
    <message>
        <source>Content NOT locked. Last modification time:</source>
        <translation>O conteúdo NÃO está bloqueado. Última modificação:</translation>
    </message>
    <message>
        <source>Please enter your password twice.</source>
        <translation>Digite sua senha duas vezes.</translation>
    </message>
    <message>
        <source>The two passwords do not match.</source>
        <translation>As duas senhas não coincidem.</translation>
    </message>
    <message>
        <source>Please enter a password containing minimum 6 characters or numbers.</source>
        <translation>Digite uma senha com pelo menos 6 letras ou números.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>As senhas não coincidem.</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Escolher local de salvamento</translation>
    </message>
    <message>
        <source>Choose Anti-virus scanning program</source>
        <translation>Escolher o programa antivírus</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1: the port in &quot;%2&quot; must be lower than the port in &quot;%3&quot;.</source>
        <translation>%1: a porta em &quot;%2&quot; deve ser menor que a porta em &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1: a limit of 0 %2 would not limit anything. Please enter at least 1 %2 for &quot;%3&quot; and &quot;%4&quot;, or choose &quot;%5&quot;.</source>
        <translation>%1: um limite de 0 %2 não limitaria nada. Digite pelo menos 1 %2 em &quot;%3&quot; e &quot;%4&quot; ou escolha &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; to &quot;%2&quot; is not a range of IP addresses that can be blocked: &quot;%3&quot; and &quot;%4&quot; must be whole addresses, and &quot;%4&quot; must not be below &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; a &quot;%2&quot; não é um intervalo de endereços IP que possa ser bloqueado: &quot;%3&quot; e &quot;%4&quot; devem ser endereços completos, e &quot;%4&quot; não pode ser menor que &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Please add a range of IP addresses to block with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Adicione um intervalo de endereços IP para bloquear com &quot;%1&quot; ou desmarque &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Please choose the Anti-Virus program with &quot;%1&quot;, or untick &quot;%2&quot;.</source>
        <translation>Escolha o antivírus com &quot;%1&quot; ou desmarque &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program that can be run. Please choose the Anti-Virus program with &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; não é um programa que possa ser executado. Escolha o antivírus com &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>ApExLineEdit</name>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
</context>
<context>
    <name>ApFailureReason</name>
    <message>
        <source>Connection refused</source>
        <translation>Conexão recusada</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host não encontrado</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Tempo limite da conexão esgotado</translation>
    </message>
    <message>
        <source>Server closed the connection</source>
        <translation>O servidor encerrou a conexão</translation>
    </message>
    <message>
        <source>Secure connection failed: %1</source>
        <translation>Falha na conexão segura: %1</translation>
    </message>
    <message>
        <source>Server answered %1</source>
        <translation>O servidor respondeu %1</translation>
    </message>
    <message>
        <source>FTP error: %1</source>
        <translation>Erro de FTP: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file holds %2 bytes instead of %3</source>
        <translation>Não foi possível gravar %1: o arquivo tem %2 bytes em vez de %3</translation>
    </message>
    <message>
        <source>Cannot write %1: another file has taken its place</source>
        <translation>Não foi possível gravar %1: outro arquivo tomou o seu lugar</translation>
    </message>
    <message>
        <source>Not written: another task uses %1</source>
        <translation>Não gravado: outra tarefa usa %1</translation>
    </message>
    <message>
        <source>Not written: %1 is already there and is not this task&apos;s</source>
        <translation>Não gravado: %1 já existe e não pertence a esta tarefa</translation>
    </message>
    <message>
        <source>The torrent&apos;s metadata is larger than the %1 bytes this program takes</source>
        <translation>Os metadados do torrent são maiores que os %1 bytes que este programa aceita</translation>
    </message>
    <message>
        <source>Server sent more than the %1 bytes it announced</source>
        <translation>O servidor enviou mais que os %1 bytes que anunciou</translation>
    </message>
    <message>
        <source>Server ended the file after %1 of the %2 bytes it announced</source>
        <translation>O servidor encerrou o arquivo após %1 dos %2 bytes que anunciou</translation>
    </message>
    <message>
        <source>Server sent contradicting lengths</source>
        <translation>O servidor enviou tamanhos contraditórios</translation>
    </message>
    <message>
        <source>File changed on the server</source>
        <translation>O arquivo foi alterado no servidor</translation>
    </message>
    <message>
        <source>Server sent another part of the file than was asked for</source>
        <translation>O servidor enviou uma parte do arquivo diferente da solicitada</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Redirecionamentos demais</translation>
    </message>
    <message>
        <source>Redirected to an address that cannot be fetched</source>
        <translation>Redirecionado para um endereço que não pode ser baixado</translation>
    </message>
    <message>
        <source>Server closed the connection before the end</source>
        <translation>O servidor encerrou a conexão antes do fim</translation>
    </message>
    <message>
        <source>No connection to the server</source>
        <translation>Sem conexão com o servidor</translation>
    </message>
    <message>
        <source>Server did not tell the file&apos;s size</source>
        <translation>O servidor não informou o tamanho do arquivo</translation>
    </message>
    <message>
        <source>Invalid HTTP response</source>
        <translation>Resposta HTTP inválida</translation>
    </message>
    <message>
        <source>Server sent a header that is too long</source>
        <translation>O servidor enviou um cabeçalho longo demais</translation>
    </message>
    <message>
        <source>Server sent a length that is not a plain number</source>
        <translation>O servidor enviou um tamanho que não é um número simples</translation>
    </message>
    <message>
        <source>Server sent the file in a transfer coding that is not read: %1</source>
        <translation>O servidor enviou o arquivo com uma codificação de transferência não suportada: %1</translation>
    </message>
    <message>
        <source>The end of a chunked reply is malformed</source>
        <translation>O final de uma resposta em blocos está malformado</translation>
    </message>
    <message>
        <source>The %1 holds a line break or a NUL character; nothing was sent</source>
        <translation>%1 contém uma quebra de linha ou um caractere NUL; nada foi enviado</translation>
    </message>
    <message>
        <source>%1 (redirect %2, at %3)</source>
        <translation>%1 (redirecionamento %2, em %3)</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Falha na conexão segura</translation>
    </message>
    <message>
        <source>Proxy not found</source>
        <translation>Proxy não encontrado</translation>
    </message>
    <message>
        <source>Proxy refused the connection</source>
        <translation>O proxy recusou a conexão</translation>
    </message>
    <message>
        <source>No connection to the proxy</source>
        <translation>Sem conexão com o proxy</translation>
    </message>
    <message>
        <source>Proxy refused the request</source>
        <translation>O proxy recusou a solicitação</translation>
    </message>
    <message>
        <source>Proxy answered %1</source>
        <translation>O proxy respondeu %1</translation>
    </message>
    <message>
        <source>Network error (code %1)</source>
        <translation>Erro de rede (código %1)</translation>
    </message>
    <message>
        <source>The address cannot be fetched over HTTP</source>
        <translation>O endereço não pode ser baixado por HTTP</translation>
    </message>
    <message>
        <source>A chunk of the reply does not match its size line</source>
        <translation>Um bloco da resposta não corresponde à sua linha de tamanho</translation>
    </message>
    <message>
        <source>Not written: %1 is gone</source>
        <translation>Não gravado: %1 já não existe</translation>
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
        <translation>Argumento inválido: contém uma quebra de linha ou um caractere NUL</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Connecting to host failed:
%1</source>
        <translation>Falha ao conectar ao host:
%1</translation>
    </message>
    <message>
        <source>Login failed:
%1</source>
        <translation>Falha no login:
%1</translation>
    </message>
    <message>
        <source>Downloading file failed:
%1</source>
        <translation>Falha ao baixar o arquivo:
%1</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Conexão encerrada</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Tempo limite da conexão esgotado</translation>
    </message>
    <message>
        <source>The server&apos;s reply is too long</source>
        <translation>A resposta do servidor é longa demais</translation>
    </message>
</context>
<context>
    <name>ApGenerateTorrentThread</name>
    <message>
        <source>Invalid piece length: %1 bytes.</source>
        <translation>Tamanho de peça inválido: %1 bytes.</translation>
    </message>
    <message>
        <source>Failed to list %1: %2</source>
        <translation>Falha ao listar %1: %2</translation>
    </message>
    <message>
        <source>%1 holds no data to put into a torrent.</source>
        <translation>%1 não contém dados para incluir em um torrent.</translation>
    </message>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Falha ao ler %1: %2</translation>
    </message>
    <message>
        <source>The torrent creation was stopped.</source>
        <translation>A criação do torrent foi interrompida.</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Falha ao gravar %1: %2</translation>
    </message>
    <message>
        <source>Failed to create the torrent: %1</source>
        <translation>Falha ao criar o torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file is empty.</source>
        <translation>O arquivo torrent está vazio.</translation>
    </message>
    <message>
        <source>The files became shorter while they were read.</source>
        <translation>Os arquivos ficaram menores durante a leitura.</translation>
    </message>
    <message>
        <source>The file became shorter while it was read.</source>
        <translation>O arquivo ficou menor durante a leitura.</translation>
    </message>
    <message>
        <source>Not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The SHA-1 digest is not available.</source>
        <translation>O resumo SHA-1 não está disponível.</translation>
    </message>
</context>
<context>
    <name>ApHttpClient</name>
    <message>
        <source>Request aborted</source>
        <translation>Solicitação cancelada</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>O campo de cabeçalho %1</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>O nome de usuário</translation>
    </message>
    <message>
        <source>password</source>
        <translation>A senha</translation>
    </message>
    <message>
        <source>proxy&apos;s host name</source>
        <translation>O nome do host do proxy</translation>
    </message>
    <message>
        <source>proxy&apos;s user name</source>
        <translation>O nome de usuário do proxy</translation>
    </message>
    <message>
        <source>proxy&apos;s password</source>
        <translation>A senha do proxy</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ApLinkHandOff</name>
    <message>
        <source>The running Vorla did not answer.</source>
        <translation>O Vorla em execução não respondeu.</translation>
    </message>
    <message>
        <source>The running Vorla closed the connection without taking it.</source>
        <translation>O Vorla em execução encerrou a conexão sem aceitar o link.</translation>
    </message>
    <message>
        <source>The path cannot be handed to the running Vorla because it contains &quot;}&quot;: %1</source>
        <translation>O caminho não pode ser passado ao Vorla em execução porque contém &quot;}&quot;: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but its local socket cannot be used: %1</source>
        <translation>O Vorla já está em execução, mas não é possível usar o seu soquete local: %1</translation>
    </message>
    <message>
        <source>Vorla is already running, but it does not answer on its local socket (%1).</source>
        <translation>O Vorla já está em execução, mas não responde no seu soquete local (%1).</translation>
    </message>
    <message>
        <source>The local socket %1 belongs to another user; the link was not sent.</source>
        <translation>O soquete local %1 pertence a outro usuário; o link não foi enviado.</translation>
    </message>
    <message>
        <source>Vorla is already running</source>
        <translation>O Vorla já está em execução</translation>
    </message>
    <message>
        <source>The link could not be handed to the running Vorla (%1).</source>
        <translation>Não foi possível passar o link ao Vorla em execução (%1).</translation>
    </message>
</context>
<context>
    <name>ApLocalSocket</name>
    <message>
        <source>The folder %1 for Vorla&apos;s local socket belongs to another user or can be entered by others.</source>
        <translation>A pasta %1 do soquete local do Vorla pertence a outro usuário ou pode ser acessada por outros.</translation>
    </message>
</context>
<context>
    <name>ApNewTaskDialog</name>
    <message>
        <source>New Task</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Files in Torrent</source>
        <translation>Arquivos no torrent</translation>
    </message>
    <message>
        <source>Torrent Name:</source>
        <translation>Nome do torrent:</translation>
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
        <translation>Criado com:</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>Data de criação:</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>Nome original</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nome salvo</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>File Save Path:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>Informações básicas</translation>
    </message>
    <message>
        <source>Number of Pieces:</source>
        <translation>Número de peças:</translation>
    </message>
    <message>
        <source>Length of Piece:</source>
        <translation>Tamanho da peça:</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info hash:</translation>
    </message>
    <message>
        <source>Magnet Link</source>
        <translation>Link magnet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>Trackers</source>
        <translation>Trackers</translation>
    </message>
    <message>
        <source>Tracker Login</source>
        <translation>Login do tracker</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>DHT Nodes</source>
        <translation>Nós DHT</translation>
    </message>
    <message>
        <source>Web Seeds</source>
        <translation>Web seeds</translation>
    </message>
    <message>
        <source>Start Download</source>
        <translation>Iniciar download</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Referer:</source>
        <translation>Referenciador:</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Renomear:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>Mirror URLs</source>
        <translation>URLs espelho</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Configurações de proxy</translation>
    </message>
    <message>
        <source>List of open proxy servers over Internet (without authentication)</source>
        <translation>Lista de servidores proxy abertos na Internet (sem autenticação)</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Non Proxy</source>
        <translation>Sem proxy</translation>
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
        <translation>Carregar configurações da lista de proxies</translation>
    </message>
    <message>
        <source>Basic Settings</source>
        <translation>Configurações básicas</translation>
    </message>
    <message>
        <source>Add single file to Torrent</source>
        <translation>Adicionar um único arquivo ao torrent</translation>
    </message>
    <message>
        <source>Add folder of files to Torrent</source>
        <translation>Adicionar uma pasta de arquivos ao torrent</translation>
    </message>
    <message>
        <source>Add File:</source>
        <translation>Adicionar arquivo:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Tamanho total:</translation>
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
        <translation>Caminho do torrent:</translation>
    </message>
    <message>
        <source>Trackers:</source>
        <translation>Trackers:</translation>
    </message>
    <message>
        <source>Use Default Trackers</source>
        <translation>Usar trackers padrão</translation>
    </message>
    <message>
        <source>Publisher URL:</source>
        <translation>URL do publicador:</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Add DHT Nodes</source>
        <translation>Adicionar nós DHT</translation>
    </message>
    <message>
        <source>Add Web Seeds</source>
        <translation>Adicionar web seeds</translation>
    </message>
    <message>
        <source>Set Torrent as Private</source>
        <translation>Marcar torrent como privado</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Ativar super seeding</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Voltar</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Avançar &gt;&gt;</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>New HTTP/FTP Task</source>
        <translation>Nova tarefa HTTP/FTP</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Escolher local de salvamento</translation>
    </message>
    <message>
        <source>This is an incorrect URL. Please check the validity of input URL.</source>
        <translation>Esta URL está incorreta. Verifique a URL digitada.</translation>
    </message>
    <message>
        <source>The path you choose does not exist. Please choose another one.</source>
        <translation>O caminho escolhido não existe. Escolha outro.</translation>
    </message>
    <message>
        <source>A file with the same name already exists. Please choose another save path or file name.</source>
        <translation>Já existe um arquivo com o mesmo nome. Escolha outro local ou nome de arquivo.</translation>
    </message>
    <message>
        <source>One or more mirror URLs are not valid.</source>
        <translation>Uma ou mais URLs espelho não são válidas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HTTP/FTP Task Properties</source>
        <translation>Propriedades da tarefa HTTP/FTP</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>New BT Task</source>
        <translation>Nova tarefa BT</translation>
    </message>
    <message>
        <source>%1/%2 File Size - %3 Free Disk Space</source>
        <translation>%1/%2 tamanho dos arquivos - %3 de espaço livre</translation>
    </message>
    <message>
        <source>Error loading Torrent: %1</source>
        <translation>Erro ao carregar o torrent: %1</translation>
    </message>
    <message>
        <source>The torrent file could not be copied to %1.</source>
        <translation>Não foi possível copiar o arquivo torrent para %1.</translation>
    </message>
    <message>
        <source>Failed to download Torrent. Please try another one.</source>
        <translation>Falha ao baixar o torrent. Tente outro.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>BT Task Properties</source>
        <translation>Propriedades da tarefa BT</translation>
    </message>
    <message>
        <source>File too large. Please check if it is a valid Torrent.</source>
        <translation>Arquivo grande demais. Verifique se é um torrent válido.</translation>
    </message>
    <message>
        <source>File is empty. Please check if it is a valid Torrent.</source>
        <translation>O arquivo está vazio. Verifique se é um torrent válido.</translation>
    </message>
    <message>
        <source>This is not a valid Torrent file. Please choose another one.</source>
        <translation>Este não é um arquivo torrent válido. Escolha outro.</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Criar novo torrent</translation>
    </message>
    <message>
        <source>Add Folder:</source>
        <translation>Adicionar pasta:</translation>
    </message>
    <message>
        <source>Add a file to Torrent</source>
        <translation>Adicionar um arquivo ao torrent</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Failed to read folder: %1</source>
        <translation>Falha ao ler a pasta: %1</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>A torrent is being created. Please wait until it has finished.</source>
        <translation>Um torrent está sendo criado. Aguarde até que termine.</translation>
    </message>
    <message>
        <source>Created with Vorla. Visit %1 for more downloads.</source>
        <translation>Criado com o Vorla. Mais downloads em %1.</translation>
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
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL inválida</translation>
    </message>
    <message>
        <source>Invalid Magnet Link or Info Hash</source>
        <translation>Link magnet ou info hash inválido</translation>
    </message>
    <message>
        <source>Invalid Magnet Link</source>
        <translation>Link magnet inválido</translation>
    </message>
    <message>
        <source>Invalid Info Hash</source>
        <translation>Info hash inválido</translation>
    </message>
    <message>
        <source>Please enter the URL of a Torrent file:</source>
        <translation>Digite a URL de um arquivo torrent:</translation>
    </message>
    <message>
        <source>Please enter a Torrent Magnet Link or Info Hash:</source>
        <translation>Digite um link magnet ou info hash:</translation>
    </message>
    <message>
        <source>Failed to open file</source>
        <translation>Falha ao abrir o arquivo</translation>
    </message>
    <message>
        <source>Choose save path</source>
        <translation>Escolher local de salvamento</translation>
    </message>
    <message>
        <source>Failed to download Torrent. %1</source>
        <translation>Falha ao baixar o torrent. %1</translation>
    </message>
    <message>
        <source>Please choose a save path</source>
        <translation>Escolha um local de salvamento</translation>
    </message>
</context>
<context>
    <name>ApPolicingThread</name>
    <message>
        <source>Unfinished download tasks: </source>
        <translation>Downloads não concluídos: </translation>
    </message>
    <message>
        <source>Remaining time: </source>
        <translation>Tempo restante: </translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Agendar tarefa</translation>
    </message>
    <message>
        <source>No update</source>
        <translation>Nenhuma atualização</translation>
    </message>
    <message>
        <source>Update available.</source>
        <translation>Atualização disponível.</translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation>Atualização cancelada</translation>
    </message>
    <message>
        <source>Update failed - cannot connect to server.</source>
        <translation>Falha na atualização - não foi possível conectar ao servidor.</translation>
    </message>
    <message>
        <source>Download rate: </source>
        <translation>Taxa de download: </translation>
    </message>
    <message>
        <source>Upload rate: </source>
        <translation>Taxa de upload: </translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Nenhuma tarefa em execução</translation>
    </message>
    <message>
        <source>Update failed - the update checker did not answer.</source>
        <translation>Falha na atualização - o verificador de atualizações não respondeu.</translation>
    </message>
</context>
<context>
    <name>ApQuickUrlDownloader</name>
    <message>
        <source>Failed to open file</source>
        <translation>Falha ao abrir o arquivo</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Falha na solicitação</translation>
    </message>
    <message>
        <source>Request aborted</source>
        <translation>Solicitação cancelada</translation>
    </message>
</context>
<context>
    <name>ApScheduleTaskDialog</name>
    <message>
        <source>Schedule Task</source>
        <translation>Agendar tarefa</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Desligar o computador ao concluir o download</translation>
    </message>
    <message>
        <source>Schedule a timed task</source>
        <translation>Agendar uma tarefa temporizada</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start all downloads</source>
        <translation>Iniciar todos os downloads</translation>
    </message>
    <message>
        <source>Pause all downloads</source>
        <translation>Pausar todos os downloads</translation>
    </message>
    <message>
        <source>Stop all downloads</source>
        <translation>Parar todos os downloads</translation>
    </message>
    <message>
        <source>Task will be started after the time expires.
Current Time: </source>
        <translation>A tarefa será iniciada quando o tempo expirar.
Hora atual: </translation>
    </message>
</context>
<context>
    <name>ApToolbarSearch</name>
    <message>
        <source>No Search Records</source>
        <translation>Nenhuma pesquisa</translation>
    </message>
    <message>
        <source>Clear Search History</source>
        <translation>Limpar histórico de pesquisa</translation>
    </message>
</context>
<context>
    <name>ApTorrentGenResultsDialog</name>
    <message>
        <source>New Torrent</source>
        <translation>Novo torrent</translation>
    </message>
    <message>
        <source>Torrent Generation Results</source>
        <translation>Resultado da criação do torrent</translation>
    </message>
    <message>
        <source>Torrent Path:</source>
        <translation>Caminho do torrent:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Info Hash:</source>
        <translation>Info hash:</translation>
    </message>
    <message>
        <source>Magnet Link:</source>
        <translation>Link magnet:</translation>
    </message>
    <message>
        <source>Start seeding automatically</source>
        <translation>Começar a semear automaticamente</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Failed to create Torrent: %1</source>
        <translation>Falha ao criar o torrent: %1</translation>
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
        <translation> para mais downloads.</translation>
    </message>
</context>
<context>
    <name>ApVrlManager</name>
    <message>
        <source>Stream Encryption Mode</source>
        <translation>Modo de criptografia de fluxo</translation>
    </message>
</context>
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>The selected content has been locked for parental control.</source>
        <translation>O conteúdo selecionado está bloqueado pelo controle dos pais.</translation>
    </message>
    <message>
        <source>Your input keywords are filtered by parental control.</source>
        <translation>As palavras-chave digitadas são filtradas pelo controle dos pais.</translation>
    </message>
    <message>
        <source>Please upgrade to a newer version for better results.</source>
        <translation>Atualize para uma versão mais recente para obter melhores resultados.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>P2P Files</source>
        <translation>Arquivos P2P</translation>
    </message>
    <message>
        <source>Web Videos</source>
        <translation>Vídeos da web</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>More Searches</source>
        <translation>Mais pesquisas</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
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
        <translation>Compartilhar arquivo</translation>
    </message>
    <message>
        <source>Record Video</source>
        <translation>Gravar vídeo</translation>
    </message>
    <message>
        <source>Convert Video</source>
        <translation>Converter vídeo</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>Compartilhar vídeo</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Gravar áudio</translation>
    </message>
    <message>
        <source>Convert Audio</source>
        <translation>Converter áudio</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Fórum</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>Save as MP4</source>
        <translation>Salvar como MP4</translation>
    </message>
    <message>
        <source>Save as MP3</source>
        <translation>Salvar como MP3</translation>
    </message>
    <message>
        <source>Please enter web video URL</source>
        <translation>Digite a URL de um vídeo da web</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>Baixar vídeo</translation>
    </message>
    <message>
        <source>Play Music</source>
        <translation>Reproduzir música</translation>
    </message>
    <message>
        <source>Download Music</source>
        <translation>Baixar música</translation>
    </message>
    <message>
        <source>Please enter web video URL (?):</source>
        <translation>Digite a URL de um vídeo da web (?):</translation>
    </message>
    <message>
        <source>Enter a valid web video URL</source>
        <translation>Digite uma URL de vídeo da web válida</translation>
    </message>
    <message>
        <source>Please confirm you are over 18 years old</source>
        <translation>Confirme que você tem mais de 18 anos</translation>
    </message>
    <message>
        <source>Search locked</source>
        <translation>Pesquisa bloqueada</translation>
    </message>
    <message>
        <source>View more</source>
        <translation>Ver mais</translation>
    </message>
    <message>
        <source>Require login. Click &apos;View more&apos; for details.</source>
        <translation>Login necessário. Clique em &quot;Ver mais&quot; para mais detalhes.</translation>
    </message>
    <message>
        <source>No suitable results? Click here for more searches.</source>
        <translation>Nenhum resultado adequado? Clique aqui para mais pesquisas.</translation>
    </message>
    <message>
        <source>Failed to connect to server. Please try it again later.</source>
        <translation>Falha ao conectar ao servidor. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livros</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagens</translation>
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
        <translation>Outros</translation>
    </message>
    <message>
        <source>Unable to connect to server</source>
        <translation>Não foi possível conectar ao servidor</translation>
    </message>
    <message>
        <source>Make Your Comment</source>
        <translation>Deixe seu comentário</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Request timeout</source>
        <translation>Tempo limite da solicitação esgotado</translation>
    </message>
    <message>
        <source>Comment after downloading finish</source>
        <translation>Comentar após concluir o download</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Falha na solicitação</translation>
    </message>
    <message>
        <source>User comments and ratings</source>
        <translation>Comentários e avaliações dos usuários</translation>
    </message>
    <message>
        <source>No comment</source>
        <translation>Nenhum comentário</translation>
    </message>
    <message>
        <source>Already made a comment</source>
        <translation>Comentário já enviado</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>No results were found.</source>
        <translation>Nenhum resultado foi encontrado.</translation>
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
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Completion Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Time Elapsed</source>
        <translation>Tempo decorrido</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Baixado:</translation>
    </message>
    <message>
        <source>Availability:</source>
        <translation>Disponibilidade:</translation>
    </message>
    <message>
        <source>Distributed Copies:</source>
        <translation>Cópias distribuídas:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enable Super Seeding</source>
        <translation>Ativar super seeding</translation>
    </message>
    <message>
        <source>Download Limit:</source>
        <translation>Limite de download:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
    <message>
        <source>Upload Limit:</source>
        <translation>Limite de upload:</translation>
    </message>
    <message>
        <source>Share Ratio:</source>
        <translation>Proporção:</translation>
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
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Saved File Name</source>
        <translation>Nome salvo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Peers</source>
        <translation>Peers</translation>
    </message>
    <message>
        <source>Peer IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Peer Status</source>
        <translation>Status</translation>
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
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Peer Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Taxa de download</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Taxa de upload</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Download Limit</source>
        <translation>Limite de download</translation>
    </message>
    <message>
        <source>Upload Limit</source>
        <translation>Limite de upload</translation>
    </message>
    <message>
        <source>User Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Current Task</source>
        <translation>Tarefa atual</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Download Rate:</source>
        <translation>Taxa de download:</translation>
    </message>
    <message>
        <source>Connections:</source>
        <translation>Conexões:</translation>
    </message>
    <message>
        <source>Active Time:</source>
        <translation>Tempo ativo:</translation>
    </message>
    <message>
        <source>Backup Trackers:</source>
        <translation>Trackers reserva:</translation>
    </message>
    <message>
        <source>Total Size:</source>
        <translation>Tamanho total:</translation>
    </message>
    <message>
        <source>Upload Rate:</source>
        <translation>Taxa de upload:</translation>
    </message>
    <message>
        <source>Uploaded:</source>
        <translation>Enviado:</translation>
    </message>
    <message>
        <source>Seeds:</source>
        <translation>Seeds:</translation>
    </message>
    <message>
        <source>Seeding Time:</source>
        <translation>Tempo semeando:</translation>
    </message>
    <message>
        <source>Next Announce:</source>
        <translation>Próximo anúncio:</translation>
    </message>
    <message>
        <source>Download Size:</source>
        <translation>Tamanho do download:</translation>
    </message>
    <message>
        <source>Corrupted:</source>
        <translation>Corrompido:</translation>
    </message>
    <message>
        <source>Wasted:</source>
        <translation>Desperdiçado:</translation>
    </message>
    <message>
        <source>Peers:</source>
        <translation>Peers:</translation>
    </message>
    <message>
        <source>Private Torrent:</source>
        <translation>Torrent privado:</translation>
    </message>
    <message>
        <source>Current Tracker:</source>
        <translation>Tracker atual:</translation>
    </message>
    <message>
        <source>Global Statistics</source>
        <translation>Estatísticas globais</translation>
    </message>
    <message>
        <source>Listening Port:</source>
        <translation>Porta de escuta:</translation>
    </message>
    <message>
        <source>Cache Size:</source>
        <translation>Tamanho do cache:</translation>
    </message>
    <message>
        <source>Active DHT Nodes:</source>
        <translation>Nós DHT ativos:</translation>
    </message>
    <message>
        <source>Read Cache Hits:</source>
        <translation>Acertos do cache de leitura:</translation>
    </message>
    <message>
        <source>Number of Connections:</source>
        <translation>Número de conexões:</translation>
    </message>
    <message>
        <source>Write Cache Hits:</source>
        <translation>Acertos do cache de gravação:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Visualizar:</translation>
    </message>
    <message>
        <source>File SHA-1 Hash:</source>
        <translation>Hash SHA-1 do arquivo:</translation>
    </message>
    <message>
        <source>URL Host Location:</source>
        <translation>Localização do host:</translation>
    </message>
    <message>
        <source>Source URLs</source>
        <translation>URLs de origem</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</source>
        <translation>background-color: qlineargradient(spread:pad, x1:1, y1:1, x2:1, y2:0, stop:0 rgba(14, 66, 95, 255), stop:1 rgba(255, 255, 255, 255));</translation>
    </message>
    <message>
        <source>All Tasks</source>
        <translation>Todas as tarefas</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluídas</translation>
    </message>
    <message>
        <source>Sharing/Seeding</source>
        <translation>Compartilhando/Semeando</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Compartilhando</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Popular Downloads</source>
        <translation>Downloads populares</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>My Library</source>
        <translation>Minha biblioteca</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>&amp;Tasks</source>
        <translation>&amp;Tarefas</translation>
    </message>
    <message>
        <source>BT Download</source>
        <translation>Download BT</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Bandwidth Limit Mode</source>
        <translation>Modo de limite de banda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Idiomas</translation>
    </message>
    <message>
        <source>&amp;Utility Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Barra de pesquisa</translation>
    </message>
    <message>
        <source>Speed Display Panel</source>
        <translation>Painel de velocidade</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Utility Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Open Torrent File</source>
        <translation>Abrir arquivo torrent</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Start task</source>
        <translation>Iniciar tarefa</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop task</source>
        <translation>Parar tarefa</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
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
        <translation>Abrir link magnet</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>HTTP/FTP Download</source>
        <translation>Download HTTP/FTP</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Web Image Download</source>
        <translation>Download de imagens da web</translation>
    </message>
    <message>
        <source>Create New Torrent</source>
        <translation>Criar novo torrent</translation>
    </message>
    <message>
        <source>Create Torrent</source>
        <translation>Criar torrent</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Low Bandwidth</source>
        <translation>Banda baixa</translation>
    </message>
    <message>
        <source>Medium Bandwidth</source>
        <translation>Banda média</translation>
    </message>
    <message>
        <source>High Bandwidth</source>
        <translation>Banda alta</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Schedule Task</source>
        <translation>Agendar tarefa</translation>
    </message>
    <message>
        <source>Show Floating Window</source>
        <translation>Mostrar janela flutuante</translation>
    </message>
    <message>
        <source>Run at System Startup</source>
        <translation>Executar ao iniciar o sistema</translation>
    </message>
    <message>
        <source>Monitor Clipboard</source>
        <translation>Monitorar área de transferência</translation>
    </message>
    <message>
        <source>Prompt on Task Completion</source>
        <translation>Avisar ao concluir tarefas</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Search Page</source>
        <translation>Página de pesquisa</translation>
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
        <translation>Reproduzir vídeo MP4/FLV</translation>
    </message>
    <message>
        <source>Verify File Integrity</source>
        <translation>Verificar integridade dos arquivos</translation>
    </message>
    <message>
        <source>Convert Audio/Video</source>
        <translation>Converter áudio/vídeo</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>FAQs</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Tell a Friend</source>
        <translation>Indicar a um amigo</translation>
    </message>
    <message>
        <source>Link to Us</source>
        <translation>Crie um link para nós</translation>
    </message>
    <message>
        <source>Report Bugs</source>
        <translation>Relatar erros</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>About Vorla</source>
        <translation>Sobre o Vorla</translation>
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
        <translation>Excluir apenas a tarefa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Excluir tarefa</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete Task and Files</source>
        <translation>Excluir tarefa e arquivos</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Move Up Queue</source>
        <translation>Subir na fila</translation>
    </message>
    <message>
        <source>Move Down Queue</source>
        <translation>Descer na fila</translation>
    </message>
    <message>
        <source>Move to Top</source>
        <translation>Mover para o topo</translation>
    </message>
    <message>
        <source>Move to Bottom</source>
        <translation>Mover para o final</translation>
    </message>
    <message>
        <source>Recheck Files</source>
        <translation>Verificar arquivos novamente</translation>
    </message>
    <message>
        <source>Reannounce Tracker</source>
        <translation>Reanunciar ao tracker</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir pasta de destino</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Export Torrent</source>
        <translation>Exportar torrent</translation>
    </message>
    <message>
        <source>Start All Tasks</source>
        <translation>Iniciar todas as tarefas</translation>
    </message>
    <message>
        <source>Pause All Tasks</source>
        <translation>Pausar todas as tarefas</translation>
    </message>
    <message>
        <source>Stop All Tasks</source>
        <translation>Parar todas as tarefas</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Pasta de downloads</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Increase Priority</source>
        <translation>Aumentar prioridade</translation>
    </message>
    <message>
        <source>Decrease Priority</source>
        <translation>Diminuir prioridade</translation>
    </message>
    <message>
        <source>Preview Media File</source>
        <translation>Visualizar arquivo de mídia</translation>
    </message>
    <message>
        <source>Look Up for Location</source>
        <translation>Consultar localização</translation>
    </message>
    <message>
        <source>Block Peer</source>
        <translation>Bloquear peer</translation>
    </message>
    <message>
        <source>IP Filter</source>
        <translation>Filtro de IP</translation>
    </message>
    <message>
        <source>Unblock All IP</source>
        <translation>Desbloquear todos os IPs</translation>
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
        <translation>Documentos recentes</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Meus documentos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>User Home Folder</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>Search BT Resources</source>
        <translation>Pesquisar fontes BT</translation>
    </message>
    <message>
        <source>Search Web Videos</source>
        <translation>Pesquisar vídeos da web</translation>
    </message>
    <message>
        <source>More Searches...</source>
        <translation>Mais pesquisas...</translation>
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
        <translation>Colar</translation>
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
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>Adicionar categoria</translation>
    </message>
    <message>
        <source>Capture Audio/Video</source>
        <translation>Capturar áudio/vídeo</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>Excluir tarefa</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Download Web Images</source>
        <translation>Baixar imagens da web</translation>
    </message>
    <message>
        <source>Recaster NOT found on your machine. Do you want to download and install it?</source>
        <translation>O Recaster NÃO foi encontrado no seu computador. Deseja baixá-lo e instalá-lo?</translation>
    </message>
    <message>
        <source>A download manager for HTTP, FTP and BitTorrent.</source>
        <translation>Um gerenciador de downloads para HTTP, FTP e BitTorrent.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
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
        <translation>Arquivos compactados</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nova categoria</translation>
    </message>
    <message>
        <source>Bookmark a website</source>
        <translation>Adicionar site aos favoritos</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>URL do site</translation>
    </message>
    <message>
        <source>It is an incorrect URL. Please try another one.</source>
        <translation>Esta URL está incorreta. Tente outra.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Website name</source>
        <translation>Nome do site</translation>
    </message>
    <message>
        <source>Add files to library</source>
        <translation>Adicionar arquivos à biblioteca</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Are you sure to delete this category?</source>
        <translation>Tem certeza de que deseja excluir esta categoria?</translation>
    </message>
    <message>
        <source>The same Torrent already exists. Please choose another one.</source>
        <translation>Este torrent já existe. Escolha outro.</translation>
    </message>
    <message>
        <source>A task with the same path already exists. This task cannot be added.</source>
        <translation>Já existe uma tarefa com o mesmo caminho. Não é possível adicionar esta tarefa.</translation>
    </message>
    <message>
        <source>It is NOT a valid Torrent file. Please choose another one.</source>
        <translation>NÃO é um arquivo torrent válido. Escolha outro.</translation>
    </message>
    <message>
        <source>It is an invalid Torrent link. Please try another one.</source>
        <translation>O link do torrent é inválido. Tente outro.</translation>
    </message>
    <message>
        <source>Invalid Magnet Link. Please try another one.</source>
        <translation>Link magnet inválido. Tente outro.</translation>
    </message>
    <message>
        <source>This is an invalid Info Hash. Please try another one.</source>
        <translation>Este info hash é inválido. Tente outro.</translation>
    </message>
    <message>
        <source>The task could not be saved. Please check that the settings folder is writable.</source>
        <translation>Não foi possível salvar a tarefa. Verifique se a pasta de configurações permite gravação.</translation>
    </message>
    <message>
        <source>Open Torrent file</source>
        <translation>Abrir arquivo torrent</translation>
    </message>
    <message>
        <source>Torrent (*.torrent);;All Files (*)</source>
        <translation>Torrent (*.torrent);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Seeding</source>
        <translation>Semeando</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Not exist</source>
        <translation>Não existe</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Mais alta</translation>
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
        <translation>%1 arquivos no total - %2 páginas</translation>
    </message>
    <message>
        <source>Retrieving</source>
        <translation>Obtendo</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Super seeding is recommended only for initial seeder. Are you sure to continue?</source>
        <translation>O super seeding só é recomendado para o semeador inicial. Tem certeza de que deseja continuar?</translation>
    </message>
    <message>
        <source>Cancel Scheduled Task</source>
        <translation>Cancelar tarefa agendada</translation>
    </message>
    <message>
        <source>Task Scheduled</source>
        <translation>Tarefa agendada</translation>
    </message>
    <message>
        <source>Turn off computer after download finish</source>
        <translation>Desligar o computador ao concluir o download</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Desligar o computador</translation>
    </message>
    <message>
        <source>Log off</source>
        <translation>Fazer logoff</translation>
    </message>
    <message>
        <source>Start all tasks</source>
        <translation>Iniciar todas as tarefas</translation>
    </message>
    <message>
        <source>Pause all tasks</source>
        <translation>Pausar todas as tarefas</translation>
    </message>
    <message>
        <source>Stop all tasks</source>
        <translation>Parar todas as tarefas</translation>
    </message>
    <message>
        <source>Tracker</source>
        <translation>Tracker</translation>
    </message>
    <message>
        <source>DHT network</source>
        <translation>Rede DHT</translation>
    </message>
    <message>
        <source>Peer exchange</source>
        <translation>Troca de peers</translation>
    </message>
    <message>
        <source>Local network</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>BT Client</source>
        <translation>Cliente BT</translation>
    </message>
    <message>
        <source>Web Seed</source>
        <translation>Web seed</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>You choked peer</source>
        <translation>Você sufocou o peer</translation>
    </message>
    <message>
        <source>Peer choked you</source>
        <translation>O peer sufocou você</translation>
    </message>
    <message>
        <source>Peer interested in your file</source>
        <translation>O peer tem interesse no seu arquivo</translation>
    </message>
    <message>
        <source>You interested in peer&apos;s file</source>
        <translation>Você tem interesse no arquivo do peer</translation>
    </message>
    <message>
        <source>Protocol handshake</source>
        <translation>Handshake do protocolo</translation>
    </message>
    <message>
        <source>Outward connection</source>
        <translation>Conexão de saída</translation>
    </message>
    <message>
        <source>Peer in upload mode</source>
        <translation>Peer em modo de upload</translation>
    </message>
    <message>
        <source>Queuing</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source> [Encrypted]</source>
        <translation> [Criptografado]</translation>
    </message>
    <message>
        <source>Are you sure to block this peer?</source>
        <translation>Tem certeza de que deseja bloquear este peer?</translation>
    </message>
    <message>
        <source>Hide Vorla</source>
        <translation>Ocultar Vorla</translation>
    </message>
    <message>
        <source>Update Notification</source>
        <translation>Aviso de atualização</translation>
    </message>
    <message>
        <source>No running task</source>
        <translation>Nenhuma tarefa em execução</translation>
    </message>
    <message>
        <source>Delete both task and files? Press OK to confirm.</source>
        <translation>Excluir a tarefa e os arquivos? Clique em OK para confirmar.</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>Avançado...</translation>
    </message>
    <message>
        <source>This task is corrupted. Torrent cannot be exported.</source>
        <translation>Esta tarefa está corrompida. Não é possível exportar o torrent.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>The torrent could not be exported.</source>
        <translation>Não foi possível exportar o torrent.</translation>
    </message>
    <message>
        <source>Vorla cannot receive links from later starts of the program: its local socket cannot be opened (%1).</source>
        <translation>O Vorla não pode receber links de inicializações posteriores do programa: não é possível abrir o seu soquete local (%1).</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Writing the downloads to disk before Vorla ends...</source>
        <translation>Gravando os downloads no disco antes de o Vorla fechar...</translation>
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
        <translation>O script do site ultrapassou o seu limite de tempo.</translation>
    </message>
    <message>
        <source>The site script did not finish within its run time limit.</source>
        <translation>O script do site não terminou dentro do seu tempo máximo de execução.</translation>
    </message>
    <message>
        <source>The site script used more processor time than allowed.</source>
        <translation>O script do site usou mais tempo de processador do que o permitido.</translation>
    </message>
    <message>
        <source>The site script used more memory than allowed.</source>
        <translation>O script do site usou mais memória do que o permitido.</translation>
    </message>
    <message>
        <source>The site script opened too many requests.</source>
        <translation>O script do site abriu solicitações demais.</translation>
    </message>
    <message>
        <source>The site script&apos;s regular expression is too deeply nested.</source>
        <translation>A expressão regular do script do site está aninhada em excesso.</translation>
    </message>
    <message>
        <source>The site script stopped with an error.</source>
        <translation>O script do site parou com um erro.</translation>
    </message>
    <message>
        <source>The site script is larger than %1 MiB.</source>
        <translation>O script do site tem mais de %1 MiB.</translation>
    </message>
    <message>
        <source>The site script was stopped.</source>
        <translation>O script do site foi interrompido.</translation>
    </message>
    <message>
        <source>The site script runner failed.</source>
        <translation>O programa que executa os scripts de site falhou.</translation>
    </message>
    <message>
        <source>The site script&apos;s answer is larger than %1 MiB.</source>
        <translation>A resposta do script do site tem mais de %1 MiB.</translation>
    </message>
    <message>
        <source>The video site did not answer the site script.</source>
        <translation>O site de vídeo não respondeu ao script do site.</translation>
    </message>
    <message>
        <source>The site script found no video on this page.</source>
        <translation>O script do site não encontrou nenhum vídeo nesta página.</translation>
    </message>
    <message>
        <source>There is no usable site script for this video site.</source>
        <translation>Não há um script de site utilizável para este site de vídeo.</translation>
    </message>
    <message>
        <source>The site script gave an address that cannot be downloaded.</source>
        <translation>O script do site forneceu um endereço que não pode ser baixado.</translation>
    </message>
    <message>
        <source>From the site script %1:</source>
        <translation>Do script de site %1:</translation>
    </message>
</context>
<context>
    <name>VideoInformation</name>
    <message>
        <source>Unsupported video service</source>
        <translation>Serviço de vídeo não suportado</translation>
    </message>
    <message>
        <source>Adobe Flash streaming</source>
        <translation>Streaming Adobe Flash</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL inválida</translation>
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
        <translation>Obtendo informações...</translation>
    </message>
    <message>
        <source>Updating info...</source>
        <translation>Atualizando informações...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Queued...</source>
        <translation>Na fila...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Baixando...</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Convertendo...</translation>
    </message>
    <message>
        <source>Converted</source>
        <translation>Convertido</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluídas</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Excluído</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Retomando...</translation>
    </message>
    <message>
        <source>Need login...</source>
        <translation>Login necessário...</translation>
    </message>
    <message>
        <source>/sec</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>Unable to create the destination dir</source>
        <translation>Não foi possível criar a pasta de destino</translation>
    </message>
    <message>
        <source>Unable to create the destination file</source>
        <translation>Não foi possível criar o arquivo de destino</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL inválida</translation>
    </message>
    <message>
        <source>An another download is already active</source>
        <translation>Outro download já está ativo</translation>
    </message>
    <message>
        <source>Invalid file size</source>
        <translation>Tamanho de arquivo inválido</translation>
    </message>
    <message>
        <source>The video to resume is missing</source>
        <translation>O vídeo a retomar não foi encontrado</translation>
    </message>
    <message>
        <source>Unable resume the download</source>
        <translation>Não foi possível retomar o download</translation>
    </message>
    <message>
        <source>Unable append data to file</source>
        <translation>Não foi possível acrescentar dados ao arquivo</translation>
    </message>
    <message>
        <source>The maximum allowed http redirections has been reached</source>
        <translation>O número máximo de redirecionamentos HTTP foi atingido</translation>
    </message>
    <message>
        <source>The connection to the remote server timed out</source>
        <translation>Tempo limite da conexão com o servidor remoto esgotado</translation>
    </message>
    <message>
        <source>The remote server refused the connection (the server is not accepting requests)</source>
        <translation>O servidor remoto recusou a conexão (não está aceitando solicitações)</translation>
    </message>
    <message>
        <source>The remote host name was not found (invalid hostname)</source>
        <translation>O nome do host remoto não foi encontrado (nome de host inválido)</translation>
    </message>
    <message>
        <source>The access to the remote content was denied</source>
        <translation>O acesso ao conteúdo remoto foi negado</translation>
    </message>
    <message>
        <source>The remote content was not found at the server </source>
        <translation>O conteúdo remoto não foi encontrado no servidor </translation>
    </message>
    <message>
        <source>flvstreamer is missing (impossible download from RTMP server)</source>
        <translation>flvstreamer não encontrado (impossível baixar do servidor RTMP)</translation>
    </message>
    <message>
        <source>Unable to open the destination file</source>
        <translation>Não foi possível abrir o arquivo de destino</translation>
    </message>
    <message>
        <source>Failed to connect with RTMP server</source>
        <translation>Falha ao conectar ao servidor RTMP</translation>
    </message>
    <message>
        <source>Unable to resume the FLV file</source>
        <translation>Não foi possível retomar o arquivo FLV</translation>
    </message>
    <message>
        <source>Download incomplete (due to download errors)</source>
        <translation>Download incompleto (devido a erros de download)</translation>
    </message>
    <message>
        <source>Failed on initialize the pthread_create</source>
        <translation>Falha ao iniciar o thread de trabalho</translation>
    </message>
    <message>
        <source>File to resume not found</source>
        <translation>Arquivo a retomar não encontrado</translation>
    </message>
    <message>
        <source>Connection error: Unable to download the video</source>
        <translation>Erro de conexão: não foi possível baixar o vídeo</translation>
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
