#pragma once
// Plays the sound of a completed task. The window holds one; tests put in their own to see
// what would have been played.
#include <QString>

class QSoundEffect;

class ApCompletionSound
{
public:
    virtual ~ApCompletionSound();
    // Starts playing the file once and returns at once; a missing file or no audio device
    // plays nothing and says nothing.
    virtual void play(const QString& path) = 0;
};

// Through the platform's sound playback.
class ApEffectCompletionSound : public ApCompletionSound
{
public:
    ApEffectCompletionSound();
    ~ApEffectCompletionSound() override;
    void play(const QString& path) override;

private:
    QSoundEffect* m_effect = nullptr;
};
