#pragma once
#include <QDir>
#include <QObject>
#include <QString>

// The video library's process-wide options object. This holds its folders; the options
// themselves are loaded and saved by their own code.
class ProgramOptions : public QObject
{
    Q_OBJECT
public:
    explicit ProgramOptions(const QString& optionsFolder);
    ~ProgramOptions() override;

    // The single instance, created on first use with the user's configuration folder +
    // "/Vorla". Safe from any thread; the instance belongs to the main thread.
    static ProgramOptions* instance();
    static void destroyInstance();

    // Folder of the options file, absolute, without a trailing "/".
    QString getOptionsPath() const;
    QString getApplicationPath() const;
    QString getOptionsFile() const;

    static QString defaultOptionsFolder();
    static const char* const optionsFileName;

private:
    QString optionsFile;
    QDir applicationFolder;
    bool canSendUpdateSignal = true;
};
