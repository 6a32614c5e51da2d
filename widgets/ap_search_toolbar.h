#pragma once
#include "widgets/ap_search_line_edit.h"

class QAction;
class QMovie;
class QStringListModel;

// The tool bar's search field: a history of past searches kept in the settings store,
// completion from it, a history menu behind the magnifier and a busy animation.
class ApToolbarSearch : public ApSearchLineEdit
{
    Q_OBJECT

public:
    ApToolbarSearch(QWidget* parent, const QString& organization, const QString& application);

signals:
    // Raw user text, trimmed; receivers hand it on as data.
    void search(const QString& keywords);

public slots:
    void clear();
    void startSearchAnimation();
    void stopSearchAnimation();
    void searchNow();

private slots:
    void save();
    void aboutToShowMenu();
    void triggeredMenuAction(QAction* action);

private:
    void load();

protected:
    QString settingsOrganization;
    QString settingsApplication;
    int maxSavedSearches;
    QStringListModel* historyModel;
    QMovie* busyMovie;
};
