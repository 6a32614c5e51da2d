#pragma once
// Helpers that drive the new-task dialog's modal runs the way a user would: steps run inside
// the run, message boxes are read and answered with a click on their OK button.
#include "core/ap_settings.h"
#include "dialogs/newtask/ap_new_task_dialog.h"
#include "engine/ap_task_registry.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace DialogTest {

// The message box on screen, or null.
inline QWidget* visibleMessageBox()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits("ApInfoDialog"))
            return w;
    }
    return nullptr;
}

inline QString messageText(QWidget* box)
{
    const QPlainTextEdit* text = box->findChild<QPlainTextEdit*>();
    return text ? text->toPlainText() : QString();
}

// Answers every message box with OK while it lives, noting their texts.
class MessageBoxAnswerer : public QObject
{
public:
    QStringList texts;
    std::function<void()> onBox; // runs while each box is on screen, before it is answered

    MessageBoxAnswerer()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* box = visibleMessageBox();
            if (!box)
                return;
            texts.append(messageText(box));
            if (onBox)
                onBox();
            QPushButton* ok = box->findChild<QPushButton*>(QStringLiteral("ok_pushButton"));
            if (ok)
                QTest::mouseClick(ok, Qt::LeftButton);
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

template <typename T>
T* child(ApNewTaskDialog& dialog, const char* name)
{
    T* w = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

inline void click(ApNewTaskDialog& dialog, const char* button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

// Replaces a line edit's text by typing it.
inline void type(ApNewTaskDialog& dialog, const char* lineEdit, const QString& text)
{
    QLineEdit* edit = child<QLineEdit>(dialog, lineEdit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Characters no key produces (control characters) are pasted in as they are.
    for (const QChar c : text) {
        if (c.isPrint())
            QTest::keyClicks(edit, QString(c));
        else
            edit->insert(QString(c));
    }
}

// Types text into any widget; a line break is the Return key.
inline void typeInto(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::keyClicks(widget, QString(c));
    }
}

// Stores the program's HTTP/FTP proxy as the configuration dialog does (type 1 SOCKS 5, 2
// HTTP) on 127.0.0.1 and `port`.
inline void storeTransfersProxy(int type, int port)
{
    ApSettings settings;
    settings.setValue(QStringLiteral("Config/Proxy/HTTPFTP/Type"), type);
    settings.setValue(QStringLiteral("Config/Proxy/HTTPFTP/Host"), QStringLiteral("127.0.0.1"));
    settings.setValue(QStringLiteral("Config/Proxy/HTTPFTP/Port"), port);
}

// Runs `steps` once the modal run of `open` has begun; the run must end by the steps.
inline void during(const std::function<void()>& open, const std::function<void()>& steps)
{
    QTimer::singleShot(0, steps);
    open();
}

// Runs `steps` once `window` is on screen within the run of `open` (a message shown before the
// run begins is answered first).
inline void whenShown(QWidget& window, const std::function<void()>& open, const std::function<void()>& steps)
{
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.isVisible() || visibleMessageBox())
            return;
        poll.stop();
        steps();
    });
    poll.start();
    open();
}

// Answers the next folder chooser with `folder` (an empty folder cancels it), clicking its button.
class FolderChooserAnswerer : public QObject
{
public:
    bool dialogWasVisible = true; // the new-task window's state while the chooser was open
    explicit FolderChooserAnswerer(const QString& folder, QWidget* owner = nullptr)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this, folder, owner] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* chooser = qobject_cast<QFileDialog*>(w);
                if (!chooser || !chooser->isVisible())
                    continue;
                m_timer.stop();
                if (owner)
                    dialogWasVisible = owner->isVisible();
                auto* buttons = chooser->findChild<QDialogButtonBox*>();
                if (folder.isEmpty()) {
                    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                    return;
                }
                // The chooser answers with the folder it shows when no name is typed.
                chooser->setDirectory(folder);
                if (auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->clear();
                QPushButton* choose = qobject_cast<QPushButton*>(buttons->buttons().first());
                for (QAbstractButton* b : buttons->buttons()) {
                    if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                        choose = qobject_cast<QPushButton*>(b);
                }
                QTest::mouseClick(choose, Qt::LeftButton);
                return;
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Runs each step once its window is on screen, in order, while `open` runs.
inline void inTurn(const std::function<void()>& open, const QList<QPair<QWidget*, std::function<void()>>>& steps)
{
    int next = 0;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (next >= steps.size() || !steps.at(next).first->isVisible() || visibleMessageBox())
            return;
        const auto step = steps.at(next++).second;
        step();
    });
    poll.start();
    open();
}

// The engine's task registry, which the dialog reaches through `params` while this lives.
class RegistryInParams
{
public:
    explicit RegistryInParams(ApGlobals::Vrl::GlobalParams& params)
        : m_params(params)
    {
        params.taskRegistry = &tasks;
    }
    ~RegistryInParams() { m_params.taskRegistry = nullptr; }

    // Registers a task under holder (a thread the registry only points at; it never looks
    // inside).
    void registerTask(const QString& holder) { tasks.insert(holder, task); }
    // A task registered under holder claims dataPath, as a magnet does once its metadata names
    // its data otherwise than its link did; false when the registry refuses the claim.
    bool holdData(const QString& holder, const QString& dataPath, const QString& taskKey = QStringLiteral("1800000000"))
    {
        registerTask(holder);
        return tasks.claim(dataPath, holder, task, taskKey);
    }

    ApTaskRegistry tasks;

private:
    ApGlobals::Vrl::GlobalParams& m_params;
    ApVrlDownloadTaskThread* const task = reinterpret_cast<ApVrlDownloadTaskThread*>(16);
};

} // namespace DialogTest
