<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
</context>
</TS>
