<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Dialog</name>
    <message>
        <source>Verify File</source>
        <translation>Verificar arquivo</translation>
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
        <translation>Digite o hash conhecido do arquivo:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Selecione o arquivo a verificar:</translation>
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
        <translation>Selecione um arquivo para calcular o hash:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Hash do arquivo:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Verificador de integridade de arquivos</translation>
    </message>
    <message>
        <source>The file name is not valid text in this system&apos;s encoding, so the file cannot be opened from here. Rename the file or pass it on the command line.</source>
        <translation>O nome do arquivo não é um texto válido na codificação deste sistema, por isso o arquivo não pode ser aberto por aqui. Renomeie o arquivo ou passe-o na linha de comando.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Selecione o arquivo a verificar</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Selecione um arquivo</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Digite o hash do arquivo.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Selecione o arquivo a verificar.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Selecione um arquivo para calcular o hash.</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Não foi possível abrir o arquivo selecionado.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>A verificação do arquivo foi aprovada.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>A verificação do arquivo falhou.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Não foi possível calcular o hash deste arquivo.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>O hash do arquivo foi calculado.</translation>
    </message>
</context>
</TS>
