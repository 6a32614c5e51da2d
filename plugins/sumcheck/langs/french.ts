<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Dialog</name>
    <message>
        <source>Verify File</source>
        <translation>Vérifier un fichier</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Algorithme de hachage :</translation>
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
        <translation>Saisissez le hash connu du fichier :</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Sélectionnez le fichier à vérifier :</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Calculer le hash</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Sélectionnez un fichier dont calculer le hash :</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Hash du fichier :</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Vérificateur d&apos;intégrité de fichiers</translation>
    </message>
    <message>
        <source>The file name is not valid text in this system&apos;s encoding, so the file cannot be opened from here. Rename the file or pass it on the command line.</source>
        <translation>Le nom du fichier n&apos;est pas un texte valide dans l&apos;encodage de ce système : le fichier ne peut donc pas être ouvert d&apos;ici. Renommez le fichier ou passez-le sur la ligne de commande.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Sélectionnez le fichier à vérifier</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Sélectionnez un fichier</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Veuillez saisir le hash du fichier.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Veuillez sélectionner le fichier à vérifier.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Veuillez sélectionner un fichier dont calculer le hash.</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Impossible d&apos;ouvrir le fichier sélectionné.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>La vérification du fichier a réussi.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>La vérification du fichier a échoué.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Impossible de calculer le hash de ce fichier.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Le hash du fichier a été calculé.</translation>
    </message>
</context>
</TS>
