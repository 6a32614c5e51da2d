<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>Unable to connect to server</source>
        <translation>서버에 연결할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>로드 중입니다 ...</translation>
    </message>
</context>
</TS>
