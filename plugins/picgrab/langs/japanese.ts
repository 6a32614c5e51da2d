<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ApImageGateReply</name>
    <message>
        <source>The picture is too large</source>
        <translation>画像が大きすぎます</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>不適切な Web ページの URL</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>URL の読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>保存した画像:</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>ウェブ画像が完了したダウンロードします</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロードします</translation>
    </message>
    <message>
        <source>Web Image Downloader - Vorla</source>
        <translation>Web 画像ダウンローダー - Vorla</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>Web ページの URL:</translation>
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
        <translation>ダウンロードする画像の種類と最小サイズ:</translation>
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
        <translation>保存先:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>画像:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>表示サイズ:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>オンライン ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>画像のプレビュー</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>保存先フォルダーを開く</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>Web 画像ダウンローダー</translation>
    </message>
    <message>
        <source>Vorla Download Notification</source>
        <translation>Vorla ダウンロード通知</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>ダウンロードしたファイルの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
