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

// Host dialog 20519 on the document's password service; true when the user confirmed it.
bool runEncryptionTypeDialog(IVDocumentPasswords *service);
// The host dialog on options->passwordService; a confirmed type replaces the kept one (its
// yes/no option too when withProperties) and sets optionsChosen.
void chooseEncryptionType(VxPasswordEncryptOptions *options, bool withProperties);

// The encryption type, then every changed field; false when the host refused the type (no
// password is written then) or one of the field writes failed. An exception counts as a refusal.
template<class Document>
bool writePasswordsTo(Document *document, const VxPasswordEncryptOptions &options, const VxPasswordChanges &changes)
{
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
    bool ok = true;
    auto write = [&ok](HRESULT hr) { ok = ok && SUCCEEDED(hr); };
    if (changes.openPassword)
        write(document->setPassword(reinterpret_cast<const OLECHAR *>(changes.openPassword->utf16())));
    if (changes.modifyPassword)
        write(document->setWritePassword(reinterpret_cast<const OLECHAR *>(changes.modifyPassword->utf16())));
    if (changes.hint)
        write(document->setPasswordHint(reinterpret_cast<const OLECHAR *>(changes.hint->utf16())));
    return ok;
}
