#pragma once
// What the module left on the stand-in host during a test: usage records, shell and
// cloud-account calls, and the tip a modal call showed.

#include <QAbstractButton>
#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include "modalanswerer.h"
#include "vrtrecords.h"

namespace testrecords {

// The module's usage records (group, sub, values...), oldest first.
inline QList<QStringList> usageRecords()
{
    QList<QStringList> out;
    for (const QJsonObject &record : vrt::records::read(QStringLiteral("pelmstat"))) {
        if (record.value(QStringLiteral("entry")).toString() != QLatin1String("_pelmstat_SendInfoX")
            || record.value(QStringLiteral("key")).toString() != QLatin1String("D1S1E2"))
            continue;
        // The four identity values come first.
        out.append(record.value(QStringLiteral("fields")).toString().split(QStringLiteral("#@+#")).mid(4));
    }
    return out;
}

// The records of (group, sub): their values.
inline QList<QStringList> usageRecordsOf(int group, int sub)
{
    QList<QStringList> out;
    for (const QStringList &fields : usageRecords()) {
        if (fields.size() >= 2 && fields.at(0) == QString::number(group) && fields.at(1) == QString::number(sub))
            out.append(fields.mid(2));
    }
    return out;
}

inline QList<QJsonObject> shellNotifications()
{
    return vrt::records::read(QStringLiteral("shell-services"));
}

// Cloud-account calls of a method: their arguments.
inline QList<QStringList> cloudCalls(const QString &method)
{
    QList<QStringList> out;
    for (const QJsonObject &record : vrt::records::read(QStringLiteral("cloudaccount"))) {
        if (record.value(QStringLiteral("method")).toString() != method)
            continue;
        QStringList args;
        for (const QJsonValue &v : record.value(QStringLiteral("args")).toArray())
            args.append(v.toString());
        out.append(args);
    }
    return out;
}

// Notes the modal dialog a call opens (object name and visible texts), then closes it with
// the chosen result.
class TipCatcher
{
public:
    explicit TipCatcher(int result = 0, int timeoutMs = 5000)
    {
        m_answerer.setTimeout(timeoutMs);
        m_answerer.run([this, result](QWidget *dialog) {
            m_name = dialog->objectName();
            for (QLabel *label : dialog->findChildren<QLabel *>()) {
                if (!label->text().isEmpty())
                    m_texts.append(label->text());
            }
            for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
                if (button->isVisibleTo(dialog) && !button->text().isEmpty())
                    m_texts.append(button->text());
            }
            if (auto *d = qobject_cast<QDialog *>(dialog))
                d->done(result);
        });
    }

    bool shown() const { return m_answerer.answered(); }
    QString name() const { return m_name; }
    QString texts() const { return m_texts.join(QLatin1Char('\n')); }

private:
    ModalAnswerer m_answerer;
    QString m_name;
    QStringList m_texts;
};

} // namespace testrecords
