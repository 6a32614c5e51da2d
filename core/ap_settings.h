#pragma once
#include <QSettings>

// The program's one settings store (organisation "Vorla", application "vorla").
// It holds passwords, so the file is kept readable by its owner only.
class ApSettings : public QSettings
{
public:
    // ReadOnly, for programs that only look at the main program's store: a store that does
    // not exist stays absent, and nothing of it is created or changed.
    enum class Access { ReadWrite, ReadOnly };
    explicit ApSettings(Access access = Access::ReadWrite);
    ~ApSettings() override;

    // Tightens the permissions of the store's file and folder; called on open and close.
    static void protectStoreFile(const QString& fileName);

private:
    Access m_access;
};
