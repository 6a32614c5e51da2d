<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ApPluginUpdater</name>
    <message>
        <source>The update document cannot be read.</source>
        <translation>Не удаётся прочитать документ обновления.</translation>
    </message>
    <message>
        <source>An update package is available to download, do you want to continue?</source>
        <translation>Доступен пакет обновления для загрузки. Продолжить?</translation>
    </message>
</context>
<context>
    <name>ApUpdateHttp</name>
    <message>
        <source>Download failed: %1.</source>
        <translation>Ошибка загрузки: %1.</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>нет ответа за отведённое время</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Ошибка запроса: %1</translation>
    </message>
    <message>
        <source>the document is too large</source>
        <translation>документ слишком большой</translation>
    </message>
</context>
</TS>
