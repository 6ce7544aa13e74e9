#pragma once

namespace tavrelle {

/// The base of a plain class that has one instance, made once even when two threads ask at the same time.
template <class T>
class TSingleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

template <class T>
using HTSingleton = TSingleton<T>;

}  // namespace tavrelle
