#pragma once
// A host command: one entry of a main window (ribbon button, file-menu item, status item)
// with its look and state; widgets that show it follow its changes.

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

class VCommand : public QObject
{
    Q_OBJECT

public:
    VCommand(QObject *host, QObject *parent);
    ~VCommand() override;

    // The window the command belongs to.
    QObject *host() const { return m_host; }
    QWidget *hostWindow() const;
    // The host's command id (dynamic property "id").
    QString id() const;

    QString text() const { return m_text; }
    void setText(const QString &text);
    QString detail() const { return m_detail; }
    void setDetail(const QString &detail);
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // A copy for another host; null when the class makes none.
    virtual VCommand *clone(QObject *host, QObject *parent);
    // Copies the look, the state, the Qt properties and the dynamic properties.
    virtual void copyProperties(VCommand *to) const;
    // The widget that shows the command inside `parent` (a ribbon button by default).
    virtual QWidget *createPocketWidget(QWidget *parent);

public slots:
    // Recomputes enabled and visible; the host calls it whenever it refreshes.
    virtual void update();
    virtual void trigger();
    // Tells the widgets that show the command to refresh.
    void on_command_changed();
    // Tells the host that the command's state changed.
    void notify();

signals:
    void changed();
    void triggered();

private:
    QPointer<QObject> m_host;
    QString m_text;
    QString m_detail;
    QIcon m_icon;
    bool m_enabled = true;
    bool m_visible = true;
};
