// The Content lock page: refused passwords, the stored digest, unlocking and resetting.
#include "support/vorla_test.h"

#include "config_dialog_fixture.h"

#include "dialogs/config/ap_content_lock.h"

#include <QDateTime>
#include <QProcess>

using namespace ConfigTest;
namespace K = ApKeys::Config;

namespace {

// Joins the Content group and one key name into a full store key, in the form that store(),
// stored() and isStored() take.
QString content(const char* key)
{
    return path(K::Content::Group, key);
}

// The digest as the system's own sha1sum computes it.
QString sha1sum(const QString& text)
{
    // The expected digest comes from an outside program. Had it come from phraseDigest(), an error
    // there would sit on both sides of the comparison. With no arguments, sha1sum reads standard
    // input.
    QProcess process;
    process.start(QStringLiteral("sha1sum"), QStringList());
    // A tool that does not start yields an empty string, not a failure. The check for 40
    // characters in lockStoresTheDigestAndTheKeywords() keeps two empty strings from passing as a
    // match.
    if (!process.waitForStarted(VorlaTest::scaledMs(10000)))
        return QString();
    // The digest covers the UTF-8 bytes with no line end added: "päss wört" is 9 characters but 11
    // bytes. A trailing newline would change the result.
    process.write(text.toUtf8());
    // sha1sum prints its digest only at the end of its input. With the channel left open it would
    // go on waiting until the timeout below.
    process.closeWriteChannel();
    process.waitForFinished(VorlaTest::scaledMs(10000));
    // The output line holds the digest, blanks and a name for the input; what stands before the
    // first blank is the digest.
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

// The keywords box shows this text when the store is empty, and a reset writes it to the store.
const QString kDefaultKeywords = QStringLiteral("aaaa, bbbb, cccc");

} // namespace

// Works the page as a user would, with typed text and clicks, and compares the outcome with the
// settings store. A test seeds the store first, then builds the dialog, acts on it inside the
// callback given to runModal(), and leaves through Cancel or OK. Checks after runModal() show what
// outlives the dialog, which matters here because locking, unlocking and resetting write at once.
// passwordRules() needs no dialog and calls the check directly.
class TestConfigContentLock : public QObject
{
    Q_OBJECT

    // Types a new password twice and presses "Lock".
    static void lock(DialogUnderTest& t, const QString& first, const QString& second)
    {
        // Expects the page to be chosen and unlocked. Whether the lock succeeds is left for the
        // caller to check, so refused and accepted passwords share this helper.
        t.typeInto("contentlock_password_0_lineEdit", first);
        t.typeInto("contentlock_password_1_lineEdit", second);
        t.click("contentlock_lock_pushButton");
    }

    static QString lockMessage(DialogUnderTest& t)
    {
        // A hidden label counts as no message, whatever text it still holds. isVisible() is also
        // false while a parent is hidden, so the page must be on display for the result to mean
        // anything.
        QLabel* label = t.w<QLabel>("contentlock_passwordtolock_label");
        return label->isVisible() ? label->text() : QString();
    }

private slots:
    // QtTest runs this before each data row as well, so a phrase stored by one row cannot open the
    // next one locked.
    void init() { clearStore(); }

    void refusedInputsShowTheirMessageAndLeaveTheStore_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        // Six blanks are long enough and differ from the second entry, yet the answer is that a
        // password is missing: that check comes first.
        QTest::newRow("blanks only") << "      " << "secret1" << "Please enter your password twice.";
        QTest::newRow("empty second") << "secret1" << "" << "Please enter your password twice.";
        QTest::newRow("case only") << "Secret1" << "secret1" << "The two passwords do not match.";
        // The two entries are compared as typed; trimmed, they would be equal.
        QTest::newRow("one trailing blank") << "secret1 " << "secret1" << "The two passwords do not match.";
        // Seven characters typed, five left without the outer blanks. Both entries are equal, so
        // only the length is left to refuse them.
        QTest::newRow("five once trimmed") << " abcde " << " abcde "
                                           << "Please enter a password containing minimum 6 characters or numbers.";
    }

