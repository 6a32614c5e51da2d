#pragma once
#include <QString>

// Extensions watched on the clipboard, each with its dot, separated by ";".
static const QString _MonitoredFileTypes = QStringLiteral(
    ".exe;.bin;.zip;.flv;.swf;.torrent;.tor;.pdf;.zipx;.rar;.gzip;.gz;.bz2;.tar;.7z;.s7z;"
    ".deb;.dmg;.rpm;.tgz;.pkg;.msi;.sfx;.iso;.war;.mp3;.mp4;.mpg;.avi;.mov;.asf;.wmv;.wma;"
    ".rm;.rmvb;.wav;.jar");
