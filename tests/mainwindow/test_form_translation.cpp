// Language changes on the main window form: retranslateUi sets every visible text again and
// resets what the window wrote into the form since.
#include "support/vorla_test.h"

#include "form_window.h"

#include <QAbstractButton>
#include <QCommandLinkButton>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>

namespace {

// Marking both ends lets marked() catch a translated text that had something untranslated added in
// front or behind.
const QString kOpen = QString::fromUtf8("«");
const QString kClose = QString::fromUtf8("»");

// Marks every text of the window's catalogue, and moves the Start shortcut from F9 to F8.
// It records what it was asked, so the test sees which texts go through the catalogue.
class MarkingTranslator : public QTranslator {
public:
    // Mutable because QTranslator::translate() is const, yet the test needs a record of each call.
    // As a set it holds a text once, however many widgets use it.
    mutable QSet<QString> asked;
    mutable bool disambiguated = false;

    // No catalogue file is loaded, so the base class would report itself as empty. Answering false
    // makes Qt treat this translator as one with content.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(n);
        // A null string means "not found" to Qt, which then falls back to the source text. Texts
        // from other contexts, such as Qt's own, therefore stay unmarked.
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        if (disambiguation && *disambiguation)
            disambiguated = true;
        const QString source = QString::fromUtf8(sourceText);
        // Recorded before the special cases below, so the shortcut and the style sheet count as
        // asked for although they come back unmarked.
        asked << source;
        // A marked "«F9»" is not a key name that QKeySequence could read. F8 is valid and still
        // differs from the source.
        if (source == QLatin1String("F9"))
            return QStringLiteral("F8");
        // A marked style sheet would not parse; the test only needs to see it asked for.
        if (source.startsWith(QLatin1String("background-color")))
            return source;
        return kOpen + source + kClose;
    }
};

// An empty text counts as unmarked, so callers have to skip empty ones first.
bool marked(const QString& text)
{
    return text.startsWith(kOpen) && text.endsWith(kClose);
}

// Every visible text of the tree, labelled by where it comes from.
QList<QPair<QString, QString>> visibleTexts(QMainWindow& window)
{
    // findChildren() leaves out the window itself, so its own title is not in the list and needs a
    // separate check.
    QList<QPair<QString, QString>> texts;
    // Labels have the form "menuTasks.title", which lets a failed check name the widget. Empty
    // texts are added too; the caller filters them.
    auto add = [&](const QObject* o, const char* what, const QString& text) {
        texts << qMakePair(o->objectName() + QLatin1Char('.') + QLatin1String(what), text);
    };
    // Only actions owned directly by the window are taken. Actions that Qt creates inside docks,
    // tool bars or line edits belong to those widgets and are left out.
    for (QAction* a : window.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        add(a, "text", a->text());
        // If iconText or toolTip is not set, QAction derives it from the text without the mnemonic
        // and trailing dots: "«&Open...»" gives "«Open»", which still counts as marked.
        add(a, "iconText", a->iconText());
        add(a, "toolTip", a->toolTip());
        add(a, "statusTip", a->statusTip());
    }
    for (QWidget* w : window.findChildren<QWidget*>()) {
        add(w, "toolTip", w->toolTip());
        add(w, "statusTip", w->statusTip());
        add(w, "whatsThis", w->whatsThis());
        // These are separate tests rather than an else chain because one widget can match several:
        // a command link button is also an abstract button and yields both text and description.
        if (auto* l = qobject_cast<QLabel*>(w))
            add(l, "text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(b, "text", b->text());
        if (auto* c = qobject_cast<QCommandLinkButton*>(w))
            add(c, "description", c->description());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            add(g, "title", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            add(e, "text", e->text());
        // The spin box's inner line edit is a child widget too, so the shown value also passes
        // through the QLineEdit branch. A box showing a bare number would fail the walk; at its
        // minimum it shows the special value text instead.
        if (auto* s = qobject_cast<QSpinBox*>(w)) {
            add(s, "suffix", s->suffix());
            add(s, "specialValueText", s->specialValueText());
        }
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                add(t, "tabText", t->tabText(i));
        }
        // Every column needs a header item here, even one with empty text, because
        // horizontalHeaderItem() returns null for a column without one.
        if (auto* t = qobject_cast<QTableWidget*>(w)) {
            for (int c = 0; c < t->columnCount(); ++c)
                add(t, "header", t->horizontalHeaderItem(c)->text());
        }
        if (auto* t = qobject_cast<QTreeWidget*>(w)) {
            for (int c = 0; c < t->columnCount(); ++c)
                add(t, "header", t->headerItem()->text(c));
        }
        if (auto* m = qobject_cast<QMenu*>(w))
            add(m, "title", m->title());
        if (qobject_cast<QToolBar*>(w) || qobject_cast<QDockWidget*>(w))
            add(w, "windowTitle", w->windowTitle());
    }
    return texts;
}

} // namespace

