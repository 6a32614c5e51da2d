<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ApImageGateReply</name>
    <message>
        <source>The picture is too large</source>
        <translation>L&apos;image est trop grande</translation>
    </message>
</context>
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
    <message>
        <source>Web Image Downloader - Vorla</source>
        <translation>Téléchargeur d&apos;images Web - Vorla</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>URL de la page Web&#xa0;:</translation>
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
        <translation>Types d&apos;images et tailles minimales à télécharger&#xa0;:</translation>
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
        <translation>Enregistrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Images&#xa0;:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>Taille d&apos;affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Supprimer l&apos;image</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Téléchargeur d&apos;images Web</translation>
    </message>
    <message>
        <source>Vorla Download Notification</source>
        <translation>Notification de téléchargement Vorla</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>Choisissez le dossier où enregistrer les fichiers téléchargés</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
