<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ApImageGateReply</name>
    <message>
        <source>The picture is too large</source>
        <translation>Das Bild ist zu groß</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>Falsche Webseite URL</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Fehler beim Laden der URL</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Gespeicherte Bilder:</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Web Bilder herunterladen abgeschlossen</translation>
    </message>
    <message>
        <source>Web Image Downloader - Vorla</source>
        <translation>Web-Bilder-Downloader - Vorla</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>URL der Webseite:</translation>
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
        <translation>Download</translation>
    </message>
    <message>
        <source>Download Image Types and Minimum Sizes:</source>
        <translation>Bildtypen und Mindestgrößen für den Download:</translation>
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
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Vorschaugröße:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Onlinehilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Web-Bilder-Downloader</translation>
    </message>
    <message>
        <source>Vorla Download Notification</source>
        <translation>Vorla-Download-Benachrichtigung</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Ordner für die heruntergeladenen Dateien auswählen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
