<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Dialog</name>
    <message>
        <source>Verify File</source>
        <translation>파일 확인</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>해시 알고리즘:</translation>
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
        <translation>알고 있는 파일 해시를 입력하십시오:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>확인할 파일을 선택하십시오:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>해시 계산</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>해시를 계산할 파일을 선택하십시오:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>파일 해시:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>File Integrity Verifier</source>
        <translation>파일 무결성 검사기</translation>
    </message>
    <message>
        <source>The file name is not valid text in this system&apos;s encoding, so the file cannot be opened from here. Rename the file or pass it on the command line.</source>
        <translation>파일 이름이 이 시스템의 인코딩에서 올바른 텍스트가 아니므로 여기에서 파일을 열 수 없습니다. 파일 이름을 바꾸거나 명령줄에서 파일을 지정하십시오.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>확인할 파일 선택</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>파일 해시를 입력하십시오.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>확인할 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>해시를 계산할 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>선택한 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>파일 확인에 성공했습니다.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>파일 확인에 실패했습니다.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>이 파일의 해시를 계산하지 못했습니다.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>파일 해시를 계산했습니다.</translation>
    </message>
</context>
</TS>
