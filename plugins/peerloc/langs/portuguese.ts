<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ApWebFrameTalker</name>
    <message>
        <source>Unable to connect to server</source>
        <translation>Impossível ligar ao servidor</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando ...</translation>
    </message>
</context>
</TS>
