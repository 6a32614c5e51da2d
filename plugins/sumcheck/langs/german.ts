<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Dialog</name>
    <message>
        <source>Verify File</source>
        <translation>Datei prüfen</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Hash-Algorithmus:</translation>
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
        <translation>Bekannten Hash der Datei eingeben:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Zu prüfende Datei auswählen:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Hash berechnen</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Datei für die Hash-Berechnung auswählen:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Hash der Datei:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Dateiintegritätsprüfung</translation>
    </message>
    <message>
        <source>The file name is not valid text in this system&apos;s encoding, so the file cannot be opened from here. Rename the file or pass it on the command line.</source>
        <translation>Der Dateiname ist in der Zeichenkodierung dieses Systems kein gültiger Text, daher kann die Datei hier nicht geöffnet werden. Benennen Sie die Datei um oder übergeben Sie sie auf der Befehlszeile.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Zu prüfende Datei auswählen</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Bitte geben Sie den Hash der Datei ein.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Bitte wählen Sie die zu prüfende Datei aus.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Bitte wählen Sie eine Datei für die Hash-Berechnung aus.</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Die ausgewählte Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Dateiprüfung erfolgreich.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Dateiprüfung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Der Hash dieser Datei konnte nicht berechnet werden.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Der Hash der Datei wurde berechnet.</translation>
    </message>
</context>
</TS>
