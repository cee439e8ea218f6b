/*
 * Advances the game, real and device clocks once a frame. BeginFrame banks the scaled step, and
 * NextFixedStep then pays it out in fixed steps until it answers false, which also puts Delta back
 * to the frame's own.
 */
#include "engine/base/Time.h"

#include "engine/base/Maths.h"

void Time::SetScale(float scale)
{
    constexpr float FASTEST = 100;
    // NaN fails the comparison and so gives 0.
    s_state.scale = scale > 0 ? std::min(scale, FASTEST) : 0;
}

void Time::SetFixedStep(float seconds)
{
    constexpr float SHORTEST = 1e-4f;
    s_state.fixedStep = seconds > SHORTEST ? seconds : SHORTEST;
}

float Time::FixedStepFraction()
{
    return Maths::Clamp01(static_cast<float>(s_state.owedToFixedSteps) / s_state.fixedStep);
}

void Time::SetEpochMilliseconds(int64_t milliseconds)
{
    // The half keeps the value whole when it is read back.
    s_state.epoch = (static_cast<double>(milliseconds) + 0.5) / 1000;
}

void Time::Reset(int64_t epochMilliseconds)
{
    s_state = {};
    s_state.scale = 1;
    // Needed after the zeroing, since FixedStepFraction divides by it.
    s_state.fixedStep = DEFAULT_FIXED_STEP;
    SetEpochMilliseconds(epochMilliseconds);
}

void Time::BeginFrame(double realStep, bool isFrozen)
{
    // At scale 2, a frame of 0.5 s adds 0.2 s of game time but 0.5 s of real time.
    s_state.unscaledDelta = std::min(static_cast<float>(realStep), LONGEST_STEP);
    s_state.frameDelta = isFrozen || s_state.isPaused ? 0 : s_state.unscaledDelta * s_state.scale;
    s_state.delta = s_state.frameDelta;
    s_state.game += s_state.delta;
    s_state.owedToFixedSteps += s_state.delta;
    s_state.real += realStep;
    s_state.epoch += realStep;
    ++s_state.frame;
}

bool Time::NextFixedStep()
{
    const bool isDue = s_state.owedToFixedSteps >= s_state.fixedStep;
    // With 0.05 s owed and a step of 0.02, two steps run and about 0.01 stays for later frames.
    s_state.owedToFixedSteps -= isDue ? s_state.fixedStep : 0;
    s_state.delta = isDue ? s_state.fixedStep : s_state.frameDelta;
    return isDue;
}
