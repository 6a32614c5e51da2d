<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Dialog</name>
    <message>
        <source>Incorrect Web Page URL</source>
        <translation>不正确的网页网址 (URL)</translation>
    </message>
    <message>
        <source>Failed to load URL</source>
        <translation>未能加载网址 (URL)</translation>
    </message>
    <message>
        <source>Saved Images:</source>
        <translation>已保存的图像:</translation>
    </message>
    <message>
        <source>Web Images Download Completed</source>
        <translation>网页图片下载已完成</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
</TS>
