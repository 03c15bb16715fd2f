#pragma once
// The object a trusted page of the personal-rights view reaches as window.zelJsObject: page
// parameters and results, clipboard and message boxes; commands go to the view.

#include <QObject>
#include <QString>
#include <QVariant>

class VxPersonalRightsWebView;

class VxPersonalRightsJsObject : public QObject
{
    Q_OBJECT

public:
    explicit VxPersonalRightsJsObject(VxPersonalRightsWebView *view);
    ~VxPersonalRightsJsObject() override;

    void setParamData(const QString &json) { m_paramData = json; }
    QString retData() const { return m_retData; }
    QString retEditRightData() const { return m_retEditRightData; }

public slots:
    QVariant getParamData();
    QVariant setWindowSize(QString w, QString h);
    void setRetData(QVariant data);
    void setRetEditRightData(QVariant data);
    QVariant nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText, QVariant cancelText,
                          QVariant isDelete);
    QVariant nativeMsgbox(QVariant title, QVariant msg, QVariant bOnlyOk, QVariant okText, QVariant cancelText);
    void CopyToClipboard(QVariant text);
    QVariant execCommand(QVariant cmd, QVariant args);
    void accept();
    void reject();

protected:
    // Refuses deferred deletion: only the view deletes the object.
    bool event(QEvent *event) override;

private:
    QVariant saveAsNormalDoc();
    QVariant saveDocRights();
    QVariant saveModifiedRights();

    QString m_paramData;
    QString m_retData;
    QString m_retEditRightData;
    VxPersonalRightsWebView *m_view;
};
