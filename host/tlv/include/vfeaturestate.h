#pragma once
// Feature states of the host installation: "features/<id in hex>" of the installation file,
// else the host's default (on for the document-protection features).

// State of a feature: non-zero when it is on.
int _tlv_QueryFeatureState(unsigned int feature);

namespace tlv {
// Overrides a feature's state for this process (-1 forgets the override).
void setFeatureState(unsigned int feature, int state);
}
