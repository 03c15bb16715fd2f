// The rights server's list of a document's principals as the security center words it: any
// JSON text, read by the JSON library, then turned into the granted-principals line with and
// without a label to wrap at. Nothing crashes; without a "docrights" array the line is empty,
// with one it starts with the leading words, and wrapping only adds line feeds.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>

#include <QLabel>

#include <json/reader.h>
#include <json/value.h>

#include "dialogs/protection/vxdocumentsecuritycenterdlgaccountencryptsetting.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication(fuzz::App::Host);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value rights;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &rights, &errors))
        return 0;
    const QString line = VxDocumentSecurityCenterDlgAccountEncryptSetting::grantedPrincipalsText(rights, nullptr);
    const bool listed = rights.isObject() && rights.isMember("docrights") && rights["docrights"].isArray();
    fuzz::check(listed != line.isEmpty(), "the line is empty exactly without a rights list");
    static QLabel label;
    label.setFixedWidth(120);
    const QString wrapped = VxDocumentSecurityCenterDlgAccountEncryptSetting::grantedPrincipalsText(rights, &label);
    fuzz::check(QString(wrapped).remove(QLatin1Char('\n')) == QString(line).remove(QLatin1Char('\n')),
                "wrapping changed more than the line breaks");
    return 0;
}
