<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Dialog</name>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>URL de la Page Web incorrecte</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>Impossible de charger les URL</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>Images enregistrées:</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>Web Images téléchargement terminé</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
</TS>
