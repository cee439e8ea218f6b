#pragma once

#include "core/save/BucketBase.h"

namespace VXServer {

/// The saved values of a server connection, for a server interface that wants them among its
/// buckets. The remote-config server does not.
class ServerBucket : public VXCore::BucketBase {
public:
    static constexpr std::string_view GAME_SEGMENT_ID = "game_segment_id";
    static constexpr std::string_view AUTH_PREFS_KEY = "auth_token";

    ServerBucket() : BucketBase({ "BUCKET_SERVER", { GAME_SEGMENT_ID, AUTH_PREFS_KEY } }) { }
};

} // namespace VXServer
