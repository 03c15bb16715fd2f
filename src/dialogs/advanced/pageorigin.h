#pragma once
// Which page addresses the permission web views trust with the bridge object and the
// session cookie: the module's own page resources, the verified offline page package and
// the rights server's origin (scheme, host and port).

#include <QString>

class QUrl;

// Scheme, host and port of two absolute addresses are equal (default ports filled in).
bool isSameOrigin(const QUrl &a, const QUrl &b);
// url lies on the origin of the rights server base address (empty base: never).
bool isRightsServerUrl(const QUrl &url, const QString &serverBase);
// A qrc address under one of the trusted resource prefixes.
bool isTrustedResourceUrl(const QUrl &url);
// isTrustedResourceUrl, or isRightsServerUrl with SecDocServerHelper::getDomain().
bool isTrustedPageUrl(const QUrl &url);

// Adds a resource prefix ("/name/") whose pages are trusted; the module's own pages
// ("/webdlg2/") are trusted from the start.
void addTrustedResourcePrefix(const QString &prefix);
