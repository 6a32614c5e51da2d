#include "widgets/ap_search_toolbar.h"

#include "core/ap_private_file.h"
#include "core/ap_settings.h"
#include "core/ap_settings_keys.h"

#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMovie>
#include <QSettings>
#include <QStringListModel>

namespace {
// A history entry is shown as typed: "&" must not turn into a keyboard mnemonic.
QString menuText(const QString& keywords)
{
    QString text = keywords;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
}

ApToolbarSearch::ApToolbarSearch(QWidget* parent, const QString& organization,
                                 const QString& application)
    : ApSearchLineEdit(parent),
      settingsOrganization(organization),
      settingsApplication(application),
      maxSavedSearches(30),
      historyModel(new QStringListModel(this)),
      busyMovie(nullptr)
{
    QMenu* historyMenu = menu();
    connect(historyMenu, &QMenu::aboutToShow, this, &ApToolbarSearch::aboutToShowMenu);
    connect(historyMenu, &QMenu::triggered, this, &ApToolbarSearch::triggeredMenuAction);

    auto* completer = new QCompleter(historyModel, this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    innerEdit->setCompleter(completer);

    connect(innerEdit, &QLineEdit::returnPressed, this, &ApToolbarSearch::searchNow);
    load();
}

void ApToolbarSearch::load()
{
    QSettings settings(settingsOrganization, settingsApplication);
    settings.beginGroup(QLatin1String(ApKeys::ToolbarSearch::Group));
    historyModel->setStringList(settings.value(QLatin1String(ApKeys::ToolbarSearch::Records)).toStringList());
    maxSavedSearches = settings.value(QLatin1String(ApKeys::ToolbarSearch::MaxNum), maxSavedSearches).toInt();
    settings.endGroup();
}

void ApToolbarSearch::save()
{
    QSettings settings(settingsOrganization, settingsApplication);
    settings.beginGroup(QLatin1String(ApKeys::ToolbarSearch::Group));
    settings.setValue(QLatin1String(ApKeys::ToolbarSearch::Records), historyModel->stringList());
    settings.setValue(QLatin1String(ApKeys::ToolbarSearch::MaxNum), maxSavedSearches);
    settings.endGroup();
    // The store is rewritten keeping its file's permissions, so a store that does not exist
    // yet is created readable by its owner only before anything is written into it.
    ApUtilities::createOwnerOnlyFile(settings.fileName());
    settings.sync();
    // The store also holds passwords: it stays readable by its owner only.
    ApSettings::protectStoreFile(settings.fileName());
}

void ApToolbarSearch::clear()
{
    historyModel->setStringList(QStringList());
    save();
}

void ApToolbarSearch::searchNow()
{
    const QString keywords = innerEdit->text().trimmed();
    if (keywords.isEmpty())
        return;
    if (keywords == placeholderText())
        return;
    innerEdit->selectAll();

    QStringList history = historyModel->stringList();
    history.removeOne(keywords);
    history.prepend(keywords);
    // The bound is checked after the insertion, so the list keeps at most MaxNum - 1 entries.
    if (history.size() >= maxSavedSearches)
        history.removeLast();
    historyModel->setStringList(history);
    save();
    emit search(keywords);
}

void ApToolbarSearch::aboutToShowMenu()
{
    innerEdit->selectAll();
    QMenu* historyMenu = menu();
    historyMenu->clear();

    const QStringList history = historyModel->stringList();
    if (history.isEmpty()) {
        historyMenu->addAction(tr("No Search Records"));
        return;
    }
    for (const QString& keywords : history) {
        QAction* entry = historyMenu->addAction(menuText(keywords));
        entry->setData(keywords);
    }
    historyMenu->addSeparator();
    QAction* clearEntry = historyMenu->addAction(tr("Clear Search History"));
    connect(clearEntry, &QAction::triggered, this, &ApToolbarSearch::clear);
}

void ApToolbarSearch::triggeredMenuAction(QAction* action)
{
    // Only history entries carry data.
    const QVariant data = action->data();
    if (!data.isValid() || !data.canConvert<QString>())
        return;
    innerEdit->setText(data.toString());
    searchNow();
}

void ApToolbarSearch::startSearchAnimation()
{
    if (!busyMovie) {
        busyMovie = new QMovie(QStringLiteral(":/icons/loading_globe.gif"), QByteArray(), this);
        busyMovie->setScaledSize(QSize(18, 18));
    }
    searchButton->setMovie(busyMovie);
    busyMovie->start();
}

void ApToolbarSearch::stopSearchAnimation()
{
    if (!busyMovie)
        return;
    busyMovie->stop();
    // Setting the picture also takes the movie off the button.
    searchButton->setPixmap(QPixmap(QStringLiteral(":/icons/search.png")));
}
