#pragma once

#include <json/value.h>

#include <cstdint>
#include <string>

// Builds a large company directory in the fixture's file layout, for benchmarks.
class DirectoryGenerator
{
public:
    struct Sizes
    {
        int members = 10000;
        int departments = 0; // 0: one per 50 members, at most 2000
        int groups = 0;      // 0: as many as departments
        int documents = 100;
        int avatarPool = 64; // members share this many pictures
        bool teamAccount = false; // the personal account "bench.team" in a team of every member
        std::uint32_t seed = 1;
    };

    explicit DirectoryGenerator(const Sizes &sizes);

    Json::Value accounts() const { return m_accounts; }
    Json::Value companies() const { return m_companies; }
    Json::Value groups() const { return m_groups; }
    Json::Value documents() const { return m_documents; }

    // Writes the four JSON files and the avatar pool into dir (made when missing).
    bool write(const std::string &dir, std::string *error) const;

private:
    Sizes m_sizes;
    Json::Value m_accounts;
    Json::Value m_companies;
    Json::Value m_groups;
    Json::Value m_documents;
};