    void refusedInputsShowTheirMessageAndLeaveTheStore()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::ContentLockCategory);
            // Taken with the page already open, so the comparison below covers the refused lock
            // alone.
            const QByteArray before = storeFileBytes();
            QVERIFY(lockMessage(t).isEmpty());
            // The third field belongs to the locked page, which is not showing now; its echo mode
            // can be read all the same.
            for (const char* name : {"contentlock_password_0_lineEdit", "contentlock_password_1_lineEdit",
                                     "contentlock_password_2_lineEdit"})
                QCOMPARE(t.w<QLineEdit>(name)->echoMode(), QLineEdit::Password);
            lock(t, first, second);
            QCOMPARE(lockMessage(t), message);
            QCOMPARE(t.w<QLabel>("contentlock_passwordtolock_label")->palette().color(QPalette::WindowText),
                     QColor(255, 0, 0));
            QCOMPARE(storeFileBytes(), before);
            // A refusal leaves the entry as typed, blanks included, so it can be corrected.
            QCOMPARE(t.w<QLineEdit>("contentlock_password_0_lineEdit")->text(), first);
            QVERIFY(t.w<QWidget>("contentlock_unlocked_stackedPage")->isVisible());
            // Typing passwords is no edit of the settings, so the page stays unmarked.
            QVERIFY(!t.dialog->isPageModified(ApConfigDialog::ContentLockCategory));
            t.click("cancel_pushButton");
        });
    }

    void wrongUnlockPasswordIsRefused()
    {
        // A stored phrase is what makes the page open locked, so no lock through the dialog is
        // needed first.
        store({{content(K::Content::Phrase), sha1sum(QStringLiteral("right one"))}, {content(K::Content::TimeStamp), 1000}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::ContentLockCategory);
            QVERIFY(t.w<QWidget>("contentlock_locked_stackedPage")->isVisible());
            QVERIFY(!t.w<QLabel>("contentlock_passwordtounlock_label")->isVisible());
            const QByteArray before = storeFileBytes();
            // Differs from the right password by one trailing blank, so it would be accepted if
            // the entry were trimmed before hashing.
            t.typeInto("contentlock_password_2_lineEdit", QStringLiteral("right one "));
            QTest::keyClick(t.w<QLineEdit>("contentlock_password_2_lineEdit"), Qt::Key_Return);
            QVERIFY(t.w<QLabel>("contentlock_passwordtounlock_label")->isVisible());
            QCOMPARE(t.w<QLabel>("contentlock_passwordtounlock_label")->text(), QStringLiteral("Passwords do not match."));
            QCOMPARE(storeFileBytes(), before);
            QVERIFY(t.dialog->isVisible()); // Return in the field does not press OK
            QVERIFY(t.w<QWidget>("contentlock_locked_stackedPage")->isVisible());
            t.click("cancel_pushButton");
        });
    }

    void lockStoresTheDigestAndTheKeywords_data()
    {
        QTest::addColumn<QString>("keywords");
        QTest::newRow("keywords") << "alpha beta";
        QTest::newRow("empty box") << "";
    }

    void lockStoresTheDigestAndTheKeywords()
    {
        QFETCH(QString, keywords);
        // Letters outside ASCII tie the digest to UTF-8: in Latin-1 the same password would have
        // other bytes and another digest.
        const QString password = QString::fromUtf8("päss wört");
        DialogUnderTest t;
        // Whole seconds, like the stored stamp, so a lock within the same second still satisfies
        // stamp >= start.
        const qint64 start = QDateTime::currentSecsSinceEpoch();
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::ContentLockCategory);
            QCOMPARE(t.w<QPlainTextEdit>("contentlock_keywords_plainTextEdit")->toPlainText(), kDefaultKeywords);
            QCOMPARE(t.w<QLabel>("contentlock_resetwarning_label")->text(),
                     QStringLiteral("Content NOT locked. Last modification time:"));
            QPlainTextEdit* box = t.w<QPlainTextEdit>("contentlock_keywords_plainTextEdit");
            box->setFocus();
            // Select all and Delete empty the box through real key events. In the "empty box" row
            // nothing is typed afterwards, and the box stays empty.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
            DialogUnderTest::typeText(box, keywords);
            // Changed keywords alone do not mark the page; they reach the store with the lock, and
            // the mark is set then.
            QVERIFY(!t.dialog->isPageModified(ApConfigDialog::ContentLockCategory));
            lock(t, password, password);
            QVERIFY(t.w<QWidget>("contentlock_locked_stackedPage")->isVisible());
            QCOMPARE(t.w<QLabel>("contentlock_resetwarning_label")->text(),
                     QStringLiteral("Content is locked. Last modification time:"));
            QVERIFY(t.dialog->isPageModified(ApConfigDialog::ContentLockCategory));
            // Leaves by Cancel on purpose: the values checked below can only have been written by
            // the Lock button itself.
            t.click("cancel_pushButton");
        });
        const QString phrase = stored(content(K::Content::Phrase)).toString();
        QCOMPARE(phrase, sha1sum(password));
        QCOMPARE(phrase, ApContentLock::phraseDigest(password));
        // SHA-1 gives 20 bytes, written as two hex digits each.
        QCOMPARE(phrase.size(), 40);
        QCOMPARE(stored(content(K::Content::Keywords)).toString(), keywords);
        const qint64 stamp = stored(content(K::Content::TimeStamp)).toLongLong();
        QVERIFY(stamp >= start && stamp <= QDateTime::currentSecsSinceEpoch());
        QVERIFY(!t.dialog->generalSaved && !t.dialog->proxySaved && !t.dialog->diskCacheSaved);

        // Cancel undid nothing: a new dialog (the next start) opens locked.
        DialogUnderTest next;
        runModal(next.dialog.get(), [&] {
            next.choosePage(ApConfigDialog::ContentLockCategory);
            QVERIFY(next.w<QWidget>("contentlock_locked_stackedPage")->isVisible());
            QCOMPARE(next.w<QLabel>("contentlock_resetdatetime_label")->text(),
                     QDateTime::fromSecsSinceEpoch(stamp).toString(Qt::TextDate));
            next.click("cancel_pushButton");
        });
    }

    void rightUnlockShowsTheLockedKeywordsAndTime()
    {
        const QString password = QStringLiteral("made by sha1sum");
        const qint64 lockedAt = 1700000000;
        store({{content(K::Content::Phrase), sha1sum(password)},
               {content(K::Content::TimeStamp), lockedAt},
               {content(K::Content::Keywords), QStringLiteral("one two three")}});
        DialogUnderTest t;
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::ContentLockCategory);
            QCOMPARE(t.w<QLabel>("contentlock_resetwarning_label")->text(),
                     QStringLiteral("Content is locked. Last modification time:"));
            t.typeInto("contentlock_password_2_lineEdit", password);
            t.click("contentlock_unlock_pushButton");
            QVERIFY(t.w<QWidget>("contentlock_unlocked_stackedPage")->isVisible());
            QCOMPARE(t.w<QPlainTextEdit>("contentlock_keywords_plainTextEdit")->toPlainText(),
                     QStringLiteral("one two three"));
            QCOMPARE(t.w<QLabel>("contentlock_resetwarning_label")->text(),
                     QStringLiteral("Content NOT locked. Last modification time:"));
            // Unlocking keeps the time of the lock. The seeded time lies in the past, so a fresh
            // stamp would show as a different text.
            QCOMPARE(t.w<QLabel>("contentlock_resetdatetime_label")->text(),
                     QDateTime::fromSecsSinceEpoch(lockedAt).toLocalTime().toString(Qt::TextDate));
            // The phrase is gone before OK is pressed, while the keywords stay stored. The check
            // after the run makes sure that OK does not write the phrase back.
            QVERIFY(!isStored(content(K::Content::Phrase)));
            QCOMPARE(stored(content(K::Content::Keywords)).toString(), QStringLiteral("one two three"));
            t.click("ok_pushButton");
        });
        QVERIFY(!isStored(content(K::Content::Phrase)));
    }

    void resetWhileLockedUnlocksWithoutThePassword()
    {
        store({{content(K::Content::Phrase), sha1sum(QStringLiteral("forgotten"))},
               {content(K::Content::TimeStamp), 1000},
               {content(K::Content::Keywords), QStringLiteral("x y")}});
        DialogUnderTest t;
        const qint64 start = QDateTime::currentSecsSinceEpoch();
        runModal(t.dialog.get(), [&] {
            t.choosePage(ApConfigDialog::ContentLockCategory);
            // A failed attempt first, so that the reset has a message to hide and a field to
            // empty.
            t.typeInto("contentlock_password_2_lineEdit", QStringLiteral("wrong"));
            t.click("contentlock_unlock_pushButton");
            t.click("reset_pushButton");
            QVERIFY(t.w<QWidget>("contentlock_unlocked_stackedPage")->isVisible());
            QCOMPARE(t.w<QPlainTextEdit>("contentlock_keywords_plainTextEdit")->toPlainText(), kDefaultKeywords);
            QVERIFY(!t.w<QLabel>("contentlock_passwordtounlock_label")->isVisible());
            QVERIFY(t.w<QLineEdit>("contentlock_password_2_lineEdit")->text().isEmpty());
            t.click("cancel_pushButton");
        });
        QVERIFY(!isStored(content(K::Content::Phrase)));
        // The reset stores the default keywords rather than removing the key, and replaces the old
        // stamp of 1000 with the current time.
        QCOMPARE(stored(content(K::Content::Keywords)).toString(), kDefaultKeywords);
        QVERIFY(stored(content(K::Content::TimeStamp)).toLongLong() >= start);
        QVERIFY(!t.dialog->generalSaved && !t.dialog->networkSaved && !t.dialog->proxySaved && !t.dialog->securitySaved
                && !t.dialog->diskCacheSaved);
    }

    void passwordRules_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("result");
        // A blank inside the password is allowed; just the outer ones are left out of the length.
        QTest::newRow("seven with a space inside") << "abc defg" << "abc defg" << int(ApContentLock::PasswordAccepted);
        // Eleven characters as typed, but five once the blanks on both sides are gone.
        QTest::newRow("blanks around five") << "   abcde   " << "   abcde   " << int(ApContentLock::PasswordTooShort);
        QTest::newRow("blanks first, then differ") << "   " << "other" << int(ApContentLock::PasswordMissing);
        // The lower bound itself: six pass, five do not.
        QTest::newRow("six exactly") << "abcdef" << "abcdef" << int(ApContentLock::PasswordAccepted);
    }

    void passwordRules()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // The enum travels through the table as an int, which needs no metatype registration and
        // prints as a number on failure.
        QFETCH(int, result);
        QCOMPARE(int(ApContentLock::checkNewPassword(first, second)), result);
    }
};

VORLA_TEST_MAIN(TestConfigContentLock)
#include "test_config_content_lock.moc"
