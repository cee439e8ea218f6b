#pragma once

#include <vector>

/// A function of one number, drawn through keys by cubic pieces and flat outside them.
///
/// In a file it is a list of keys in order of time. `[time, value]` joins its neighbours by
/// straight lines; `[time, value, slope]` and `[time, value, slopeIn, slopeOut]` bend. So `[[0, 0,
/// 0], [1, 1, 0]]` eases in and out, and `[[0, 0, 4], [1, 0, -4]]` is an arc of height 1.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    /// 0 for a curve with no keys.
    float Evaluate(float time) const;

    bool IsEmpty() const { return m_keys.empty(); }
    const std::vector<Key>& GetKeys() const { return m_keys; }
    /// Moves a key up or down, in place: keys keep their times and so their order.
    void SetValue(size_t key, float value) { m_keys.at(key).value = value; }
    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> m_keys;
};
