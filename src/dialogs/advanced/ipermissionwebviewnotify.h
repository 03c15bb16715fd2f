#pragma once
// What a dialog that hosts a permission web view receives from the page in it.

#include <QVariant>

class QWidget;

class IPermissionWebViewNotify
{
public:
    virtual ~IPermissionWebViewNotify() = default;

    // The page confirmed.
    virtual void accept() {}
    // The page in view confirmed; owners with several views read the one that asked.
    virtual void acceptFromView(QWidget *view)
    {
        Q_UNUSED(view);
        accept();
    }
    // The page cancelled.
    virtual void reject() {}
    // The page in view cancelled; owners whose own reject() does more than end the dialog
    // tell the two apart.
    virtual void rejectFromView(QWidget *view)
    {
        Q_UNUSED(view);
        reject();
    }
    // A page command the bridge object does not handle itself; invalid when not handled.
    virtual QVariant execCommand(const QVariant &cmd, const QVariant &args)
    {
        Q_UNUSED(cmd);
        Q_UNUSED(args);
        return QVariant();
    }
    // A web inspector was made for the view.
    virtual void addInspector(QWidget *inspector) { Q_UNUSED(inspector); }
    // The page asks for a window size.
    virtual void setWindowSize(int width, int height)
    {
        Q_UNUSED(width);
        Q_UNUSED(height);
    }
};
