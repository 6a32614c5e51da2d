// The file integrity verifier's window, offscreen, driven with real clicks and keys.
#include "hash_test_util.h"
#include "core/ap_settings.h"
#include "plugins/sumcheck/ap_hash_states.h"
#include "plugins/sumcheck/sumcheck_arguments.h"
#include "plugins/sumcheck/sumcheck_dialog.h"
#include "support/testutil.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

using namespace SumcheckTest;

namespace {

// Message colours the tests compare exactly with what textColour() returns: pure red for missing
// input or a failure, this dark green for a success.
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 85, 0);

// Stands in for the system's browser. QDesktopServices looks the handler up by its name, "open",
// so open() has to stay a slot that takes one QUrl.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

// Finds a widget by the object name set in the form. A name that matches nothing, or a widget of
// another type, ends the whole test program through qFatal, so callers use the result without a
// null check.
template <typename T>
T* child(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}

// Returns the file's full path. The QFile closes when it leaves scope, so the content is flushed
// before the code under test opens the file.
QString makeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return f.fileName();
}

// Switches tabs with a real click in the middle of the tab. Index 0 is the verify tab and 1 the
// compute tab. Widgets on the tab that is not open report isVisible() as false, so a test opens
// the tab before it checks a label there.
void openTab(Dialog* window, int index)
{
    QTabBar* bar = child<QTabWidget>(window, "tabWidget")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

// Plays a drop as the enter event followed by the drop event, both sent straight to the window.
// sendEvent() returns only when the event has been handled, so the mime data can live on the
// stack.
void dropUrls(Dialog* window, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    const QPoint at = window->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
}

// Owns a shown window for one test; showing it matters because isVisible() is false for every
// child of a hidden window. The "fv_" widgets belong to the verify tab and the "hg_" ones to the
// compute tab. The unique_ptr also deletes the window when a failed check returns early, and a
// fixture declared after its QTemporaryDir is gone before the folder is removed.
struct Fixture
{
    std::unique_ptr<Dialog> window{new Dialog};
    Fixture() { window->show(); }
    QLabel* fvInfo() { return child<QLabel>(window.get(), "fv_info_label"); }
    QLabel* hgInfo() { return child<QLabel>(window.get(), "hg_info_label"); }
    QPushButton* verify() { return child<QPushButton>(window.get(), "fv_verify_pushButton"); }
    QPushButton* compute() { return child<QPushButton>(window.get(), "hg_generate_pushButton"); }
    QPlainTextEdit* knownDigest() { return child<QPlainTextEdit>(window.get(), "fv_filehash_plainTextEdit"); }
    QPlainTextEdit* shownDigest() { return child<QPlainTextEdit>(window.get(), "hg_filehash_plainTextEdit"); }
    QLineEdit* fvPath() { return child<QLineEdit>(window.get(), "fv_filepath_lineEdit"); }
    QLineEdit* hgPath() { return child<QLineEdit>(window.get(), "hg_filepath_lineEdit"); }
};

// Reads the Active colour group by name, so the answer does not depend on whether the offscreen
// window has the focus.
QColor textColour(QLabel* label)
{
    return label->palette().color(QPalette::Active, QPalette::WindowText);
}

} // namespace

// Most tests build a Fixture, set a path, click a button and then wait for that button to be
// enabled again, since hashing runs in a worker while the button is disabled. The messages,
// digests and colours are read only after that.
class TestSumcheckWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void arguments_data();
    void arguments();
    void titleAndStartState();
    void textsInEachLanguage_data();
    void textsInEachLanguage();
    void missingInput();
    void computeShowsTheDigest();
    void typedDigest_data();
    void typedDigest();
    void failedComputationKeepsTheDigest();
    void nameThatIsNotText();
    void drops();
    void bothTabsAtOnce();
    void chooserFillsThePath();
    void closingDuringALongHash();
    void helpOpensThePage();
};