// Each test builds the form first, installs the marks second and calls retranslateUi last. A mark
// found in the form can then only come from after it was built, and cleanup() takes the translator
// away before the next test.
class TestFormTranslation : public QObject {
    Q_OBJECT

private:
    MarkingTranslator* m_translator = nullptr;

    void installMarks()
    {
        // installTranslator() does not take ownership, so the pointer is kept for cleanup(). A new
        // object per test also starts with an empty record.
        m_translator = new MarkingTranslator;
        QCoreApplication::installTranslator(m_translator);
    }

private slots:
    void cleanup()
    {
        // Runs after a failed test as well, which may have returned before installMarks(), hence
        // the null check. The translator must be removed before it is deleted, or Qt would keep a
        // dangling pointer.
        if (m_translator) {
            QCoreApplication::removeTranslator(m_translator);
            delete m_translator;
            m_translator = nullptr;
        }
    }

    void everyTextIsTranslated()
    {
        FormWindow f;
        installMarks();
        f.ui.retranslateUi(&f.window);

        // Counts non-empty texts only, so a form full of blank texts could not pass unnoticed.
        int checked = 0;
        for (const auto& t : visibleTexts(f.window)) {
            if (t.second.isEmpty())
                continue;
            ++checked;
            QVERIFY2(marked(t.second), qPrintable(t.first + QStringLiteral(": ") + t.second));
        }
        // The walk reached the whole tree, not just a corner of it.
        QVERIFY(checked > 300);

        // A few the walk covers, read back as the user sees them.
        QCOMPARE(f.ui.taskinfo_bt_shareratio_spinBox->text(), QString::fromUtf8("«∞»"));
        QCOMPARE(f.ui.menuTasks->title(), QString::fromUtf8("«&Tasks»"));
        QCOMPARE(f.ui.actionArabic->text(), QString::fromUtf8("«العربية»"));
        QCOMPARE(f.ui.mylibrary_treeWidget->columnCount(), 4);
        QCOMPARE(f.ui.mylibrary_treeWidget->headerItem()->text(3), QString::fromUtf8("«Description»"));
        // This column has a header item with an empty text, which the walk above skipped.
        QCOMPARE(f.ui.maindownloads_tableWidget->horizontalHeaderItem(12)->text(), QString());
        QCOMPARE(f.ui.speedgui_toolbar->windowTitle(), QString::fromUtf8("«Speed Display Panel»"));
        QCOMPARE(f.window.windowTitle(), QString());
    }

    void catalogueHoldsTheFormTexts()
    {
        FormWindow f;
        installMarks();
        f.ui.retranslateUi(&f.window);
        // Lookups use context and source text alone; one non-empty disambiguation anywhere in the
        // form would set this flag.
        QVERIFY(!m_translator->disambiguated);
        const QSet<QString>& asked = m_translator->asked;
        for (const char* text : {"&Tasks", "BT Download", "Ctrl+O", "Pause", "Sharing/Seeding", "Sharing",
                                 "Popular Downloads", "...", "Unlimited", "%", "∞", "Loading...", "English",
                                 "中文", "Український", "Current Tracker:", "Write Cache Hits:", "Creation Time",
                                 "Date Modified", "Speed Display Panel", "Utility Tools"})
            QVERIFY2(asked.contains(QString::fromUtf8(text)), text);
        bool utilitiesStyle = false;
        for (const QString& s : asked) {
            utilitiesStyle = utilitiesStyle || s.startsWith(QLatin1String("background-color: qlineargradient("));
            // Fixed settings stay out of the catalogue.
            QVERIFY2(!s.startsWith(QLatin1String(":/")), qPrintable(s));
            QVERIFY2(s != QLatin1String("about:blank"), qPrintable(s));
            QVERIFY2(s != QLatin1String("MS Shell Dlg 2"), qPrintable(s));
            QVERIFY2(!s.isEmpty(), "empty texts are set without the catalogue");
        }
        // The comparison below can hold only because translate() returns the style sheet without
        // marks.
        QVERIFY(utilitiesStyle);
        // The tasks strip's style sheet was set once by setupUi and is left alone.
        QCOMPARE(f.ui.foldtoolbox_tasks_widget->styleSheet(), f.ui.foldtoolbox_utilities_widget->styleSheet());
    }

