#pragma once
// The WeChat mini-program codes of documents, kept for the process: the first code received
// for a document is kept and never replaced. Codes are kept per account, so that a code one
// account was allowed to fetch is never handed to another account signed in later.

#include <QString>

// "<user id>/<docguid>"; empty without a document id.
QString wechatCodeKey(const QString &userId, const QString &docGuid);
// The key of the active document for the signed-in account; empty without a document id.
QString activeDocumentWechatCodeKey();
// The code kept under the key; false, *code untouched, when none is kept.
bool lookupWechatCode(const QString &key, QString *code);
// Keeps a non-empty code under the key unless one is kept already; returns the kept code.
QString storeWechatCode(const QString &key, const QString &code);
