#pragma once
// What both bridge objects give a page as window.zelJsObject: its parameters and results,
// message boxes, the clipboard, the window size and the page's accept and reject, all
// handed to the view that owns the object.

#include <QObject>
#include <QString>
#include <QVariant>

class QWidget;
class VxPermissionWebView;

class VxBridgeObject : public QObject
{
    Q_OBJECT

public:
    ~VxBridgeObject() override;

    void setParamData(const QString &json) { m_paramData = json; }
    QString retData() const { return m_retData; }
    QString retEditRightData() const { return m_retEditRightData; }

    // The window that the objects' modal dialogs open over.
    static QWidget *dialogParent();

public slots:
    QVariant getParamData();
    QVariant setWindowSize(QString w, QString h);
    // An empty text leaves the last one.
    void setRetData(QVariant data);
    void setRetEditRightData(QVariant data);
    QVariant nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText, QVariant cancelText,
                          QVariant isDelete);
    QVariant nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText, QVariant cancelText);
    void CopyToClipboard(QVariant text);
    void accept();
    void reject();

protected:
    explicit VxBridgeObject(VxPermissionWebView *view);
    // Refuses deferred deletion: only the view deletes the object.
    bool event(QEvent *event) override;
    VxPermissionWebView *bridgeView() const { return m_view; }

private:
    QString m_paramData;
    QString m_retData;
    QString m_retEditRightData;
    VxPermissionWebView *m_view;
};
