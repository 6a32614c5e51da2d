<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</context>
</TS>
