<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ApImageGateReply</name>
    <message>
        <source>The picture is too large</source>
        <translation>A imagem é grande demais</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>URL de página incorrecta</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Falha ao carregar a URL</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Salvas imagens:</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Download de imagens da Web completas</translation>
    </message>
    <message>
        <source>Web Image Downloader - Vorla</source>
        <translation>Baixador de imagens da Web - Vorla</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>URL da página da Web:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>http://</source>
        <translation>http://</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Tipos de imagem e tamanhos mínimos para baixar:</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Imagens:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Tamanho da visualização:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ajuda on-line</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Visualizar imagem</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover todas</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir pasta de destino</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Baixador de imagens da Web</translation>
    </message>
    <message>
        <source>Vorla Download Notification</source>
        <translation>Notificação de download do Vorla</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Escolha a pasta onde salvar os arquivos baixados</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
