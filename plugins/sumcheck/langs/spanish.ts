<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Dialog</name>
    <message>
        <source>Verify File</source>
        <translation>Verificar archivo</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Algoritmo de hash:</translation>
    </message>
    <message>
        <source>MD4</source>
        <translation>MD4</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA-1</source>
        <translation>SHA-1</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter the known file hash:</source>
        <translation>Introduzca el hash conocido del archivo:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Seleccione el archivo que desea verificar:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Calcular hash</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Seleccione un archivo para calcular su hash:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Hash del archivo:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Verificador de integridad de archivos</translation>
    </message>
    <message>
        <source>The file name is not valid text in this system&apos;s encoding, so the file cannot be opened from here. Rename the file or pass it on the command line.</source>
        <translation>El nombre del archivo no es un texto válido en la codificación de este sistema, por lo que el archivo no se puede abrir desde aquí. Cambie el nombre del archivo o páselo en la línea de comandos.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Seleccione el archivo que desea verificar</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Seleccione un archivo</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Introduzca el hash del archivo.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Seleccione el archivo que desea verificar.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Seleccione un archivo para calcular su hash.</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>No se puede abrir el archivo seleccionado.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>La verificación del archivo ha sido correcta.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>La verificación del archivo ha fallado.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>No se ha podido calcular el hash de este archivo.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Se ha calculado el hash del archivo.</translation>
    </message>
</context>
</TS>
