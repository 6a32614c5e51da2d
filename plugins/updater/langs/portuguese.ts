<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
    <name>ApPluginUpdater</name>
    <message>
        <source>The update document cannot be read.</source>
        <translation>Não foi possível ler o documento de atualização.</translation>
    </message>
    <message>
        <source>An update package is available to download, do you want to continue?</source>
        <translation>Há um pacote de atualização disponível para download. Deseja continuar?</translation>
    </message>
</context>
<context>
    <name>ApUpdateHttp</name>
    <message>
        <source>Download failed: %1.</source>
        <translation>Falha no download: %1.</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>sem resposta a tempo</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Falha na solicitação: %1</translation>
    </message>
    <message>
        <source>the document is too large</source>
        <translation>o documento é grande demais</translation>
    </message>
</context>
</TS>
