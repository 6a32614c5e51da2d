<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Dialog</name>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Неправильный URL-адрес веб-страницы</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Не удалось загрузить URL</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Сохраненного изображения:</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Образы web скачать завершено</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
</context>
</TS>
