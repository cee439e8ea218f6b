/*
 * Queues what a window or a test reports and turns it into a state that holds for a whole frame.
 * The reporting functions only append to queues; at FramePhase::INPUT the tracker drains these in
 * order into the touches and key sets that the getters read. Draining stops at a report that would
 * hide a press or release already shown in this frame, and the rest waits for the next. The span
 * from GetTouches points into the tracker's own vector, so it must not be kept past the next INPUT
 * phase.
 */
#include "engine/input/Input.h"

#include "engine/scene/Engine.h"

#include <set>
#include <vector>

namespace Input {
namespace {

/// Turns the reports of the fingers into one touch a finger and frame.
class TouchTracker : public EngineSystem {
public:
    std::vector<Touch> touches;
    std::vector<Touch> reports;
    Vec2 firstFingerPosition;
    bool isMultiTouchEnabled = true;

    struct KeyReport {
        KeyCode key;
        bool isDown;
    };
    std::set<KeyCode> heldKeys;
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysUp;
    std::vector<KeyReport> keyReports;

    void OnPhase(FramePhase phase) override
    {
        if (phase != FramePhase::INPUT) {
            return;
        }
        ApplyKeys();
        // An ended touch has been shown for its one frame. It goes before the new reports are
        // applied, so that the same finger can begin again.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::ENDED; });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::STATIONARY;
            touch.delta = {};
        }
        auto report = reports.begin();
        while (report != reports.end() && Apply(*report)) {
            ++report;
        }
        reports.erase(reports.begin(), report);
    }

private:
    void ApplyKeys()
    {
        keysDown.clear();
        keysUp.clear();
        auto report = keyReports.begin();
        for (; report != keyReports.end(); ++report) {
            const KeyCode key = report->key;
            // One change a key and frame. All that is queued behind the first report that must
            // wait stays too, which keeps the order: D down, D up, A down shows D down now, then D
            // up and A down in the next frame.
            if (keysDown.contains(key) || keysUp.contains(key)) {
                break;
            }
            if (report->isDown && heldKeys.insert(key).second) {
                keysDown.insert(key);
            } else if (!report->isDown && heldKeys.erase(key) > 0) {
                keysUp.insert(key);
            }
        }
        keyReports.erase(keyReports.begin(), report);
    }

    bool MayBegin() const
    {
        // Touches that ended in this frame are still listed but do not count as down.
        return isMultiTouchEnabled || std::ranges::all_of(touches, [](const Touch& touch) {
            return touch.phase == TouchPhase::ENDED;
        });
    }

    /// False when the report must wait: this frame already shows the finger's press or release.
    bool Apply(const Touch& report)
    {
        const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            // A move or release of a finger that is not down adds no touch and is used up, as is a
            // press that MayBegin refuses.
            if (report.phase == TouchPhase::BEGAN && MayBegin()) {
                touches.push_back(report);
            }
        } else if (touch->phase == TouchPhase::BEGAN || touch->phase == TouchPhase::ENDED) {
            return false;
        } else if (report.phase == TouchPhase::ENDED || report.position != touch->position) {
            touch->phase =
                report.phase == TouchPhase::ENDED ? TouchPhase::ENDED : TouchPhase::MOVED;
            // Several moves in one frame add up: going from x 10 to 12 to 15 leaves a delta of 5.
            touch->delta += report.position - touch->position;
            touch->position = report.position;
        }
        // Kept even without a touch, so that GetPosition follows a mouse whose button is up.
        if (report.fingerId == 0) {
            firstFingerPosition = report.position;
        }
        return true;
    }
};

TouchTracker& Tracker()
{
    return Engine::System<TouchTracker>();
}

const Touch* FirstFinger()
{
    const auto found = std::ranges::find(Tracker().touches, 0, &Touch::fingerId);
    return found == Tracker().touches.end() ? nullptr : &*found;
}

} // namespace

std::span<const Touch> GetTouches()
{
    return Tracker().touches;
}

void SetMultiTouchEnabled(bool enabled)
{
    Tracker().isMultiTouchEnabled = enabled;
}

bool IsPressed()
{
    return FirstFinger() && FirstFinger()->phase != TouchPhase::ENDED;
}

bool WasPressedThisFrame()
{
    return FirstFinger() && FirstFinger()->phase == TouchPhase::BEGAN;
}

bool WasReleasedThisFrame()
{
    return FirstFinger() && FirstFinger()->phase == TouchPhase::ENDED;
}

Vec2 GetPosition()
{
    return Tracker().firstFingerPosition;
}

void Press(Vec2 position, int fingerId)
{
    Tracker().reports.push_back({ fingerId, TouchPhase::BEGAN, position, {} });
}

void Move(Vec2 position, int fingerId)
{
    Tracker().reports.push_back({ fingerId, TouchPhase::MOVED, position, {} });
}

void Release(Vec2 position, int fingerId)
{
    Tracker().reports.push_back({ fingerId, TouchPhase::ENDED, position, {} });
}

bool GetKey(KeyCode key)
{
    return Tracker().heldKeys.contains(key);
}

bool GetKeyDown(KeyCode key)
{
    return Tracker().keysDown.contains(key);
}

bool GetKeyUp(KeyCode key)
{
    return Tracker().keysUp.contains(key);
}

void PressKey(KeyCode key)
{
    Tracker().keyReports.push_back({ key, true });
}

void ReleaseKey(KeyCode key)
{
    Tracker().keyReports.push_back({ key, false });
}

void ReleaseAllKeys()
{
    // This only queues the releases, so heldKeys does not change under the loop.
    for (const KeyCode key : Tracker().heldKeys) {
        ReleaseKey(key);
    }
}

} // namespace Input
