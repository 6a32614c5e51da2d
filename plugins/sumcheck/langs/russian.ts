<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Dialog</name>
    <message>
        <source>Verify File</source>
        <translation>Проверить файл</translation>
    </message>
    <message>
        <source>Hash algorithm:</source>
        <translation>Алгоритм хеширования:</translation>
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
        <translation>Введите известный хеш файла:</translation>
    </message>
    <message>
        <source>Select the file to verify:</source>
        <translation>Выберите файл для проверки:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Compute Hash</source>
        <translation>Вычислить хеш</translation>
    </message>
    <message>
        <source>Select a file to compute hash:</source>
        <translation>Выберите файл для вычисления хеша:</translation>
    </message>
    <message>
        <source>File hash:</source>
        <translation>Хеш файла:</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <source>File Integrity Verifier</source>
        <translation>Проверка целостности файлов</translation>
    </message>
    <message>
        <source>The file name is not valid text in this system&apos;s encoding, so the file cannot be opened from here. Rename the file or pass it on the command line.</source>
        <translation>Имя файла не является допустимым текстом в кодировке этой системы, поэтому файл нельзя открыть отсюда. Переименуйте файл или передайте его в командной строке.</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Select a file to verify</source>
        <translation>Выберите файл для проверки</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Please provide file hash.</source>
        <translation>Введите хеш файла.</translation>
    </message>
    <message>
        <source>Please select a file to verify.</source>
        <translation>Выберите файл для проверки.</translation>
    </message>
    <message>
        <source>Please select a file for computing hash.</source>
        <translation>Выберите файл для вычисления хеша.</translation>
    </message>
    <message>
        <source>Fails to open the selected file.</source>
        <translation>Не удаётся открыть выбранный файл.</translation>
    </message>
    <message>
        <source>File verification passed.</source>
        <translation>Проверка файла пройдена.</translation>
    </message>
    <message>
        <source>File verification failed.</source>
        <translation>Проверка файла не пройдена.</translation>
    </message>
    <message>
        <source>Failed to compute hash for this file.</source>
        <translation>Не удалось вычислить хеш этого файла.</translation>
    </message>
    <message>
        <source>File hash has been computed.</source>
        <translation>Хеш файла вычислен.</translation>
    </message>
</context>
</TS>
