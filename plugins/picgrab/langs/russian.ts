<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ApImageGateReply</name>
    <message>
        <source>The picture is too large</source>
        <translation>Изображение слишком большое</translation>
    </message>
</context>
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
    <message>
        <source>Web Image Downloader - Vorla</source>
        <translation>Загрузчик изображений с веб-страниц - Vorla</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>URL-адрес веб-страницы:</translation>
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
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Типы изображений и минимальные размеры для загрузки:</translation>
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
        <translation>Сохранять в:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Изображения:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Справка в Интернете</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Просмотр изображения</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Открыть папку с файлом</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Загрузчик изображений с веб-страниц</translation>
    </message>
    <message>
        <source>Vorla Download Notification</source>
        <translation>Уведомление о загрузке Vorla</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Выберите папку для сохранения загруженных файлов</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
