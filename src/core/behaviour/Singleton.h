#pragma once

namespace VXCore {

/// A plain object of which one is made, on first use, and kept to the end of the process.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance()
    {
        if (!s_instance) {
            s_instance = new T();
            static_cast<Singleton*>(s_instance)->Init();
        }
        return *s_instance;
    }

    static bool Exist() { return s_instance != nullptr; }
    /// `Instance().Touch()` says that the call is there only to bring the instance into being.
    void Touch() const { }

protected:
    virtual void Init() = 0;

private:
    // Never destroyed: what it holds may belong to an engine that is gone by then.
    static inline T* s_instance = nullptr;
};

} // namespace VXCore
