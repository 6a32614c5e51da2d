#pragma once
#include <QSettings>

// The program's one settings store (organisation "Vorla", application "vorla").
// It holds passwords, so the file is kept readable by its owner only.
class ApSettings : public QSettings
{
public:
    ApSettings();
    ~ApSettings() override;

    // Tightens the permissions of the store's file and folder; called on open and close.
    static void protectStoreFile(const QString& fileName);
};
