<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ApPluginUpdater</name>
    <message>
        <source>The update document cannot be read.</source>
        <translation>アップデート ドキュメントを読み取れません。</translation>
    </message>
    <message>
        <source>An update package is available to download, do you want to continue?</source>
        <translation>ダウンロード可能なアップデート パッケージがあります。続行しますか?</translation>
    </message>
</context>
<context>
    <name>ApUpdateHttp</name>
    <message>
        <source>Download failed: %1.</source>
        <translation>ダウンロードに失敗しました: %1。</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>時間内に応答がありません</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>リクエストに失敗しました: %1</translation>
    </message>
    <message>
        <source>the document is too large</source>
        <translation>ドキュメントが大きすぎます</translation>
    </message>
</context>
</TS>
