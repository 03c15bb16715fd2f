#pragma once

#include "requestsignature.h"

#include <string>
#include <vector>

namespace zelservices {

// The deployment file shared with the module: [web] base addresses and [signing] values.
class DeploymentFile
{
public:
    // Keys of group [web], one per web service the stand-in answers for.
    static const std::vector<std::string> &webKeys();

    // Reads group [signing]; false when the file or one of its values is missing.
    static bool readSigning(const std::string &path, SigningSettings *signing);

    // Points every [web] key at baseUrl and stores the signing values; other
    // groups and keys of the file are kept. False when the file cannot be written.
    static bool write(const std::string &path, const std::string &baseUrl,
                      const SigningSettings &signing);

    // Fresh signing values: the scheme tag and a random key id and secret.
    static SigningSettings generateSigning();
};

} // namespace zelservices
