#pragma once
// The object a trusted page of a permission web view reaches as window.zelJsObject: page
// parameters and results, clipboard, message boxes, a few document commands and a child
// window; every other command goes to the dialog that owns the view.

#include <QObject>
#include <QString>
#include <QVariant>

class VxPermissionWebView;

class VxPermissionJsObject : public QObject
{
    Q_OBJECT

public:
    explicit VxPermissionJsObject(VxPermissionWebView *view);
    ~VxPermissionJsObject() override;

    void setParamData(const QString &json) { m_paramData = json; }
    QString retData() const { return m_retData; }
    QString retEditRightData() const { return m_retEditRightData; }

    // The window that the object's modal dialogs open over.
    static QWidget *dialogParent();

public slots:
    QVariant setWindowSize(QString w, QString h);
    QVariant getParamData();
    void setRetData(QVariant data);
    void setRetEditRightData(QVariant data);
    QVariant nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText, QVariant cancelText,
                          QVariant isDelete);
    QVariant nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText, QVariant cancelText);
    void CopyToClipboard(QVariant text);
    QVariant execCommand(QVariant cmd, QVariant args);
    QVariant getClientApiVersion();
    QVariant openUrlWindow(QVariant url, QVariant showTitleBar, QVariant width, QVariant height, QVariant paramData);
    void accept();
    void reject();

protected:
    // Refuses deferred deletion: only the view deletes the object.
    bool event(QEvent *event) override;

private:
    QVariant saveDocRights();
    QVariant saveModifiedRights();
    void saveAsNormalDoc();

    QString m_paramData;
    QString m_retData;
    QString m_retEditRightData;
    VxPermissionWebView *m_view;
};
