<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ApInfoDialogClass</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ApPluginUpdater</name>
    <message>
        <source>The update document cannot be read.</source>
        <translation>업데이트 문서를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>An update package is available to download, do you want to continue?</source>
        <translation>다운로드할 수 있는 업데이트 패키지가 있습니다. 계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ApUpdateHttp</name>
    <message>
        <source>Download failed: %1.</source>
        <translation>다운로드 실패: %1.</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>제한 시간 안에 응답이 없습니다</translation>
    </message>
    <message>
        <source>Request failed: %1</source>
        <translation>요청 실패: %1</translation>
    </message>
    <message>
        <source>the document is too large</source>
        <translation>문서가 너무 큽니다</translation>
    </message>
</context>
</TS>
