#pragma once
// The password-encryption type that the word-processor and spreadsheet password dialogs
// carry between the document, the host's encryption-type dialog and the write.

#include "core/comref.h"
#include "ivdocumentpasswords.h"
#include "vcom.h"

struct VxPasswordEncryptOptions
{
    VxPasswordEncryptOptions() = default;
    VxPasswordEncryptOptions(const VxPasswordEncryptOptions &) = delete;
    VxPasswordEncryptOptions &operator=(const VxPasswordEncryptOptions &) = delete;
    ~VxPasswordEncryptOptions();

    // Texts freed and null, key length 0, properties off.
    void clearType();
    // Takes the type of info; the yes/no option too when withProperties.
    void takeType(IVPasswordEncryptionInfo *info, bool withProperties);

    ComRef<IVDocumentPasswords> passwordService;
    BSTR providerName = nullptr;
    BSTR algorithmName = nullptr;
    // 0: no explicit type; passwords then have at most 15 characters.
    int keyLength = 0;
    VARIANT_BOOL encryptProperties = VARIANT_FALSE;
    bool optionsChosen = false;
};

// Reads the four type getters of a word-processor document or a workbook into options;
// any failed read clears the whole type.
template<class Document>
void readEncryptionType(Document *document, VxPasswordEncryptOptions *options)
{
    options->clearType();
    const bool ok = SUCCEEDED(document->encryptionProvider(&options->providerName))
                    && SUCCEEDED(document->encryptionAlgorithm(&options->algorithmName))
                    && SUCCEEDED(document->encryptionKeyLength(&options->keyLength))
                    && SUCCEEDED(document->encryptProperties(&options->encryptProperties));
    if (!ok)
        options->clearType();
}
