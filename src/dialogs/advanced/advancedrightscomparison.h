#pragma once
// Whether the rights a permission list page returns differ from the rights it loaded.

#include <QString>

// Both texts are {"docrights": [{"principalid": integer, "operationids": [integers]}]}.
// Unchanged only when both list the same principal ids, each with the same set of non-zero
// operation ids (order and repetitions aside). Two empty texts, a text that is not JSON, a
// "docrights" that is neither an array nor null, or a returned entry that is malformed
// count as changed.
bool areReturnedRightsUnchanged(const QString &loaded, const QString &returned);
