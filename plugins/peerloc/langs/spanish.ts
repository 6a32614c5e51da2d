<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>Unable to connect to server</source>
        <translation>No se puede conectar al servidor</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando ...</translation>
    </message>
</context>
</TS>
