#pragma once
// Whether a document's current format can carry account protection, per application.

struct IUnknown;

// True when the document does not answer the application's document interface or its
// format code is one that cannot carry protection.
bool isZelDocFormatUnencryptable(IUnknown *document);
bool isVokDocFormatUnencryptable(IUnknown *document);
bool isUxDocFormatUnencryptable(IUnknown *document);
