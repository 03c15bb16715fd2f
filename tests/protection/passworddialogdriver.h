#pragma once
// Builds the password dialog of an application and types into its fields, for the tests.

#include <memory>

#include <QLineEdit>
#include <QTest>

#include "dialogs/protection/vxuxpasswordencrydlg.h"
#include "dialogs/protection/vxvokpasswordencrydlg.h"
#include "dialogs/protection/vxzelpasswordencrydlg.h"

inline std::unique_ptr<VxPasswordEncryDlg> passwordDialog(const QString &app)
{
    if (app == QLatin1String("vok"))
        return std::make_unique<VxVokPasswordEncryDlg>(nullptr);
    if (app == QLatin1String("ux"))
        return std::make_unique<VxUxPasswordEncryDlg>(nullptr);
    return std::make_unique<VxZelPasswordEncryDlg>(nullptr);
}

// Focuses the field and types text, as the user would.
inline void typeInto(QWidget *dialog, const char *name, const QString &text)
{
    QLineEdit *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
    edit->setFocus();
    QTest::keyClicks(edit, text);
}
