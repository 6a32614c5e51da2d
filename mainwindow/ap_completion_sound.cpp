#include "mainwindow/ap_completion_sound.h"

#include <QSoundEffect>
#include <QUrl>

ApCompletionSound::~ApCompletionSound() = default;

ApEffectCompletionSound::ApEffectCompletionSound() = default;

ApEffectCompletionSound::~ApEffectCompletionSound()
{
    delete m_effect;
}

void ApEffectCompletionSound::play(const QString& path)
{
    // Made on first use: a window that never completes a task opens no audio at all.
    if (!m_effect)
        m_effect = new QSoundEffect;
    const QUrl source = QUrl::fromLocalFile(path);
    if (m_effect->source() != source)
        m_effect->setSource(source);
    m_effect->play();
}
