#pragma once
// The client-information headers the suite adds to its own requests to the web services.

class QNetworkRequest;

// Adds "X-ZEL-Client-Version" and "X-ZEL-Client-App"; nothing for a null request.
void AddClientInfoHeader(QNetworkRequest *request);
