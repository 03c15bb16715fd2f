#pragma once
// The password writes shared by the word-processor and spreadsheet password dialogs, and the
// 15-character rule of their compatible encryption.

#include <QString>

#include "core/boundaryguard.h"
#include "dialogs/protection/vxpasswordencrydlg.h"
#include "dialogs/protection/vxpasswordencryptoptions.h"
#include "vcom.h"

// Passwords of the compatible encryption (key length 0) have at most this many characters.
constexpr int kCompatiblePasswordLength = 15;

// The 15-character rule when options->keyLength is 0: 0 passes, 1 the open password is too
// long, 2 the modify password is.
int compatibleLengthFailure(const VxPasswordEncryptOptions &options, const QString &open, const QString &modify);
// The rule on what Apply leaves on the document: a typed password, or the document's own where
// its field is left alone. False, with the message in the failing row, when refused.
bool passesCompatibleLength(VxPasswordEncryDlg *dialog, const VxPasswordEncryptOptions &options);

// The presentation program's active presentation marked as changed (IVVokApiPresentation::setSaved
// with 0), after its passwords changed; nothing without one.
void markActivePresentationUnsaved();

// Tells the user the document did not take the passwords.
void showPasswordWriteFailed(QWidget *parent);

// Host dialog 20519 on the document's password service; true when the user confirmed it.
bool runEncryptionTypeDialog(IVDocumentPasswords *service);
// The host dialog on options->passwordService; a confirmed type replaces the kept one (its
// yes/no option too when withProperties) and sets optionsChosen.
void chooseEncryptionType(VxPasswordEncryptOptions *options, bool withProperties);

// The passwords and hint the document's password service holds now.
VxPasswordChanges documentPasswords(IVDocumentPasswords *service);

// The encryption type, then every changed field; false when the host refused the type (no
// password is written then) or one of the field writes failed, and then the fields already
// written get back what the password service held. An exception counts as a refusal.
template<class Document>
bool writePasswordsTo(Document *document, const VxPasswordEncryptOptions &options, const VxPasswordChanges &changes)
{
    const VxPasswordChanges before = documentPasswords(options.passwordService.get());
    VARIANT properties;
    VariantInit(&properties);
    properties.vt = VT_BOOL;
    properties.boolVal = options.encryptProperties;
    const HRESULT typeResult = guarded(E_FAIL, [&] {
        return document->setEncryptionOptions(options.providerName, options.algorithmName, options.keyLength,
                                              &properties);
    });
    // Passwords under a type the host did not take could be ones it cannot keep.
    if (FAILED(typeResult))
        return false;
    auto text = [](const std::optional<QString> &value) { return reinterpret_cast<const OLECHAR *>(value->utf16()); };
    bool ok = true;
    bool openWritten = false;
    bool modifyWritten = false;
    if (changes.openPassword)
        ok = openWritten = SUCCEEDED(document->setPassword(text(changes.openPassword)));
    if (ok && changes.modifyPassword)
        ok = modifyWritten = SUCCEEDED(document->setWritePassword(text(changes.modifyPassword)));
    if (ok && changes.hint)
        ok = SUCCEEDED(document->setPasswordHint(text(changes.hint)));
    if (!ok && before.openPassword) {
        if (openWritten)
            document->setPassword(text(before.openPassword));
        if (modifyWritten)
            document->setWritePassword(text(before.modifyPassword));
    }
    return ok;
}
