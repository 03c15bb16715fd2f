#pragma once
// Start-up shared by the fuzz targets: a headless application and a root folder of their own,
// so that a run never touches the real home folder.

#include <cstddef>

#include <QByteArray>
#include <QString>

class VHostDocument;
namespace Json {
class Value;
}

namespace fuzz {

enum class App { Core, Host };

// Makes the application object once (QCoreApplication, or the stand-in host's VxApplication
// with its core started) after pointing HOME and ZEL_ROOT into a fresh temporary folder.
void startApplication(App kind);
// The temporary root folder.
QString rootFolder();
// Replaces the file with the bytes; aborts when that fails, as the target would test nothing.
void writeFile(const QString &path, const QByteArray &bytes);
// With the host application: signs account 1001 in and saves a new document of that name
// in the root folder in the protection format.
VHostDocument *protectedDocument(const QString &name);
// JSON text as the module reads it (JsonCpp); false when it is not JSON.
bool parseJson(const char *begin, std::size_t size, Json::Value *value);
// Aborts with the message; libFuzzer keeps the input that got here.
[[noreturn]] void fail(const char *what);

inline void check(bool condition, const char *what)
{
    if (!condition)
        fail(what);
}

} // namespace fuzz
