#pragma once
// The password-encryption dialog: open and modify passwords and the hint of the active
// document. The base owns the form, the checks and the flow; each application fills the
// document hooks.

#include <memory>
#include <optional>

#include <QPoint>
#include <QString>

#include "core/comref.h"
#include "ivdocumentpasswords.h"
#include "widgets/vxpermissiontitlebasedlg.h"

class QLineEdit;
class VShadowBorder;
class VxCorvaneDlgV3;
class Ui_PasswordEncryDlg;

// What Apply writes. The fields are never filled from the document: a field the user did
// not touch keeps the document's password; an edited empty field removes it.
struct VxPasswordChanges
{
    std::optional<QString> openPassword;
    std::optional<QString> modifyPassword;
    std::optional<QString> hint;

    bool isEmpty() const { return !openPassword && !modifyPassword && !hint; }
    bool changesPasswords() const { return openPassword || modifyPassword; }
};

class VxPasswordEncryDlg : public VxPermissionTitleBaseDlg
{
    Q_OBJECT

public:
    explicit VxPasswordEncryDlg(QWidget *parent = nullptr);
    ~VxPasswordEncryDlg() override;

    // Where the dialog was opened from: 1 or 2, set before exec().
    void setEntrySource(int source) { m_entrySource = source; }
    int entrySource() const { return m_entrySource; }

    // For the checkInput overrides: the 15-character message in row 2 (modifyRow) or row 1.
    void showPasswordLengthError(bool modifyRow);

    // The document's passwords as initPage found them (they are never shown).
    bool documentHasOpenPassword() const { return m_hasOpen; }
    bool documentHasModifyPassword() const { return m_hasModify; }
    VxPasswordChanges changes() const;

signals:
    void fileExport();

public slots:
    void onApplyBtnClicked();
    void onCloseBtnClicked();
    void onAdvanceBtnClicked();
    void onCovert2PrivateDocBtnClicked();
    void initPasswordEncryPage();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Hooks. checkInput: the input rules; false keeps the dialog open.
    virtual bool checkInput();
    // Loads what applyPasswords needs and reports the document's passwords through
    // setDocumentPasswords.
    virtual void initPage();
    // Runs the host's encryption-type dialog on the document.
    virtual void onAdvance();
    // Writes changes(); true when every write that was needed succeeded.
    virtual bool applyPasswords();
    // Closes the dialog when the active document is account-protected now.
    virtual void convertToPrivateDoc();

    // For initPage: the document's state; fields of a set password show "unchanged".
    void setDocumentPasswords(bool hasOpen, bool hasModify, const QString &hint);
    // The active document's password service, with setDocumentPasswords done; null without.
    ComRef<IVDocumentPasswords> loadDocumentPasswords();
    // The conversion of the subclasses: runs dialog in this dialog's place.
    void runAccountProtection(VxCorvaneDlgV3 *dialog);

    Ui_PasswordEncryDlg *form() const { return ui.get(); }

private:
    void adjustForDpi();
    void initWidgets();
    void initFonts();
    void showErrorRow(bool modifyRow, const QString &message);
    void clearErrorRows();
    void markEdited(bool modifyPair);
    void updatePlaceholders();
    bool confirmRemovingAllPasswords();
    void showWriteFailed();

    std::unique_ptr<Ui_PasswordEncryDlg> ui;
    VShadowBorder *shadowBorder;
    int m_entrySource;
    bool m_hasOpen;
    bool m_hasModify;
    bool m_openEdited;
    bool m_modifyEdited;
    bool m_hintEdited;
};
