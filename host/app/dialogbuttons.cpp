#include "dialogbuttons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMetaEnum>
#include <QStringList>

namespace {

QString plainText(const QAbstractButton *button)
{
    QString text = button->text();
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// A standard button of a button box answers to its English name in every language ("Cancel",
// "OK", "Save", "Yes to All"), so that one script runs in each interface language.
bool isStandardButtonNamed(QAbstractButton *button, const QString &value)
{
    auto *box = qobject_cast<QDialogButtonBox *>(button->parentWidget());
    if (!box)
        return false;
    const QDialogButtonBox::StandardButton which = box->standardButton(button);
    if (which == QDialogButtonBox::NoButton)
        return false;
    const QMetaObject &meta = QDialogButtonBox::staticMetaObject;
    const QMetaEnum names = meta.enumerator(meta.indexOfEnumerator("StandardButtons"));
    const char *name = names.isValid() ? names.valueToKey(which) : nullptr;
    return name && QLatin1String(name).compare(QString(value).remove(QLatin1Char(' ')), Qt::CaseInsensitive) == 0;
}

} // namespace

namespace DialogButtons {

QWidget *activeModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

QAbstractButton *find(QWidget *dialog, Match by, const QString &value)
{
    if (!dialog)
        return nullptr;
    const auto buttons = dialog->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (!button->isVisibleTo(dialog) || button->window() != dialog)
            continue;
        const bool hit = by == Match::Text ? plainText(button) == value || isStandardButtonNamed(button, value)
                                           : button->objectName() == value;
        if (hit)
            return button;
    }
    return nullptr;
}

QString describe(QWidget *dialog)
{
    if (!dialog)
        return QStringLiteral("no dialog");
    QStringList names;
    const auto buttons = dialog->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (!button->isVisibleTo(dialog) || button->window() != dialog)
            continue;
        const QString text = plainText(button);
        names << (button->objectName().isEmpty() ? QStringLiteral("'%1'").arg(text)
                                                 : QStringLiteral("'%1' (%2)").arg(text, button->objectName()));
    }
    return QStringLiteral("'%1' (%2) with buttons %3")
        .arg(dialog->windowTitle(), dialog->objectName().isEmpty() ? QLatin1String(dialog->metaObject()->className())
                                                                     : dialog->objectName(),
             names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", ")));
}

bool matches(QWidget *dialog, const QString &value)
{
    return dialog
        && (dialog->objectName() == value || dialog->windowTitle() == value
            || QLatin1String(dialog->metaObject()->className()) == value);
}

} // namespace DialogButtons
