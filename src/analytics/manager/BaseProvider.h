#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace VXAnalytics {

class BaseSchema;

/// A place to which analytics events go. A provider takes an event's data table inside the call,
/// since the schema does not outlast it.
class BaseProvider : public BaseBehaviour {
public:
    virtual void StartSession() = 0;
    virtual void FlushSession() = 0;
    virtual void AppSuspendHasBegun(bool /*suspend*/) { }

    void LogEvent(BaseSchema& schema) { LogEventInternal(schema); }

protected:
    virtual void LogEventInternal(BaseSchema& schema) = 0;

    COMPONENT(BaseProvider, BaseBehaviour);
};

} // namespace VXAnalytics
