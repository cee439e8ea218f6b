#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "framework/controls/Controllable.h"

/// Something whose steering can be switched off.
class IInputInterface {
public:
    virtual void ToggleInput(bool toggle) = 0;

protected:
    ~IInputInterface() = default;
};

/// Reads the joystick beside it. It keeps following the finger while input is off, so that the
/// player walks on the moment it is allowed again.
class InputController : public BaseBehaviour,
                        public VXGameplay::IJoyControllable,
                        public IInputInterface {
public:
    /// The bounds of the joystick's offset on each axis.
    static constexpr float OFFSET_X_MIN = -1;
    static constexpr float OFFSET_X_MAX = 1;
    static constexpr float OFFSET_Z_MIN = -1;
    static constexpr float OFFSET_Z_MAX = 1;

    void Start() override;

    bool IsUsingInput() const;
    /// Sideways in x and forward in z, each from -1 to 1.
    Vec3 GetInput() const { return m_input; }
    bool InputEnabled() const { return m_inputEnabled; }
    void ToggleInput(bool toggle) override { m_inputEnabled = toggle; }
    void ListenToInputStarted(Callback callback) { m_inputStartedCallback = std::move(callback); }

    void ControlStart() override;
    void ControlChanged(Vec2 offset) override;
    void ControlStop() override { m_input = {}; }

private:
    Vec3 m_input;
    bool m_inputEnabled = true;
    Callback m_inputStartedCallback;

    COMPONENT(InputController, BaseBehaviour);
};
