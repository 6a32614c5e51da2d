<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Dialog</name>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>잘못된 웹 페이지 URL</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>URL 로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>저장된 이미지:</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>웹 이미지 완료된 다운로드</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
</context>
</TS>
