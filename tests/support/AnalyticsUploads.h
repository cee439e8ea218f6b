#pragma once

#include "engine/base/Json.h"
#include "support/LoopbackServer.h"

#include <string>
#include <vector>

/// An upload's body, which is JSON objects back to back, as a list of them.
std::vector<Json> SplitBatch(const std::string& body);

/// The analytics uploads that a server has taken so far: the POSTs.
std::vector<LoopbackServer::Request> Uploads(const LoopbackServer& server);

/// The events of every upload so far, in the order in which they came.
std::vector<Json> UploadedEvents(const LoopbackServer& server);
