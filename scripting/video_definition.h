#pragma once
#include <QMetaType>
#include <QString>

// The answer of a site script: where the media file is and how to fetch it.
struct VideoDefinition
{
    QString URL;
    QString title;
    QString extension = QStringLiteral(".flv");
    bool needLogin = false;
    bool isAudioFile = false;
    QString cookies;
    QString headers;
    QString userAgent;
};

Q_DECLARE_METATYPE(VideoDefinition)
