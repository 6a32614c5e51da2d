<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ApPluginUpdater</name>
    <message>
        <source>The update document cannot be read.</source>
        <translation>Le document de mise à jour ne peut pas être lu.</translation>
    </message>
    <message>
        <source>An update package is available to download, do you want to continue?</source>
        <translation>Une mise à jour est disponible au téléchargement. Voulez-vous continuer ?</translation>
    </message>
</context>
<context>
    <name>ApUpdateHttp</name>
    <message>
        <source>Download failed: %1.</source>
        <translation>Échec du téléchargement : %1.</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>aucune réponse dans le délai imparti</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>Échec de la requête : %1</translation>
    </message>
    <message>
        <source>the document is too large</source>
        <translation>le document est trop volumineux</translation>
    </message>
</context>
</TS>