// Qt Test runs this before every test function and every data row. The layout direction belongs to
// the whole application, so a right-to-left setting left by one row would otherwise carry over
// into the next.
void TestSumcheckWindow::init()
{
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// "existing" says whether the umlaut file is created before the call. A null "path" means the
// arguments name no file, which is not the same as an empty name.
void TestSumcheckWindow::arguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("path");
    const QString umlaut = QString::fromUtf8("Überblick 1.iso");
    // After "/file" the path is taken as it stands, even when nothing exists there; the window
    // reports the problem later.
    QTest::newRow("/file and a missing path") << QStringList{QStringLiteral("/file"), QStringLiteral("/no/such")}
                                              << false << QStringLiteral("/no/such");
    QTest::newRow("/file, a path, more") << QStringList{QStringLiteral("/file"), umlaut, QStringLiteral("x")}
                                         << true << umlaut;
    // A single argument counts only if it names an existing file; the next row passes the same
    // name without the file and gets a null path.
    QTest::newRow("an existing path alone") << QStringList{umlaut} << true << umlaut;
    QTest::newRow("a missing path alone") << QStringList{umlaut} << false << QString();
    QTest::newRow("two, first not /file") << QStringList{QStringLiteral("/open"), umlaut} << true << QString();
    // The switch is compared with case: "/FILE" is no switch, so these are two unknown arguments
    // and the existing file is not picked up.
    QTest::newRow("/FILE in capitals") << QStringList{QStringLiteral("/FILE"), umlaut} << true << QString();
    QTest::newRow("none") << QStringList() << false << QString();
}

void TestSumcheckWindow::arguments()
{
    QFETCH(QStringList, args);
    QFETCH(bool, existing);
    QFETCH(QString, path);
    QTemporaryDir dir;
    // The rows use a relative file name, so the existence check only finds the file if the fresh
    // folder is the current one.
    QVERIFY(QDir::setCurrent(dir.path()));
    if (existing)
        makeFile(dir, QString::fromUtf8("Überblick 1.iso"), "x");
    const QString got = ApSumcheckArguments::initialPath(args);
    QCOMPARE(got, path);
    // QString treats null and empty as equal, so the comparison above cannot tell them apart; this
    // one can.
    QCOMPARE(got.isNull(), path.isNull());
    Fixture f;
    if (!got.isNull())
        f.window->setVerifyFilePathName(got);
    // One call to setVerifyFilePathName() fills the path on both tabs.
    QCOMPARE(f.fvPath()->text(), path);
    QCOMPARE(f.hgPath()->text(), path);
}

void TestSumcheckWindow::titleAndStartState()
{
    Fixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("File Integrity Verifier - Vorla"));
    QVERIFY(f.window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(f.window->acceptDrops());
    QVERIFY(child<QRadioButton>(f.window.get(), "fv_md5_radioButton")->isChecked());
    QVERIFY(child<QRadioButton>(f.window.get(), "hg_md5_radioButton")->isChecked());
    QVERIFY(!f.fvInfo()->isVisible());
    QVERIFY(!child<QProgressBar>(f.window.get(), "fv_progressBar")->isVisible());
    QVERIFY(!child<QLabel>(f.window.get(), "hg_infoicon_label")->isVisible());
    // The translations are resources that main() registers. English has no file because its texts
    // are the ones in the program, which is also what a language without a file falls back to.
    for (const char* name : {"german", "spanish", "french", "portuguese", "russian", "arabic", "chinese",
                             "japanese", "korean"})
        QVERIFY2(QFile::exists(QStringLiteral(":/langs/%1.vrll").arg(QLatin1String(name))), name);
    QVERIFY(!QFile::exists(QStringLiteral(":/langs/english.vrll")));
    QVERIFY(!QIcon(QStringLiteral(":/icons/hash.png")).isNull());
}

