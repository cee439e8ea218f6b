#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace VXGameplay {

/// The unseen element behind the interface through which every touch of play passes. What lands on
/// a button or a pop-up never gets here.
class TouchArea : public BaseBehaviour, public IPointerHandler {
public:
    enum class PressType { DOWN, UP };

    static inline Event<PressType> Input;

    static bool IsInputDown() { return s_pressed; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    /// Reports the release of a press that is under way.
    void OnDisable() override;

private:
    static void Report(PressType type);

    static inline bool s_pressed = false;

    /// With it every finger is reported, so lifting one of two counts as a release.
    bool m_supportMultiTouch = true;
    int m_lastTouchID = 0;

    COMPONENT(TouchArea, BaseBehaviour, m_supportMultiTouch);
};

} // namespace VXGameplay