    void shortcutFollowsTheTranslation()
    {
        FormWindow f;
        // Checking F9 first shows that the F8 below comes from the retranslation and not from the
        // way the form was built.
        QCOMPARE(f.ui.actionStart->shortcut(), QKeySequence(Qt::Key_F9));
        installMarks();
        f.ui.retranslateUi(&f.window);
        QCOMPARE(f.ui.actionStart->shortcut(), QKeySequence(Qt::Key_F8));
    }

    void movedTabKeepsItsTitle()
    {
        FormWindow f;
        // The page is chosen before the window is shown, so that the tab bar is laid out and its
        // tab rectangles are usable for the drag.
        f.ui.bottom_stackedWidget->setCurrentIndex(0);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QTabBar* bar = f.ui.taskinfo_bt_tabWidget->tabBar();
        QVERIFY(bar->isMovable());

        // Drag "Peers" onto the first tab's place.
        const QPoint from = bar->tabRect(1).center();
        // Two pixels inside the left edge, at mid height: far enough for the dragged tab to pass
        // the middle of the first one, which makes the bar swap them.
        const QPoint to = bar->tabRect(0).topLeft() + QPoint(2, bar->tabRect(0).height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        // Multiplying before dividing keeps the steps even. From x 100 to x 2, step 5 lands on 51
        // and step 10 exactly on 2.
        for (int step = 1; step <= 10; ++step) {
            const QPoint p = from + (to - from) * step / 10;
            // A move event has no button of its own, but must report the left button as held, or
            // the tab bar would not take it as part of a drag.
            QMouseEvent move(QEvent::MouseMove, p, bar->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(bar, &move);
        }
        QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
        QTRY_COMPARE(f.ui.taskinfo_bt_tabWidget->indexOf(f.ui.taskinfo_bt_peers_tab), 0);

        installMarks();
        f.ui.retranslateUi(&f.window);
        // Titles have to follow their pages. Set by fixed position, "General" would land on the
        // Peers page, which is now first.
        QCOMPARE(bar->tabText(0), QString::fromUtf8("«Peers»"));
        QCOMPARE(bar->tabText(1), QString::fromUtf8("«General»"));
        QCOMPARE(bar->tabText(2), QString::fromUtf8("«User Comments»"));
        QCOMPARE(bar->tabText(3), QString::fromUtf8("«Statistics»"));
    }

    void retranslationResetsWhatTheWindowWrote()
    {
        FormWindow f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.ui.maindownloads_tableWidget->setStyleSheet(QStringLiteral("QTableWidget { background: red; }"));
        f.ui.taskinfo_bt_state_label->setText(QStringLiteral("Seeding"));
        f.ui.taskinfo_bt_globallisteningport_label->setText(QStringLiteral("6881"));
        f.ui.taskinfo_httpftp_urlhost_label->setText(QStringLiteral("example.org (127.0.0.1)"));
        f.ui.taskinfo_bt_pagenav_pageno_lineEdit->setText(QStringLiteral("3"));
        // The slider is set before its label, so the label holds the text written here whatever
        // the slider's signals do.
        f.ui.taskinfo_bt_downloadlimit_horizontalSlider->setValue(100);
        f.ui.taskinfo_bt_downloadlimitvalue_label->setText(QStringLiteral("100 KB/s"));

        installMarks();
        f.ui.retranslateUi(&f.window);

        QCOMPARE(f.ui.maindownloads_tableWidget->styleSheet(), QString());
        QCOMPARE(f.ui.taskinfo_bt_state_label->text(), QString::fromUtf8("«...»"));
        QCOMPARE(f.ui.taskinfo_bt_globallisteningport_label->text(), QString::fromUtf8("«...»"));
        // Emptied rather than turned into "«»", since empty texts are set without asking the
        // catalogue.
        QCOMPARE(f.ui.taskinfo_httpftp_urlhost_label->text(), QString());
        QCOMPARE(f.ui.taskinfo_bt_pagenav_pageno_lineEdit->text(), QString());
        // The label falls back to its default while the slider keeps 100, so the two disagree
        // until the window writes the label again. Code that retranslates the form has to refresh
        // such labels afterwards.
        QCOMPARE(f.ui.taskinfo_bt_downloadlimitvalue_label->text(), QString::fromUtf8("«Unlimited»"));
        QCOMPARE(f.ui.taskinfo_bt_uploadlimitvalue_label->text(), QString::fromUtf8("«Unlimited»"));
        // The slider itself is the window's state and stays where it was.
        QCOMPARE(f.ui.taskinfo_bt_downloadlimit_horizontalSlider->value(), 100);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc file has to be included here,
// after the class.
VORLA_TEST_MAIN(TestFormTranslation)
#include "test_form_translation.moc"
