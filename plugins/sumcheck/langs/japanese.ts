<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Dialog</name>
    <message>
        <source>Verify File</source>
        <translation>ファイルの検証</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>ハッシュ アルゴリズム:</translation>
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
        <translation>既知のファイル ハッシュを入力してください:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>検証するファイルを選択してください:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>ハッシュの計算</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>ハッシュを計算するファイルを選択してください:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>ファイル ハッシュ:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>File Integrity Verifier</source>
        <translation>ファイル整合性チェッカー</translation>
    </message>
    <message>
        <source>The file name is not valid text in this system&apos;s encoding, so the file cannot be opened from here. Rename the file or pass it on the command line.</source>
        <translation>ファイル名がこのシステムの文字コードで有効なテキストではないため、ここからファイルを開けません。ファイル名を変更するか、コマンドラインで指定してください。</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>検証するファイルを選択</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>ファイル ハッシュを入力してください。</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>検証するファイルを選択してください。</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>ハッシュを計算するファイルを選択してください。</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>選択したファイルを開けません。</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>ファイルの検証に成功しました。</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>ファイルの検証に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>このファイルのハッシュを計算できませんでした。</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>ファイル ハッシュを計算しました。</translation>
    </message>
</context>
</TS>
