#pragma once
// Whether a finished reply brought everything it announced. Qt can end a reply whose
// connection closed in the middle of its body as finished without error, with the body cut
// short; such a body must be handled as a failed request, not as the server's answer.

class QNetworkReply;

// True when the reply finished without error and, unless it came compressed, holds as many
// unread bytes as its Content-Length announced. Call it before reading the body.
bool isWholeReply(const QNetworkReply *reply);
