/*
 * Keeps the enabled spots in one shared list per type, from which characters pick a free one.
 * Enabling adds a spot and disabling removes it, while a claim only hides it from the queries.
 * Both queries filter afresh, so a count may be out of date once another spot is claimed.
 */
#include "world/customers/AIInterestPoint.h"

#include "core/lists/ListExtensions.h"
#include "world/goods/GunRackStations.h"
#include "world/stations/DepositStation.h"

Ref<AIInterestPoint> AIInterestPoint::GetAvailablePoint(Type type)
{
    return ListExtensions::GetRandom(ListFreePoints(type));
}

int AIInterestPoint::GetPointCount(Type type)
{
    return ListExtensions::Count(ListFreePoints(type));
}

std::vector<Ref<AIInterestPoint>> AIInterestPoint::ListFreePoints(Type type)
{
    return ListExtensions::VXWhere(
        s_points[type], [](Ref<AIInterestPoint> point) { return !point->m_occupied; });
}

void AIInterestPoint::AddPoint(Ref<AIInterestPoint> point)
{
    s_points[point->m_type].push_back(point);
}

void AIInterestPoint::RemovePoint(Ref<AIInterestPoint> point)
{
    // Looks only in the list of the spot's present type, so the type must not change while the
    // spot is enabled.
    std::erase(s_points[point->m_type], point);
}

void AIInterestPoint::CheckContent() const
{
    const auto require = [](bool isMet, const char* need) {
        if (!isMet) {
            throw ContentError(std::string("a spot of this type needs ") + need);
        }
    };
    switch (m_type) {
    case Type::GUN_RACK_CUSTOMER:
    case Type::GUN_RACK_VIP:
        require(bool(m_station.As<GunRackCollectionStation>()), "a rack's collection station");
        break;
    case Type::GUN_RACK_ASSISTANT:
        require(bool(m_station.As<VXArcadeIdle::DepositStation>()), "a deposit station");
        break;
    case Type::GUN_PRODUCTION:
        require(bool(m_station), "a station");
        break;
    case Type::MINIGAME_TILT:
        require(bool(m_object), "an object to face");
        break;
    // An exit is only walked to, so it needs neither station nor object.
    case Type::EXIT:
        break;
    }
}