void TestSumcheckWindow::textsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("computeTab");
    QTest::addColumn<QString>("noDigest");
    // Holds the texts as UTF-8 literals; the loop below decodes them. The language names are plain
    // ASCII, so Latin-1 is enough for those.
    struct Row {
        const char* language;
        const char* title;
        const char* computeTab;
        const char* noDigest;
    };
    const QList<Row> rows{
        {"german", "Dateiintegritätsprüfung - Vorla", "Hash berechnen", "Bitte geben Sie den Hash der Datei ein."},
        {"spanish", "Verificador de integridad de archivos - Vorla", "Calcular hash", "Introduzca el hash del archivo."},
        {"french", "Vérificateur d'intégrité de fichiers - Vorla", "Calculer le hash", "Veuillez saisir le hash du fichier."},
        {"portuguese", "Verificador de integridade de arquivos - Vorla", "Calcular hash", "Digite o hash do arquivo."},
        {"russian", "Проверка целостности файлов - Vorla", "Вычислить хеш", "Введите хеш файла."},
        {"arabic", "أداة التحقق من سلامة الملفات - Vorla", "حساب البصمة", "يرجى إدخال بصمة الملف."},
        {"chinese", "文件完整性校验器 - Vorla", "计算哈希", "请提供文件哈希。"},
        {"japanese", "ファイル整合性チェッカー - Vorla", "ハッシュの計算", "ファイル ハッシュを入力してください。"},
        {"korean", "파일 무결성 검사기 - Vorla", "해시 계산", "파일 해시를 입력하십시오."},
        // A language without a file of the program's own shows English.
        {"dutch", "File Integrity Verifier - Vorla", "Compute Hash", "Please provide file hash."}};
    for (const Row& row : rows)
        QTest::newRow(row.language) << QString::fromLatin1(row.language) << QString::fromUtf8(row.title)
                                    << QString::fromUtf8(row.computeTab) << QString::fromUtf8(row.noDigest);
}

// The language stored by the main program names the window, its form and its messages.
void TestSumcheckWindow::textsInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, computeTab);
    QFETCH(QString, noDigest);
    // The language has to be stored before the window is built. It is removed straight afterwards,
    // ahead of the first check, so that a failing row cannot pass its language on to later tests.
    // The window keeps the language it started with, as the message after the click shows.
    ApSettings().setValue(QStringLiteral("Language"), language);
    Fixture f;
    ApSettings().remove(QStringLiteral("Language"));
    QCOMPARE(f.window->windowTitle(), title);
    // The title must be right at once, while the tab's text is polled and may arrive once the
    // event loop has run.
    QTRY_COMPARE(child<QTabWidget>(f.window.get(), "tabWidget")->tabText(1), computeTab);
    QTest::mouseClick(f.verify(), Qt::LeftButton);
    QCOMPARE(f.fvInfo()->text(), noDigest);
}

// The digest is asked for before the file: with both missing the message names the hash, and only
// after "abc" is typed does it name the file.
void TestSumcheckWindow::missingInput()
{
    Fixture f;
    QTest::mouseClick(f.verify(), Qt::LeftButton);
    QVERIFY(f.fvInfo()->isVisible());
    QCOMPARE(f.fvInfo()->text(), QStringLiteral("Please provide file hash."));
    QCOMPARE(textColour(f.fvInfo()), kRed);
    QTest::keyClicks(f.knownDigest(), QStringLiteral("abc"));
    QTest::mouseClick(f.verify(), Qt::LeftButton);
    QCOMPARE(f.fvInfo()->text(), QStringLiteral("Please select a file to verify."));
    // Nothing was started, so the button must not stay disabled as it does during a hash.
    QVERIFY(f.verify()->isEnabled());

    openTab(f.window.get(), 1);
    QTest::mouseClick(f.compute(), Qt::LeftButton);
    QVERIFY(f.hgInfo()->isVisible());
    QCOMPARE(f.hgInfo()->text(), QStringLiteral("Please select a file for computing hash."));
    QCOMPARE(textColour(f.hgInfo()), kRed);
}

