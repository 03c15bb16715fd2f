#pragma once
// Display decisions and per-user display records of the automatic bubbles, as far as the
// detection runs use them.
//
// The records themselves ("doc_protection_bubble_conf", "account_encryption_bubble_conf_v4")
// are not kept yet: the two ensure functions write nothing and the document-protection
// decision answers false, so no bubble is requested automatically until they are.

// Makes sure the signed-in user has an entry in the document-protection record. Not kept yet.
void ensureDocProtectionBubbleRecord();
// Whether the document-protection bubble may be shown now. Not kept yet: always false.
bool shouldShowDocProtectionBubble();
// Makes sure the current user key has an entry in the account-encryption record. Not kept yet.
void ensureAccountEncryptionBubbleRecord();
// The display decision of the account-encryption bubble: it is never shown automatically.
bool alwaysFalse();
// Makes sure the signed-in user has an entry in the password-conversion prompt record
// ("account_encryption_cvt_v2"). Not kept yet.
void ensureCvtPasswordDocRecord();
