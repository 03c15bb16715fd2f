/*
 * Lets the user pick a password-encryption type for an open document and keeps the choice aside
 * until it is applied. The dialog runner finds the document from the password service it is
 * handed, shows the dialog with the present type selected, and answers with an object holding the
 * exit code. A confirmed choice is stored as a dynamic property on the document, so its data stays
 * as it was. Applying the choice copies it into the data and removes the property; dropping it
 * only removes the property.
 */
#include "vencryptiontypedialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ivdocument.h"
#include "ivdocumentpasswords.h"
#include "tlvtesting.h"
#include "vhostcore.h"
#include "vhostdocument.h"
#include "vxapplication.h"

namespace {

// Holds a QVariantMap made by toMap; vPendingEncryption reads the same four keys, so both have to
// change together.
const char kPendingProperty[] = "tlv_pendingEncryption";

// Outlives the dialog to carry its exit code to the caller: 1 for accepted, 0 for anything else.
class VComDialogResult : public VComObject, public IVHostDialogResult
{
public:
    explicit VComDialogResult(int code) : m_code(code) {}
    TLV_COM_OBJECT
    int resultCode() override { return m_code; }

protected:
    void *comInterface(REFIID riid) override
    {
        if (riid == IUnknown::iid() || riid == IVHostDialogResult::iid())
            return static_cast<IVHostDialogResult *>(this);
        return nullptr;
    }

private:
    int m_code;
};

// The open document whose password service is subject.
VHostDocument *documentOfPasswords(IUnknown *subject)
{
    if (!subject)
        return nullptr;
    IVDocumentPasswords *wanted = nullptr;
    // A successful QueryInterface hands over a reference, which is released once the search is
    // over.
    if (FAILED(subject->QueryInterface(IVDocumentPasswords::iid(), reinterpret_cast<void **>(&wanted))) || !wanted)
        return nullptr;
    VHostDocument *found = nullptr;
    for (VHostDocument *doc : VHostCore::instance()->documents()) {
        IVDocumentPasswords *passwords = nullptr;
        // Each document's service is compared by pointer with the wanted one. The reference from
        // queryService is released in each round, whether it matched or not.
        if (SUCCEEDED(doc->comDocument()->queryService(IVDocumentPasswords::iid(), reinterpret_cast<void **>(&passwords)))
            && passwords) {
            if (passwords == wanted)
                found = doc;
            passwords->Release();
        }
        if (found)
            break;
    }
    wanted->Release();
    return found;
}

QVariantMap toMap(const VEncryptionOptions &o)
{
    return QVariantMap{{QStringLiteral("provider"), o.provider},
                       {QStringLiteral("algorithm"), o.algorithm},
                       {QStringLiteral("keyLength"), o.keyLength},
                       {QStringLiteral("encryptProperties"), o.encryptProperties}};
}

// Leaves out encryptProperties, which the dialog shows as a check box and not as part of the list.
bool sameType(const VEncryptionOptions &a, const VEncryptionOptions &b)
{
    return a.provider == b.provider && a.algorithm == b.algorithm && a.keyLength == b.keyLength;
}

} // namespace

