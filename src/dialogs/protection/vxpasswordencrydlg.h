#pragma once
// The password-encryption dialog: open and modify passwords of the active document.

#include <QDialog>

class VxPasswordEncryDlg : public QDialog
{
    Q_OBJECT

public:
    explicit VxPasswordEncryDlg(QWidget *parent = nullptr);
    ~VxPasswordEncryDlg() override;

    // Where the dialog was opened from: 1 or 2, set before exec().
    void setEntrySource(int source) { m_entrySource = source; }
    int entrySource() const { return m_entrySource; }

signals:
    void fileExport();

private:
    int m_entrySource = 0;
};
