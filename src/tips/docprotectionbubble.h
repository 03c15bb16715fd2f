#pragma once
// The balloon over the status-bar protection label that tells who may use the active
// protected document, shown after a detection or while the pointer rests on the label.

#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <memory>

#include "widgets/docsecbubblewidget.h"

class QMdiSubWindow;
class QPixmap;
class Ui_DocProtectionBubble;
class UserLineLinkLabel;
class VxPermissionInfoLabelWidget;

class DocProtectionBubble : public DocSecBubbleWidget
{
    Q_OBJECT

public:
    // Built hidden, with the main window as parent and the status-bar label as anchor.
    DocProtectionBubble(QWidget *mainWindow, QWidget *anchor);
    ~DocProtectionBubble() override;

    void setFilePath(const QString &path) { m_filePath = path; }
    QString filePath() const { return m_filePath; }
    // An automatic showing is under way (it follows the anchor).
    bool isRefreshTimerActive() const { return m_refreshTimer.isActive(); }
    bool isShownByHover() const { return m_shownByHover; }
    // Ends the showing and counts it in the user's display record.
    void closeBubble(bool report);

signals:
    void tipsLabelActived(QString text);

public slots:
    void onCloseBtnClicked();
    void onGrantPermission2OthersBtnClicked();
    void onModifyPermissionBtnClicked();
    void onApply4MorePermissionBtnClicked();
    void onMoreBtnClicked();
    void onJumpToAdvancePermissionDlg();
    void refresh();
    void onCurrentSubWindowChanged(QMdiSubWindow *window);
    void onDealAvatarDatasFinished();
    void onDealDocRightsFinished();
    void onShowApplyMorePermissionDlg();
    void onTipsLabelActived(const QString &text);
    void onShowByEnterEvent();
    void onHideByLeaveEvent();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Ends the showing, shown or hidden by a refresh: the refresh timer stops.
    void endShowing();
    void updateContent();
    bool isAnswerForContent() const;
    QString granteeSummary();
    void showOwnerOnlyPage();
    void showGranteesPage(const QString &summary);
    void showMyRightsPage();
    void setTitles(const QString &name);
    void setCreatorBalloon(const QString &fullName);
    void addHeldRights(VxPermissionInfoLabelWidget *row);
    void addApplyMoreLink(VxPermissionInfoLabelWidget *row, bool leadingComma);
    UserLineLinkLabel *newLink(const QString &text);
    void loadGrantees();
    void fillGranteeList();
    void addGranteeItem(const QPixmap &avatar, const QString &name, bool canEdit);
    // Fixed size from design pixels, widened to fit the title row.
    void setBubbleSize(int width, int height);
    void hideByRefresh();
    // The counted end of a showing: telemetry (closing mode), the record, and the hide.
    void endCounted(int closingMode);
    void endLinkClick();
    void checkHoverHide();
    void postCloseTelemetry(int closingMode);
    void postClickTelemetry(int action);

    std::unique_ptr<Ui_DocProtectionBubble> ui;
    QTimer m_refreshTimer;
    QString m_filePath;
    QString m_contentGuid; // the document the content was last built for
    QPointer<QWidget> m_anchor;
    int m_userCount = 0;
    int m_groupCount = 0;
    int m_titleDesignHeight = 0; // of label_title, scaled
    qint64 m_companyId = -1;
    bool m_hidingByRefresh = false;
    bool m_avatarsReady = false;
    bool m_cursorOnAnchor = false;
    bool m_hideArmed = false;
    bool m_shownByHover = false;
    bool m_hideScheduled = false;
    UserLineLinkLabel *m_modifyLink = nullptr;
    UserLineLinkLabel *m_applyLink = nullptr;
    QPoint m_lastPosition;
    // Watches the pointer while a hover showing waits to be hidden.
    QTimer m_hoverTimer;
};
