#pragma once
// When the status-bar labels show: the protection label for a secure document, the
// authentication label for an authenticated one.

struct IVDocument;

// Leaves both outputs untouched for a null document.
void statusLabelVisibility(IVDocument *doc, bool *secureOut, bool *authLabelVisibleOut);
