<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ApImageGateReply</name>
    <message>
        <source>The picture is too large</source>
        <translation>이미지가 너무 큽니다</translation>
    </message>
</context>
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
    <message>
        <source>Web Image Downloader - Vorla</source>
        <translation>웹 이미지 다운로더 - Vorla</translation>
    </message>
    <message>
        <source>Web Page URL:</source>
        <translation>웹 페이지 URL:</translation>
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
        <translation>다운로드할 이미지 형식 및 최소 크기:</translation>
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
        <translation>저장 경로:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>이미지:</translation>
    </message>
    <message>
        <source>Scale View:</source>
        <translation>보기 크기:</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>온라인 도움말</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>이미지 제거</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>이미지 미리 보기</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>모두 제거</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>포함 폴더 열기</translation>
    </message>
    <message>
        <source>Web Image Downloader</source>
        <translation>웹 이미지 다운로더</translation>
    </message>
    <message>
        <source>Vorla Download Notification</source>
        <translation>Vorla 다운로드 알림</translation>
    </message>
    <message>
        <source>Choose the folder to save downloaded files</source>
        <translation>다운로드한 파일을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
