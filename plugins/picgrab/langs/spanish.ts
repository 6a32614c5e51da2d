<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Dialog</name>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>URL de página incorrecto</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Error al cargar la URL</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Imágenes guardado:</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Imágenes de la Web Descargar completa</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
</TS>
