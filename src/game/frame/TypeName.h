#pragma once
// The name a manager's auto-created object gets: T::kTypeName when the class gives one, else the
// class name without its namespace.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace hexfall {

// Class name of T without namespaces ("BankSystem"). Computed once per T.
template <class T>
const std::string& TypeNameOf() {
    static const std::string name = [] {
        if constexpr (requires { T::kTypeName; }) {
            return std::string(T::kTypeName);
        } else {
            int status = 0;
            std::unique_ptr<char, void (*)(void*)> demangled(
                abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
            std::string full = status == 0 && demangled ? demangled.get() : typeid(T).name();
            auto pos = full.rfind("::");
            return pos == std::string::npos ? full : full.substr(pos + 2);
        }
    }();
    return name;
}

}  // namespace hexfall