void TestSumcheckWindow::computeShowsTheDigest()
{
    QTemporaryDir dir;
    const QString path = makeFile(dir, QStringLiteral("abc.txt"), "abc");
    Fixture f;
    // The path is set while the verify tab is open, yet the compute tab uses it too.
    f.window->setVerifyFilePathName(path);
    openTab(f.window.get(), 1);
    QTest::mouseClick(child<QRadioButton>(f.window.get(), "hg_sha1_radioButton"), Qt::LeftButton);
    QTest::mouseClick(f.compute(), Qt::LeftButton);
    // The click disables the button until the worker has delivered its result, so an enabled
    // button marks the end of the computation.
    QTRY_VERIFY_WITH_TIMEOUT(f.compute()->isEnabled(), 20000);
    // The SHA-1 of "abc". The window shows digests in upper case.
    QCOMPARE(f.shownDigest()->toPlainText(), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    QVERIFY(f.hgInfo()->isVisible());
    QCOMPARE(f.hgInfo()->text(), QStringLiteral("File hash has been computed."));
    QCOMPARE(textColour(f.hgInfo()), kGreen);
    QVERIFY(child<QLabel>(f.window.get(), "hg_infoicon_label")->isVisible());
    QVERIFY(!child<QLabel>(f.window.get(), "hg_infoicon_label")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!child<QProgressBar>(f.window.get(), "hg_progressBar")->isVisible());
}

// "before" and "digest" are typed one after the other, then Return is pressed "linesAfter" times.
// The digest is the MD5 of "abc", the content typedDigest() writes to its file.
void TestSumcheckWindow::typedDigest_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<int>("linesAfter");
    QTest::addColumn<QString>("result");
    const QString md5 = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
    // With the Return that typedDigest() presses first, the box holds an empty line, two blanks,
    // the digest, two blanks and two line breaks. All of that is ignored.
    QTest::newRow("blanks and line breaks around") << QStringLiteral("  ") << md5 + QStringLiteral("  ") << 2
                                                   << QStringLiteral("File verification passed.");
    QTest::newRow("upper case") << QString() << md5.toUpper() << 0 << QStringLiteral("File verification passed.");
    // The blank splits the 32 digits into "900150983c" and the other 22. Only blanks around the
    // digest are dropped, so this one makes the comparison fail.
    QTest::newRow("inner blank") << QString() << md5.left(10) + QStringLiteral(" ") + md5.mid(10) << 0
                                 << QStringLiteral("File verification failed.");
}

