<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
</context>
</TS>
