/*
 * Builds the bytes of a small legacy cache in memory, so that tests can read, cut or damage it.
 * The constructor appends all records in order to one string, through small writers that return
 * the object for chaining. Objects point to each other by id, often before the target is written,
 * so each id referred to must also get its record. Plain() gives the bytes as they are and
 * Packed() their compressed form.
 */
#pragma once

#include "core/security/Compression.h"

#include <cstdint>
#include <string>
#include <vector>

/// Writes a legacy cache with one bank and one inventory, record by record as MS-NRBF lays them
/// out.
class LegacyCacheFile {
public:
    LegacyCacheFile(int coins, int hats)
    {
        // These 17 bytes, one and four times four, are the stream's header.
        Byte(0).Int(1).Int(-1).Int(1).Int(0);
        Byte(12).Int(LIBRARY).Text("Game");
        Byte(5).Int(1).Text("VXServer.ServerCache+CacheSerializer").Int(1).Text("cacheObjects");
        Byte(OBJECT).Int(LIBRARY);
        Reference(10);

        Dictionary(10, 2);
        Pair(20, "b", false).Reference(30);
        Pair(22, "i", false).Reference(40);
        // The ids 30 and 40 must match the references in the pairs above. Each document also uses
        // ids just above its own, up to 34 and 44, so the two must stay well apart.
        Document(30, "VXServer.Bank", "bank", "coin", coins);
        Document(40, "VXServer.Inventory", "base_inventory", "hat", hats);
        Byte(11);
    }

    const std::string& Plain() const { return m_bytes; }

    std::string Packed() const
    {
        // The unpacked length goes in front of the compressed bytes as four raw bytes.
        const auto length = static_cast<uint32_t>(m_bytes.size());
        return std::string(reinterpret_cast<const char*>(&length), 4)
            + VXCore::Compression::GZip(m_bytes);
    }

private:
    static constexpr int LIBRARY = 2;
    // Kinds of member, and of number.
    static constexpr int PRIMITIVE = 0, TEXT = 1, OBJECT = 2, INT32 = 8, INT64 = 9;

    LegacyCacheFile& Byte(int byte)
    {
        m_bytes += static_cast<char>(byte);
        return *this;
    }

    LegacyCacheFile& Int(int32_t number)
    {
        // Lowest byte first, as Byte() keeps only the low eight bits: 300 becomes 2C 01 00 00.
        return Byte(number).Byte(number >> 8).Byte(number >> 16).Byte(number >> 24);
    }
    LegacyCacheFile& Reference(int id) { return Byte(9).Int(id); }

    LegacyCacheFile& Text(const std::string& text)
    {
        // One byte holds the length, which is enough only for texts shorter than 128 bytes.
        Byte(static_cast<int>(text.size())).m_bytes += text;
        return *this;
    }

    /// Up to the start of its pairs.
    void Dictionary(int id, int count)
    {
        Byte(4).Int(id).Text("System.Collections.Generic.Dictionary`2").Int(3);
        Text("Version")
            .Text("Comparer")
            .Text("KeyValuePairs")
            .Byte(PRIMITIVE)
            .Byte(OBJECT)
            .Byte(OBJECT)
            .Byte(INT32);
        Int(1).Byte(10).Reference(id + 1);
        // The array gets the id just referred to. The caller must then write exactly count pairs.
        Byte(7).Int(id + 1).Byte(0).Int(1).Int(count).Byte(3).Text("KeyValuePair`2");
    }

    /// Up to its value. The second pair of the root reuses the first one's layout.
    LegacyCacheFile& Pair(int id, const std::string& key, bool holdsNumber)
    {
        // Refers back to the layout written for pair 20, so that pair must come first. Pair
        // objects use negated ids, which keeps them clear of their keys' ids.
        if (id == 22) {
            Byte(1).Int(-id).Int(-20);
        } else {
            Byte(4).Int(-id).Text("KeyValuePair`2").Int(2).Text("key").Text("value").Byte(TEXT);
            holdsNumber ? Byte(PRIMITIVE).Byte(INT32) : Byte(OBJECT);
        }
        return Byte(6).Int(id).Text(key);
    }

    void Document(int id, const std::string& name, const std::string& type, const std::string& code,
        int count)
    {
        Byte(5)
            .Int(id)
            .Text(name)
            .Int(3)
            .Text("balances")
            .Text("objectType")
            .Text("ServerObjectDocument+createdOn");
        Byte(OBJECT).Byte(TEXT).Byte(PRIMITIVE).Byte(INT64).Int(LIBRARY);
        Reference(id + 2).Byte(6).Int(id + 1).Text(type).Int(0).Int(0);
        Dictionary(id + 2, 1);
        Pair(id + 4, code, true).Int(count);
    }

    std::string m_bytes;
};
