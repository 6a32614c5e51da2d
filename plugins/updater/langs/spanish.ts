<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>No se puede leer el documento de actualización.</translation>
    </message>
    <message>
        <source>An update package is available to download, do you want to continue?</source>
        <translation>Hay un paquete de actualización disponible para descargar. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>ApUpdateHttp</name>
    <message>
        <source>Download failed: %1.</source>
        <translation>Error de descarga: %1.</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>no hubo respuesta a tiempo</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Error en la solicitud: %1</translation>
    </message>
    <message>
        <source>the document is too large</source>
        <translation>el documento es demasiado grande</translation>
    </message>
</context>
</TS>
