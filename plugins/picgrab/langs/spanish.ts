<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ApImageGateReply</name>
    <message>
        <source>The picture is too large</source>
        <translation>La imagen es demasiado grande</translation>
    </message>
</context>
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
    <message>
        <source>Web Image Downloader - Vorla</source>
        <translation>Descargador de imágenes web - Vorla</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>URL de la página web:</translation>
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
        <translation>Tipos de imagen y tamaños mínimos que descargar:</translation>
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
        <translation>Guardar en:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Imágenes:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Tamaño de la vista:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Quitar todas</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir carpeta contenedora</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Descargador de imágenes web</translation>
    </message>
    <message>
        <source>Vorla Download Notification</source>
        <translation>Notificación de descarga de Vorla</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Elija la carpeta donde guardar los archivos descargados</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
