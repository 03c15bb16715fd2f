#pragma once
// Finds the buttons of a modal dialog by their visible text or their object name.

#include <QString>

class QAbstractButton;
class QWidget;

namespace DialogButtons {

enum class Match { Text, ObjectName };

// The modal widget on top, or null; only visible ones count.
QWidget *activeModal();

// A visible button of dialog whose text (mnemonic '&' removed) or object name equals value; by
// text, a standard button of a button box also answers to its English name in any language.
QAbstractButton *find(QWidget *dialog, Match by, const QString &value);

// "'Title' (objectName) with buttons OK, Cancel" for error messages.
QString describe(QWidget *dialog);

// True when the dialog's object name, class name or window title equals value.
bool matches(QWidget *dialog, const QString &value);

} // namespace DialogButtons
