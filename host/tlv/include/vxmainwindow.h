#pragma once
// The suite's main window: creates its commands from the registered factories and the
// host's own, places them in the ribbon, the file menu and the status bar, keeps one
// document window per open document and refreshes the commands when the state changes.

#include <QHash>
#include <QStringList>

#include "vmainwindow.h"

class QEvent;
class VCommand;
class VHostDocument;
class VxSubWindow;

class VxMainWindow : public VMainWindow
{
    Q_OBJECT

public:
    // Where a command of the window's layout is shown.
    enum Place { PlaceNone, PlaceHomeTab, PlaceSecurityTab, PlaceFileMenu, PlaceStatusBar };
    Q_ENUM(Place)

    explicit VxMainWindow(QWidget *parent = nullptr);
    ~VxMainWindow() override;

    // The widget that shows the command in its place; null when it is not placed.
    QWidget *commandWidget(const QString &id) const;
    Place commandPlace(const QString &id) const;
    // Ids of the layout whose class had no registered factory.
    QStringList missingCommands() const { return m_missing; }

    VxSubWindow *documentWindow(VHostDocument *doc) const;
    VxSubWindow *currentDocumentWindow() const;

    // Runs update() of every command.
    void updateCommands();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCommands();
    void placeCommand(VCommand *command, Place place);
    void addDocumentWindow(VHostDocument *doc);
    void removeDocumentWindow(VHostDocument *doc);
    void onSubWindowActivated();
    void onActiveDocumentChanged(VHostDocument *doc);
    void saveActiveDocument();
    void saveActiveDocumentAs();
    // The host's save-as dialog ("saveAsDialog"); the chosen file, empty when cancelled.
    static QString askSaveAsPath(QWidget *parent, VHostDocument *doc);
    // The password prompt of an open; false when cancelled.
    static bool askPasswords(QWidget *parent, const QString &fileName, bool askModify, QString *openPassword,
                             QString *modifyPassword);

    QHash<QString, QWidget *> m_widgets;
    QHash<QString, Place> m_places;
    QStringList m_missing;
    bool m_closingDocs = false;
};
