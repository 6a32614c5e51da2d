#pragma once
// Shared helpers of the configuration dialog tests: a real dialog over the real store of the
// test's own configuration folder, driven with clicks and keys.
#include "support/testutil.h"

#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"
#include "core/ap_vorla_docs.h"
#include "dialogs/config/ap_config_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace ConfigTest {

// "Config/General/MinToTrayFlag" from a group constant and a key constant.
inline QString path(const char* group, const char* key)
{
    return QString::fromLatin1(group) + QLatin1Char('/') + QString::fromLatin1(key);
}

inline void clearStore()
{
    ApSettings settings;
    settings.clear();
}

inline void store(const QVariantMap& values)
{
    ApSettings settings;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

inline QVariant stored(const QString& key)
{
    ApSettings settings;
    return settings.value(key);
}

inline bool isStored(const QString& key)
{
    ApSettings settings;
    return settings.contains(key);
}

inline QStringList storedKeys(const QString& group)
{
    ApSettings settings;
    settings.beginGroup(group);
    return settings.allKeys();
}

inline QByteArray storeFileBytes()
{
    QFile file(VorlaTest::settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A dialog as the main window sets it up: its own start-up document, then init.
struct DialogUnderTest
{
    ApUtilities::VorlaDocs::ApInitDoc doc;
    std::unique_ptr<ApConfigDialog> dialog;

    DialogUnderTest()
    {
        ApUtilities::VorlaDocs::loadInitDoc(doc);
        dialog = std::make_unique<ApConfigDialog>(nullptr);
        dialog->init(&doc);
    }

    template <typename T> T* w(const char* name) const
    {
        T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    QAbstractButton* button(const char* name) const { return w<QAbstractButton>(name); }

    // Check boxes and radio buttons take a click on their indicator or text only, so they
    // are clicked near their left edge.
    void click(const char* name) const { clickButton(button(name)); }
    static void clickButton(QAbstractButton* b)
    {
        if (b->isCheckable() && (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)))
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(qMin(8, b->width() / 2), b->height() / 2));
        else
            QTest::mouseClick(b, Qt::LeftButton);
    }

    // Chooses a page the way the user does: a click on its row in the list.
    void choosePage(int row) const
    {
        QListWidget* list = w<QListWidget>("config_listWidget");
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    }

    // Key by key, as typed; letters beyond ASCII arrive as text of an unnamed key.
    static void typeText(QWidget* field, const QString& text)
    {
        for (const QChar ch : text) {
            if (ch.unicode() < 128)
                QTest::keyClick(field, ch.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    void typeInto(QWidget* field, const QString& text) const
    {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        typeText(field, text);
    }
    void typeInto(const char* name, const QString& text) const { typeInto(w<QWidget>(name), text); }

    void show() const
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    bool anyPageModified() const
    {
        for (int c = 0; c < ApConfigDialog::CategoryCount; ++c)
            if (dialog->isPageModified(static_cast<ApConfigDialog::ConfigureCategory>(c)))
                return true;
        return false;
    }
};

// What a widget shows, as one comparable text: a spin box its displayed text, a button
// "on" or "off", a line edit its text.
inline QString shown(QWidget* widget)
{
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
        return spin->text();
    if (auto* box = qobject_cast<QAbstractButton*>(widget))
        return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return QString::number(combo->currentIndex());
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return QString();
}

// Runs `script` from inside the modal run of `dialog` and returns once exec() has returned.
// A guard closes the dialog if the script leaves it open, so a failing test cannot hang.
inline void runModal(QDialog* dialog, const std::function<void()>& script)
{
    QTimer::singleShot(0, dialog, script);
    QPointer<QDialog> guarded(dialog);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [guarded] {
        if (guarded && guarded->isVisible())
            guarded->hide();
    });
    guard.start(30000);
    dialog->exec();
}

// Calls `act` with the next modal window other than `except` as soon as it is shown.
inline void whenModalShown(QWidget* except, const std::function<void(QWidget*)>& act)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, except, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == except || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(modal);
    });
    poll->start();
}

// Types `path` into Qt's own file dialog and accepts it, or cancels with Escape when empty.
inline void answerFileDialog(QWidget* modal, const QString& path)
{
    auto* chooser = qobject_cast<QFileDialog*>(modal);
    QVERIFY2(chooser, "the modal window is not a file dialog");
    if (path.isEmpty()) {
        QTest::keyClick(chooser, Qt::Key_Escape);
        return;
    }
    auto* nameField = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(nameField);
    nameField->setFocus();
    QTest::keyClick(nameField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(nameField, path);
    QTest::keyClick(nameField, Qt::Key_Return);
}

// Answers the next message box of the program with "ok", "cancel" or "close" (its close
// mark) and keeps the text it showed in `text`.
inline void answerMessageBox(const QString& answer, QString* text)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, text] {
        QWidget* box = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits("ApInfoDialog"))
                box = top;
        if (!box)
            return;
        poll->stop();
        poll->deleteLater();
        if (auto* panel = box->findChild<QPlainTextEdit*>())
            *text = panel->toPlainText();
        const char* target = answer == QLatin1String("ok")       ? "ok_pushButton"
                             : answer == QLatin1String("cancel") ? "cancel_pushButton"
                                                                 : "close_label";
        QWidget* control = box->findChild<QWidget*>(QString::fromLatin1(target));
        QVERIFY2(control, target);
        QTest::mouseClick(control, Qt::LeftButton);
    });
    poll->start();
}

} // namespace ConfigTest
