#pragma once

#include "core/json/JsonValue.h"
#include "engine/base/TypeName.h"

#include <memory>

namespace VXAnalytics {

/// Values that are gathered over time, to be added to events later.
class AnalyticsDataPacketBase {
public:
    virtual ~AnalyticsDataPacketBase() = default;

    virtual void FillHashTable(VXCore::Hashtable& table) const = 0;
    virtual std::string HashtableKey() const = 0;
    virtual void ResetValues() = 0;
};

/// Holds one packet of each type, under the type's full name.
class AnalyticsDataPacketManager {
public:
    template <std::derived_from<AnalyticsDataPacketBase> T>
    static T& GetPacket()
    {
        auto& packet = s_packets[std::string(FullTypeName<T>())];
        if (!packet) {
            packet = std::make_unique<T>();
        }
        return static_cast<T&>(*packet);
    }

    template <class T>
    static void ResetPacket()
    {
        GetPacket<T>().ResetValues();
    }

    /// A key under which there is no packet adds nothing.
    static VXCore::Hashtable GetHashTableFromKeys(const std::vector<std::string>& keys)
    {
        VXCore::Hashtable table;
        for (const std::string& key : keys) {
            if (const auto found = s_packets.find(key); found != s_packets.end()) {
                found->second->FillHashTable(table);
            }
        }
        return table;
    }

    static VXCore::Hashtable GetHashTableFromKey(const std::string& key)
    {
        return GetHashTableFromKeys({ key });
    }

    static VXCore::Hashtable GetFullHashTable()
    {
        VXCore::Hashtable table;
        for (const auto& [key, packet] : s_packets) {
            packet->FillHashTable(table);
        }
        return table;
    }

private:
    static inline std::map<std::string, std::unique_ptr<AnalyticsDataPacketBase>> s_packets;
};

} // namespace VXAnalytics
