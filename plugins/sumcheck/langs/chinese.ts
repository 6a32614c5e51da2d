<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Dialog</name>
    <message>
        <source>Verify File</source>
        <translation>校验文件</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>哈希算法：</translation>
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
        <translation>输入已知的文件哈希：</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>选择要校验的文件：</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>计算哈希</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>选择要计算哈希的文件：</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>文件哈希：</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>File Integrity Verifier</source>
        <translation>文件完整性校验器</translation>
    </message>
    <message>
        <source>The file name is not valid text in this system&apos;s encoding, so the file cannot be opened from here. Rename the file or pass it on the command line.</source>
        <translation>文件名在本系统的编码中不是有效的文本，因此无法从这里打开该文件。请重命名该文件，或在命令行中传入它。</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>选择要校验的文件</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>请提供文件哈希。</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>请选择要校验的文件。</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>请选择要计算哈希的文件。</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>无法打开所选文件。</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>文件校验通过。</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>文件校验失败。</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>无法计算此文件的哈希。</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>已计算出文件哈希。</translation>
    </message>
</context>
</TS>
