#pragma once

#include "core/facade/CoreAccess.h"
#include "engine/scene/Routine.h"

namespace VXFirebase {
class ZindleGameSettings;
}

/// The game's shortcuts to the services, with handy defaults. It holds no state. A call to an area
/// that start-up has not filled yet is logged and gives the default.
class Vexmoor {
public:
    /// The game's tuning: see settings/tuning/ZindleGameSettings.h. Cheap enough for every frame.
    /// Null only before start-up, or without its asset.
    static const VXFirebase::ZindleGameSettings* GetGameSettings();

    // Saved values. Their keys are declared in core/save/CoreBuckets.cpp and
    // core/project/ProjectSaveDataInterface.cpp.

    static void Save();

    static int GetInt(std::string_view bucketKey, int defaultValue, std::string_view subKey = {});
    static int64_t GetLong(
        std::string_view bucketKey, int64_t defaultValue, std::string_view subKey = {});
    static bool GetBool(
        std::string_view bucketKey, bool defaultValue, std::string_view subKey = {});
    static float GetFloat(
        std::string_view bucketKey, float defaultValue, std::string_view subKey = {});
    static std::string GetString(
        std::string_view bucketKey, std::string_view defaultValue, std::string_view subKey = {});

    static void SetInt(std::string_view bucketKey, int value, std::string_view subKey = {});
    static void SetLong(std::string_view bucketKey, int64_t value, std::string_view subKey = {});
    static void SetBool(std::string_view bucketKey, bool value, std::string_view subKey = {});
    static void SetFloat(std::string_view bucketKey, float value, std::string_view subKey = {});
    static void SetString(
        std::string_view bucketKey, std::string_view value, std::string_view subKey = {});

    /// Answers the sum.
    static int IncrementAndSetInt(std::string_view bucketKey, int defaultValue = 0,
        std::string_view subKey = {}, int increment = 1);

    template <class T>
    static std::vector<T> GetList(std::string_view bucketKey, std::string_view subKey = {})
    {
        return Core().GetList<T>(bucketKey, subKey);
    }

    template <class T>
    static void SetList(
        std::string_view bucketKey, const std::vector<T>& list, std::string_view subKey = {})
    {
        Core().SetList(bucketKey, list, subKey);
    }

    template <class K, class V>
    static std::map<K, V> GetDictionary(std::string_view bucketKey, std::string_view subKey = {})
    {
        return Core().GetDictionary<K, V>(bucketKey, subKey);
    }

    template <class K, class V>
    static void SetDictionary(
        std::string_view bucketKey, const std::map<K, V>& map, std::string_view subKey = {})
    {
        Core().SetDictionary(bucketKey, map, subKey);
    }

    // Statistics.

    static void RecordNewPlay();

    // Timing, in game time. These outlast scene loads: bind the action to its owner.

    static RoutineHandle Invoke(Callback action, float delay);
    /// With no repetitions above 0 it goes on until it is stopped.
    static RoutineHandle InvokeRepeating(
        Callback action, float delay, float repeatRate, int repetitions = -1);

private:
    static VXCore::CoreAccess& Core();
};