VEncryptionTypeDialog::VEncryptionTypeDialog(const VEncryptionOptions &current, QWidget *parent)
    : QDialog(parent)
    , m_list(new QListWidget(this))
    , m_properties(new QCheckBox(tr("Encrypt document properties"), this))
{
    setObjectName(QStringLiteral("EncryptionTypeDialog"));
    setWindowTitle(tr("Encryption Type"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Choose an encryption type:"), this);
    layout->addWidget(label);
    m_list->setObjectName(QStringLiteral("listTypes"));
    // Matches types() by position: a type added there needs a name here at the same index.
    const QStringList names{tr("Compatible (passwords of at most 15 characters)"),
                            tr("Standard: AES with a 128-bit key"), tr("Strong: AES with a 256-bit key")};
    const QVector<VEncryptionOptions> all = types();
    // A current type that matches no entry, such as an unset one, selects the first row.
    int selected = 0;
    for (int i = 0; i < all.size(); ++i) {
        m_list->addItem(names.at(i));
        if (sameType(all.at(i), current))
            selected = i;
    }
    m_list->setCurrentRow(selected);
    // Every type reads in full, without scrolling.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * m_list->frameWidth();
    m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + frame + 8);
    // Takes the height of the first row for each row: three rows of 20 pixels give 60, plus the
    // frame and 4 spare pixels.
    m_list->setFixedHeight(m_list->sizeHintForRow(0) * m_list->count() + frame + 4);
    layout->addWidget(m_list);
    m_properties->setObjectName(QStringLiteral("checkEncryptProperties"));
    m_properties->setChecked(current.encryptProperties);
    layout->addWidget(m_properties);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("buttonOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("buttonCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QVector<VEncryptionOptions> VEncryptionTypeDialog::types()
{
    const QString compatible = QStringLiteral("Compatible Cryptographic Provider");
    const QString standard = QStringLiteral("Standard Cryptographic Provider");
    return {VEncryptionOptions{compatible, QStringLiteral("RC4"), 0, false},
            VEncryptionOptions{standard, QStringLiteral("AES"), 128, false},
            VEncryptionOptions{standard, QStringLiteral("AES"), 256, false}};
}

// Without a current row currentRow() is -1, and qMax turns that into the first type. The check box
// then replaces the false that types() puts in.
VEncryptionOptions VEncryptionTypeDialog::chosen() const
{
    VEncryptionOptions o = types().value(qMax(0, m_list->currentRow()));
    o.encryptProperties = m_properties->isChecked();
    return o;
}

// Cancelling is not a failure: the call still hands out a result, with code 0. Another dialog
// number, or a subject that belongs to no open document, gives E_INVALIDARG before a dialog
// appears.
HRESULT VComDialogHost::runDialog(int number, IUnknown *subject, int, int, int, IUnknown **result)
{
    TLV_FORCED_RESULT("runDialog");
    if (!result)
        return E_POINTER;
    *result = nullptr;
    if (number != vdialog::EncryptionType)
        return E_INVALIDARG;
    VHostDocument *doc = documentOfPasswords(subject);
    if (!doc)
        return E_INVALIDARG;
    VEncryptionOptions current = doc->data().encryption;
    // A choice confirmed earlier and not applied yet replaces the document's own type, so
    // reopening the dialog shows the last choice. Without one, current is left alone.
    vPendingEncryption(doc, &current);
    VEncryptionTypeDialog dialog(current, QApplication::activeModalWidget());
    const int code = dialog.exec() == QDialog::Accepted ? 1 : 0;
    // The document may have been closed while the dialog ran.
    if (code == 1 && VHostCore::instance()->documents().contains(doc))
        doc->setProperty(kPendingProperty, toMap(dialog.chosen()));
    auto *answer = new VComDialogResult(code);
    const HRESULT hr = tlv::handOut<IVHostDialogResult>(answer, reinterpret_cast<IVHostDialogResult **>(result));
    // A failed handOut leaves the new object with no owner, so it is deleted here.
    if (FAILED(hr))
        delete answer;
    return hr;
}

void *VComDialogHost::comInterface(REFIID riid)
{
    if (riid == IUnknown::iid() || riid == IVAppDialogHost::iid())
        return static_cast<IVAppDialogHost *>(this);
    return nullptr;
}

// Made at the first call. The static reference keeps it alive between calls, whatever callers
// release.
IVAppDialogHost *vAppDialogHost()
{
    static VHostRef<VComDialogHost> host(new VComDialogHost);
    return host.get();
}

// out may be null for a mere test, and it is written only when a choice exists, which runDialog
// relies on.
bool vPendingEncryption(VHostDocument *doc, VEncryptionOptions *out)
{
    if (!doc)
        return false;
    const QVariantMap m = doc->property(kPendingProperty).toMap();
    if (m.isEmpty())
        return false;
    if (out)
        *out = VEncryptionOptions{m.value(QStringLiteral("provider")).toString(),
                                  m.value(QStringLiteral("algorithm")).toString(),
                                  m.value(QStringLiteral("keyLength")).toInt(),
                                  m.value(QStringLiteral("encryptProperties")).toBool()};
    return true;
}

// Does nothing without a pending choice, so it can be called on each password change. The choice
// is dropped afterwards and cannot overwrite a type set later.
void vApplyPendingEncryption(VHostDocument *doc)
{
    VEncryptionOptions pending;
    if (!vPendingEncryption(doc, &pending))
        return;
    doc->data().encryption = pending;
    vDropPendingEncryption(doc);
}

// Setting an invalid QVariant removes a dynamic property, after which vPendingEncryption sees an
// empty map.
void vDropPendingEncryption(VHostDocument *doc)
{
    if (doc)
        doc->setProperty(kPendingProperty, QVariant());
}