void TestSumcheckWindow::typedDigest()
{
    QFETCH(QString, before);
    QFETCH(QString, digest);
    QFETCH(int, linesAfter);
    QFETCH(QString, result);
    QTemporaryDir dir;
    Fixture f;
    f.window->setVerifyFilePathName(makeFile(dir, QStringLiteral("abc.txt"), "abc"));
    // Puts an empty line in front of the digest in every row, not just in the one about line
    // breaks.
    QTest::keyClick(f.knownDigest(), Qt::Key_Return);
    QTest::keyClicks(f.knownDigest(), before + digest);
    for (int i = 0; i < linesAfter; ++i)
        QTest::keyClick(f.knownDigest(), Qt::Key_Return);
    QTest::mouseClick(f.verify(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.verify()->isEnabled() && f.fvInfo()->isVisible(), 20000);
    QCOMPARE(f.fvInfo()->text(), result);
    // The colour has to agree with the text: green for "passed", red otherwise.
    QCOMPARE(textColour(f.fvInfo()), result.contains(QLatin1String("passed")) ? kGreen : kRed);
}

// The first run leaves the MD5 of "abc" in the box, MD5 being the default choice. The second run
// gets a path with no file behind it and may change the message but not the digest.
void TestSumcheckWindow::failedComputationKeepsTheDigest()
{
    QTemporaryDir dir;
    Fixture f;
    f.window->setVerifyFilePathName(makeFile(dir, QStringLiteral("abc.txt"), "abc"));
    openTab(f.window.get(), 1);
    QTest::mouseClick(f.compute(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.compute()->isEnabled(), 20000);
    const QString digest = f.shownDigest()->toPlainText();
    QCOMPARE(digest, QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    f.window->setVerifyFilePathName(dir.filePath(QStringLiteral("gone")));
    QTest::mouseClick(f.compute(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.compute()->isEnabled() && f.hgInfo()->isVisible(), 20000);
    QCOMPARE(f.hgInfo()->text(), QStringLiteral("Fails to open the selected file."));
    QCOMPARE(f.shownDigest()->toPlainText(), digest);
}

// A Latin-1 "café.bin" in a UTF-8 system: given on the command line it is opened by its bytes;
// typed or chosen, its decoded name names no file, and the window says why.
void TestSumcheckWindow::nameThatIsNotText()
{
    QTemporaryDir dir;
    // Byte E9 is "é" in Latin-1. In UTF-8 it opens a three-byte sequence, which the "." after it
    // breaks, so decoding the name loses the byte.
    const QByteArray native = QFile::encodeName(dir.path()) + "/caf\xe9.bin";
    {
        // The file is created with the system call because QFile takes a QString, and encoding
        // that would not give this byte back.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "abc", 3), ssize_t(3));
        ::close(fd);
    }
    QCOMPARE(ApSumcheckArguments::initialNativePath({native}), native);
    QCOMPARE(ApSumcheckArguments::initialNativePath({"/file", native, "x"}), native);

    Fixture f;
    // Hands over the raw bytes. The path fields can only show the decoded text, yet the hash below
    // succeeds because the file is opened by its bytes.
    f.window->setVerifyFileNativePath(native);
    QCOMPARE(f.hgPath()->text(), QFile::decodeName(native));
    openTab(f.window.get(), 1);
    QTest::mouseClick(f.compute(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.compute()->isEnabled() && f.hgInfo()->isVisible(), 20000);
    QCOMPARE(f.shownDigest()->toPlainText(), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));

    // The same text as a chooser would hand it back: not the file's bytes any more.
    if (QFile::encodeName(QFile::decodeName(native)) == native)
        QSKIP("the system's encoding carries this name; nothing is lost in decoding");
    // Setting the path as text replaces the native bytes from before; otherwise the file would
    // still open and no message would appear.
    f.window->setVerifyFilePathName(QFile::decodeName(native));
    QTest::mouseClick(f.compute(), Qt::LeftButton);
    QTRY_VERIFY(f.hgInfo()->isVisible());
    QVERIFY2(f.hgInfo()->text().contains(QLatin1String("not valid text")), qPrintable(f.hgInfo()->text()));
}

void TestSumcheckWindow::drops()
{
    QTemporaryDir dir;
    const QString a = makeFile(dir, QStringLiteral("a.bin"), "a");
    const QString b = makeFile(dir, QStringLiteral("b.bin"), "b");
    Fixture f;
    QTest::keyClicks(f.knownDigest(), QStringLiteral("ABCDEF"));
    // A drop goes to the open tab alone. On the verify tab it changes the path and leaves the
    // typed digest, which is the user's own input.
    dropUrls(f.window.get(), {QUrl::fromLocalFile(a)});
    QCOMPARE(f.fvPath()->text(), a);
    QCOMPARE(f.knownDigest()->toPlainText(), QStringLiteral("ABCDEF"));
    QVERIFY(f.hgPath()->text().isEmpty());

    openTab(f.window.get(), 1);
    // Puts a digest in the box without hashing anything. A drop on the compute tab must clear it,
    // since it belongs to the file chosen before.
    f.shownDigest()->setPlainText(QStringLiteral("OLD DIGEST"));
    dropUrls(f.window.get(), {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    QCOMPARE(f.hgPath()->text(), b); // the last one stays
    QVERIFY(f.shownDigest()->toPlainText().isEmpty());
    QCOMPARE(f.fvPath()->text(), a);
}

void TestSumcheckWindow::bothTabsAtOnce()
{
    QTemporaryDir dir;
    // 10 MiB, so that hashing takes long enough for the second click to come while the first tab
    // may still be working.
    const QByteArray content(10 * 1024 * 1024, 'z');
    const QString path = makeFile(dir, QStringLiteral("z.bin"), content);
    // The expected digest comes from toolDigest() and not from the window, so both tabs are
    // checked against a separate result.
    const QString md5 = toolDigest(QCryptographicHash::Md5, path);
    Fixture f;
    f.window->setVerifyFilePathName(path);
    QTest::keyClicks(f.knownDigest(), md5);
    QTest::mouseClick(f.verify(), Qt::LeftButton);
    openTab(f.window.get(), 1);
    QTest::mouseClick(f.compute(), Qt::LeftButton);
    // Both were accepted: neither button came back before its own result.
    QVERIFY(!f.compute()->isEnabled() || f.hgInfo()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(f.verify()->isEnabled() && f.compute()->isEnabled(), 30000);
    QCOMPARE(f.fvInfo()->text(), QStringLiteral("File verification passed."));
    QCOMPARE(f.hgInfo()->text(), QStringLiteral("File hash has been computed."));
    QCOMPARE(f.shownDigest()->toPlainText(), md5.toUpper());
}

void TestSumcheckWindow::chooserFillsThePath()
{
    QTemporaryDir dir;
    const QString path = makeFile(dir, QStringLiteral("chosen.bin"), "c");
    Fixture f;
    openTab(f.window.get(), 1);
    f.shownDigest()->setPlainText(QStringLiteral("OLD"));
    f.window->setVerifyFilePathName(dir.filePath(QStringLiteral("start.bin")));
    bool windowHidden = false;
    // The click further down does not return until the chooser closes, so the chooser has to be
    // operated from a timer set beforehand. The timer may fire before the chooser is up, hence the
    // polling. Capturing by reference works because the test function is still waiting in the
    // click.
    QTimer::singleShot(0, f.window.get(), [&] {
        QVERIFY(VorlaTest::waitUntil([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }, 10000));
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        windowHidden = !f.window->isVisible();
        chooser->selectFile(path);
        // accept() is a protected slot of QFileDialog, so it is called by name. Queued, it runs
        // only after this function has returned.
        QMetaObject::invokeMethod(chooser, "accept", Qt::QueuedConnection);
    });
    QTest::mouseClick(child<QToolButton>(f.window.get(), "hg_filepath_toolButton"), Qt::LeftButton);
    QVERIFY(windowHidden);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.hgPath()->text(), path);
    QVERIFY(f.shownDigest()->toPlainText().isEmpty());
}

void TestSumcheckWindow::closingDuringALongHash()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sparse.img"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4 GiB + 4 MiB + 1 byte is 4,299,161,601 bytes, more than 32 bits can count. Growing an
        // empty file this way leaves a hole, so a file system with sparse files stores almost
        // nothing.
        if (!file.resize(4LL * 1024 * 1024 * 1024 + 4 * 1024 * 1024 + 1))
            QSKIP("the temporary folder cannot hold a sparse file of 4 GiB");
    }
    // A plain pointer instead of a Fixture, because the test times the delete itself.
    auto* window = new Dialog;
    window->show();
    window->setVerifyFilePathName(path);
    openTab(window, 1);
    auto* compute = child<QPushButton>(window, "hg_generate_pushButton");
    auto* bar = child<QProgressBar>(window, "hg_progressBar");
    QTest::mouseClick(compute, Qt::LeftButton);
    // Waits for visible progress, so that the window is deleted in the middle of the hash and not
    // before it starts.
    QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 1, 20000);
    bool late = false;
    // The workers are children of the window. A direct connection runs the lambda at the moment of
    // the emit; a queued call would be discarded together with the deleted worker and a late
    // signal would go unseen.
    for (ApFileHashThread* worker : window->findChildren<ApFileHashThread*>())
        connect(worker, &ApFileHashThread::hashState, worker, [&late] { late = true; }, Qt::DirectConnection);
    QElapsedTimer timer;
    timer.start();
    delete window;
    // Deleting the window has to stop the worker; it may not wait for the rest of the 4 GiB.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    QTest::qWait(100);
    QVERIFY(!late);
}

void TestSumcheckWindow::helpOpensThePage()
{
    UrlCatcher catcher;
    // Either scheme can occur, as the page's address begins with whatever VORLA_SERVER_URL holds.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    Fixture f;
    QTest::mouseClick(child<QToolButton>(f.window.get(), "help_toolButton"), Qt::LeftButton);
    // The handlers are removed before the first check: a failing QCOMPARE returns at once, and the
    // handlers would go on pointing at a destroyed catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toString(),
             qEnvironmentVariable("VORLA_SERVER_URL") + QStringLiteral("/vrl/pub/help/sumcheck.html"));
}

int main(int argc, char** argv)
{
    // Registers the icons and language files by the name of their resource collection. It has to
    // happen before the first window is built, because the window loads its texts and icons from
    // there.
    Q_INIT_RESOURCE(ApFileVerifier);
    QApplication app(argc, argv);
    TestSumcheckWindow tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "test_sumcheck_window.moc"
